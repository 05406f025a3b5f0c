#pragma once
// A picture that has a texture of its own rather than a place in an atlas, such as one downloaded at run
// time, stretched over the widget's rectangle; `uvRect` picks a part of it.

#include "ui/Widget.h"

namespace qm {

class UiTexture : public Widget {
  public:
    UiTexture() = default;
    explicit UiTexture(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    const std::shared_ptr<Texture>& picture() const { return texture_; }
    void setPicture(std::shared_ptr<Texture> texture);
    // u0, v0 (top), u1, v1 (bottom).
    const glm::vec4& uvRect() const { return uvRect_; }
    void setUvRect(const glm::vec4& uv);
    // The widget takes the texture's size in pixels.
    void makePixelPerfect();

  protected:
    std::shared_ptr<Texture> texture() override { return texture_; }
    void fill(std::vector<UiVertex>& triangles) override;

  private:
    std::shared_ptr<Texture> texture_;
    glm::vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace qm
