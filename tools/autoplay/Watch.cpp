/*
 * Runs once a frame, first bringing the scene, the map-arrival bookkeeping and the digest up to
 * date, then testing the game's global state for a fault. Faults come back as text and nothing is
 * thrown; the first one found hides the rest of that frame. What must outlive one game process,
 * such as the diamonds at close, is read from the journal, while the members here start afresh
 * with each Watch.
 */
#include "Watch.h"

#include <fmt/format.h>

#include <functional>

#include "Journal.h"
#include "common/GameLink.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "frame/CommonObjectScript.h"
#include "shell/VariableSystem.h"

namespace qm::autoplay {

Watch::Watch(Journal& journal) : journal_(journal) {
    // The callback holds `this`, so the object must stay where it is until the destructor clears
    // the watcher; that is also why copying is deleted.
    log::setWatcher([this](log::Level level, std::string_view text) {
        if (level != log::Level::Error) return;
        // Copied, because the view need not outlive the call.
        lastError_ = std::string(text);
        journal_.recordError(text);
    });
}

Watch::~Watch() {
    log::setWatcher({});
}

std::optional<std::string> Watch::afterFrame(std::int64_t frame) {
    // Must come before the checks: mapRuns reads the `onMap_` and `arrivedAt_` that this sets for
    // the same frame.
    followScene(frame);
    sample(frame);
    if (auto fault = stepsHeld()) return fault;
    if (auto fault = nothingNegative()) return fault;
    if (auto fault = mapRuns(frame)) return fault;
    return diamondsKept();
}

std::optional<std::string> Watch::afterClose() {
    // The same running total that stepsHeld reads, so it points at the closing only if afterFrame
    // found no failed step before.
    if (Lifecycle::failedSteps() == 0) return std::nullopt;
    return fmt::format("{} component steps failed while the game closed", Lifecycle::failedSteps());
}

std::optional<std::string> Watch::stepsHeld() const {
    if (Lifecycle::failedSteps() == 0) return std::nullopt;
    return fmt::format("a component step failed ({} so far) in scene \"{}\"", Lifecycle::failedSteps(),
                       scene_);
}

std::optional<std::string> Watch::nothingNegative() const {
    if (CommonObjectScript::dollar < 0) return fmt::format("dollars are {}", CommonObjectScript::dollar);
    if (VariableSystem::diamond < 0) return fmt::format("diamonds are {}", VariableSystem::diamond);
    if (VariableSystem::heart < 0) return fmt::format("hearts are {}", VariableSystem::heart);
    const auto& materials = CommonObjectScript::arrayMaterials;
    // The index counts from the first material, so adding kFirstMaterial turns it into the id that
    // the message shows. Zero is a valid stock.
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i] < 0)
            return fmt::format("the stock of material {} is {}", CommonObjectScript::kFirstMaterial + i,
                               materials[i]);
    const auto& products = CommonObjectScript::arrayProducts;
    for (size_t i = 0; i < products.size(); ++i)
        if (products[i] < 0)
            return fmt::format("the stock of product {} is {}", CommonObjectScript::kFirstProduct + i,
                               products[i]);
    return std::nullopt;
}

// The map is where every way out of a mission ends; a map reached with time stopped would hold every timed
// thing on it (hearts, gifts, animations) still.
std::optional<std::string> Watch::mapRuns(std::int64_t frame) {
    if (!onMap_) return std::nullopt;
    if (Time::scale() > 0.0f) stoppedSinceArrival_ = false;
    // Judged on one frame per arrival. For a map reached at frame 1000 with time stopped, a single
    // frame with time running up to 1060 clears the flag; if none came, frame 1060 reports it.
    // Leaving the map earlier drops the question.
    if (frame - arrivedAt_ != kSettleFrames || !stoppedSinceArrival_) return std::nullopt;
    return fmt::format("the map was reached with time stopped (time scale 0 for {} frames since it showed)",
                       kSettleFrames);
}

// Every diamond change is stored at once, so a relaunch starts with what the last game closed with.
std::optional<std::string> Watch::diamondsKept() {
    // A negative `diamondAtClose` means there is nothing to compare with. Until the variables are
    // loaded the check is put off to a later frame, not used up.
    if (diamondsCompared_ || journal_.diamondAtClose < 0 || !VariableSystem::isLoaded()) return std::nullopt;
    // Set before comparing, so the check happens once: diamonds earned or spent later would differ
    // rightly.
    diamondsCompared_ = true;
    if (VariableSystem::diamond == journal_.diamondAtClose) return std::nullopt;
    return fmt::format("the relaunched game has {} diamonds; the last one closed with {}",
                       VariableSystem::diamond, journal_.diamondAtClose);
}

void Watch::followScene(std::int64_t frame) {
    scene_ = tools::GameLink::shownScene();
    journal_.recordScene(scene_);
    const bool onMap = scene_ == kMapScene;
    if (onMap) journal_.lastMapFrame = frame;
    // `onMap_` still holds the previous frame's answer here, so this is true only on the frame of
    // arrival; it must be updated last.
    if (onMap && !onMap_) {
        ++journal_.mapArrivals;
        arrivedAt_ = frame;
        stoppedSinceArrival_ = Time::scale() <= 0.0f;
    }
    onMap_ = onMap;
}

void Watch::sample(std::int64_t frame) {
    if (frame % kTraceFrames != 0) return;
    journal_.mixTrace(std::uint64_t(frame));
    journal_.mixTrace(std::hash<std::string>{}(scene_));
    // Going through 32 bits keeps a negative value from being sign-extended: -1 is mixed in as
    // 4294967295.
    journal_.mixTrace(std::uint64_t(std::uint32_t(CommonObjectScript::dollar)));
    journal_.mixTrace(std::uint64_t(std::uint32_t(VariableSystem::diamond)));
    journal_.mixTrace(std::uint64_t(std::uint32_t(VariableSystem::heart)));
}

}  // namespace qm::autoplay
