#include "WayHome.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

#include "Frames.h"
#include "Gestures.h"
#include "Journal.h"
#include "Watch.h"
#include "common/GameLink.h"
#include "common/Screen.h"

namespace qm::autoplay {
namespace {

// Ways home by the tail of their path, the most telling first. The game's own question to end the program is
// answered no: the map must be reachable without a relaunch. A mission's result leaves for the map by its OK
// (the back key does nothing there).
constexpr std::string_view kWaysHome[] = {
    "NativeDialog/Question/Main/Cancel",
    "DialogResult/Main/Ok",
    "PanelComfirmExit/Main/Ok",
    "PanelPause/Main/Quit",
    "Btn_Pause",
    "Close",
    "UI Root/Menu",
};

std::string onScreen(const std::vector<tools::SeenTappable>& seen) {
    std::string list;
    for (const auto& one : seen) list += (list.empty() ? "" : ", ") + one.path;
    return list.empty() ? "nothing" : list;
}

}  // namespace

bool WayHome::overdue() const {
    return frames_.now() - journal_.lastMapFrame > kLongestAway;
}

bool WayHome::onMap() const {
    return tools::GameLink::shownScene() == Watch::kMapScene;
}

void WayHome::findMap() {
    const std::int64_t since = journal_.lastMapFrame;
    std::string tried;
    for (int round = 0; round < kRounds; ++round) {
        waitForScene();
        if (onMap()) {
            ++journal_.recoveries;
            return;
        }
        tried = press(round);
        journal_.recordAction(ActionKind::WayHome, fmt::format("frame {} way-home {}", frames_.now(), tried));
        frames_.step(kRoundFrames);
    }
    waitForScene();
    if (onMap()) return;
    const std::string scene = tools::GameLink::shownScene();
    journal_.fail(
        fmt::format("dead end: the map was last shown at frame {}; {} presses towards it left the "
                    "game in scene \"{}\" with {} to tap",
                    since, kRounds, scene.empty() ? "(loading)" : scene, onScreen(tools::tappables())),
        frames_.watch().lastError());
    throw Frames::Stop{};
}

void WayHome::waitForScene() {
    for (int i = 0; i < kLoadFrames && tools::GameLink::shownScene().empty(); ++i) frames_.step();
}

std::string WayHome::press(int round) {
    if (round % kBackEvery != kBackEvery - 1) {
        const std::vector<tools::SeenTappable> seen = tools::tappables();
        for (std::string_view way : kWaysHome) {
            for (const auto& one : seen) {
                if (!tools::pathEndsWith(one.path, way)) continue;
                gestures_.tap(one.middle);
                return "tap " + one.path;
            }
        }
    }
    gestures_.back();
    return "back";
}

}  // namespace qm::autoplay
