#pragma once
// The baked pictures: reads the atlas index once, loads each atlas page the first time one of its sprites is
// asked for, and hands out shared sprites by resource path. A missing sprite is logged and drawn as a magenta
// square, so a wrong path shows on screen instead of ending the game.

#include <glm/glm.hpp>

#include <chrono>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Sprite.h"

namespace qm {

class Texture;

class Atlas {
  public:
    static constexpr const char* kIndexFile = "atlas.json";
    static constexpr int kFallbackSize = 32;  // px

    // `art` is the baked art folder that holds atlas.json and the pages. A missing or broken index is logged,
    // and every sprite is then the fallback.
    explicit Atlas(std::filesystem::path art);

    // The sprite at a resource path ("Common/Icon/Coin"), or the fallback (logged once per path).
    SpritePtr sprite(std::string_view path);
    bool has(std::string_view path) const;
    // The sprites in a folder ("Farm/Plant"), in natural order of their paths ("Item2" before "Item10");
    // with `nested`, those in its subfolders too.
    std::vector<SpritePtr> folder(std::string_view folder, bool nested = false);
    std::vector<std::string> list(std::string_view folder, bool nested = false) const;
    // A picture that is not packed in an atlas page (a bitmap font's page): art/<path>.png, loaded once.
    // Null, logged, when it cannot be read.
    std::shared_ptr<Texture> texture(std::string_view path);

    // Starts reading, on worker threads of low priority, the pages of sprites under these top-level folders
    // ("Farm"), so that a scene built a few frames later finds them read; pages already read are held until
    // `settle`.
    void prefetch(const std::vector<std::string>& folders);
    // The pages that `prefetch` has read by now.
    std::vector<std::shared_ptr<Texture>> readAhead() const;
    // Waits, until `until` at the latest, for the first page that `prefetch` is still reading. False when no
    // page is being read or the time is up.
    bool awaitReadAhead(std::chrono::steady_clock::time_point until) const;
    // Lets go of what `prefetch` read or held that nobody has asked for since.
    void settle();

    // Forgets the sprites and pages that nothing outside the atlas holds any more, so that a scene's pages
    // leave memory with the scene; a later ask loads them again. Returns the number of pages let go.
    int releaseUnused();

    // A sprite cut at run time from `rect` (x, y from the top, w, h; px) of a texture.
    static SpritePtr cut(std::shared_ptr<Texture> texture, const glm::vec4& rect, const glm::vec2& pivot,
                         float pixelsPerUnit, std::string path = {});
    // The magenta square that stands in for a missing sprite.
    static SpritePtr fallback();

  private:
    struct Entry {
        int page = 0;
        glm::vec4 rect{0.0f};  // trimmed rect in the page: x, y, w, h px
        glm::vec2 offset{0.0f};
        glm::vec2 size{0.0f};
        glm::vec2 pivot{0.5f};
        glm::vec4 slice{0.0f};
    };

    void readIndex();
    std::shared_ptr<Texture> page(int index);
    SpritePtr missing(std::string_view path, std::string_view cause);

    std::filesystem::path art_;
    std::vector<std::string> pageFiles_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<bool> pageFailed_;
    std::map<int, std::shared_future<std::shared_ptr<Texture>>> prefetched_;  // by page
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::set<std::string, std::less<>> reported_;
    mutable std::mutex mutex_;
};

}  // namespace qm
