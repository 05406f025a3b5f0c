#pragma once
// The one place where a sprite becomes quads: its trimmed picture laid over a rectangle, plain or
// nine-sliced, mirrored when the rectangle runs backwards, placed on the screen and dropped when it falls
// outside it. Sprite renderers and the UI's pictures both draw through it.

#include <glm/glm.hpp>

#include <cstdint>

#include "engine/Sprite.h"

namespace qm {

class DrawList;

// A flat placement from an object's local units to screen px: origin + x * axisX + y * axisY.
struct ScreenPlacement {
    glm::vec2 origin{0.0f};
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisY{0.0f, 1.0f};

    // From a full local-to-screen matrix; depth is dropped.
    static ScreenPlacement from(const glm::mat4& localToScreen);
    // The same as from(worldToScreen * localToWorld) for a flat view, with a fraction of the arithmetic.
    static ScreenPlacement from(const glm::mat4& worldToScreen, const glm::mat4& localToWorld);
    glm::vec2 apply(float x, float y) const { return origin + x * axisX + y * axisY; }
    // Zero on an axis, as at scale 0: nothing placed this way can be seen.
    bool flat() const;
};

class SliceGeometry {
  public:
    // A local rectangle (x0, y0, x1, y1; y up) of `size` whose point `pivot` (0..1, y up) is the origin;
    // mirrored about the origin on an axis by swapping that axis's ends.
    static glm::vec4 around(const glm::vec2& pivot, const glm::vec2& size, bool flipX = false,
                            bool flipY = false);

    // Lays the sprite's picture over `rect` (local units, y up, an axis reversed to mirror it). With
    // `sliced`, the nine-slice borders keep their size at `unitsPerPixel` units a pixel (shrunk together when
    // the rectangle is too small for them) and the edges and middle stretch; otherwise the picture stretches.
    // Transparent trim stays undrawn. Returns false when nothing was added (off `screen`, or invisible).
    static bool draw(DrawList& list, const Sprite& sprite, const ScreenPlacement& place,
                     const glm::vec4& rect, uint32_t color, const glm::vec4& screen, bool sliced = false,
                     float unitsPerPixel = 1.0f);

    // Whether a quad's screen corners all lie outside `screen` (x, y, w, h) on one side.
    static bool offScreen(const glm::vec2 corners[4], const glm::vec4& screen);
};

}  // namespace qm
