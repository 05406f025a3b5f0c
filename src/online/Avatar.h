#pragma once
// A friend's picture: shows the cached picture of a user id on the picture widget of the same object (or of
// its child "Avatar"). The cache is the folder "cacheavatar" in the player's data folder, one "<id>.jpg" a
// user; the game only reads it. An id from the server is used in a path only when it is a plain name
// (letters, digits, "-", "_"), and a picture is shown only within the size limits.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace qm {
class UiTexture;
}

class Avatar : public qm::Component {
  public:
    static constexpr std::size_t kMaxIdLength = 64;
    static constexpr int kSize = 128;
    // A friend's picture larger than this a side is refused before it is decoded.
    static constexpr int kMaxSide = 1024;

    std::string UserId;

    // The runner is not used.
    void SetData(qm::Component* runner, const std::string& mUserId);

    // The cache file of an id, or nothing when the id is empty or could leave the cache folder.
    static std::optional<std::filesystem::path> cacheFile(std::string_view id);
    // Puts the cached picture of `id` on the picture widget of `target`; false when there is none.
    static bool showCached(qm::Object& target, std::string_view id);
    // Decodes a PNG or JPEG (within the size limits) at 128 x 128 onto the picture widget of `target`;
    // a picture that cannot be shown is logged with `what` and leaves the widget as it was.
    static bool showPicture(qm::Object& target, std::string_view bytes, std::string_view what);
    // The picture widget: the one on `target`, else the one on its child "Avatar".
    static qm::Handle<qm::UiTexture> widgetOf(qm::Object& target);
};
