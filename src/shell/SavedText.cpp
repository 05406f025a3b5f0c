/*
 * Reads stored text without copying it: split cuts at separators, trim narrows a view, flag
 * matches a word, and report logs the damage a caller has counted. The views returned point into
 * the caller's text, which has to outlive them.
 */
#include "shell/SavedText.h"

#include "engine/Log.h"

#include <algorithm>
#include <cctype>

std::vector<std::string_view> SavedText::split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        // The rest is added even when empty, so an empty text gives one empty piece, not none.
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(begin));
            return pieces;
        }
        pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
}

std::string_view SavedText::trim(std::string_view text) {
    // The cast is needed because isspace is undefined for negative values, which a non-ASCII char
    // can have.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<bool> SavedText::flag(std::string_view piece) {
    piece = trim(piece);
    const auto is = [piece](std::string_view word) {
        // This form of equal compares the lengths too, so "tru" does not pass for "true".
        return std::equal(piece.begin(), piece.end(), word.begin(), word.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

void SavedText::report(std::string_view key, const Damage& damage, std::string_view consequence) {
    if (damage.count == 0) return;
    qm::log::error("stored \"{}\" is damaged: {} of its entries do not read, the first is entry {}; {}", key,
                   damage.count, damage.first, consequence);
}
