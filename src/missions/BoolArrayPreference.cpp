/*
 * Stores a list of flags as Base64 text under a preference key and reads it back. SetBoolArray
 * goes through encode and base64; GetBoolArray goes through decode and unbase64, which check the
 * text before any flag is unpacked. The two directions must agree on the header and the bit order,
 * or saved lists stop loading.
 */
#include "missions/BoolArrayPreference.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerByte = 8;

// Gives the letter's place in the alphabet, 0 to 63, or -1 for a character outside it, the padding
// sign included.
int sextet(char c) {
    const std::size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string BoolArrayPreference::base64(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    // Three bytes become four letters. A short last group is filled with zero bits and marked with
    // padding: the single byte 2 gives "Ag==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = std::uint32_t(bytes[i]) << 16;
        if (left > 1) group |= std::uint32_t(bytes[i + 1]) << 8;
        if (left > 2) group |= bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> BoolArrayPreference::unbase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // The third sign counts as padding only when the fourth is one too: "Ag==" gives 2, while
        // "Ag=A" gives 0 and then fails in sextet.
        const int pad = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
        // Padding may stand only in the last group.
        if (pad > 0 && !last) return std::nullopt;
        std::uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            const int value = k >= 4 - pad ? 0 : sextet(text[i + k]);
            if (value < 0) return std::nullopt;
            group = (group << 6) | std::uint32_t(value);
        }
        bytes.push_back(std::uint8_t(group >> 16));
        if (pad < 2) bytes.push_back(std::uint8_t(group >> 8));
        if (pad < 1) bytes.push_back(std::uint8_t(group));
    }
    return bytes;
}

std::string BoolArrayPreference::encode(const std::vector<bool>& flags) {
    const auto count = static_cast<std::uint32_t>(flags.size());
    // The division rounds up: 8 flags take one byte, 9 take two. For true, false, true the bytes
    // are 2, 3, 0, 0, 0, 5, and the text is "AgMAAAAF".
    std::vector<std::uint8_t> bytes(kHeaderBytes + (flags.size() + kBitsPerByte - 1) / kBitsPerByte, 0);
    bytes[0] = kTag;
    for (int k = 0; k < 4; ++k) bytes[1 + k] = std::uint8_t(count >> (kBitsPerByte * k));
    for (std::size_t k = 0; k < flags.size(); ++k)
        if (flags[k]) bytes[kHeaderBytes + k / kBitsPerByte] |= std::uint8_t(1u << (k % kBitsPerByte));
    return base64(bytes);
}

std::vector<bool> BoolArrayPreference::decode(std::string_view text, Fault& fault) {
    fault = Fault::None;
    const auto bytes = unbase64(text);
    // An empty text passes unbase64 as no bytes, so the length test is what rejects it, before the
    // header is read.
    if (!bytes || bytes->size() < kHeaderBytes) {
        fault = Fault::Corrupt;
        return {};
    }
    if ((*bytes)[0] != kTag) {
        fault = Fault::NotBoolArray;
        return {};
    }
    std::uint32_t count = 0;
    for (int k = 0; k < 4; ++k) count |= std::uint32_t((*bytes)[1 + k]) << (kBitsPerByte * k);
    // A count beyond the bytes that follow would read past them: the value is cut short, so corrupt.
    const std::size_t packed = bytes->size() - kHeaderBytes;
    // One packed byte allows a count up to 8; a count of 9 is refused. A smaller count is accepted
    // and the spare bits are ignored.
    if (count > packed * kBitsPerByte) {
        fault = Fault::Corrupt;
        return {};
    }
    std::vector<bool> flags(count);
    for (std::size_t k = 0; k < count; ++k)
        flags[k] = ((*bytes)[kHeaderBytes + k / kBitsPerByte] >> (k % kBitsPerByte)) & 1u;
    return flags;
}

std::vector<bool> BoolArrayPreference::GetBoolArray(std::string_view key) {
    const qm::Preferences& store = qm::Runtime::preferences();
    // A missing key is an ordinary empty list and is not logged.
    if (!store.has(key)) return {};
    Fault fault = Fault::None;
    std::vector<bool> flags = decode(store.getText(key), fault);
    if (fault == Fault::Corrupt) qm::log::error("Corrupt preference file for {}", key);
    if (fault == Fault::NotBoolArray) qm::log::error("{} is not a boolean array", key);
    return flags;
}

void BoolArrayPreference::SetBoolArray(std::string_view key, const std::vector<bool>& flags) {
    qm::Runtime::preferences().setText(key, encode(flags));
}
