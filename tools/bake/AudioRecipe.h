#pragma once
// The sound-effect recipe: a small text format that describes an effect as voices rendered by the effect
// renderer and mixed at given times.
//
//     # a comment
//     voice START GAIN_DB EFFECT...   one layer: the renderer's effect chain (usually starting with `synth`),
//                                     started START seconds in and mixed at GAIN_DB
//     fade IN OUT                     end fades in seconds (default 0.004 and 0.03)
//     level DB                        loudness relative to the other effects (default 0, for a background
//     bed)

#include <string>
#include <vector>

namespace bake {

struct RecipeVoice {
    double start = 0;
    double gainDb = 0;
    std::vector<std::string> effects;
    int line = 0;
};

struct Recipe {
    std::vector<RecipeVoice> voices;
    double fadeIn = 0.004;
    double fadeOut = 0.03;
    double levelDb = 0;
};

// Parses a recipe. Throws std::runtime_error("line N: cause") for a line it does not understand.
Recipe parseRecipe(const std::string& text);

}  // namespace bake
