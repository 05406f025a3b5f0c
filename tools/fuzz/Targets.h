#pragma once
// The readers that take what the game did not write itself, or that a disk may have damaged: the save, the
// stored texts inside it, the mission files, the data tables and the score server's replies. Each target
// brings its seed inputs and feeds one input to its reader. An error is an answer; only a crash is a fault.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
    std::string name;
    std::vector<std::string> seeds;
    std::function<void(const std::string& input)> feed;
};

// The targets over the baked assets in `assets`; file readers read their input from `overlay`.
std::vector<Target> makeTargets(const std::filesystem::path& assets, const std::filesystem::path& overlay);

}  // namespace fuzz
