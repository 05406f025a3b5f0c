/*
 * Draws the benchmark scene straight through the display, with sprite vertices rebuilt on the CPU
 * each frame. setUp must run before frame, because it makes the textures, the drifts and the
 * backdrop's quad, which is built once. Every time in a sample counts from the same start, so
 * prepMs includes logicMs and frameMs includes both.
 */
#include "FloorCase.h"

#include <chrono>

#include "platform/Display.h"

namespace qm::bench {
namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr glm::vec4 kNoClip{0.0f, 0.0f, -1.0f, -1.0f};

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void addQuad(std::vector<Vertex>& out, glm::vec2 at, glm::vec2 size) {
    const Vertex tl{at, {0.0f, 0.0f}, kWhite};
    const Vertex tr{{at.x + size.x, at.y}, {1.0f, 0.0f}, kWhite};
    const Vertex br{at + size, {1.0f, 1.0f}, kWhite};
    const Vertex bl{{at.x, at.y + size.y}, {0.0f, 1.0f}, kWhite};
    // Two triangles share the diagonal from tl to br, so a quad takes six vertices and 1000
    // sprites take 6000.
    out.insert(out.end(), {tl, tr, br, tl, br, bl});
}

}  // namespace

void FloorCase::setUp(Display&) {
    backdrop_ = backdropTexture();
    disc_ = discTexture();
    drifts_ = startingDrifts();
    addQuad(backdropVertices_, {0.0f, 0.0f}, kScreen);
}

FrameSample FloorCase::frame(Display& display, const std::string& shot) {
    FrameSample sample;
    const auto start = std::chrono::steady_clock::now();
    for (Drift& drift : drifts_) drift.step(kStep);
    sample.logicMs = since(start);
    // Clearing keeps the vector's capacity, so later frames refill it without allocating.
    vertices_.clear();
    for (const Drift& drift : drifts_) addQuad(vertices_, drift.at, glm::vec2(kSpriteSize));
    display.clear({0.0f, 0.0f, 0.0f});
    display.drawTriangles(backdrop_.get(), backdropVertices_.data(),
                          static_cast<int>(backdropVertices_.size()), kNoClip);
    display.drawTriangles(disc_.get(), vertices_.data(), static_cast<int>(vertices_.size()), kNoClip);
    sample.prepMs = since(start);
    display.finish();
    // A screenshot is taken before the frame is shown, and its cost falls within frameMs but not
    // prepMs.
    if (!shot.empty()) display.saveScreenshot(shot);
    display.present();
    sample.frameMs = since(start);
    sample.draws = display.drawCalls();
    return sample;
}

}  // namespace qm::bench
