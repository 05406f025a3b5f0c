/*
 * Converts between UTF-8 and 32-bit letters, composes letters with their marks, and turns letters
 * into capitals. Composing runs in three passes whose order matters: each letter is split down to
 * its base and marks, each run of marks is sorted by class, and the marks are then merged back
 * into the letter before them. Splitting and merging share one table of pairs, which the merging
 * pass reads backwards through a map built on first use.
 */
#include "ui/UnicodeText.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "ui/UnicodeTables.h"

namespace qm {

namespace {

// Binary search, so the table must be sorted by mark. A letter it does not list has class 0, which
// the rest of the code takes to mean a base letter.
uint8_t orderOf(char32_t letter) {
    const auto& table = unicode::kCombiningClasses;
    auto found =
        std::lower_bound(table.begin(), table.end(), letter,
                         [](const unicode::CombiningClass& entry, char32_t key) { return entry.mark < key; });
    return found != table.end() && found->mark == letter ? found->order : 0;
}

// Recurses on the base because a base may itself be composed: Ắ gives Ă and an acute, Ă gives A
// and a breve, so the output is A, breve, acute. The mark is pushed after the recursion to keep
// the innermost mark first.
void decomposeInto(char32_t letter, std::u32string& out) {
    const auto& table = unicode::kDecompositions;
    auto found = std::lower_bound(
        table.begin(), table.end(), letter,
        [](const unicode::Decomposition& entry, char32_t key) { return entry.composed < key; });
    if (found == table.end() || found->composed != letter) {
        out.push_back(letter);
        return;
    }
    decomposeInto(found->base, out);
    out.push_back(found->mark);
}

// The base fills the high 32 bits and the mark the low 32, so different pairs cannot share a key:
// A with U+0301 gives 0x0000004100000301.
uint64_t pairKey(char32_t base, char32_t mark) {
    return (static_cast<uint64_t>(base) << 32) | mark;
}

const std::unordered_map<uint64_t, char32_t>& compositions() {
    static const auto table = [] {
        std::unordered_map<uint64_t, char32_t> made;
        for (const auto& entry : unicode::kDecompositions)
            made[pairKey(entry.base, entry.mark)] = entry.composed;
        return made;
    }();
    return table;
}

// Marks that follow one base letter are put in order of their classes, keeping the order of equal classes.
void orderMarks(std::u32string& text) {
    size_t at = 0;
    while (at < text.size()) {
        if (orderOf(text[at]) == 0) {
            ++at;
            continue;
        }
        // The run stops at the next class 0 letter, so sorting cannot carry a mark over to another
        // base. A dot below (class 220) typed after an acute (230) moves in front of it.
        size_t end = at;
        while (end < text.size() && orderOf(text[end]) != 0) ++end;
        std::stable_sort(text.begin() + at, text.begin() + end,
                         [](char32_t a, char32_t b) { return orderOf(a) < orderOf(b); });
        at = end;
    }
}

}  // namespace

std::u32string UnicodeText::decode(std::string_view utf8) {
    std::string valid;
    // Has to come first, since the checked conversion below throws on invalid bytes.
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid), 0xFFFD);
    std::u32string out;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string UnicodeText::encode(std::u32string_view letters) {
    std::string out;
    utf8::utf32to8(letters.begin(), letters.end(), std::back_inserter(out));
    return out;
}

std::u32string UnicodeText::capitals(std::u32string_view letters) {
    // Lower and upper case stand a fixed step apart in each block the game's languages use.
    const auto capital = [](char32_t c) -> char32_t {
        if (c >= U'a' && c <= U'z') return c - 0x20;
        if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7) return c - 0x20;  // à ... þ, not ÷
        // Latin Extended-A pairs (ā ă ą ... đ ... ĩ ... ũ), upper case on the even letter.
        if (((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) && (c & 1)) return c - 1;
        if (c == 0x01A1) return 0x01A0;  // ơ
        // Here the capital is the odd one of the pair, against the parity rule of the blocks
        // around it, so it needs its own line.
        if (c == 0x01B0) return 0x01AF;  // ư
        // Stops at 0x1E95 because the letters from 0x1E96 to 0x1E9F do not form such pairs.
        if (c >= 0x1E00 && c <= 0x1E95 && (c & 1)) return c - 1;
        if (c >= 0x1EA0 && c <= 0x1EFF && (c & 1)) return c - 1;  // ạ ả ấ ... ỹ
        return c;
    };
    std::u32string out(letters);
    for (char32_t& letter : out) letter = capital(letter);
    return out;
}

bool UnicodeText::isCombiningMark(char32_t letter) {
    return letter >= 0x0300 && letter < 0x0370;
}

std::u32string UnicodeText::compose(std::u32string_view letters) {
    std::u32string split;
    split.reserve(letters.size());
    for (char32_t letter : letters) decomposeInto(letter, split);
    orderMarks(split);

    const auto& pairs = compositions();
    std::u32string out;
    out.reserve(split.size());
    // An index into `out`; npos until the first base letter, so marks that open the text are kept
    // as they are.
    size_t starter = std::u32string::npos;
    int lastOrder = -1;  // class of the last mark kept after the starter
    for (char32_t letter : split) {
        const int order = orderOf(letter);
        // A mark may join the starter unless a mark of the same or a higher class was kept in
        // between. For a, circumflex, dot below, the sorted marks are dot below and circumflex: a
        // becomes ạ, then ạ becomes ậ.
        if (starter != std::u32string::npos && (lastOrder < order || (lastOrder == -1 && order == 0))) {
            if (auto found = pairs.find(pairKey(out[starter], letter)); found != pairs.end()) {
                out[starter] = found->second;
                // A merged mark leaves `lastOrder` alone, so the next mark can still join the new
                // letter.
                continue;
            }
        }
        if (order == 0) {
            starter = out.size();
            lastOrder = -1;
        } else {
            lastOrder = order;
        }
        out.push_back(letter);
    }
    return out;
}

}  // namespace qm
