#include "online/Avatar.h"

#include <algorithm>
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

bool Avatar::showCached(qm::Object& target, std::string_view id) {
    const auto file = cacheFile(id);
    if (!file) return false;
    std::error_code failure;
    if (!std::filesystem::is_regular_file(*file, failure)) return false;
    const auto size = std::filesystem::file_size(*file, failure);
    if (failure || size > OnlineNet::kMaxPictureBytes) {
        qm::log::info("avatar: {} is too large or unreadable, not shown", file->string());
        return false;
    }
    auto widget = target.get<qm::UiTexture>();
    if (!widget) return false;
    try {
        widget->setPicture(std::make_shared<qm::Texture>(qm::Image::load(*file)));
    } catch (const std::exception& cause) {
        qm::log::info("avatar: {}", cause.what());
        return false;
    }
    return true;
}

void Avatar::SetData(qm::Component* runner, const std::string& mUserId) {
    (void)runner;
    UserId = mUserId;
    if (UserId.empty()) return;
    showCached(object(), UserId);
}
