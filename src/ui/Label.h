#pragma once
// Text in a box, in the UI font: UTF-8 (Vietnamese in composed or split form), aligned, coloured, with an
// optional outline, wrapped to the box's width and shrunk or resized so that it is never cut off. The text is
// laid out again only when the text, the box or a setting changed; labels of one size share an atlas page.

#include <string>

#include "ui/TextLayout.h"
#include "ui/Widget.h"

namespace qm {

class Label : public Widget {
  public:
    using Overflow = TextLayout::Overflow;
    using Align = TextLayout::Align;
    using VerticalAlign = TextLayout::VerticalAlign;

    Label() = default;
    explicit Label(std::string text, float fontSize = 24.0f) : text_(std::move(text)), fontSize_(fontSize) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow overflow);
    Align align() const { return align_; }
    void setAlign(Align align);
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(VerticalAlign align);
    // Extra px between lines.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);
    // An outline band of `width` px round every letter, drawn under it in `color`; width 0 for none.
    void setOutline(const glm::vec4& color, float width);
    const glm::vec4& outlineColor() const { return outlineColor_; }
    // Drawn in capitals; text() stays as it was given.
    bool capitals() const { return capitals_; }
    void setCapitals(bool capitals);
    float outlineWidth() const { return outlineWidth_; }

    // The layout as it stands, made first if something changed.
    const TextLayout::Result& layout();
    // The size the text is drawn at, after shrinking.
    float printedSize() { return layout().fontSize; }
    // How many times the text was laid out.
    int layouts() const { return layouts_; }

  protected:
    std::shared_ptr<Texture> texture() override;
    void fill(std::vector<UiVertex>& triangles) override;
    glm::vec2 uvScale() override;
    void prepare() override;
    bool tintsCorners() const override { return false; }

  private:
    void changed();
    void addLetters(std::vector<UiVertex>& triangles, int outline, const glm::vec4& color);

    std::string text_;
    float fontSize_ = 24.0f;
    Overflow overflow_ = Overflow::Shrink;
    Align align_ = Align::Center;
    VerticalAlign verticalAlign_ = VerticalAlign::Middle;
    float lineSpacing_ = 0.0f;
    glm::vec4 outlineColor_{0.29f, 0.17f, 0.10f, 1.0f};
    float outlineWidth_ = 0.0f;
    bool capitals_ = false;

    TextLayout::Result layout_;
    glm::vec2 laidOutBox_{-1.0f};
    bool dirty_ = true;
    int layouts_ = 0;
};

}  // namespace qm
