/*
 * Fills pages one at a time with stb_rect_pack. pack() offers the rectangles still left to a page
 * of the largest side, and those that do not fit go on to the next page. When a page takes
 * everything left, smaller squares are tried for it. tryPage() writes positions straight into the
 * shared places list, so a later attempt overwrites an earlier one.
 */
#include "RectPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace bake {

std::vector<bool> RectPacker::tryPage(const std::vector<PackedPages::Size>& sizes,
                                      const std::vector<int>& which, int side,
                                      std::vector<PackedPages::Place>& places) const {
    // One node per pixel of width lets stb place rectangles without rounding their widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
    std::vector<stbrp_rect> rects(which.size());
    for (std::size_t i = 0; i < which.size(); ++i) {
        // The id is the position in `which`, not in `sizes`, so places has to be reached through
        // which[id].
        rects[i].id = static_cast<int>(i);
        rects[i].w = sizes[which[i]].width;
        rects[i].h = sizes[which[i]].height;
    }
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    std::vector<bool> fitted(which.size(), false);
    for (const auto& rect : rects) {
        if (!rect.was_packed) continue;
        fitted[rect.id] = true;
        places[which[rect.id]].x = rect.x;
        places[which[rect.id]].y = rect.y;
    }
    return fitted;
}

PackedPages RectPacker::pack(const std::vector<PackedPages::Size>& sizes) const {
    PackedPages result;
    result.places.resize(sizes.size());
    std::vector<int> left(sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) left[i] = static_cast<int>(i);

    while (!left.empty()) {
        const int page = static_cast<int>(result.pages.size());
        auto fitted = tryPage(sizes, left, maxSide_, result.places);
        const bool all = std::all_of(fitted.begin(), fitted.end(), [](bool f) { return f; });
        if (all) {
            // Everything left fits on this page: find the smallest square that still holds it.
            double area = 0;
            int widest = 0;
            for (int i : left) {
                area += double(sizes[i].width) * sizes[i].height;
                widest = std::max({widest, sizes[i].width, sizes[i].height});
            }
            // No square can be smaller than the longest edge or the root of the total area. For
            // 30x40, 50x20 and 20x20 the area is 2600, whose root rounds up to 51, so a step of 16
            // tries 51, 67, 83 and so on. The step must be above zero, or a failed try would
            // repeat for ever.
            int side = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
            for (; side < maxSide_; side += step_) {
                fitted = tryPage(sizes, left, side, result.places);
                if (std::all_of(fitted.begin(), fitted.end(), [](bool f) { return f; })) break;
            }
            // Failed smaller tries have overwritten places, so the full-size packing that is known
            // to fit is run again.
            if (side >= maxSide_) fitted = tryPage(sizes, left, maxSide_, result.places);
        }
        PackedPages::Size used;
        std::vector<int> rest;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const int index = left[i];
            if (!fitted[i]) {
                rest.push_back(index);
                continue;
            }
            result.places[index].page = page;
            used.width = std::max(used.width, result.places[index].x + sizes[index].width);
            used.height = std::max(used.height, result.places[index].y + sizes[index].height);
        }
        result.pages.push_back(used);
        if (rest.size() == left.size()) break;  // nothing fits: the caller's size check was skipped
        left = std::move(rest);
    }
    return result;
}

}  // namespace bake
