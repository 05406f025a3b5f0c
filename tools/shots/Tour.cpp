#include "shots/Tour.h"

#include <algorithm>
#include <cstdio>

#include "common/GameLink.h"
#include "common/Screen.h"
#include "engine/Input.h"
#include "frame/CommonObjectScript.h"
#include "missions/MissionControl.h"
#include "platform/Events.h"
#include "shell/VariableSystem.h"

namespace qm::shots {
namespace {

constexpr int kOpenFrames = 90;   // a dialog's opening motion and a scene's overlay
constexpr int kCloseFrames = 60;  // a dialog's closing motion
constexpr int kBackPresses = 3;
constexpr int kFramesPerSecond = 60;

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

// Buttons of one kind (the cells of a farm, the missions of a map) differ only in their number: what opens
// from the first of them stands for the rest.
std::string family(const std::string& word) {
    std::string kind = word;
    std::erase_if(kind, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
    return kind;
}

// Backdrops that close what they lie under: a tap there shows nothing new.
bool isBackdrop(const std::string& path) {
    const std::string word = fileWord(path);
    return word == "Black" || word == "BgBlack" || word == "Background";
}

// One of the buttons in the signature `other` is offered in `screen` as well.
bool sharesButtons(const std::string& screen, const std::string& other) {
    const std::string offered = screen + "|";
    for (std::size_t at = other.find('|'); at != std::string::npos;) {
        const std::size_t next = other.find('|', at + 1);
        if (offered.find(other.substr(at, next == std::string::npos ? std::string::npos : next - at) + "|") !=
            std::string::npos)
            return true;
        at = next;
    }
    return false;
}

// Buttons that put a dialog away.
bool isCloser(const std::string& word) {
    std::string lower = word;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("close") != std::string::npos || lower.find("cancel") != std::string::npos ||
           lower.find("nothank") != std::string::npos;
}

}  // namespace

Tour::Tour(bench::GameBench& game, std::filesystem::path out) : game_(game), out_(std::move(out)) {
    std::filesystem::create_directories(out_);
}

std::string Tour::signature() {
    std::vector<std::string> paths;
    for (const auto& seen : tools::tappables()) paths.push_back(seen.path);
    std::sort(paths.begin(), paths.end());
    std::string joined = tools::GameLink::shownScene();
    for (const auto& path : paths) joined += "|" + path;
    return joined;
}

void Tour::arrive(const std::string& scene, int mission) {
    if (tools::GameLink::shownScene() != scene) {
        if (mission <= 0 && isMissionScene(scene)) mission = bench::GameBench::kBusyMission;
        game_.change(scene, mission);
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

void Tour::tapAt(glm::vec2 screen) {
    Input::pointerMove(screen);
    Input::pointerDown(screen);
    game_.run(2);
    Input::pointerUp(screen);
    game_.run(kOpenFrames);
}

void Tour::holdAt(glm::vec2 screen, float seconds) {
    Input::pointerMove(screen);
    Input::pointerDown(screen);
    game_.run(static_cast<int>(seconds * kFramesPerSecond));
    Input::pointerUp(screen);
    game_.run(kOpenFrames);
}

void Tour::tap(const std::string& path) {
    for (const auto& seen : tools::tappables())
        if (seen.path == path) return tapAt(seen.middle);
}

bool Tour::shot(const std::string& name, bool evenIfSeen) {
    if (!seen_.insert(signature()).second && !evenIfSeen) return false;
    tools::GameLink::screenshot(out_ / (name + ".png"));
    ++saved_;
    reportEnglish(name);
    return true;
}

// On a Vietnamese screen, a label that shows an English text of the game's table (one that Vietnamese says
// otherwise) is named on the standard output.
void Tour::reportEnglish(const std::string& name) {
    const auto& english = MissionControl::LanguageEN;
    const auto& vietnamese = MissionControl::LanguageVI;
    if (VariableSystem::language != VariableSystem::kVietnamese || !english || !vietnamese) return;
    std::set<std::string> words;
    for (const auto& [key, text] : english->texts())
        if (!vietnamese->contains(key) || (*vietnamese)[key] != text) words.insert(text);
    for (const auto& label : tools::visibleLabels())
        if (words.contains(label.text))
            std::printf("quillmoor-shots: English in %s: %s \"%s\"\n", name.c_str(), label.path.c_str(),
                        label.text.c_str());
}

int Tour::visit(const std::string& scene, const std::string& name, int mission) {
    const int before = saved_;
    sceneStart_ = saved_;
    arrive(scene, mission);
    if (tools::GameLink::shownScene() != scene) {
        std::fprintf(stderr, "quillmoor-shots: the scene %s cannot be reached\n", scene.c_str());
        return 0;
    }
    const std::string title = name.empty() ? scene : name;
    shot(title, true);
    explore(title, [this, scene, mission] { arrive(scene, mission); });
    return saved_ - before;
}

int Tour::explore(const std::string& name, const std::function<void()>& comeBack, int depth,
                  const std::string& under) {
    const int before = saved_;
    const std::string scene = tools::GameLink::shownScene();
    std::string base = signature();
    seen_.insert(base);
    std::set<std::string> tried;
    std::set<std::string> families;
    int number = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& button : buttonsToTry(under, tried)) {
            if (saved_ - sceneStart_ >= kPicturesPerScene) break;
            if (base.find("|" + button) == std::string::npos) continue;
            tried.insert(button);
            const std::string word = fileWord(button);
            const std::string language = VariableSystem::language;
            tap(button);
            // Each language has a tour of its own: a switch of language is switched back at once.
            if (VariableSystem::language != language) tap(button);
            char picture[512];
            std::snprintf(picture, sizeof picture, "%s-%02d-%s", name.c_str(), number + 1, word.c_str());
            if (signature() != base && shot(picture)) {
                ++number;
                const bool firstOfKind = families.insert(family(word)).second;
                // A dialog's button that put the dialog away shows the screen beneath it again: what opens
                // from there is that screen's to try.
                if (depth + 1 < kDepth && firstOfKind && tools::GameLink::shownScene() == scene &&
                    !sharesButtons(signature(), under))
                    explore(
                        picture,
                        [this, comeBack, button] {
                            comeBack();
                            tap(button);
                        },
                        depth + 1, base);
            }
            // Back the way a player goes back; failing that, to the scene again and the taps that led here.
            for (int n = 0; n < kBackPresses && signature() != base; ++n) {
                if (tools::GameLink::shownScene() != scene) break;
                pressBack();
            }
            if (signature() != base) comeBack();
            if (signature() == base) continue;
            // The scene itself changed for good (a crop harvested, a job started, a gift put away): the
            // buttons of the screen as it is now are tried. A dialog that cannot be had again leaves its
            // other buttons untried.
            if (depth > 0 || tools::GameLink::shownScene() != scene) break;
            base = signature();
            seen_.insert(base);
            changed = true;
            break;
        }
    }
    return saved_ - before;
}

std::vector<std::string> Tour::buttonsToTry(const std::string& under, const std::set<std::string>& tried) {
    // A dialog's own buttons: what the screen under it offered too was tried there.
    const std::string beneath = under + "|";
    std::vector<std::string> buttons;
    for (const auto& seen : tools::tappables())
        if (!isBackdrop(seen.path) && !tried.contains(seen.path) &&
            beneath.find("|" + seen.path + "|") == std::string::npos)
            buttons.push_back(seen.path);
    // What closes a dialog goes last, so that what the dialog's other buttons open is seen first.
    std::stable_partition(buttons.begin(), buttons.end(),
                          [](const std::string& path) { return !isCloser(fileWord(path)); });
    if (buttons.size() > kButtonsPerScreen) buttons.resize(kButtonsPerScreen);
    return buttons;
}

}  // namespace qm::shots
