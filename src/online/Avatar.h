#pragma once
// A friend's picture: shows the cached picture of a user id on the picture widget of the same object. The
// cache is the folder "cacheavatar" in the player's data folder, one "<id>.jpg" a user; the game only reads
// it. An id from the server is used in a path only when it is a plain name (letters, digits, "-", "_").

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

class Avatar : public qm::Component {
  public:
    static constexpr std::size_t kMaxIdLength = 64;
    static constexpr int kSize = 128;

    std::string UserId;

    // The runner is not used.
    void SetData(qm::Component* runner, const std::string& mUserId);

    // The cache file of an id, or nothing when the id is empty or could leave the cache folder.
    static std::optional<std::filesystem::path> cacheFile(std::string_view id);
    // Puts the cached picture of `id` on the picture widget of `target`; false when there is none.
    static bool showCached(qm::Object& target, std::string_view id);
};
