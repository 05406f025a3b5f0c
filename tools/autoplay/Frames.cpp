/*
 * Advances the game frame by frame and counts each completed frame in the journal; whatever ends
 * the run is recorded there before Stop is thrown.
 */
#include "Frames.h"

#include <fmt/format.h>

#include <string>

#include "Journal.h"
#include "Watch.h"
#include "common/GameLink.h"

namespace qm::autoplay {

std::int64_t Frames::now() const {
    return journal_.frame.load();
}

void Frames::step(int count) {
    for (int i = 0; i < count; ++i) {
        // Tested before the step: with lastFrame_ at 100, frames 0 to 99 run and the next call
        // stops.
        if (now() >= lastFrame_) {
            journal_.end = Journal::End::Budget;
            throw Stop{};
        }
        try {
            tools::GameLink::step();
        } catch (const std::exception& failure) {
            fail(fmt::format("the frame threw past every step: {}", failure.what()).c_str());
        }
        const std::int64_t frame = journal_.frame.fetch_add(1) + 1;
        // Checked before the closing test, so a fault in the game's last frame still counts as a
        // failure.
        if (auto fault = watch_.afterFrame(frame)) fail(fault->c_str());
        if (tools::GameLink::closing()) {
            journal_.end = Journal::End::Quit;
            ++journal_.quits;
            throw Stop{};
        }
    }
}

void Frames::fail(const char* cause) {
    journal_.fail(cause, watch_.lastError());
    throw Stop{};
}

}  // namespace qm::autoplay
