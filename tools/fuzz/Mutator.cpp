/*
 * Produces test inputs by copying a random seed and applying one to eight random damages to the
 * copy. The choices all come from the one generator random_, so the order of draws decides the
 * result: the same seeds and number repeat the same sequence on the same standard library, and an
 * added draw shifts those after it.
 */
#include "Mutator.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace fuzz {

namespace {

constexpr int kMostDamages = 8;
constexpr std::size_t kLongestInput = 1 << 20;
constexpr std::size_t kLongestRun = 64;

// What the readers split on, count with or stop at.
constexpr std::array<std::string_view, 32> kTokens = {
    "<",     ">",         "/>",   "</",       "=\"",        "\"",
    "'",     "&amp;",     "&#0;", "&#xFFFF;", "<![CDATA[",  "]]>",
    "<!--",  ",",         "-",    ":",        "|",          "\n",
    "\\",    "\\n",       "{",    "}",        "[",          "]",
    "null",  "\"data\":", "-1",   "0",        "4294967296", "99999999999999999999",
    "1e308", "\xC3\xA1"};

}  // namespace

Mutator::Mutator(std::vector<std::string> seeds, std::uint64_t seed)
    : seeds_(std::move(seeds)), random_(seed) {
    // Keeps at least one input, if only an empty one, as size() - 1 in anySeed() would wrap round
    // for an empty list.
    if (seeds_.empty()) seeds_.emplace_back();
}

const std::string& Mutator::anySeed() {
    return seeds_[std::uniform_int_distribution<std::size_t>(0, seeds_.size() - 1)(random_)];
}

std::size_t Mutator::anywhere(const std::string& input, bool end) {
    // With end set, the position may be just past the last byte, as an insertion allows: three
    // bytes give 0 to 3, otherwise 0 to 2. Empty input gives 0, which is no byte, so callers that
    // change a byte test for empty first.
    const std::size_t last = end ? input.size() : (input.empty() ? 0 : input.size() - 1);
    return std::uniform_int_distribution<std::size_t>(0, last)(random_);
}

std::string Mutator::next() {
    std::string input = anySeed();
    // One input in 32 on average goes out undamaged, and uncut by the length limit below.
    if (std::uniform_int_distribution<int>(0, 31)(random_) == 0) return input;
    const int damages = std::uniform_int_distribution<int>(1, kMostDamages)(random_);
    for (int n = 0; n < damages; ++n) damage(input);
    if (input.size() > kLongestInput) input.resize(kLongestInput);
    return input;
}

void Mutator::damage(std::string& input) {
    auto pick = [&](int most) { return std::uniform_int_distribution<int>(0, most)(random_); };
    const std::size_t run = std::uniform_int_distribution<std::size_t>(1, kLongestRun)(random_);
    switch (pick(7)) {
        case 0:  // a bit
            if (!input.empty()) input[anywhere(input, false)] ^= static_cast<char>(1 << pick(7));
            break;
        case 1:  // a byte
            if (!input.empty()) input[anywhere(input, false)] = static_cast<char>(pick(255));
            break;
        case 2:  // bytes in
            input.insert(anywhere(input, true), run, static_cast<char>(pick(255)));
            break;
        case 3: {  // bytes out
            if (input.empty()) break;
            const std::size_t at = anywhere(input, false);
            input.erase(at, std::min(run, input.size() - at));
            break;
        }
        case 4: {  // a piece repeated
            if (input.empty()) break;
            const std::size_t at = anywhere(input, false);
            // substr() stops at the end by itself: at 8 in ten bytes, a run of 64 gives two bytes.
            const std::string piece = input.substr(at, run);
            input.insert(anywhere(input, true), piece);
            break;
        }
        case 5: {  // the head of this one, the tail of another
            const std::string& other = anySeed();
            input = input.substr(0, anywhere(input, true)) + other.substr(anywhere(other, true));
            break;
        }
        case 6:  // cut short
            input.resize(anywhere(input, true));
            break;
        default:  // a token
            input.insert(anywhere(input, true), kTokens[static_cast<std::size_t>(pick(kTokens.size() - 1))]);
            break;
    }
}

}  // namespace fuzz
