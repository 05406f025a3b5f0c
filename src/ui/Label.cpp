/*
 * Turns the text into textured quads in two stages, a cached layout and the vertices built from
 * it. Setters that see a real change mark the layout stale through changed(), and layout() remakes
 * it when it is stale or the box has another size. texture(), uvScale() and fill() read the stored
 * result as it is, so prepare() must come before them.
 */
#include "ui/Label.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Object.h"
#include "ui/GlyphAtlas.h"
#include "ui/UnicodeText.h"

namespace qm {

void Label::changed() {
    dirty_ = true;
    markChanged();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    changed();
}

void Label::setOverflow(Overflow overflow) {
    if (overflow == overflow_) return;
    overflow_ = overflow;
    changed();
}

void Label::setAlign(Align align) {
    if (align == align_) return;
    align_ = align;
    changed();
}

void Label::setVerticalAlign(VerticalAlign align) {
    if (align == verticalAlign_) return;
    verticalAlign_ = align;
    changed();
}

void Label::setLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    changed();
}

void Label::setCapitals(bool capitals) {
    if (capitals == capitals_) return;
    capitals_ = capitals;
    changed();
}

void Label::setOutline(const glm::vec4& color, float width) {
    if (color == outlineColor_ && width == outlineWidth_) return;
    outlineColor_ = color;
    // A negative width is kept as 0, which fill() takes as no outline.
    outlineWidth_ = std::max(0.0f, width);
    changed();
}

void Label::prepare() {
    layout();
}

const TextLayout::Result& Label::layout() {
    if (!dirty_ && size() == laidOutBox_) return layout_;
    TextLayout::Settings settings;
    settings.fontSize = fontSize_;
    settings.box = size();
    settings.overflow = overflow_;
    settings.align = align_;
    settings.verticalAlign = verticalAlign_;
    settings.lineSpacing = lineSpacing_;
    settings.margin = outlineWidth_;
    const std::u32string letters = UnicodeText::letters(text_);
    layout_ =
        TextLayout::lay(capitals_ ? UnicodeText::capitals(letters) : letters, settings, GlyphAtlas::shared());
    ++layouts_;
    if (!layout_.fits)
        log::info("label {}: \"{}\" overflows its {}x{} box even at {} px", object().path(), text_, size().x,
                  size().y, layout_.fontSize);
    // The box is recorded after this resize, so that the label's own change of size doesn't look
    // like a new box on the next call.
    if (overflow_ != Overflow::Shrink) setSize(layout_.box);
    laidOutBox_ = size();
    dirty_ = false;
    markChanged();
    return layout_;
}

std::shared_ptr<Texture> Label::texture() {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    if (!atlas.ready() || layout_.letters.empty()) return nullptr;
    return atlas.texture(layout_.bucket);
}

glm::vec2 Label::uvScale() {
    // Vertices carry page pixels, and this factor turns them into 0..1: on a 512 px page, x = 128
    // becomes 0.25.
    return 1.0f / GlyphAtlas::shared().pageSize(layout_.bucket);
}

void Label::fill(std::vector<UiVertex>& triangles) {
    // The outline goes in first so that the letters cover it. Its band is in the bucket's pixels,
    // before scaling: 2 px at scale 0.5 needs a band of 4. A very thin one still gets 1, since 0
    // would ask for the plain letter.
    if (outlineWidth_ > 0.0f) {
        const int band = std::max(1, static_cast<int>(std::lround(outlineWidth_ / layout_.scale)));
        addLetters(triangles, band, outlineColor_);
    }
    addLetters(triangles, 0, glm::vec4(glm::vec3(color()), 1.0f));
}

void Label::addLetters(std::vector<UiVertex>& triangles, int outline, const glm::vec4& color) {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    if (!atlas.ready()) return;
    const glm::vec4 rect = localRect();
    const glm::vec2 topLeft(rect.x, rect.w);
    const float scale = layout_.scale;
    for (const auto& placed : layout_.letters) {
        const GlyphAtlas::Glyph& glyph = atlas.glyph(placed.letter, layout_.bucket, outline);
        if (!glyph.drawn) continue;
        // The pen is already in drawn px from the box's top-left corner, while offset and size are
        // at the bucket's size and need the scale: 40 px wide at 0.5 becomes 20.
        const float x0 = topLeft.x + placed.pen.x + glyph.offset.x * scale;
        const float y1 = topLeft.y + placed.pen.y + glyph.offset.y * scale;
        const float x1 = x0 + glyph.size.x * scale, y0 = y1 - glyph.size.y * scale;
        const UiVertex tl{{x0, y1}, {glyph.rect.x, glyph.rect.y}, color};
        const UiVertex tr{{x1, y1}, {glyph.rect.z, glyph.rect.y}, color};
        const UiVertex br{{x1, y0}, {glyph.rect.z, glyph.rect.w}, color};
        const UiVertex bl{{x0, y0}, {glyph.rect.x, glyph.rect.w}, color};
        triangles.insert(triangles.end(), {tl, tr, br, tl, br, bl});
    }
}

}  // namespace qm
