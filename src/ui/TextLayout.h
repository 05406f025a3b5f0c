#pragma once
// Where each letter of a text goes in a box: lines broken between words (inside a word only when the word
// alone is wider than the box), aligned, and, when asked, the size brought down until every line fits the box
// so that nothing is ever cut off. Coordinates start at the box's top-left corner with y up.

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace qm {

class GlyphAtlas;

class TextLayout {
  public:
    enum class Overflow {
        Shrink,        // wrap to the width, then shrink until the height fits too
        ResizeHeight,  // wrap to the width; the box grows or shrinks to the text's height
        ResizeFreely,  // no wrapping; the box takes the text's size
    };
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    struct Settings {
        float fontSize = 24.0f;
        glm::vec2 box{100.0f, 30.0f};
        Overflow overflow = Overflow::Shrink;
        Align align = Align::Center;
        VerticalAlign verticalAlign = VerticalAlign::Middle;
        float lineSpacing = 0.0f;    // extra px between lines
        float letterSpacing = 0.0f;  // extra px between letters
        float margin = 0.0f;         // kept clear on every side (room for an outline)
    };
    struct Placed {
        char32_t letter = 0;
        glm::vec2 pen{0.0f};  // on the baseline
    };
    struct Result {
        float fontSize = 0.0f;  // the size used, after any shrinking
        int bucket = 0;         // the atlas size drawn from
        float scale = 1.0f;     // fontSize / bucket
        std::vector<Placed> letters;
        glm::vec2 box{0.0f};      // the box, after any resizing
        glm::vec2 printed{0.0f};  // the size of the text itself, without the margin
        int lines = 0;
        float lineHeight = 0.0f;
        bool fits = true;  // false only when even the smallest size overflows the box
    };

    // Shrinking never goes below this; text that still does not fit then overflows and `fits` is false.
    static constexpr float kSmallestSize = 4.0f;
    // One shrinking step, px.
    static constexpr float kShrinkStep = 0.5f;

    static Result lay(const std::u32string& text, const Settings& settings, GlyphAtlas& atlas);
};

}  // namespace qm
