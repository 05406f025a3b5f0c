#pragma once
// The pieces of the game's stored texts: splitting at a separator and reading a piece as a number or a flag.
// A read that fails gives nothing, so that a damaged text can keep what still reads.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SavedText {
  public:
    // What a parse could not read: how many entries, and the first of them (counted from 1).
    struct Damage {
        int count = 0;
        int first = 0;
        void add(int entry) {
            if (count++ == 0) first = entry;
        }
    };

    // Every piece between separators, empty ones included: "a,,b," gives "a", "", "b", "".
    static std::vector<std::string_view> split(std::string_view text, char separator);
    static std::string_view trim(std::string_view text);

    // A decimal number of type T, surrounding white space allowed; nothing when it does not fit T.
    template <class T>
    static std::optional<T> number(std::string_view piece) {
        piece = trim(piece);
        T value{};
        const char* end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, value);
        if (piece.empty() || error != std::errc() || stop != end) return std::nullopt;
        return value;
    }

    // "True" or "False" in any letter case, surrounding white space allowed.
    static std::optional<bool> flag(std::string_view piece);

    // The one log line for a stored text that was damaged; nothing when it was whole.
    static void report(std::string_view key, const Damage& damage, std::string_view consequence);
};
