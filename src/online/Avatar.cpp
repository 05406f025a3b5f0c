/*
 * Turns a user id into a picture on a widget. The id is first checked and mapped to a cache file,
 * the file is read within a byte limit, and the bytes are then decoded, scaled, rounded and handed
 * to the widget as a texture. Each stage that cannot go on returns false and leaves the widget's
 * present picture in place. Nothing is cached in memory, so each call reads and decodes again.
 */
#include "online/Avatar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "online/OnlineNet.h"
#include "platform/Image.h"
#include "platform/Texture.h"
#include "ui/UiTexture.h"

std::optional<std::filesystem::path> Avatar::cacheFile(std::string_view id) {
    if (id.empty() || !qm::Runtime::isOpen()) return std::nullopt;
    // Explicit ASCII ranges keep the test independent of the locale. Dots and slashes fall outside
    // them, so "../x" is refused and the id cannot climb out of the folder.
    const bool plain = id.size() <= kMaxIdLength && std::all_of(id.begin(), id.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '-' || c == '_';
                       });
    if (!plain) {
        qm::log::info("avatar: refused user id that is not a plain name ({} bytes)", id.size());
        return std::nullopt;
    }
    const std::filesystem::path folder = qm::Runtime::preferences().file().parent_path() / "cacheavatar";
    return folder / (std::string(id) + ".jpg");
}

namespace {

// Pictures sit in round frames: the corners go clear, with a soft edge one pixel wide.
void roundOff(qm::Image& picture) {
    // The radius comes from the width alone and serves both axes, so the picture must be square.
    const float radius = picture.width / 2.0f;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float dx = x + 0.5f - radius;
            const float dy = y + 0.5f - radius;
            // Measured from the pixel's centre. At 128 pixels wide the radius is 64: pixel (0, 64)
            // lies about 63.5 away and keeps half its alpha, while corner (0, 0) lies about 89.8
            // away and goes clear.
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint32_t& pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            // Scales the alpha already there, so parts that were transparent in the source stay
            // so.
            const auto alpha = static_cast<std::uint32_t>(std::lround((pixel >> 24) * cover));
            pixel = (pixel & 0x00FFFFFFu) | alpha << 24;
        }
    }
}

}  // namespace

qm::Handle<qm::UiTexture> Avatar::widgetOf(qm::Object& target) {
    if (auto own = target.get<qm::UiTexture>()) return own;
    auto child = target.child("Avatar");
    return child ? child->get<qm::UiTexture>() : qm::Handle<qm::UiTexture>();
}

bool Avatar::showPicture(qm::Object& target, std::string_view bytes, std::string_view what) {
    auto widget = widgetOf(target);
    if (!widget) return false;
    if (bytes.size() > OnlineNet::kMaxPictureBytes) {
        qm::log::info("avatar: {} is {} bytes, more than a picture may be; not shown", what, bytes.size());
        return false;
    }
    try {
        qm::Image picture = qm::Image::decode(bytes, what, kMaxSide).resized(kSize, kSize);
        roundOff(picture);
        // Premultiplying must follow the rounding, because it needs the final alpha at the soft
        // edge.
        picture.premultiply();
        widget->setPicture(std::make_shared<qm::Texture>(std::move(picture)));
    } catch (const std::exception& cause) {
        qm::log::info("avatar: {}", cause.what());
        return false;
    }
    return true;
}

bool Avatar::showCached(qm::Object& target, std::string_view id) {
    const auto file = cacheFile(id);
    if (!file) return false;
    std::error_code failure;
    // A missing file is the ordinary case and is not logged; the error-code overloads keep file
    // system trouble from throwing.
    if (!std::filesystem::is_regular_file(*file, failure)) return false;
    const auto size = std::filesystem::file_size(*file, failure);
    if (failure || size > OnlineNet::kMaxPictureBytes) {
        qm::log::info("avatar: {} is too large or unreadable, not shown", file->string());
        return false;
    }
    std::ifstream in(*file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that failed to open has its fail bit set without end-of-file, so it is caught here
    // and not passed on as an empty picture.
    if (!in && !in.eof()) {
        qm::log::info("avatar: {} could not be read", file->string());
        return false;
    }
    return showPicture(target, bytes, file->string());
}

void Avatar::SetData(qm::Component* runner, const std::string& mUserId) {
    (void)runner;
    UserId = mUserId;
    if (UserId.empty()) return;
    showCached(object(), UserId);
}
