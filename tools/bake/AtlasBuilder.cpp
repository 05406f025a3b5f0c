/*
 * Turns a group's sprites into page images and the JSON that locates each sprite on them. Files
 * are rasterised in parallel, then sprites are measured, packed and drawn one after another, and
 * the finished pages are written in parallel. Sprites, pictures, sizes and places are matched by
 * index alone, so their order must not change between the steps.
 */
#include "AtlasBuilder.h"

#include "Parallel.h"
#include "PngFile.h"
#include "RectPacker.h"
#include "SvgPicture.h"

#include <map>

namespace bake {

namespace {
constexpr int kSideStep = 16;

// `place` is the corner of the padded cell, so the entry skips the padding: a cell at x 100 gives
// a picture at x 102. build() must draw at the same offset.
nlohmann::json entryFor(const SvgPicture& picture, const PackedPages::Place& place) {
    nlohmann::json entry = {{"page", place.page},
                            {"x", place.x + AtlasBuilder::kPadding},
                            {"y", place.y + AtlasBuilder::kPadding},
                            {"w", picture.image.width},
                            {"h", picture.image.height},
                            {"ox", picture.offsetX},
                            {"oy", picture.offsetY},
                            {"sw", picture.fullWidth},
                            {"sh", picture.fullHeight},
                            {"px", picture.pivotX},
                            {"py", picture.pivotY}};
    // Left out when unset, so a reader has to cope with a missing key.
    if (picture.slice) entry["slice"] = *picture.slice;
    return entry;
}
}  // namespace

nlohmann::json AtlasBuilder::build(const AtlasGroup& group) const {
    // A grey variant is drawn from the same file as its original: rasterise each file once.
    std::map<std::filesystem::path, std::size_t> fileIndex;
    std::vector<std::filesystem::path> files;
    for (const auto& sprite : group.sprites) {
        // The index is the file's future position in `files`, and only a newly seen file is
        // appended: sprites from a, b, a give indices 0, 1, 0.
        if (fileIndex.emplace(sprite.file, files.size()).second) files.push_back(sprite.file);
    }
    // Sized beforehand so that each task writes its own slot and the vector never reallocates
    // under them.
    std::vector<SvgPicture> rasters(files.size());
    parallelFor(files.size(), [&](std::size_t i) { rasters[i] = SvgPicture::load(files[i], art_); });

    std::vector<SvgPicture> pictures;
    std::vector<PackedPages::Size> sizes;
    for (const auto& sprite : group.sprites) {
        // A copy, since greying must not touch the raster that other sprites share.
        SvgPicture picture = rasters[fileIndex[sprite.file]];
        if (sprite.grey) picture.image = picture.image.greyed();
        // Padding counts on both sides: 2044 px just fits a 2048 page, 2045 does not.
        if (picture.image.width + 2 * kPadding > kMaxPageSide ||
            picture.image.height + 2 * kPadding > kMaxPageSide) {
            throw BakeError{sprite.file.string() + ": larger than an atlas page of " +
                            std::to_string(kMaxPageSide) + " px once trimmed"};
        }
        sizes.push_back({picture.image.width + 2 * kPadding, picture.image.height + 2 * kPadding});
        pictures.push_back(std::move(picture));
    }

    const PackedPages packed = RectPacker(kMaxPageSide, kSideStep).pack(sizes);
    std::vector<Image> pages;
    for (const auto& size : packed.pages) pages.emplace_back(size.width, size.height);
    nlohmann::json fragment = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const auto& place = packed.places[i];
        // Done serially because several sprites may share a page.
        pages[place.page].blitExtruded(pictures[i].image, place.x + kPadding, place.y + kPadding, kPadding);
        fragment["sprites"][group.sprites[i].resourcePath] = entryFor(pictures[i], place);
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        fragment["pages"].push_back(group.folder + "-" + std::to_string(p) + ".png");
    }
    // Names are complete by now, so the lookups inside the tasks find existing elements and insert
    // nothing.
    parallelFor(pages.size(), [&](std::size_t p) {
        writePng(artOut_ / fragment["pages"][p].get<std::string>(), pages[p]);
    });
    return fragment;
}

}  // namespace bake
