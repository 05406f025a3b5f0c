/*
 * Parses recipe text line by line into a Recipe. parseRecipe strips comments, splits each line
 * into words and passes them to parseLine, which picks the case by the first word and reads its
 * numbers through number. The helpers throw with the bare cause, and parseRecipe adds the line
 * number in one place.
 */
#include "AudioRecipe.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// Limits that catch a slip of the keyboard (a start of 30 s in a click) rather than restrict the sound.
constexpr double kLongestStart = 20.0;
constexpr double kLoudestGainDb = 24.0;
constexpr double kLongestFade = 5.0;
constexpr double kLevelRangeDb = 24.0;

// Reads words[index] as a number; both ends of the range are allowed. The whole word must be used
// up, so "0.5s" is refused, and so is "+3", because from_chars takes no plus sign.
double number(const std::vector<std::string>& words, std::size_t index, double low, double high,
              const char* what) {
    if (index >= words.size()) throw std::runtime_error(std::string("missing ") + what);
    const std::string& word = words[index];
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw std::runtime_error(std::string(what) + " \"" + word + "\" is not a number");
    }
    if (value < low || value > high) {
        std::ostringstream range;
        range << what << " " << word << " is outside " << low << " to " << high;
        throw std::runtime_error(range.str());
    }
    return value;
}

void parseLine(Recipe& recipe, const std::vector<std::string>& words, int line) {
    const std::string& keyword = words[0];
    if (keyword == "voice") {
        RecipeVoice voice;
        voice.start = number(words, 1, 0, kLongestStart, "start");
        // The range is lopsided, -96 to 24 dB, so a layer can be mixed in very faintly.
        voice.gainDb = number(words, 2, -kLoudestGainDb * 4, kLoudestGainDb, "gain");
        // Reading word 2 above has already thrown for a shorter line, so there are at least three
        // words and the iterator is valid.
        voice.effects.assign(words.begin() + 3, words.end());
        voice.line = line;
        if (voice.effects.empty()) throw std::runtime_error("a voice needs an effect chain");
        recipe.voices.push_back(voice);
    } else if (keyword == "fade") {
        // A repeated fade line replaces the values of the earlier one, while voice lines add up.
        recipe.fadeIn = number(words, 1, 0, kLongestFade, "fade-in");
        recipe.fadeOut = number(words, 2, 0, kLongestFade, "fade-out");
        if (words.size() > 3) throw std::runtime_error("fade takes two numbers");
    } else if (keyword == "level") {
        recipe.levelDb = number(words, 1, -kLevelRangeDb, kLevelRangeDb, "level");
        if (words.size() > 2) throw std::runtime_error("level takes one number");
    } else {
        throw std::runtime_error("unknown keyword \"" + keyword + "\"");
    }
}

}  // namespace

Recipe parseRecipe(const std::string& text) {
    Recipe recipe;
    std::istringstream lines(text);
    std::string content;
    int line = 0;
    while (std::getline(lines, content)) {
        // Blank and comment lines count too, so the number matches what an editor shows.
        ++line;
        // Without a '#' find returns npos and substr keeps the whole line. A '#' cuts the line
        // even inside an effect's argument.
        content = content.substr(0, content.find('#'));
        std::istringstream split(content);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        try {
            parseLine(recipe, words, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(line) + ": " + error.what());
        }
    }
    if (recipe.voices.empty()) throw std::runtime_error("the recipe has no voice");
    return recipe;
}

}  // namespace bake
