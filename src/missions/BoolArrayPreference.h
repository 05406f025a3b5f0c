#pragma once
// A list of flags kept under one preference key, in the store's bool-array form: the Base64 text of a tag
// byte (2), the entry count (32 bits, little-endian) and the entries packed eight to a byte, lowest bit
// first. A value that does not read is logged and loads as an empty list.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BoolArrayPreference {
  public:
    static constexpr std::uint8_t kTag = 2;
    static constexpr std::size_t kHeaderBytes = 5;

    // The stored list; empty when the key is missing or its value is corrupt (logged with the key).
    static std::vector<bool> GetBoolArray(std::string_view key);
    static void SetBoolArray(std::string_view key, const std::vector<bool>& flags);

    // The stored forms, both ways.
    static std::string encode(const std::vector<bool>& flags);
    enum class Fault { None, Corrupt, NotBoolArray };
    static std::vector<bool> decode(std::string_view text, Fault& fault);

    static std::string base64(const std::vector<std::uint8_t>& bytes);
    // Nothing when the text is not standard Base64 with its padding.
    static std::optional<std::vector<std::uint8_t>> unbase64(std::string_view text);
};
