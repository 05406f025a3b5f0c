/*
 * Turns script text into commands that have passed a check of their form. ScriptReader::next()
 * takes a line, splitWords() cuts it into words, the first becomes the name and the rest the
 * arguments, and check() holds them against the table in commands(). A failure is thrown as
 * ScriptError without the line number, which the caller gets from line().
 */
#include "Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

namespace qm::drive {
namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The argument counts that a command allows, and how it is written.
struct Usage {
    // Exact counts, not a range: tap's {1, 2} allows a PATH or X and Y, and a count not listed is
    // refused.
    std::vector<int> counts;
    const char* usage;
};

const std::map<std::string, Usage, std::less<>>& commands() {
    // A command added here alone has only its argument count checked, as get and dump do; rules
    // for the values need a branch in check().
    static const std::map<std::string, Usage, std::less<>> table{
        {"set", {{3}, "set KEY int N | set KEY text T"}},
        {"get", {{1}, "get KEY"}},
        {"wait", {{1}, "wait SECONDS"}},
        {"wait-scene", {{1}, "wait-scene NAME"}},
        {"tap", {{1, 2}, "tap X Y | tap PATH"}},
        {"hold", {{2, 3}, "hold X Y SECONDS | hold PATH SECONDS"}},
        {"drag", {{4}, "drag X Y X2 Y2"}},
        {"key", {{1}, "key back | key X"}},
        {"resume", {{0}, "resume"}},
        {"clock", {{1}, "clock SECONDS"}},
        {"text", {{1}, "text PATH"}},
        {"dump", {{0}, "dump"}},
        {"shot", {{1}, "shot FILE.png"}},
    };
    return table;
}

bool isKeyName(const std::string& key) {
    static const char* const kNamed[] = {"back", "left", "right", "up", "down", "space", "return"};
    // The cast matters because isalnum() is undefined for a negative char, such as a byte of a
    // UTF-8 letter where char is signed.
    if (key.size() == 1) return std::isalnum(static_cast<unsigned char>(key[0])) != 0;
    for (const char* named : kNamed)
        if (key == named) return true;
    return false;
}

}  // namespace

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    // Kept apart from word being empty, so that "" counts as a word: set KEY text "" gives four
    // words, the last of them empty.
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // A backslash before anything else stays in the word, so "a\b" keeps all three
            // characters.
            if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                word += c;
            }
        } else if (blank(c)) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            inWord = true;
            if (c == '"') {
                quoted = true;
            } else {
                word += c;
            }
        }
    }
    if (quoted) throw ScriptError("a double quote is not closed");
    if (inWord) words.push_back(std::move(word));
    return words;
}

double number(const std::string& text, std::string_view what) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so 12x reads as 12 and only the end
    // test refuses it; inf and nan do parse and are refused by isfinite().
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw ScriptError(fmt::format("{} must be a number, not \"{}\"", what, text));
    return value;
}

int wholeNumber(const std::string& text, std::string_view what) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw ScriptError(fmt::format("{} must be a whole number, not \"{}\"", what, text));
    return value;
}

void check(const Command& command) {
    auto found = commands().find(command.name);
    if (found == commands().end()) throw ScriptError(fmt::format("unknown command \"{}\"", command.name));
    const Usage& shape = found->second;
    const auto& args = command.args;
    const int count = int(args.size());
    // Must come before the branches below, which index args without testing its size.
    if (std::find(shape.counts.begin(), shape.counts.end(), count) == shape.counts.end())
        throw ScriptError(fmt::format("{} takes: {}", command.name, shape.usage));

    const std::string& name = command.name;
    if (name == "set") {
        if (args[1] == "int") {
            wholeNumber(args[2], "the value");
        } else if (args[1] != "text") {
            throw ScriptError(fmt::format("set takes int or text, not \"{}\"", args[1]));
        }
    } else if (name == "wait" || name == "hold") {
        // The seconds stand last in both forms of hold, so back() finds them with two arguments or
        // three.
        if (number(args.back(), "the seconds") < 0) throw ScriptError("the seconds must not be negative");
        if (name == "hold" && count == 3) {
            number(args[0], "X");
            number(args[1], "Y");
        }
    } else if (name == "tap" && count == 2) {
        number(args[0], "X");
        number(args[1], "Y");
    } else if (name == "drag") {
        for (const auto& arg : args) number(arg, "a coordinate");
    } else if (name == "clock") {
        number(args[0], "the seconds");
    } else if (name == "key") {
        if (!isKeyName(args[0])) throw ScriptError(fmt::format("unknown key \"{}\"", args[0]));
    } else if (name == "shot") {
        if (!args[0].ends_with(".png")) throw ScriptError("a screenshot is a .png file");
    }
}

std::optional<Command> ScriptReader::next() {
    std::string text;
    while (std::getline(in_, text)) {
        // Counted before skipping and checking, so comments and blank lines count too and line()
        // is right when a throw follows.
        ++line_;
        size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos || text[first] == '#') continue;
        std::vector<std::string> words = splitWords(text);
        Command command;
        command.line = line_;
        // front() exists, since a line with a character other than a blank gives at least one
        // word.
        command.name = words.front();
        command.args.assign(words.begin() + 1, words.end());
        check(command);
        return command;
    }
    return std::nullopt;
}

}  // namespace qm::drive
