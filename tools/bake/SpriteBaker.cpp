/*
 * Bakes sprite folders into atlas pages plus one JSON fragment per folder, then merges the
 * fragments into atlas.json. bakeSprites() collects the groups, lets bakeGroup() skip or rebuild
 * each one, clears away folders that have vanished, and writes the index last. The fragment ties
 * the runs together: it is the output the manifest tracks, it names the pages a folder owns, and
 * writeIndex() reads it back from disk. Vanished folders must be cleared before that, since
 * writeIndex() merges every fragment it finds.
 */
#include "SpriteBaker.h"

#include "AtlasBuilder.h"
#include "Digest.h"
#include "Manifest.h"
#include "SpriteSources.h"
#include "SvgPicture.h"

#include <fstream>
#include <set>
#include <sstream>

namespace bake {

namespace {
// Each folder's part of the index is kept between runs, so an unchanged folder costs nothing to merge again.
std::filesystem::path fragmentDir(const BakeContext& context) {
    return context.out / ".bake" / "atlas";
}

// A missing, damaged or non-object file reads as an empty object, which bakeGroup() sees as a
// fragment without pages and bakes again.
nlohmann::json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return nlohmann::json::object();
    auto json = nlohmann::json::parse(in, nullptr, false);
    return json.is_object() ? json : nlohmann::json::object();
}

void writeIfChanged(const std::filesystem::path& file, const std::string& text) {
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream old;
        old << in.rdbuf();
        if (in && old.str() == text) return;
    }
    std::filesystem::create_directories(file.parent_path());
    const auto temporary = std::filesystem::path(file).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::filesystem::rename(temporary, file);
}

// The manifest's digest sees file names and contents but no folders, so this text carries the
// rest: adding, removing, moving or greying a sprite changes it. A grey sprite gives a line such
// as "Grey/Icon/Coin grey art/Common/Icon/Coin.svg".
std::string settingsOf(const BakeContext& context, const AtlasGroup& group) {
    std::string settings = "atlas 1 " + bakerDigest() + "\n";
    for (const auto& sprite : group.sprites) {
        settings += sprite.resourcePath + (sprite.grey ? " grey " : " ") +
                    sprite.file.lexically_relative(context.source).generic_string() + "\n";
    }
    return settings;
}

// A folder is baked again when one of its pictures changes, or a picture that one of them places.
std::vector<std::filesystem::path> inputsOf(const BakeContext& context, const AtlasGroup& group) {
    // A set, because a picture and its grey variant share one file and the digest needs the same
    // order on every run.
    std::set<std::filesystem::path> files;
    for (const auto& sprite : group.sprites) {
        files.insert(sprite.file);
        for (auto& placed : SvgPicture::placedPictures(sprite.file, context.source / "art")) {
            files.insert(std::move(placed));
        }
    }
    return {files.begin(), files.end()};
}

// The manifest checks that the fragment exists, not the pages it names, so a deleted page is
// noticed here.
bool pagesPresent(const nlohmann::json& fragment, const std::filesystem::path& artOut) {
    if (!fragment.contains("pages")) return false;
    for (const auto& page : fragment["pages"]) {
        if (!std::filesystem::exists(artOut / page.get<std::string>())) return false;
    }
    return true;
}

void removePages(const nlohmann::json& fragment, const std::filesystem::path& artOut,
                 const std::set<std::string>& keep = {}) {
    if (!fragment.contains("pages")) return;
    for (const auto& page : fragment["pages"]) {
        const auto name = page.get<std::string>();
        if (!keep.count(name)) std::filesystem::remove(artOut / name);
    }
}

void bakeGroup(const BakeContext& context, const AtlasGroup& group) {
    const auto artOut = context.out / "art";
    const auto fragmentFile = fragmentDir(context) / (group.folder + ".json");
    const auto settings = settingsOf(context, group);
    const auto inputs = inputsOf(context, group);
    const auto old = readJson(fragmentFile);
    if (!context.manifest->needsBake(fragmentFile, inputs, settings) && pagesPresent(old, artOut)) return;

    const auto fragment = AtlasBuilder(context.source / "art", artOut).build(group);
    const auto pages = fragment["pages"].get<std::set<std::string>>();
    // Old pages go before the new fragment is written: if the run stops in between, the old
    // fragment still names any page removed here, and pagesPresent() forces a new bake.
    removePages(old, artOut, pages);
    writeIfChanged(fragmentFile, fragment.dump() + "\n");
    context.manifest->record(fragmentFile, inputs, settings);
}

// The index lists the folders in name order; a sprite's page counts across all of them.
void writeIndex(const BakeContext& context) {
    nlohmann::json index = {{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    // Directory order is not fixed; sorting keeps the page numbers the same from run to run.
    std::set<std::filesystem::path> fragments;
    for (const auto& entry : std::filesystem::directory_iterator(fragmentDir(context))) {
        if (entry.path().extension() == ".json") fragments.insert(entry.path());
    }
    for (const auto& file : fragments) {
        const auto fragment = readJson(file);
        const int firstPage = static_cast<int>(index["pages"].size());
        const auto pages = fragment.value("pages", nlohmann::json::array());
        const auto sprites = fragment.value("sprites", nlohmann::json::object());
        for (const auto& page : pages) index["pages"].push_back(page);
        for (const auto& [path, sprite] : sprites.items()) {
            auto entry = sprite;
            // Fragments number their pages from 0: after a folder with 2 pages, page 0 of the next
            // becomes 2.
            entry["page"] = entry.value("page", 0) + firstPage;
            index["sprites"][path] = std::move(entry);
        }
    }
    writeIfChanged(context.out / "art" / "atlas.json", index.dump(1) + "\n");
}
}  // namespace

void bakeSprites(const BakeContext& context) {
    const auto groups = collectSprites(context);
    std::filesystem::create_directories(fragmentDir(context));
    std::filesystem::create_directories(context.out / "art");
    for (const auto& [folder, group] : groups) bakeGroup(context, group);

    // A folder that is gone takes its pages with it.
    std::vector<std::filesystem::path> gone;
    // Files are gathered first and deleted afterwards, so that the directory does not change under
    // the iterator. The stem of "Common.json" is the folder name "Common".
    for (const auto& entry : std::filesystem::directory_iterator(fragmentDir(context))) {
        if (entry.path().extension() == ".json" && !groups.count(entry.path().stem().string())) {
            gone.push_back(entry.path());
        }
    }
    for (const auto& file : gone) {
        // The fragment is deleted after its pages, as it is the record of which pages to remove.
        removePages(readJson(file), context.out / "art");
        std::filesystem::remove(file);
    }
    writeIndex(context);
}

}  // namespace bake
