/*
 * Maps a chosen part of a texture onto the widget's rectangle with two triangles; a setter calls
 * markChanged only when its value differs.
 */
#include "ui/UiTexture.h"

#include "platform/Texture.h"

namespace qm {

void UiTexture::setPicture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    markChanged();
}

void UiTexture::setUvRect(const glm::vec4& uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    markChanged();
}

void UiTexture::makePixelPerfect() {
    // The uv span scales the size: half the width of a 256 pixel texture gives 128.
    if (texture_)
        setSize(glm::vec2(texture_->width(), texture_->height()) *
                glm::vec2(uvRect_.z - uvRect_.x, uvRect_.w - uvRect_.y));
}

void UiTexture::fill(std::vector<UiVertex>& triangles) {
    const glm::vec4 r = localRect();
    // The upper edge, at the larger y, takes v0.
    const UiVertex tl{{r.x, r.w}, {uvRect_.x, uvRect_.y}}, tr{{r.z, r.w}, {uvRect_.z, uvRect_.y}};
    const UiVertex br{{r.z, r.y}, {uvRect_.z, uvRect_.w}}, bl{{r.x, r.y}, {uvRect_.x, uvRect_.w}};
    triangles.insert(triangles.end(), {tl, tr, br, tl, br, bl});
}

}  // namespace qm
