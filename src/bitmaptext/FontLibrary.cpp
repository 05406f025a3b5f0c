/*
 * Resolves a font name to a table path and an art path, reads both and keeps the resulting font
 * for later callers. All functions work on one process-wide library object, which has to be given
 * its resources before a first read can succeed. Pictures come from the game's atlas when one was
 * given, otherwise from files under the assets folder. Read failures are logged and turned into
 * empty results, not thrown.
 */
#include "bitmaptext/FontLibrary.h"

#include "bitmaptext/BitmapFont.h"
#include "engine/Atlas.h"
#include "engine/Log.h"
#include "platform/Texture.h"

namespace Tolvan {

namespace {

constexpr std::string_view kPictureExtension = ".png";

struct Library {
    std::optional<qm::ResourcePaths> paths;
    qm::Atlas* atlas = nullptr;
    // By table path and the texture asked for (null: the baked one).
    std::map<std::pair<std::string, const qm::Texture*>, std::shared_ptr<const BitmapFont>, std::less<>>
        fonts;
    std::map<std::string, std::shared_ptr<qm::Texture>, std::less<>> textures;  // read without an atlas
    int tablesRead = 0;
};

Library& library() {
    static Library instance;
    return instance;
}

}  // namespace

void FontLibrary::use(qm::ResourcePaths paths, qm::Atlas* atlas) {
    // Must come first: resetting replaces the whole library, so it would wipe paths set before it.
    reset();
    library().paths = std::move(paths);
    library().atlas = atlas;
}

void FontLibrary::reset() {
    // Zeroes the table count too; fonts that callers still hold stay alive through their shared
    // pointers.
    library() = Library();
}

std::shared_ptr<const BitmapFont> FontLibrary::font(std::string_view name,
                                                    std::shared_ptr<qm::Texture> atlas) {
    // "New1" becomes "Font/New1", which serves as both table path and art path.
    const std::string path = std::string(kFolder) + std::string(name);
    return load(path, path, std::move(atlas));
}

std::shared_ptr<const BitmapFont> FontLibrary::load(std::string_view tablePath, std::string_view atlasPath,
                                                    std::shared_ptr<qm::Texture> atlas) {
    Library& at = library();
    // Built before the baked texture replaces a null `atlas`, so later requests without a texture
    // find the same entry. `atlasPath` is not part of the key.
    auto key = std::pair(std::string(tablePath), static_cast<const qm::Texture*>(atlas.get()));
    if (auto found = at.fonts.find(key); found != at.fonts.end()) return found->second;
    if (!atlas) atlas = texture(atlasPath);
    const std::optional<std::string> table = text(tablePath);
    if (table) ++at.tablesRead;
    const std::vector<std::string> lines =
        table ? GlyphTable::splitLines(*table) : std::vector<std::string>();
    auto made = std::make_shared<const BitmapFont>(std::move(atlas), lines, tablePath);
    // A font whose table could not be read is stored as well, with no lines, so asking again does
    // not repeat the read.
    at.fonts.emplace(std::move(key), made);
    return made;
}

std::shared_ptr<qm::Texture> FontLibrary::texture(std::string_view path) {
    Library& at = library();
    if (at.atlas) return at.atlas->texture(path);
    if (!at.paths) {
        qm::log::error("bitmap fonts: no resources are set up to read the atlas '{}' from", path);
        return nullptr;
    }
    if (auto found = at.textures.find(path); found != at.textures.end()) return found->second;
    const auto file = at.paths->assets() / "art" / (std::string(path) + std::string(kPictureExtension));
    std::shared_ptr<qm::Texture> loaded;
    try {
        loaded = qm::Texture::load(file);
        // Kept for the process, so a display made later still gets the pixels.
        loaded->keepPixels();
    } catch (const std::exception& failure) {
        qm::log::error("{}: {}", file.string(), failure.what());
    }
    // After a failed load this stores null, so the file is tried and logged once until the next
    // reset.
    at.textures.emplace(std::string(path), loaded);
    return loaded;
}

std::optional<std::string> FontLibrary::text(std::string_view resource) {
    const Library& at = library();
    if (!at.paths) {
        qm::log::error("bitmap fonts: no resources are set up to read the table '{}' from", resource);
        return std::nullopt;
    }
    try {
        return at.paths->readText(resource);
    } catch (const std::exception& failure) {
        qm::log::error("{}: {}", resource, failure.what());
        return std::nullopt;
    }
}

int FontLibrary::tablesRead() {
    return library().tablesRead;
}

}  // namespace Tolvan
