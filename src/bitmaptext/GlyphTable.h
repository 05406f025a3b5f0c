#pragma once
// The three lookup tables of a loaded bitmap font, keyed by character: the glyph's sprite cut from the atlas,
// its (yoffset, xadvance) pair and its rectangle in the atlas's bottom-up coordinates. A table is read once
// from its text lines ("x y w h yoffset xadvance char") or its XML form and then shared read-only by every
// label that shows text in that font.

#include <glm/glm.hpp>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Sprite.h"

namespace qm {
class Texture;
}

namespace Tolvan {

class GlyphTable {
  public:
    static constexpr int kFields = 7;                // x y w h yoffset xadvance char
    static constexpr int kCharField = 6;             // later fields are not read
    static constexpr float kPixelsPerUnit = 100.0f;  // world size of one glyph pixel is 1/100
    static constexpr glm::vec2 kPivot{0.0f, 0.0f};   // a glyph's sprite hangs from its bottom-left corner

    // Reads the table from text lines. A line that is not a glyph (too few fields, a field that is not a
    // number, no character or more than one, a character seen before, a rectangle outside the atlas) is
    // logged with `source` and its line number and left out; the rest still load. Blank lines are passed
    // over.
    static std::shared_ptr<const GlyphTable> fromLines(const std::shared_ptr<qm::Texture>& atlas,
                                                       const std::vector<std::string>& lines,
                                                       std::string_view source);
    // Reads the XML form: one child element of the root per glyph, its seven attributes taken by position.
    static std::shared_ptr<const GlyphTable> fromXml(const std::shared_ptr<qm::Texture>& atlas,
                                                     std::string_view xml, std::string_view source);
    // Splits a text into lines at '\n', dropping a '\r' before it.
    static std::vector<std::string> splitLines(std::string_view text);

    std::unordered_map<char32_t, qm::SpritePtr> sprites;
    std::unordered_map<char32_t, std::pair<float, float>> yoffsets_xadvances;  // (yoffset, xadvance), px
    std::unordered_map<char32_t, glm::vec4>
        rects;  // left, bottom (from the atlas's bottom), width, height; px

    const std::string& source() const { return source_; }
    std::size_t size() const { return rects.size(); }
    bool has(char32_t letter) const { return rects.count(letter) != 0; }
    // Logs, once per character, that a text asked this font for a glyph it does not hold.
    void reportMissing(char32_t letter) const;

  private:
    struct Fields {
        float numbers[kFields - 1] = {};
        std::string letter;
    };
    explicit GlyphTable(std::string source) : source_(std::move(source)) {}
    // Adds one glyph; returns the reason it was refused, or "" when it was added.
    std::string add(const qm::Texture* atlas, const std::shared_ptr<qm::Texture>& shared,
                    const Fields& fields);
    static std::string parse(const std::vector<std::string_view>& parts, Fields& fields);

    std::string source_;
    mutable std::set<char32_t> reported_;
};

}  // namespace Tolvan
