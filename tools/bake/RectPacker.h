#pragma once
// Packs rectangles into as few pages as it can, each page no larger than a limit and each as small as will
// hold its share, so atlases waste little memory. The result depends only on the input sizes and their order.

#include "Image.h"

#include <vector>

namespace bake {

struct PackedPages {
    struct Place {
        int page = 0;
        int x = 0, y = 0;
    };
    std::vector<Place> places;  // one per input size, in input order
    struct Size {
        int width = 0, height = 0;
    };
    std::vector<Size> pages;  // each cropped to the rectangles it holds
};

class RectPacker {
  public:
    // `step` is how finely the page side is searched when everything left fits on one page.
    RectPacker(int maxSide, int step) : maxSide_(maxSide), step_(step) {}

    // Every size must fit within maxSide x maxSide; the caller checks that and names the culprit.
    PackedPages pack(const std::vector<PackedPages::Size>& sizes) const;

  private:
    // Packs the listed rectangles into one side x side page; returns which of them fitted.
    std::vector<bool> tryPage(const std::vector<PackedPages::Size>& sizes, const std::vector<int>& which,
                              int side, std::vector<PackedPages::Place>& places) const;

    int maxSide_;
    int step_;
};

}  // namespace bake
