/*
 * Turns a map of values into one text and back, refusing the whole text if any part is off.
 * `write` puts the entries out in key order and closes with their count and a checksum. `read`
 * works from the outside in: the header, the closing line, the checksum, then each line through
 * `readEntry`, and last the count. Entries gather in a local map that is returned only at the end,
 * so a caller never gets part of a file.
 */
#include "engine/PreferencesFile.h"

#include <fmt/format.h>

#include <charconv>

namespace qm {

namespace {

// File layout, one entry a line, fields split by tabs:
//   quillmoor-preferences 1
//   i <key> <decimal>        an integer
//   t <key> <text>           a text
//   end <entries> <checksum> FNV-1a (64 bit, hexadecimal) of every byte before this line
// Keys and texts escape backslash, tab, line feed and carriage return, so any bytes survive.
constexpr std::string_view kHeader = "quillmoor-preferences 1\n";
constexpr std::string_view kEnd = "end\t";
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t hash = kFnvOffset;
    // The cast keeps bytes above 127 from being sign-extended where `char` is signed, which would
    // give another checksum on such platforms.
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
    return hash;
}

// After this no raw tab or line feed is left in a field, which is what lets `fields` split at tabs
// and `read` at line feeds.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
}

std::optional<std::string> unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps on to the escaped character; a backslash at the very end has none, so the text is
        // refused.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                // `appendEscaped` writes just the four escapes above, so another one means the
                // text did not come from it.
                return std::nullopt;
        }
    }
    return out;
}

template <class Number>
std::optional<Number> number(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character that doesn't fit, so "12x" would pass as 12
    // without the test of `end`. A value too large for the type comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Splits a line into exactly three tab-separated fields.
bool fields(std::string_view line, std::string_view (&out)[3]) {
    // "i", "volume" and "7" joined by tabs give three fields. Too few tabs fail inside the loop,
    // and a third tab fails at the last test.
    for (int i = 0; i < 2; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return false;
        out[i] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    out[2] = line;
    return line.find('\t') == std::string_view::npos;
}

// Reads one entry line into `values`; the cause on failure.
std::string readEntry(std::string_view line, PreferencesFile::Values& values) {
    std::string_view part[3];
    if (!fields(line, part)) return "a line is not an entry";
    std::optional<std::string> key = unescape(part[1]);
    if (!key) return "a key has a broken escape";
    // Checked on the unescaped key, the form the map holds. Without it `emplace` would silently
    // keep the first value.
    if (values.count(*key) != 0) return "the key \"" + *key + "\" appears twice";
    if (part[0] == "i") {
        const std::optional<std::int32_t> value = number<std::int32_t>(part[2]);
        if (!value) return "the key \"" + *key + "\" has no whole number";
        values.emplace(std::move(*key), *value);
    } else if (part[0] == "t") {
        std::optional<std::string> value = unescape(part[2]);
        if (!value) return "the key \"" + *key + "\" has a broken escape";
        values.emplace(std::move(*key), std::move(*value));
    } else {
        return "an entry of unknown kind";
    }
    // An empty cause means success.
    return {};
}

}  // namespace

std::string PreferencesFile::write(const Values& values) {
    std::string out(kHeader);
    for (const auto& [key, value] : values) {
        out += std::holds_alternative<std::int32_t>(value) ? "i\t" : "t\t";
        appendEscaped(out, key);
        out += '\t';
        if (const auto* whole = std::get_if<std::int32_t>(&value)) {
            out += std::to_string(*whole);
        } else {
            appendEscaped(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    // The checksum is worked out before `+=` appends, so it covers everything up to this line but
    // not the line itself. The padding to 16 digits matters, as `read` compares it as text.
    out += fmt::format("{}{}\t{:016x}\n", kEnd, values.size(), checksum(out));
    return out;
}

std::optional<PreferencesFile::Values> PreferencesFile::read(std::string_view bytes, std::string& cause) {
    // `substr` shortens itself for a text smaller than the header, so this is fine on empty input,
    // and past this point `bytes.back()` has a character to look at.
    if (bytes.substr(0, kHeader.size()) != kHeader) {
        cause = bytes.empty() ? "the file is empty" : "the file does not start as a preference file";
        return std::nullopt;
    }
    // Searching with the line feed in front finds only the start of a line, and entry lines
    // written here start with `i` or `t`.
    const std::size_t endLine = bytes.rfind(std::string("\n") + std::string(kEnd));
    // In an empty store the line feed found is the header's own, so `endLine + 1` equals the
    // header's size and passes.
    if (bytes.back() != '\n' || endLine == std::string_view::npos || endLine + 1 < kHeader.size()) {
        cause = "the file is cut short";
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, endLine + 1);
    std::string_view trailer[3];
    // Leaves out the line feeds on both sides: for an empty store of 47 bytes `endLine` is 23, and
    // the closing line is the 22 bytes from 24 on.
    const std::string_view last = bytes.substr(endLine + 1, bytes.size() - endLine - 2);
    if (!fields(last, trailer) || trailer[2] != fmt::format("{:016x}", checksum(body))) {
        cause = "the checksum does not match (damaged bytes)";
        return std::nullopt;
    }
    Values values;
    std::string_view rest = body.substr(kHeader.size());
    while (!rest.empty()) {
        // The body ends with a line feed, so one is found on every round.
        const std::size_t end = rest.find('\n');
        cause = readEntry(rest.substr(0, end), values);
        if (!cause.empty()) return std::nullopt;
        rest.remove_prefix(end + 1);
    }
    // A count that is no number gives an empty optional, which equals no size and is refused too.
    if (number<std::size_t>(trailer[1]) != values.size()) {
        cause = "the entry count does not match";
        return std::nullopt;
    }
    return values;
}

}  // namespace qm
