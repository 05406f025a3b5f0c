#include "engine/SliceGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/DrawList.h"

namespace qm {
namespace {

constexpr int kCells = 3;

// One axis of the grid: where the cell edges lie in the untrimmed picture (px, from its top or left edge), in
// local units, and in the page's texture coordinates for the trimmed part.
struct Axis {
    float source[kCells + 1];
    float local[kCells + 1];
    float trimStart, trimEnd;  // px
    float uvStart, uvEnd;
};

Axis makeAxis(float size, float borderStart, float borderEnd, float localStart, float localEnd,
              float unitsPerPixel, float trimStart, float trimSize, float uvStart, float uvEnd) {
    Axis axis{};
    const float span = localEnd - localStart;
    const float direction = span < 0.0f ? -1.0f : 1.0f;
    float start = borderStart * unitsPerPixel;
    float end = borderEnd * unitsPerPixel;
    // Borders that do not fit shrink together.
    if (start + end > std::fabs(span) && start + end > 0.0f) {
        const float fit = std::fabs(span) / (start + end);
        start *= fit;
        end *= fit;
    }
    axis.source[0] = 0.0f;
    axis.source[1] = borderStart;
    axis.source[2] = size - borderEnd;
    axis.source[3] = size;
    axis.local[0] = localStart;
    axis.local[1] = localStart + direction * start;
    axis.local[2] = localEnd - direction * end;
    axis.local[3] = localEnd;
    axis.trimStart = trimStart;
    axis.trimEnd = trimStart + trimSize;
    axis.uvStart = uvStart;
    axis.uvEnd = uvEnd;
    return axis;
}

// The part of cell `i` that the trimmed picture covers: local ends and texture ends. False when it has no
// width.
bool cellSpan(const Axis& axis, int i, float out[4]) {
    const float a = std::max(axis.source[i], axis.trimStart);
    const float b = std::min(axis.source[i + 1], axis.trimEnd);
    if (b <= a) return false;
    const float width = axis.source[i + 1] - axis.source[i];
    const float toLocal = (axis.local[i + 1] - axis.local[i]) / width;
    const float toUv = (axis.uvEnd - axis.uvStart) / (axis.trimEnd - axis.trimStart);
    out[0] = axis.local[i] + (a - axis.source[i]) * toLocal;
    out[1] = axis.local[i] + (b - axis.source[i]) * toLocal;
    out[2] = axis.uvStart + (a - axis.trimStart) * toUv;
    out[3] = axis.uvStart + (b - axis.trimStart) * toUv;
    return out[0] != out[1];  // borders squeezed together leave the middle with no room
}

void addQuad(DrawList& list, const Sprite& sprite, const ScreenPlacement& place, const float xs[4],
             const float ys[4], uint32_t color) {
    // xs, ys: local left, right, then u left, u right; local top, bottom, then v top, v bottom.
    const glm::vec2 corners[4] = {place.apply(xs[0], ys[0]), place.apply(xs[1], ys[0]),
                                  place.apply(xs[1], ys[1]), place.apply(xs[0], ys[1])};
    list.quad(sprite.texture, corners, {xs[2], ys[2], xs[3], ys[3]}, color);
}

// The whole picture stretched over the rectangle: the trimmed part is one quad. Most sprites draw this way,
// so it skips the grid.
bool drawPlain(DrawList& list, const Sprite& sprite, const ScreenPlacement& place, const glm::vec4& rect,
               uint32_t color, const glm::vec4& screen) {
    const glm::vec2 span(rect.z - rect.x, rect.y - rect.w);  // left to right, top to bottom
    const glm::vec2 start = sprite.trimOffset / sprite.size;
    const glm::vec2 end = (sprite.trimOffset + sprite.trimmedSize) / sprite.size;
    const float left = rect.x + start.x * span.x, right = rect.x + end.x * span.x;
    const float top = rect.w + start.y * span.y, bottom = rect.w + end.y * span.y;
    const glm::vec2 corners[4] = {place.apply(left, top), place.apply(right, top), place.apply(right, bottom),
                                  place.apply(left, bottom)};
    if (SliceGeometry::offScreen(corners, screen)) return false;
    list.quad(sprite.texture, corners, sprite.uv, color);
    return true;
}

}  // namespace

ScreenPlacement ScreenPlacement::from(const glm::mat4& m) {
    return {glm::vec2(m[3]), glm::vec2(m[0]), glm::vec2(m[1])};
}

ScreenPlacement ScreenPlacement::from(const glm::mat4& view, const glm::mat4& local) {
    const glm::vec2 viewX(view[0]), viewY(view[1]), viewOrigin(view[3]);
    auto turn = [&](const glm::vec4& column) { return column.x * viewX + column.y * viewY; };
    return {viewOrigin + turn(local[3]), turn(local[0]), turn(local[1])};
}

bool ScreenPlacement::flat() const {
    return axisX.x * axisY.y - axisX.y * axisY.x == 0.0f;
}

glm::vec4 SliceGeometry::around(const glm::vec2& pivot, const glm::vec2& size, bool flipX, bool flipY) {
    const float x0 = -pivot.x * size.x;
    const float y0 = -pivot.y * size.y;
    glm::vec4 rect{x0, y0, x0 + size.x, y0 + size.y};
    if (flipX) rect = {-rect.x, rect.y, -rect.z, rect.w};
    if (flipY) rect = {rect.x, -rect.y, rect.z, -rect.w};
    return rect;
}

bool SliceGeometry::offScreen(const glm::vec2 c[4], const glm::vec4& screen) {
    const float right = screen.x + screen.z;
    const float bottom = screen.y + screen.w;
    return (c[0].x < screen.x && c[1].x < screen.x && c[2].x < screen.x && c[3].x < screen.x) ||
           (c[0].x > right && c[1].x > right && c[2].x > right && c[3].x > right) ||
           (c[0].y < screen.y && c[1].y < screen.y && c[2].y < screen.y && c[3].y < screen.y) ||
           (c[0].y > bottom && c[1].y > bottom && c[2].y > bottom && c[3].y > bottom);
}

bool SliceGeometry::draw(DrawList& list, const Sprite& sprite, const ScreenPlacement& place,
                         const glm::vec4& rect, uint32_t color, const glm::vec4& screen, bool sliced,
                         float unitsPerPixel) {
    if (color == 0 || place.flat() || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) return false;
    if (sprite.trimmedSize.x <= 0.0f || sprite.trimmedSize.y <= 0.0f) return false;
    if (!sliced || !sprite.sliced()) return drawPlain(list, sprite, place, rect, color, screen);
    const glm::vec2 whole[4] = {place.apply(rect.x, rect.w), place.apply(rect.z, rect.w),
                                place.apply(rect.z, rect.y), place.apply(rect.x, rect.y)};
    if (offScreen(whole, screen)) return false;
    const glm::vec4 border = sprite.slice;
    // Columns run from the rectangle's left (x0) and rows from its top (y1), as the picture's pixels do.
    const Axis columns = makeAxis(sprite.size.x, border.x, border.z, rect.x, rect.z, unitsPerPixel,
                                  sprite.trimOffset.x, sprite.trimmedSize.x, sprite.uv.x, sprite.uv.z);
    const Axis rows = makeAxis(sprite.size.y, border.y, border.w, rect.w, rect.y, unitsPerPixel,
                               sprite.trimOffset.y, sprite.trimmedSize.y, sprite.uv.y, sprite.uv.w);
    // Cells that the trim leaves empty are skipped.
    float ys[kCells][4];
    float xs[kCells][4];
    bool rowShown[kCells];
    bool columnShown[kCells];
    for (int i = 0; i < kCells; ++i) {
        rowShown[i] = cellSpan(rows, i, ys[i]);
        columnShown[i] = cellSpan(columns, i, xs[i]);
    }
    bool drew = false;
    for (int row = 0; row < kCells; ++row) {
        if (!rowShown[row]) continue;
        for (int column = 0; column < kCells; ++column) {
            if (!columnShown[column]) continue;
            addQuad(list, sprite, place, xs[column], ys[row], color);
            drew = true;
        }
    }
    return drew;
}

}  // namespace qm
