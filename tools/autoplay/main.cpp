// quillmoor-autoplay: plays the game by itself.
//
//     quillmoor-autoplay --player monkey --seed N --frames F [--save DIR]
//     quillmoor-autoplay --player keen|casual|idle [--seed N] [--missions A-B] [--overlay DIR] [--save DIR]
//
// The monkey taps at random for a number of frames and checks that the game holds: no crash, no failed step,
// no negative stock, dollars or diamonds, and no dead end. Exit codes: 0 every check held (a one-line
// summary on standard output), 1 a check failed (the failure, the last actions and the command that plays it
// again), 2 the options cannot be used.
//
// The campaign players play missions A to B (1 to 50) as a player of that style would, from a save in which
// mission A is reached, and print a line a mission:
// "mission=N stars=S tries=T days_left=D dollars=M diamonds=G taps=K". A mission the player cannot get out of
// is noted on standard error, counted lost and skipped. Exit code 1 when the game failed a check (the cause
// on standard error).

#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "Campaign.h"
#include "Plan.h"
#include "Style.h"
#include "Supervisor.h"

namespace {

using qm::autoplay::Campaign;
using qm::autoplay::Plan;
using qm::autoplay::Style;

constexpr int kUsageError = 2;
constexpr int kFirstMission = 1;
constexpr int kLastMission = 50;
constexpr const char* kUsage =
    "usage: quillmoor-autoplay --player monkey --seed N --frames F [--save DIR]\n"
    "       quillmoor-autoplay --player keen|casual|idle [--seed N] [--missions A-B] [--overlay DIR] "
    "[--save DIR]";

template <class Number>
Number wholeNumber(const std::string& option, const std::string& text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument(fmt::format("{} takes a whole number, not \"{}\"", option, text));
    return value;
}

// "A-B" with 1 <= A <= B <= 50, or one mission "A".
void missionRange(const std::string& text, Campaign::Plan& plan) {
    const auto dash = text.find('-');
    plan.first = wholeNumber<int>("--missions", text.substr(0, dash));
    plan.last =
        dash == std::string::npos ? plan.first : wholeNumber<int>("--missions", text.substr(dash + 1));
    if (plan.first < kFirstMission || plan.last > kLastMission || plan.first > plan.last)
        throw std::invalid_argument(
            fmt::format("--missions takes A-B within {}-{}, not \"{}\"", kFirstMission, kLastMission, text));
}

// The options of a campaign player; nothing when the player is the monkey.
std::optional<Campaign::Plan> parseCampaign(int argc, char** argv) {
    std::optional<Style> style;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--player") style = Style::named(argv[i + 1]);
    if (!style) return std::nullopt;
    Campaign::Plan plan{*style};
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument(option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--player") continue;
        if (option == "--seed") {
            plan.seed = wholeNumber<std::uint64_t>(option, value);
        } else if (option == "--missions") {
            missionRange(value, plan);
        } else if (option == "--overlay") {
            plan.overlay = value;
        } else if (option == "--save") {
            plan.save = value;
        } else {
            throw std::invalid_argument(fmt::format("unexpected argument \"{}\"", option));
        }
    }
    return plan;
}

Plan parse(int argc, char** argv) {
    Plan plan;
    bool monkey = false;
    bool framesGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(option + " needs a value");
            return argv[++i];
        };
        if (option == "--player") {
            const std::string player = value();
            if (player != "monkey")
                throw std::invalid_argument("the players are monkey, keen, casual and idle, not \"" + player +
                                            "\"");
            monkey = true;
        } else if (option == "--seed") {
            plan.seed = wholeNumber<std::uint64_t>(option, value());
        } else if (option == "--frames") {
            plan.frames = wholeNumber<std::int64_t>(option, value());
            framesGiven = true;
        } else if (option == "--save") {
            plan.save = value();
        } else {
            throw std::invalid_argument(fmt::format("unexpected argument \"{}\"", option));
        }
    }
    if (!monkey) throw std::invalid_argument("--player monkey is needed");
    if (!framesGiven) throw std::invalid_argument("--frames is needed");
    return plan;
}

}  // namespace

int main(int argc, char** argv) {
    Plan plan;
    std::optional<Campaign::Plan> campaign;
    try {
        campaign = parseCampaign(argc, argv);
        if (!campaign) plan = parse(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << "\n" << kUsage << std::endl;
        return kUsageError;
    }
    try {
        if (campaign) return Campaign(*campaign).run();
        return qm::autoplay::Supervisor(plan).run();
    } catch (const std::exception& error) {
        std::cerr << "quillmoor-autoplay: " << error.what() << std::endl;
        return 1;
    }
}
