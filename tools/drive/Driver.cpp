/*
 * Carries out script commands by feeding input to the game and stepping it a fixed number of
 * frames. The run method picks the action by the command's name and starts the game at the first
 * command other than "set". Until then settings gather in early_, which is flushed and dropped
 * before the game reads the folder, so that the two never hold the file's contents side by side.
 * Time passes only through frames, so a script's waits and presses are counted in steps, not in
 * real seconds.
 */
#include "Driver.h"

#include <fmt/format.h>

#include <cmath>
#include <iostream>
#include <system_error>

#include "app/Game.h"
#include "common/GameLink.h"
#include "common/Screen.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "ui/Label.h"

namespace qm::drive {

using tools::GameLink;

namespace {

// Rounds to the nearest step: 0.5 s gives 30 steps, and 0.005 s gives 0.
int stepsFor(double seconds) {
    return int(std::llround(seconds * Driver::kStepsPerSecond));
}

// Flushing with each line lets a program that reads the answers through a pipe see them at once.
void answer(const std::string& line) {
    std::cout << line << std::endl;
}

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-drive-XXXXXX").string();
    // mkdtemp makes the folder and writes its real name over the X characters in the string
    // itself.
    if (!mkdtemp(pattern.data())) throw ScriptError("cannot make a temporary save folder");
    return pattern;
}

// A path tail may fit several objects; the command then fails and lists their full paths, from
// which a longer, unique tail can be chosen.
Handle<Object> onlyOne(const std::vector<Handle<Object>>& found, const std::string& path) {
    if (found.empty()) throw ScriptError(fmt::format("no active object at \"{}\"", path));
    if (found.size() > 1) {
        std::string all;
        for (const auto& handle : found) all += "\n  " + handle->path();
        throw ScriptError(fmt::format("{} active objects end with \"{}\":{}", found.size(), path, all));
    }
    return found.front();
}

}  // namespace

Driver::Driver(DriveOptions options) : options_(std::move(options)) {
    if (options_.save.empty()) {
        temporary_ = makeTemporaryFolder();
        options_.save = temporary_;
    }
    std::error_code error;
    std::filesystem::create_directories(options_.save, error);
    if (error) throw ScriptError(fmt::format("cannot make the save folder: {}", error.message()));
}

Driver::~Driver() {
    // An exception must not leave a destructor, so a failed save is only logged here. Call finish
    // directly to learn of it.
    try {
        finish();
    } catch (const std::exception& error) {
        log::error("{}", error.what());
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporary_, ignored);
    }
}

void Driver::finish() {
    if (finished_) return;
    // Set before the work, so that after a failure the destructor's call does not close the game a
    // second time.
    finished_ = true;
    if (started_) GameLink::close();
    // A script of nothing but settings prepares a save folder.
    bool saved = !early_ || early_->flush();
    early_.reset();
    if (!saved) throw ScriptError("cannot write the preferences to the save folder");
}

// Arguments are indexed without checking, so their count must already fit the command.
void Driver::run(const Command& command) {
    const std::string& name = command.name;
    const auto& args = command.args;
    // Handled before the start, so that settings alone never launch the game.
    if (name == "set") return set(command);
    if (!started_) startGame();

    if (name == "get") {
        get(args[0]);
    } else if (name == "wait") {
        frames(stepsFor(number(args[0], "the seconds")));
    } else if (name == "wait-scene") {
        waitScene(args[0]);
    } else if (name == "tap") {
        press(target(command, 1), 0.0);
    } else if (name == "hold") {
        press(target(command, 2), number(args.back(), "the seconds"));
    } else if (name == "drag") {
        drag({number(args[0], "X"), number(args[1], "Y")}, {number(args[2], "X2"), number(args[3], "Y2")});
    } else if (name == "key") {
        // A key only takes effect as the game steps, so one frame follows at once and the next
        // command sees the result.
        Input::key(args[0]);
        frames(1);
    } else if (name == "resume") {
        Input::resume();
        frames(1);
    } else if (name == "clock") {
        if (!GameLink::shiftClock(number(args[0], "the seconds")))
            throw ScriptError("the game's wall clock cannot be reached");
    } else if (name == "text") {
        text(args[0]);
    } else if (name == "dump") {
        answer(tools::dumpJson(GameLink::shownScene()));
    } else if (name == "shot") {
        shot(args[0]);
    }
}

void Driver::startGame() {
    // The game reads its preferences from the folder as it starts, so they must be on disk by
    // then.
    if (early_) {
        if (!early_->flush()) throw ScriptError("cannot write the preferences to the save folder");
        early_.reset();
    }
    app::Options game;
    game.saveFolder = options_.save;
    game.overlayFolder = options_.overlay;
    game.seed = options_.seed;
    game.startTime = options_.now;
    if (!GameLink::start(game)) throw ScriptError("the game did not start");
    started_ = true;
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) GameLink::step();
}

void Driver::set(const Command& command) {
    const auto& args = command.args;
    Preferences* preferences = started_ ? GameLink::preferences() : nullptr;
    if (!preferences) {
        // Before the game starts (or when it does not hand out its store) the file in the save folder is
        // changed, and the game reads it when it starts.
        if (!early_) {
            early_.emplace(options_.save);
            early_->load();
        }
        preferences = &*early_;
    }
    if (args[1] == "int") {
        preferences->setInt(args[0], wholeNumber(args[2], "the value"));
    } else {
        preferences->setText(args[0], args[2]);
    }
    // With the game running, the file was changed only because the game gave no store; it is
    // written now and dropped, so the next "set" loads it afresh.
    if (started_ && early_) {
        bool saved = early_->flush();
        early_.reset();
        if (!saved) throw ScriptError("cannot write the preferences to the save folder");
    }
}

void Driver::get(const std::string& key) {
    // The running game's store comes first, as it can hold changes that are not yet saved.
    if (Preferences* preferences = GameLink::preferences()) {
        answer(preferences->describe(key).value_or(""));
        return;
    }
    // With no game running, the file holds the last save.
    Preferences file(options_.save);
    file.load();
    answer(file.describe(key).value_or(""));
}

void Driver::waitScene(const std::string& name) {
    const int most = stepsFor(kSceneWaitSeconds);
    // The scene is checked before the first step and after each one: 30 s make 1800 steps and 1801
    // checks, so a scene already shown costs no frame.
    for (int i = 0; i <= most; ++i) {
        if (GameLink::shownScene() == name) return;
        if (i < most) frames(1);
    }
    throw ScriptError(fmt::format("scene \"{}\" was not shown within {:g} s (now \"{}\")", name,
                                  kSceneWaitSeconds, GameLink::shownScene()));
}

glm::vec2 Driver::target(const Command& command, size_t pathArgs) const {
    const auto& args = command.args;
    // The number of arguments tells the two forms apart. For "hold", pathArgs is 2: a path and
    // seconds make two arguments, while X, Y and seconds make three and are read as a point.
    if (args.size() == pathArgs) return tools::pressPoint(*onlyOne(tools::objectsAt(args[0]), args[0]));
    return {number(args[0], "X"), number(args[1], "Y")};
}

void Driver::press(glm::vec2 at, double seconds) {
    Input::pointerMove(at);
    Input::pointerDown(at);
    // A tap asks for 0 s, yet the press must last at least one step for the game to see it held
    // before the release.
    frames(std::max(1, stepsFor(seconds)));
    Input::pointerUp(at);
    frames(1);
}

void Driver::drag(glm::vec2 from, glm::vec2 to) {
    Input::pointerMove(from);
    Input::pointerDown(from);
    frames(1);
    for (int i = 1; i <= kDragSteps; ++i) {
        // Each point is worked out from the start, not from the last point, so no error builds up:
        // from x 100 to 200 the moves go to 110, 120 and so on, and the tenth lands on the end
        // itself.
        Input::pointerMove(from + (to - from) * (float(i) / kDragSteps));
        frames(1);
    }
    Input::pointerUp(to);
    frames(1);
}

void Driver::text(const std::string& path) {
    // Searches only labels that show, so the text of a hidden or transparent label is reported as
    // missing.
    std::vector<tools::SeenLabel> found;
    for (auto& label : tools::visibleLabels())
        if (tools::pathEndsWith(label.path, path)) found.push_back(std::move(label));
    if (found.empty()) throw ScriptError(fmt::format("no visible label at \"{}\"", path));
    if (found.size() > 1)
        throw ScriptError(fmt::format("{} visible labels end with \"{}\"", found.size(), path));
    answer(found.front().text);
}

void Driver::shot(const std::string& file) {
    GameLink::screenshot(file);
}

}  // namespace qm::drive
