/*
 * Chooses the least work that brings the glyphs up to date: a new layout, a restyle or nothing.
 * `createLabel` stores the values, binds a copy of the font to this object and builds; `build`
 * copies the fields into that font and compares them with the shape and look remembered from the
 * last time.
 */
#include "bitmaptext/Label.h"

namespace Tolvan {

void Label::createLabel(const BitmapFont& font) {
    createLabel(font, "", 0.0f, kDefaultSpace);
}

void Label::createLabel(const BitmapFont& font, std::string value) {
    createLabel(font, std::move(value), 0.0f, kDefaultSpace);
}

void Label::createLabel(const BitmapFont& font, std::string value, float kerningPx, float spacePx) {
    text = std::move(value);
    kerning = kerningPx;
    space = spacePx;
    bind(font);
    build();
}

void Label::bind(const BitmapFont& font) {
    auto bound = std::make_unique<BitmapFont>(font, objectHandle());
    // The old font has to hand over before the assignment below, which destroys it.
    if (bitmapFont) bound->takeOver(*bitmapFont);
    bitmapFont = std::move(bound);
}

void Label::refresh() {
    if (bitmapFont) build();
}

bool Label::laidOut(const Shape& shape) const {
    if (!shape_ || !(*shape_ == shape)) return false;
    // A layout that made no container has no glyphs to lose; without this line it would be
    // repeated on every build.
    if (!madeContainer_) return true;
    // Someone may have destroyed the glyphs since; then they are made again.
    const qm::Object* container = bitmapFont->fontObject.get();
    return container && !container->destroying();
}

void Label::build() {
    if (!bitmapFont) return;
    BitmapFont& font = *bitmapFont;
    font.text = text;
    font.kerning = kerning;
    font.space = space;
    font.color = color;
    font.scaleX = scaleX;
    font.scaleY = scaleY;
    font.alignment = alignment;
    font.layer = layer;
    font.sortingLayer = sortingLayer;
    font.sortingOrderInLayer = sortingOrderInLayer;

    Shape shape{font.table(), text, kerning, space, layer};
    Look look{color, scaleX, scaleY, alignment, sortingLayer, sortingOrderInLayer};
    if (laidOut(shape)) {
        if (!(look == look_)) font.restyle();
        look_ = std::move(look);
        return;
    }
    font.build();
    ++layouts_;
    madeContainer_ = static_cast<bool>(font.fontObject);
    shape_ = std::move(shape);
    look_ = std::move(look);
}

}  // namespace Tolvan
