#pragma once
// One line of text drawn as one sprite per character, cut from a single atlas texture by a glyph table. A
// loaded font holds the table; a label-bound font shares a loaded font's table and lays a text out under a
// label's object: a container "BitmapFont" with one child per visible character, all in atlas pixels / 100.

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bitmaptext/GlyphTable.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace Tolvan {

class BitmapFont {
  public:
    static constexpr const char* kContainerName = "BitmapFont";
    static constexpr float kPixelsPerUnit = GlyphTable::kPixelsPerUnit;
    static constexpr int kLeft = 0;
    static constexpr int kCentre = 1;
    static constexpr int kRight = 2;
    static constexpr int kDefaultLayer = -1;  // leaves the engine's default layer

    // Loaders. `lines` are glyph-table lines; `pathPNG` is the atlas's art path (art/<path>.png) and
    // `pathXML` the resource path of a table in XML form, both found through the font library's resources.
    BitmapFont(std::shared_ptr<qm::Texture> texture, const std::vector<std::string>& lines,
               std::string_view source = "glyph table");
    BitmapFont(std::string_view pathPNG, const std::vector<std::string>& lines);
    BitmapFont(std::string_view pathPNG, std::string_view pathXML);
    BitmapFont(std::shared_ptr<qm::Texture> texture, std::string_view pathXML);
    explicit BitmapFont(std::shared_ptr<const GlyphTable> table);
    // A label-bound font: shares the tables of `loaded` and lays out under `labelObject`.
    BitmapFont(const BitmapFont& loaded, qm::Handle<qm::Object> labelObject);

    // Lays `text` out under the label object, replacing the glyphs that any earlier layout there made.
    void build();
    // Gives the current glyphs this font's colour, layer, sorting layer, order, scale and alignment without
    // making them again (for a label whose text and spacing stayed the same).
    void restyle();
    // Takes over the glyphs that `earlier`, bound to the same label object, laid out, so that a restyle
    // reaches them.
    void takeOver(const BitmapFont& earlier);
    // Destroys the label object's glyph container with its glyphs; its other children stay.
    void removeChildren();

    void setLayer(int value) { layer = value; }
    void setSortingLayer(std::string value) { sortingLayer = std::move(value); }
    void setSortingOrderInlayer(int orderInLayer) { sortingOrderInLayer = orderInLayer; }
    void setAlignment(int value) { alignment = value; }
    void setColor(const glm::vec4& value) { color = value; }
    void setScale(float x, float y) { scaleX = x, scaleY = y; }
    void setKerning(float value) { kerning = value; }
    void setSpace(float value) { space = value; }
    void setText(std::string value) { text = std::move(value); }
    void setParams(std::string value, float kerningPx, float spacePx);

    const std::unordered_map<char32_t, qm::SpritePtr>& getSprites() const { return table_->sprites; }
    const std::unordered_map<char32_t, std::pair<float, float>>& get_YOffset_XAdvance() const {
        return table_->yoffsets_xadvances;
    }
    const std::unordered_map<char32_t, glm::vec4>& getRects() const { return table_->rects; }
    const std::shared_ptr<const GlyphTable>& table() const { return table_; }
    // The width of the last layout in the container's units: the final pen position.
    float width() const { return pen_; }

    qm::Handle<qm::Object> labelObject;
    qm::Handle<qm::Object> fontObject;  // the container made by the last layout, or none
    glm::vec4 color{1.0f};
    int alignment = kLeft;
    float kerning = 0.0f;  // px after every non-blank glyph
    float space = 0.0f;    // px a blank advances
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int layer = kDefaultLayer;
    std::string sortingLayer;  // "" leaves the default
    int sortingOrderInLayer = 0;
    std::string text;

  private:
    qm::Handle<qm::Object> makeGlyph(char32_t letter, glm::vec3 at);
    void dress(qm::Object& glyph) const;
    void place(qm::Object& container) const;

    std::shared_ptr<const GlyphTable> table_;
    float pen_ = 0.0f;
};

}  // namespace Tolvan
