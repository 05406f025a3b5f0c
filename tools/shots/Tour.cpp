#include "shots/Tour.h"

#include <algorithm>
#include <cstdio>

#include "common/GameLink.h"
#include "common/Screen.h"
#include "engine/Input.h"
#include "frame/CommonObjectScript.h"
#include "platform/Events.h"

namespace qm::shots {
namespace {

constexpr int kOpenFrames = 90;   // a dialog's opening motion and a scene's overlay
constexpr int kCloseFrames = 60;  // a dialog's closing motion
constexpr int kBackPresses = 3;

bool isMissionScene(const std::string& scene) {
    return scene == "Farm" || scene == "Factory" || scene == "Store" || scene == "Town" ||
           scene == "VilageResearch";
}

// The last part of a path, fit for a file name.
std::string fileWord(const std::string& path) {
    std::string word = path.substr(path.find_last_of('/') + 1);
    for (char& c : word)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return word.empty() ? "button" : word;
}

// Backdrops that close what they lie under: a tap there shows nothing new.
bool isBackdrop(const std::string& path) {
    const std::string word = fileWord(path);
    return word == "Black" || word == "BgBlack" || word == "Background";
}

}  // namespace

Tour::Tour(bench::GameBench& game, std::filesystem::path out) : game_(game), out_(std::move(out)) {
    std::filesystem::create_directories(out_);
}

std::string Tour::signature() const {
    std::vector<std::string> paths;
    for (const auto& seen : tools::tappables()) paths.push_back(seen.path);
    std::sort(paths.begin(), paths.end());
    std::string joined = tools::GameLink::shownScene();
    for (const auto& path : paths) joined += "|" + path;
    return joined;
}

void Tour::arrive(const std::string& scene) {
    if (tools::GameLink::shownScene() != scene) {
        game_.change(scene, isMissionScene(scene) ? bench::GameBench::kBusyMission : 0);
        game_.makeBusy(scene);
        game_.run(kOpenFrames);
    }
    // Whatever a tap left open (a pause, a dialog) is closed the way a player closes it.
    for (int n = 0; n < kBackPresses && CommonObjectScript::isViewPoppup; ++n) pressBack();
}

void Tour::pressBack() {
    PlatformEvent back;
    back.kind = PlatformEvent::Kind::Key;
    back.key = "back";
    Input::feed(back);
    game_.run(kCloseFrames);
}

void Tour::tap(const std::string& path) {
    for (const auto& seen : tools::tappables()) {
        if (seen.path != path) continue;
        Input::pointerMove(seen.middle);
        Input::pointerDown(seen.middle);
        game_.run(2);
        Input::pointerUp(seen.middle);
        game_.run(kOpenFrames);
        return;
    }
}

// Presses back until the screen offers what it did before the tap; failing that, comes to the scene again.
bool Tour::backTo(const std::string& scene, const std::string& before) {
    for (int n = 0; n < kBackPresses && signature() != before; ++n) {
        if (tools::GameLink::shownScene() != scene) break;
        pressBack();
    }
    if (signature() == before) return true;
    arrive(scene);
    return signature() == before;
}

void Tour::shot(const std::string& name) {
    tools::GameLink::screenshot(out_ / (name + ".png"));
    ++saved_;
}

int Tour::visit(const std::string& scene) {
    const int before = saved_;
    arrive(scene);
    if (tools::GameLink::shownScene() != scene) {
        std::fprintf(stderr, "quillmoor-shots: the scene %s cannot be reached\n", scene.c_str());
        return 0;
    }
    shot(scene);
    std::vector<std::string> buttons;
    for (const auto& seen : tools::tappables())
        if (!isBackdrop(seen.path)) buttons.push_back(seen.path);
    if (buttons.size() > kButtonsPerScene) buttons.resize(kButtonsPerScene);
    int number = 0;
    for (const auto& button : buttons) {
        const std::string base = signature();
        if (base.find("|" + button) == std::string::npos) continue;  // gone since: a tap before moved on
        tap(button);
        if (signature() != base) {
            char name[256];
            std::snprintf(name, sizeof name, "%s-%02d-%s", scene.c_str(), ++number, fileWord(button).c_str());
            shot(name);
        }
        backTo(scene, base);
    }
    return saved_ - before;
}

}  // namespace qm::shots
