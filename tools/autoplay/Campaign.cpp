#include "Campaign.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "Business.h"
#include "CampaignSave.h"
#include "Checklist.h"
#include "Frames.h"
#include "Gestures.h"
#include "Journal.h"
#include "Plan.h"
#include "Sight.h"
#include "Tutor.h"
#include "Watch.h"
#include "app/Game.h"
#include "common/GameLink.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "missions/DialogAskResult.h"
#include "missions/DialogResult.h"
#include "missions/MissionData.h"
#include "platform/Texture.h"
#include "shell/VariableSystem.h"

namespace qm::autoplay {
namespace {

using Assets::Scripts::Common::MissionData;

constexpr const char* kMenu = "Menu";
constexpr const char* kMap = "Mission";
constexpr std::int64_t kEndless = std::int64_t(1) << 60;
constexpr const char* kStartTime = "2026-03-02T09:00:00";  // a Monday morning
constexpr int kSettleFrames = 40;                          // after a dialog's button, its closing
constexpr int kMapDrag = 400;                              // px the map is dragged to find a mission
constexpr int kMapDragFrames = 20;
constexpr int kLookForMission = 12;  // drags tried before a mission's button is called missing
constexpr int kQuitRounds = 24;      // presses tried to quit a mission before the player is stuck
constexpr int kIdleWait = 30;        // frames an idle or waiting player lets pass between looks
constexpr int kSpareDays = 4;        // a mission that has not ended this long after its days is quit (a slow
                                     // player may take long over a tutorial while the day clock stands)
constexpr std::int64_t kFramesPerDay = 24 * 60;

bool missionScene(const std::string& scene) {
    return scene == "Farm" || scene == "Factory" || scene == "Store" || scene == "Town" ||
           scene == "VilageResearch";
}

// The game's log into a file beside the save, so that standard output holds only the mission lines; those
// go to a copy of the standard output made before.
FILE* keepOutputAndLog(const std::filesystem::path& logFile) {
    std::fflush(stdout);
    std::fflush(stderr);
    FILE* out = ::fdopen(::dup(STDOUT_FILENO), "w");
    const int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    return out ? out : stdout;
}

std::filesystem::path temporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-campaign-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}  // namespace

Campaign::Campaign(Plan plan) : plan_(std::move(plan)) {}

std::string Campaign::line(const Outcome& o) {
    return fmt::format("mission={} stars={} tries={} days_left={} dollars={} diamonds={} taps={}", o.mission,
                       o.stars, o.tries, o.daysLeft, o.dollars, o.diamonds, o.taps);
}

int Campaign::run() {
    const bool temporary = plan_.save.empty();
    if (temporary) plan_.save = temporaryFolder() / "save";
    std::filesystem::create_directories(plan_.save);
    logFile_ = plan_.save.parent_path() / "autoplay-game.log";
    const int errors = ::dup(STDERR_FILENO);
    out_ = keepOutputAndLog(logFile_);
    complain_ = [errors](const std::string& text) {
        const std::string line = "quillmoor-autoplay: " + text + "\n";
        if (::write(errors, line.data(), line.size()) < 0) return;
    };
    Journal& journal = Journal::shared();
    journal_ = &journal;
    journal.campaignNext = plan_.first;
    int code = 0;
    // Each stretch of the campaign runs in a game process of its own: a mission that the player cannot get
    // out of is skipped by starting the game again, as a player would, with the next mission open.
    for (bool fresh = true; journal.campaignNext <= plan_.last && code == 0; fresh = false) {
        journal.end = Journal::End::Running;
        journal.stuck = false;
        std::fflush(nullptr);
        const int pid = ::fork();
        if (pid < 0) {
            complain_("cannot start a game process");
            return 1;
        }
        if (pid == 0) std::exit(stretch(fresh));
        int status = 0;
        ::waitpid(pid, &status, 0);
        const bool ended = WIFEXITED(status);
        if (ended && WEXITSTATUS(status) == 0) break;
        if (ended && WEXITSTATUS(status) == kStuck) {
            complain_(journal.failure);
            continue;
        }
        complain_(fmt::format("{}\n{}\nthe game's log: {}",
                              journal.end == Journal::End::Failed ? journal.failure : "the game process died",
                              journal.failureLog, logFile_.string()));
        code = 1;
    }
    if (temporary && code == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(plan_.save.parent_path(), ignored);
    }
    return code;
}

int Campaign::stretch(bool fresh) {
    app::Options options;
    options.saveFolder = plan_.save;
    options.overlayFolder = plan_.overlay;
    options.seed = plan_.seed + std::uint64_t(journal_->campaignNext);
    // A later stretch goes on from the wall-clock time at which the last one ended, so that hearts that were
    // due come back.
    options.startTime =
        journal_->clock > 0 ? localTimeText(std::int64_t(std::floor(journal_->clock))) : kStartTime;
    // Nobody looks at the frames: the pictures' sizes are enough to lay the screens out.
    Texture::sizesOnly(true);
    if (!tools::GameLink::start(options)) {
        journal_->fail("the game did not start; its log: " + logFile_.string(), "");
        return 1;
    }
    Watch watch(*journal_);
    Frames frames(*journal_, watch, kEndless);
    Gestures gestures(frames);
    int code = 0;
    try {
        play(frames, gestures, fresh);
    } catch (const Frames::Stop&) {
        code = journal_->stuck ? kStuck : 1;
        if (journal_->end != Journal::End::Failed) journal_->fail("the game asked to end", "");
    }
    journal_->clock = tools::GameLink::clockNow();
    tools::GameLink::close();
    return code;
}

void Campaign::play(Frames& frames, Gestures& gestures, bool fresh) {
    frames_ = &frames;
    gestures_ = &gestures;
    // The saved state is loaded by the time the title menu shows.
    for (int i = 0; i < kLoadFrames && tools::GameLink::shownScene() != kMenu; ++i) frames_->step();
    if (fresh)
        CampaignSave::reach(plan_.first);
    else
        CampaignSave::open(journal_->campaignNext);
    for (int number = journal_->campaignNext; number <= plan_.last; ++number) {
        const Outcome outcome = mission(number);
        report(outcome);
        if (outcome.stars == 0 && number < plan_.last) {
            // Skipped: the next mission opens as after a win, and the map is shown afresh to show it.
            CampaignSave::open(number + 1);
            toMap();
            tapAny({"UI Root/Mission/Button/ButtonHome"});
        }
    }
}

void Campaign::report(const Outcome& outcome) {
    std::fprintf(out_, "%s\n", line(outcome).c_str());
    std::fflush(out_);
    journal_->campaignNext = outcome.mission + 1;
}

Campaign::Outcome Campaign::mission(int number) {
    Outcome& outcome = current_;
    outcome = Outcome{};
    outcome.mission = number;
    taps_ = 0;
    retry_ = false;
    for (int tries = 1; tries <= plan_.style.tries; ++tries) {
        outcome.tries = tries;
        retry_ = tries < plan_.style.tries;  // a loss before the last try is played again at once
        outcome.stars = attempt(number, outcome);
        if (outcome.stars > 0) break;
    }
    outcome.taps = taps_;
    return outcome;
}

int Campaign::attempt(int number, Outcome& outcome) {
    // After a loss the result's try-again leads back to this mission's briefing by itself.
    if (!Sight::firstTappable({"DialogMission/DialogMid/Start"})) {
        toMap();
        openBriefing(number);
    }
    for (int wait = 0; VariableSystem::heart <= 0 && wait < kLookForMission; ++wait) {
        // Out of hearts: the player comes back when one is due.
        tools::GameLink::shiftClock(kHeartSeconds);
        waitFrames(kIdleWait);
    }
    startMission();
    return playToResult(outcome);
}

void Campaign::toMap() {
    for (int round = 0; round < kLookForMission; ++round) {
        waitForScene();
        const std::string scene = tools::GameLink::shownScene();
        if (scene == kMap) {
            notice();
            // Closes a popup that the player did not ask for, or a gift that it does not take.
            if (!tapAny({"NewItemsPopup/Main/Close", "DialogDailyGift/Main/Close",
                         "DialogSpecialGift/Main/Close", "Main/Nothank", "Main/Close"}))
                return;
            continue;
        }
        if (scene == kMenu) {
            notice();
            tapAny({"UI Root/Menu"});
            continue;
        }
        gestures_->back();
        waitFrames(kSettleFrames);
    }
    stuck("the map could not be reached");
}

void Campaign::openBriefing(int number) {
    const std::string button = fmt::format("MissionItem/{}/Button", number);
    for (int round = 0; round < kLookForMission; ++round) {
        if (Sight::firstTappable({"DialogMission/DialogMid/Start"})) return;
        if (tapAny({button})) {
            waitFrames(kSettleFrames);
            continue;
        }
        // Scroll the map towards the mission: its item lies further on when it is not shown.
        const Handle<Object> item = Sight::shown(fmt::format("MissionItem/{}", number));
        glm::vec2 from(640, 360);
        glm::vec2 to = from + glm::vec2(-kMapDrag, 0);
        if (item)
            if (auto at = Sight::pointOf(*item); at && at->x < 640) to = from + glm::vec2(kMapDrag, 0);
        gestures_->drag(from, to, kMapDragFrames);
        waitFrames(kSettleFrames);
    }
    stuck(fmt::format("the briefing of mission {} could not be opened", number));
}

void Campaign::startMission() {
    notice();
    if (!tapAny({"DialogMission/DialogMid/Start"})) stuck("the briefing has no Start");
    for (int i = 0; i < kLoadFrames && !missionScene(tools::GameLink::shownScene()); ++i) frames_->step();
    if (!missionScene(tools::GameLink::shownScene())) stuck("the mission did not start");
}

bool Campaign::finishNow() const {
    if (!plan_.style.greedy) return true;
    const auto& stars = MissionData::starMission;
    const std::int64_t bonus =
        std::int64_t(DialogAskResult::kDollarsPerDay) * std::int64_t(CommonObjectScript::maxTimeOfMission);
    return !stars || CommonObjectScript::dollar + bonus >= stars->threeStar ||
           CommonObjectScript::maxTimeOfMission <= 1;
}

int Campaign::playToResult(Outcome& outcome) {
    Business business(plan_.style);
    const int days = MissionData::targetCommon ? std::max(0, MissionData::targetCommon->maxTime) : 0;
    const std::int64_t longest = std::int64_t(days + kSpareDays) * kFramesPerDay;
    for (std::int64_t start = frames_->now(); frames_->now() - start < longest;) {
        // The player looks when it may tap again, so that what it saw is still there when it taps.
        readyToTap();
        if (Sight::firstTappable({"DialogResult/Main/Ok"})) return leaveResult(outcome);
        // The finish-now question is answered whenever it shows: left open while the days run out, it would
        // keep its mark for the missions after (the scenes would refuse their taps).
        if (auto ask = DialogAskResult::instance(); ask && ask->Show) {
            notice();
            tapAny({finishNow() ? "DialogAskResult/Main/Ok" : "DialogAskResult/Main/Cancel"});
            continue;
        }
        // A popup in the way: the new things, or a dollar exchange the player does not want (it never
        // pays diamonds for dollars).
        if (tapAny({"NewItemsPopup/Main/Close", "PanelChangeDolar/Main/Cancel"})) continue;
        if (auto move = Tutor::next()) {
            notice();
            log::info("autoplay: tutorial {}", move->what);
            tap(move->at, move->frames);
            continue;
        }
        if (plan_.style.plays) {
            if (auto move = business.next()) {
                notice();
                log::info("autoplay: {}", move->what);
                tap(move->at, move->frames);
                continue;
            }
        }
        waitFrames(kIdleWait);
    }
    return abandon(outcome, "its days ran out without a result");
}

// Quits a mission that does not come to its result, as a player would, and tells why on standard error.
int Campaign::abandon(Outcome& outcome, const std::string& why) {
    complain_(fmt::format(
        "mission {}: {} (scene \"{}\", time scale {}, {} days left, tutorial flag {}, "
        "popup flag {}); quit",
        outcome.mission, why, tools::GameLink::shownScene(), Time::scale(),
        CommonObjectScript::maxTimeOfMission, CommonObjectScript::isGuide, CommonObjectScript::isViewPoppup));
    outcome.daysLeft = int(CommonObjectScript::maxTimeOfMission);
    outcome.dollars = CommonObjectScript::dollar;
    for (int round = 0; round < kQuitRounds && tools::GameLink::shownScene() != kMap; ++round) {
        // Every other round the back key, which closes the topmost popup whatever it is.
        if (round % 2 == 1 ||
            !tapAny({"NewItemsPopup/Main/Close", "PanelChangeDolar/Main/Cancel", "PanelComfirmExit/Main/Ok",
                     "PanelPause/Main/Quit", "DialogResult/Main/Ok", "CommonObject/Btn_Pause"}))
            gestures_->back();
        waitFrames(kSettleFrames);
        waitForScene();
    }
    if (tools::GameLink::shownScene() != kMap) stuck("a mission could not be quit");
    outcome.diamonds = VariableSystem::diamond;
    return 0;
}

int Campaign::leaveResult(Outcome& outcome) {
    waitFrames(kSettleFrames);
    int stars = 0;
    if (auto result = Object::findWithTag(DialogResult::kTag))
        if (auto dialog = result->get<DialogResult>()) stars = dialog->star;
    outcome.daysLeft = int(CommonObjectScript::maxTimeOfMission);
    outcome.dollars = CommonObjectScript::dollar;
    log::info("autoplay: mission {} try {} ends with {} stars; unmet: {}", outcome.mission, outcome.tries,
              stars, Checklist::unmet());
    notice();
    if (stars == 0 && retry_ && tapAny({"DialogResult/Main/TryAgain"})) {
        notice();
        tapAny({"DialogConfirm/Main/Ok"});
        for (int i = 0; i < kLoadFrames && !Sight::firstTappable({"DialogMission/DialogMid/Start"}); ++i)
            frames_->step();
        outcome.diamonds = VariableSystem::diamond;
        return stars;
    }
    tapAny({"DialogResult/Main/Ok"});
    waitForScene();
    outcome.diamonds = VariableSystem::diamond;
    return stars;
}

void Campaign::readyToTap() {
    const std::int64_t ready = lastTap_ + plan_.style.tapGap;
    if (frames_->now() < ready) frames_->step(int(ready - frames_->now()));
}

void Campaign::tap(glm::vec2 at, int frames) {
    readyToTap();
    lastTap_ = frames_->now();
    ++taps_;
    gestures_->hold(at, frames);
}

bool Campaign::tapAny(std::initializer_list<std::string_view> tails) {
    readyToTap();
    const auto found = Sight::firstTappable(tails);
    if (!found) return false;
    log::info("autoplay: tap {}", found->path);
    tap(found->middle);
    waitFrames(kSettleFrames);
    return true;
}

void Campaign::waitFrames(int frames) {
    frames_->step(frames);
}

void Campaign::waitForScene() {
    for (int i = 0; i < kLoadFrames && tools::GameLink::shownScene().empty(); ++i) frames_->step();
}

void Campaign::notice() {
    if (plan_.style.noticeDelay <= 0) return;
    std::string look = tools::GameLink::shownScene();
    for (const auto& one : tools::tappables()) {
        look += "|" + one.path;
        break;  // the topmost thing that takes a tap: a popup or the scene itself
    }
    if (look == lastLook_) return;
    lastLook_ = look;
    frames_->step(plan_.style.noticeDelay);
}

void Campaign::stuck(const std::string& why) {
    std::string seen;
    for (const auto& one : tools::tappables()) seen += "\n  " + one.path;
    // The mission in play is lost; the campaign goes on past it in a new game process.
    if (current_.mission > 0) {
        current_.taps = taps_;
        current_.diamonds = VariableSystem::diamond;
        report(current_);
    }
    journal_->stuck = true;
    journal_->fail(fmt::format("{} (scene \"{}\"); to tap:{}", why, tools::GameLink::shownScene(), seen), "");
    throw Frames::Stop{};
}

}  // namespace qm::autoplay
