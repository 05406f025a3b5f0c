/*
 * Draws a sprite along one of two paths chosen in emit: simple and sliced pictures go to
 * SliceGeometry, filled and tiled ones to Widget::emit, with fill building their triangles in
 * local units. The shapes in fill are cut rather than squeezed, because UvMap gives each remaining
 * point the uv it has in the uncut picture. The setters return early on an unchanged value and
 * otherwise call markChanged.
 */
#include "ui/UiSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/DrawList.h"
#include "engine/SliceGeometry.h"

namespace qm {

namespace {

// The uv of local points inside a rectangle whose corners carry a picture's uv (v down, y up).
struct UvMap {
    glm::vec4 rect;  // x0, y0, x1, y1
    glm::vec4 uv;    // u0, v0 (top), u1, v1 (bottom)

    // Divides by the rectangle's sides, so neither may be zero. The y axis is turned over because
    // v runs down: a point a quarter of the way down gets a v a quarter of the way from v0 to v1.
    glm::vec2 at(glm::vec2 p) const {
        const float sx = (p.x - rect.x) / (rect.z - rect.x);
        const float sy = (rect.w - p.y) / (rect.w - rect.y);
        return glm::vec2(uv.x + sx * (uv.z - uv.x), uv.y + sy * (uv.w - uv.y));
    }
};

void addQuad(std::vector<UiVertex>& out, const glm::vec4& r, const UvMap& map) {
    // Two triangles sharing the diagonal from top left to bottom right, both clockwise with y up.
    const UiVertex tl{{r.x, r.w}, map.at({r.x, r.w})}, tr{{r.z, r.w}, map.at({r.z, r.w})};
    const UiVertex br{{r.z, r.y}, map.at({r.z, r.y})}, bl{{r.x, r.y}, map.at({r.x, r.y})};
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

// Where a ray from the rectangle's centre at `angle` (clockwise from straight up) leaves it.
glm::vec2 edgePoint(const glm::vec4& r, float angle, bool anticlockwise) {
    const glm::vec2 centre((r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f);
    const glm::vec2 half((r.z - r.x) * 0.5f, (r.w - r.y) * 0.5f);
    // Sine for x and cosine for y make angle 0 point straight up and growing angles turn
    // clockwise.
    glm::vec2 d(std::sin(angle), std::cos(angle));
    if (anticlockwise) d.x = -d.x;
    // The ray meets a vertical side at distance tx and a horizontal one at ty, and leaves through
    // the nearer. A ray parallel to a side gets a huge distance, so the other wins: in a 40 by 20
    // rectangle at a quarter turn, tx is 20 and the point lies 20 right of the centre.
    const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e30f;
    const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
}

}  // namespace

UiSprite::UiSprite(SpritePtr sprite, Type type) : sprite_(std::move(sprite)), type_(type) {
    // Only construction and makePixelPerfect take the picture's size; setSprite keeps the widget's
    // current one.
    if (sprite_) setSize(sprite_->size);
}

void UiSprite::setSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    markChanged();
}

void UiSprite::setType(Type type) {
    if (type == type_) return;
    type_ = type;
    markChanged();
}

void UiSprite::setFillDirection(FillDirection direction) {
    if (direction == fillDirection_) return;
    fillDirection_ = direction;
    markChanged();
}

void UiSprite::setFillAmount(float amount) {
    // Clamped before the comparison, so that setting 1.2 on a full bar counts as no change.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    markChanged();
}

void UiSprite::setInvertFill(bool invert) {
    if (invert == invertFill_) return;
    invertFill_ = invert;
    markChanged();
}

void UiSprite::makePixelPerfect() {
    if (sprite_) setSize(sprite_->size);
}

std::shared_ptr<Texture> UiSprite::texture() {
    return sprite_ ? sprite_->texture : nullptr;
}

glm::vec4 UiSprite::trimmedRect() const {
    const glm::vec4 whole = localRect();
    // Needs a sprite of non-zero size, which fill checks first. A picture 100 wide, trimmed by 10
    // at the left to a width of 60, covers 20 to 140 on a widget 200 wide.
    const glm::vec2 scale = size() / sprite_->size;
    const float x0 = whole.x + sprite_->trimOffset.x * scale.x;
    // The trim offset is measured down from the top, hence the subtraction.
    const float y1 = whole.w - sprite_->trimOffset.y * scale.y;
    return glm::vec4(x0, y1 - sprite_->trimmedSize.y * scale.y, x0 + sprite_->trimmedSize.x * scale.x, y1);
}

void UiSprite::emit(DrawList& list, const Paint& paint) {
    if (type_ == Type::Filled || type_ == Type::Tiled) return Widget::emit(list, paint);
    if (!sprite_ || !sprite_->texture) return;
    SliceGeometry::draw(list, *sprite_, ScreenPlacement::from(paint.localToScreen), localRect(),
                        packColor(paint.tint), paint.screen, type_ == Type::Sliced);
}

void UiSprite::fill(std::vector<UiVertex>& triangles) {
    // Keeps trimmedRect from dividing by zero and fillTiles from stepping by zero, which would
    // never end.
    if (!sprite_ || sprite_->size.x <= 0.0f || sprite_->size.y <= 0.0f || sprite_->trimmedSize.x <= 0.0f ||
        sprite_->trimmedSize.y <= 0.0f)
        return;
    // Comes before the fill amount is looked at, as that does not apply to tiles.
    if (type_ == Type::Tiled) return fillTiles(triangles);
    if (fillAmount_ <= 0.0f) return;
    if (fillDirection_ == FillDirection::Radial) return fillRadial(triangles, trimmedRect());
    fillBar(triangles, trimmedRect());
}

void UiSprite::fillBar(std::vector<UiVertex>& triangles, const glm::vec4& trimmed) const {
    // The fill runs over the whole (untrimmed) rectangle, so that a half-full bar ends at the middle.
    const glm::vec4 whole = localRect();
    glm::vec4 shown = trimmed;
    if (fillDirection_ == FillDirection::Horizontal) {
        // On a widget from 0 to 100 with the trimmed picture from 20 to 80, a fill of 0.5 shows 20
        // to 50. At 0.1 the edge is at 10, before the picture starts, and nothing is drawn.
        const float edge = invertFill_ ? whole.z - fillAmount_ * size().x : whole.x + fillAmount_ * size().x;
        if (invertFill_)
            shown.x = std::max(shown.x, edge);
        else
            shown.z = std::min(shown.z, edge);
    } else {
        const float edge = invertFill_ ? whole.w - fillAmount_ * size().y : whole.y + fillAmount_ * size().y;
        if (invertFill_)
            shown.y = std::max(shown.y, edge);
        else
            shown.w = std::min(shown.w, edge);
    }
    if (shown.z <= shown.x || shown.w <= shown.y) return;
    // The map spans the whole trimmed picture, not the shown part, so the picture is cut off at
    // the edge instead of squeezed.
    addQuad(triangles, shown, UvMap{trimmed, sprite_->uv});
}

void UiSprite::fillRadial(std::vector<UiVertex>& triangles, const glm::vec4& r) const {
    const UvMap map{r, sprite_->uv};
    const float sweep = fillAmount_ * 2.0f * std::numbers::pi_v<float>;
    const glm::vec2 centre((r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f);
    const glm::vec2 half((r.z - r.x) * 0.5f, (r.w - r.y) * 0.5f);
    // The fan's edge: the start, every corner passed, and the end.
    std::vector<float> angles{0.0f};
    // The angle of the top right corner, 45 degrees for a square; the other three follow by
    // symmetry, in rising order. Corners need points of their own, or a triangle would cut
    // straight across them. A square filled by half gets the angles 0, 45, 135 and 180, so three
    // triangles.
    const float corner = std::atan2(half.x, half.y);
    for (float at : {corner, std::numbers::pi_v<float> - corner, std::numbers::pi_v<float> + corner,
                     2.0f * std::numbers::pi_v<float> - corner})
        if (at < sweep) angles.push_back(at);
    angles.push_back(sweep);
    const UiVertex middle{centre, map.at(centre)};
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const glm::vec2 a = edgePoint(r, angles[i], invertFill_),
                        b = edgePoint(r, angles[i + 1], invertFill_);
        triangles.insert(triangles.end(), {middle, UiVertex{a, map.at(a)}, UiVertex{b, map.at(b)}});
    }
}

void UiSprite::fillTiles(std::vector<UiVertex>& triangles) const {
    const glm::vec4 area = localRect();
    // Used directly as local units, so a larger widget shows more tiles, not larger ones.
    const glm::vec2 tile = sprite_->trimmedSize;
    // Tiles run from the top left; the last ones in each direction are cut, with their uv.
    for (float top = area.w; top > area.y; top -= tile.y) {
        const float bottom = std::max(area.y, top - tile.y);
        for (float left = area.x; left < area.z; left += tile.x) {
            const float right = std::min(area.z, left + tile.x);
            // Spans the full tile even where the quad is cut: across a width of 100, tiles of 32
            // leave a last one of 4, which shows an eighth of the picture's width.
            const UvMap map{glm::vec4(left, top - tile.y, left + tile.x, top), sprite_->uv};
            addQuad(triangles, glm::vec4(left, bottom, right, top), map);
        }
    }
}

}  // namespace qm
