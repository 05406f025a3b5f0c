#include "Writer.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "SaveState.h"
#include "engine/Preferences.h"
#include "platform/UserFolder.h"

namespace savecheck {

int runWriter(const std::filesystem::path& folder) {
    qm::UserFolder user;
    if (user.open(folder) != qm::UserFolder::Status::Ready) {
        std::fprintf(stderr, "writer: %s\n", user.error().c_str());
        return 2;
    }
    qm::Preferences preferences(folder);
    preferences.load();
    std::string cause;
    auto found = SaveState::read(preferences, cause);
    if (!found && preferences.has(SaveState::kFrameKey)) {
        std::fprintf(stderr, "writer: %s\n", cause.c_str());
        return 2;
    }
    for (std::int64_t frame = found ? found->frame + 1 : 1;; ++frame) {
        SaveState::at(frame).store(preferences);
        // As the game saves: on the store's own thread. A frame is reported once its save has come back.
        preferences.flushInBackground();
        if (!preferences.flush()) return 2;
        const std::string line = std::to_string(frame) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 2;
    }
}

}  // namespace savecheck
