/*
 * Turns resource paths into shared sprites: the constructor fills the entry table from the index,
 * and `sprite` looks a path up, gets its page and keeps the sprite it makes. A page comes from
 * memory, from a read started by `prefetch`, or from disk, in that order. One mutex guards the
 * caches; `page` and `missing` expect it to be held and do not lock, since it is not recursive. A
 * prefetched page stays referenced until `settle`, so `releaseUnused` can let it go only after
 * that.
 */
#include "engine/Atlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "engine/Log.h"
#include "engine/ResourcePaths.h"
#include "platform/Texture.h"
#include "platform/Threads.h"

namespace qm {
namespace {

constexpr uint32_t kMagenta = 0xFFFF00FFu;  // opaque, r in the low byte
constexpr float kFallbackPixelsPerUnit = 100.0f;

// A missing or null slice gives zeros. A malformed one throws, which costs only this sprite,
// because `readIndex` catches failures entry by entry.
glm::vec4 readSlice(const nlohmann::json& entry) {
    auto found = entry.find("slice");
    if (found == entry.end() || found->is_null()) return glm::vec4(0.0f);
    if (!found->is_array() || found->size() != 4) throw std::runtime_error("slice is not four numbers");
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
            (*found)[3].get<float>()};
}

bool inFolder(std::string_view path, std::string_view folder, bool nested) {
    if (folder.empty()) return nested || path.find('/') == std::string_view::npos;
    // For the folder "Farm", "Farmyard/Hen" fails because its character 4 is 'y', not '/'. The
    // size check comes first, so that this index lies within the path and something follows the
    // slash.
    if (path.size() <= folder.size() + 1 || !path.starts_with(folder) || path[folder.size()] != '/')
        return false;
    // The search starts past the folder's own slash: "Farm/Plant/Corn" has another at 10, so it is
    // in "Farm" only when `nested` is set.
    return nested || path.find('/', folder.size() + 1) == std::string_view::npos;
}

}  // namespace

Atlas::Atlas(std::filesystem::path art) : art_(std::move(art)) {
    readIndex();
}

void Atlas::readIndex() {
    const std::filesystem::path file = art_ / kIndexFile;
    std::ifstream in(file);
    if (!in) {
        log::error("{}: cannot open the atlas index", file.string());
        return;
    }
    nlohmann::json index;
    try {
        index = nlohmann::json::parse(in);
        pageFiles_ = index.at("pages").get<std::vector<std::string>>();
    } catch (const std::exception& failure) {
        log::error("{}: {}", file.string(), failure.what());
        return;
    }
    pages_.resize(pageFiles_.size());
    pageFailed_.assign(pageFiles_.size(), false);
    const auto sprites = index.find("sprites");
    if (sprites == index.end() || !sprites->is_object()) return;
    for (const auto& [path, entry] : sprites->items()) {
        try {
            Entry read;
            read.page = entry.at("page").get<int>();
            // `page` indexes its lists without a check, so a bad number has to be turned away
            // here; with 3 pages only 0 to 2 pass.
            if (read.page < 0 || read.page >= static_cast<int>(pageFiles_.size()))
                throw std::runtime_error("page " + std::to_string(read.page) + " is not in the page list");
            read.rect = {entry.at("x").get<float>(), entry.at("y").get<float>(), entry.at("w").get<float>(),
                         entry.at("h").get<float>()};
            // These fields are optional: without them a 60 x 40 rect counts as an untrimmed
            // picture of 60 x 40 with its pivot in the middle.
            read.offset = {entry.value("ox", 0.0f), entry.value("oy", 0.0f)};
            read.size = {entry.value("sw", read.rect.z), entry.value("sh", read.rect.w)};
            read.pivot = {entry.value("px", 0.5f), entry.value("py", 0.5f)};
            read.slice = readSlice(entry);
            entries_.emplace(path, read);
        } catch (const std::exception& failure) {
            log::error("{}: sprite '{}': {}", file.string(), path, failure.what());
        }
    }
}

void Atlas::prefetch(const std::vector<std::string>& folders) {
    std::lock_guard lock(mutex_);
    for (std::size_t index = 0; index < pageFiles_.size(); ++index) {
        const std::string& file = pageFiles_[index];
        // Matches page files named after the folder and a dash: "Farm" takes "Farm-0.png" but not
        // "Farmyard-0.png".
        const bool wanted = std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
            return file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 &&
                   file[folder.size()] == '-';
        });
        const int key = static_cast<int>(index);
        if (!wanted || pageFailed_[index] || prefetched_.count(key)) continue;
        if (pages_[index]) {
            // Held, so that the change of scene does not let it go only to read it again.
            std::promise<std::shared_ptr<Texture>> held;
            held.set_value(pages_[index]);
            prefetched_.emplace(key, held.get_future().share());
            continue;
        }
        const std::filesystem::path path = art_ / file;
        // A deferred task would not start until someone waited for it without a time limit, so
        // `std::launch::async` is needed. The task captures only its path and so needs no lock.
        prefetched_.emplace(key, std::async(std::launch::async, [path]() -> std::shared_ptr<Texture> {
                                     // Reading ahead must not take the processor from the frames that show
                                     // the loading screen.
                                     Threads::lowerPriority();
                                     try {
                                         return Texture::load(path);
                                     } catch (const std::exception&) {
                                         return nullptr;  // read again when asked for, which logs why
                                     }
                                 }).share());
    }
}

std::vector<std::shared_ptr<Texture>> Atlas::readAhead() const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Texture>> read;
    for (const auto& [index, page] : prefetched_)
        if (page.wait_for(std::chrono::seconds(0)) == std::future_status::ready && page.get())
            read.push_back(page.get());
    return read;
}

bool Atlas::awaitReadAhead(std::chrono::steady_clock::time_point until) const {
    std::shared_future<std::shared_ptr<Texture>> reading;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [index, page] : prefetched_)
            if (page.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                // Copied so that the wait below runs without the mutex; otherwise `sprite` on
                // another thread would be held up for as long.
                reading = page;
                break;
            }
    }
    return reading.valid() && reading.wait_until(until) == std::future_status::ready;
}

// Waits with the mutex held, which the workers never take, so they can finish. Pages that `page`
// has already taken over stay in `pages_`.
void Atlas::settle() {
    std::lock_guard lock(mutex_);
    for (auto& [index, read] : prefetched_) read.wait();
    prefetched_.clear();
}

// Needs the mutex held and an index in range. A failed page gives null and is remembered, so that
// later asks do not read it again.
std::shared_ptr<Texture> Atlas::page(int index) {
    if (pages_[index] || pageFailed_[index]) return pages_[index];
    if (auto found = prefetched_.find(index); found != prefetched_.end()) {
        // Blocks while the worker is still reading. Null means that its read failed, and the load
        // below tries again and logs the cause.
        pages_[index] = found->second.get();
        if (pages_[index]) return pages_[index];
    }
    try {
        pages_[index] = Texture::load(art_ / pageFiles_[index]);
    } catch (const std::exception& failure) {
        pageFailed_[index] = true;
        log::error("{}", failure.what());
    }
    return pages_[index];
}

int Atlas::releaseUnused() {
    std::lock_guard lock(mutex_);
    // Sprites go first: each holds its page's texture, so while they are in the map the page's
    // count below cannot drop to 1, the atlas's own reference.
    std::erase_if(sprites_, [](const auto& entry) { return entry.second.use_count() == 1; });
    int released = 0;
    for (auto& page : pages_) {
        if (page && page.use_count() == 1) {
            page.reset();
            ++released;
        }
    }
    return released;
}

// The fallback is not stored under the path, so each new ask comes through here, and `reported_`
// keeps the log to one line a path.
SpritePtr Atlas::missing(std::string_view path, std::string_view cause) {
    if (reported_.emplace(path).second) log::error("sprite '{}': {}", path, cause);
    return fallback();
}

SpritePtr Atlas::sprite(std::string_view path) {
    std::lock_guard lock(mutex_);
    if (auto known = sprites_.find(path); known != sprites_.end()) return known->second;
    auto found = entries_.find(path);
    if (found == entries_.end()) return missing(path, "not in " + (art_ / kIndexFile).string());
    const Entry& entry = found->second;
    auto texture = page(entry.page);
    if (!texture) return missing(path, "its atlas page could not be read");
    auto made = std::make_shared<Sprite>();
    made->path = std::string(path);
    made->texture = texture;
    const glm::vec2 pageSize(texture->width(), texture->height());
    // Page px become coordinates from 0 to 1: on a page 1024 px wide, x 256 and w 64 give u from
    // 0.25 to 0.3125.
    made->uv = {entry.rect.x / pageSize.x, entry.rect.y / pageSize.y,
                (entry.rect.x + entry.rect.z) / pageSize.x, (entry.rect.y + entry.rect.w) / pageSize.y};
    made->trimmedSize = {entry.rect.z, entry.rect.w};
    made->trimOffset = entry.offset;
    made->size = entry.size;
    made->pivot = entry.pivot;
    made->slice = entry.slice;
    sprites_.emplace(path, made);
    return made;
}

bool Atlas::has(std::string_view path) const {
    std::lock_guard lock(mutex_);
    return entries_.find(path) != entries_.end();
}

std::vector<std::string> Atlas::list(std::string_view folder, bool nested) const {
    std::vector<std::string> paths;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [path, entry] : entries_)
            if (inFolder(path, folder, nested)) paths.push_back(path);
    }
    // The map's plain string order puts "Item10" before "Item2". The copied paths are sorted after
    // the mutex is let go.
    std::sort(paths.begin(), paths.end(),
              [](const std::string& a, const std::string& b) { return ResourcePaths::naturalLess(a, b); });
    return paths;
}

// Must not lock here, because `list` and `sprite` each take the mutex themselves.
std::vector<SpritePtr> Atlas::folder(std::string_view folder, bool nested) {
    std::vector<SpritePtr> found;
    for (const std::string& path : list(folder, nested)) found.push_back(sprite(path));
    return found;
}

std::shared_ptr<Texture> Atlas::texture(std::string_view path) {
    std::lock_guard lock(mutex_);
    if (auto known = textures_.find(path); known != textures_.end()) return known->second;
    std::shared_ptr<Texture> loaded;
    try {
        loaded = Texture::load(art_ / (std::string(path) + ".png"));
    } catch (const std::exception& failure) {
        log::error("{}", failure.what());
    }
    // Null is stored too, so a picture that cannot be read is tried and logged once.
    // `releaseUnused` does not touch these pictures.
    textures_.emplace(path, loaded);
    return loaded;
}

SpritePtr Atlas::cut(std::shared_ptr<Texture> texture, const glm::vec4& rect, const glm::vec2& pivot,
                     float pixelsPerUnit, std::string path) {
    auto made = std::make_shared<Sprite>();
    made->path = std::move(path);
    // Without a usable size the division is skipped and `uv` keeps the default of `Sprite`. This
    // has to come before `texture` is moved from.
    if (texture && texture->width() > 0 && texture->height() > 0) {
        const glm::vec2 size(texture->width(), texture->height());
        made->uv = {rect.x / size.x, rect.y / size.y, (rect.x + rect.z) / size.x, (rect.y + rect.w) / size.y};
    }
    made->texture = std::move(texture);
    made->trimmedSize = made->size = {rect.z, rect.w};
    made->pivot = pivot;
    made->pixelsPerUnit = pixelsPerUnit;
    return made;
}

SpritePtr Atlas::fallback() {
    // Built on the first call and held by this static, outside the atlas's caches, so
    // `releaseUnused` does not reach it.
    static const SpritePtr square = [] {
        Image image;
        image.width = image.height = kFallbackSize;
        image.pixels.assign(static_cast<size_t>(kFallbackSize) * kFallbackSize, kMagenta);
        auto texture = std::make_shared<Texture>(std::move(image));
        texture->keepPixels();  // it lives as long as the process, through any number of displays
        return cut(texture, {0.0f, 0.0f, kFallbackSize, kFallbackSize}, {0.5f, 0.5f}, kFallbackPixelsPerUnit,
                   "(missing)");
    }();
    return square;
}

}  // namespace qm
