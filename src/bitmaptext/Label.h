#pragma once
// The component that shows one line of bitmap-font text on its object. It holds the label's settings, binds
// the object to a loaded font and lays the text out again when asked; a layout happens only when the text,
// the font, the spacing or the layer changed, and a change of colour, sorting, scale or alignment alone is
// given to the glyphs already there.

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

#include "bitmaptext/BitmapFont.h"
#include "engine/Component.h"

namespace Tolvan {

class Label : public qm::Component {
  public:
    static constexpr float kDefaultSpace = 15.0f;  // px, for the forms without a kerning and space

    // Bind to `font` (a loaded font) with these values, then build.
    void createLabel(const BitmapFont& font);
    void createLabel(const BitmapFont& font, std::string value);
    void createLabel(const BitmapFont& font, std::string value, float kerningPx, float spacePx);
    // Shows the current fields.
    void build();
    // Builds when bound; does nothing otherwise.
    void refresh();

    void setText(std::string value) { text = std::move(value); }
    void setLayer(int value) { layer = value; }
    void setSortingLayer(std::string value) { sortingLayer = std::move(value); }
    void setSortingOrderInLayer(int orderInLayer) { sortingOrderInLayer = orderInLayer; }
    void setScale(float x, float y) { scaleX = x, scaleY = y; }
    void setColor(const glm::vec4& value) { color = value; }
    void setAlignment(int value) { alignment = value; }

    // How many times the text was laid out (glyph objects made afresh).
    int layouts() const { return layouts_; }

    std::unique_ptr<BitmapFont> bitmapFont;  // label-bound; none until the first createLabel
    std::string text;
    float kerning = 0.0f;
    float space = 0.0f;
    int layer = BitmapFont::kDefaultLayer;
    std::string sortingLayer;
    int sortingOrderInLayer = 0;
    glm::vec4 color{1.0f};
    int alignment = BitmapFont::kLeft;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

  private:
    // What the glyph objects are made from; a change in it means a new layout.
    struct Shape {
        std::shared_ptr<const GlyphTable> table;
        std::string text;
        float kerning = 0.0f;
        float space = 0.0f;
        int layer = 0;
        bool operator==(const Shape&) const = default;
    };
    // What can be given to glyphs already made.
    struct Look {
        glm::vec4 color{1.0f};
        float scaleX = 1.0f;
        float scaleY = 1.0f;
        int alignment = 0;
        std::string sortingLayer;
        int sortingOrderInLayer = 0;
        bool operator==(const Look&) const = default;
    };
    void bind(const BitmapFont& font);
    bool laidOut(const Shape& shape) const;

    std::optional<Shape> shape_;
    Look look_;
    bool madeContainer_ = false;
    int layouts_ = 0;
};

}  // namespace Tolvan
