// quillmoor-autoplay: plays the whole game with a random player for a number of frames and checks that it
// holds: no crash, no failed step, no negative stock, dollars or diamonds, and no dead end.
//
//     quillmoor-autoplay --player monkey --seed N --frames F [--save DIR]
//
// Exit codes: 0 every check held (a one-line summary on standard output), 1 a check failed (the failure, the
// last actions and the command that plays it again), 2 the options cannot be used.

#include <fmt/format.h>

#include <charconv>
#include <iostream>
#include <stdexcept>
#include <string>

#include "Plan.h"
#include "Supervisor.h"

namespace {

using qm::autoplay::Plan;

constexpr int kUsageError = 2;
constexpr const char* kUsage = "usage: quillmoor-autoplay --player monkey --seed N --frames F [--save DIR]";

template <class Number>
Number wholeNumber(const std::string& option, const std::string& text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw std::invalid_argument(fmt::format("{} takes a whole number, not \"{}\"", option, text));
    return value;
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
                throw std::invalid_argument("the only player is monkey, not \"" + player + "\"");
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
    try {
        plan = parse(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << "\n" << kUsage << std::endl;
        return kUsageError;
    }
    try {
        return qm::autoplay::Supervisor(plan).run();
    } catch (const std::exception& error) {
        std::cerr << "quillmoor-autoplay: " << error.what() << std::endl;
        return 1;
    }
}
