#pragma once
// A bitmap font's recipe, read from assets/fonts/<Name>.xml: the face and its size, the fill gradient, the
// outline and the drop shadow, and how far apart the glyph images stand.
//
//   <font size="50" spacing="-5">
//     <fill><stop at="0" colour="#ffffff"/><stop at="1" colour="#ffe6a8"/></fill>
//     <outline colour="#4a2c1a" width="4"/>
//     <shadow colour="#4a2c1a" opacity="0.5" dx="0" dy="3" blur="1"/>
//   </font>
//
// Gradient stops run from 0 at the top of the capitals to 1 on the baseline. Optional: face= (a TrueType
// file), ascent= (px from the line top down to the baseline; the face's ascender by default).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

struct Colour {
    float r = 0, g = 0, b = 0, a = 1;  // straight, 0..1
};

struct FontRecipe {
    struct Stop {
        float at = 0;
        Colour colour;
    };
    struct Outline {
        Colour colour;
        float width = 0;
    };
    struct Shadow {
        Colour colour;
        int dx = 0, dy = 0;
        int blur = 0;
    };

    std::filesystem::path source;  // the recipe file, named in errors
    std::string
        name;  // the file stem: names the atlas art/Font/<name>.png and the table data/Font/<name>.txt
    std::filesystem::path face;
    int size = 0;     // pixels per em
    int spacing = 0;  // xadvance = image width + spacing
    std::optional<int> ascent;
    std::vector<Stop> fill;  // sorted by `at`
    std::optional<Outline> outline;
    std::optional<Shadow> shadow;

    // Throws BakeError "<file>: <cause>".
    static FontRecipe load(const std::filesystem::path& file, const std::filesystem::path& defaultFace);

    Colour fillAt(float t) const;
};

}  // namespace bake
