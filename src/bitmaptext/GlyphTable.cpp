/*
 * Turns glyph descriptions into the three lookup maps of a font. The XML form is first flattened
 * into text lines, so both forms run through `fromLines`, which splits, parses and adds one line
 * at a time. `parse` and `add` hand back a refusal as text, with "" for success, and `fromLines`
 * logs it and goes on. `add` does its checks before it touches the maps and then fills all three,
 * so `has` and `size` need to look at `rects` alone.
 */
#include "bitmaptext/GlyphTable.h"

#include <charconv>
#include <stdexcept>

#include "engine/Atlas.h"
#include "engine/Log.h"
#include "engine/Xml.h"
#include "platform/Texture.h"
#include "ui/UnicodeText.h"

namespace Tolvan {

namespace {

constexpr char kBlank = ' ';

// Every blank cuts, so two blanks in a row give an empty field.
std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = line.find(kBlank, from);
        parts.push_back(line.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// The whole field has to be used up: "12px" reads as 12 but stops at the "p" and is refused.
// `from_chars` ignores the locale, so the decimal sign is a point on every machine, and it takes
// no leading blank or plus sign.
bool parseFloat(std::string_view field, float& value) {
    const char* end = field.data() + field.size();
    const auto [stop, failure] = std::from_chars(field.data(), end, value);
    return failure == std::errc() && stop == end && !field.empty();
}

std::string hex(char32_t letter) {
    return fmt::format("U+{:04X}", static_cast<uint32_t>(letter));
}

}  // namespace

std::vector<std::string> GlyphTable::splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // A newline at the very end adds no empty line: "a\nb\n" gives two lines, and an empty text
    // gives none. Without a last newline, `at` becomes the text's size and `from` steps past it,
    // which ends the loop.
    while (from < text.size()) {
        std::size_t at = text.find('\n', from);
        if (at == std::string_view::npos) at = text.size();
        std::string_view line = text.substr(from, at - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        from = at + 1;
    }
    return lines;
}

std::string GlyphTable::parse(const std::vector<std::string_view>& parts, Fields& fields) {
    if (parts.size() < kFields)
        return fmt::format("{} fields where {} are needed (x y w h yoffset xadvance char)", parts.size(),
                           kFields);
    // Fields 0 to 5 are the numbers and field 6 the character; the message counts from 1, so a bad
    // width is reported as field 3.
    for (int i = 0; i < kCharField; ++i)
        if (!parseFloat(parts[i], fields.numbers[i]))
            return fmt::format("field {} \"{}\" is not a number", i + 1, parts[i]);
    fields.letter = std::string(parts[kCharField]);
    return {};
}

std::string GlyphTable::add(const qm::Texture* atlas, const std::shared_ptr<qm::Texture>& shared,
                            const Fields& fields) {
    // A letter written as a base and its marks is stored as the one precomposed letter texts are read into.
    const std::u32string letters = qm::UnicodeText::letters(fields.letter);
    if (letters.empty()) return "no character (a blank cannot be described; the label's space lays it out)";
    if (letters.size() != 1) return fmt::format("\"{}\" is more than one character", fields.letter);
    const char32_t letter = letters.front();
    if (has(letter))
        return fmt::format("\"{}\" ({}) is described twice; the first is kept", fields.letter, hex(letter));
    const auto& [x, y, w, h, yoffset, xadvance] = fields.numbers;
    const float width = atlas ? static_cast<float>(atlas->width()) : 0.0f;
    const float height = atlas ? static_cast<float>(atlas->height()) : 0.0f;
    // A rectangle may touch the atlas's edge: with a width of 256, x 248 and w 8 pass, while x 249
    // and w 8 are refused.
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width || y + h > height)
        return fmt::format("the rectangle {} {} {} {} of \"{}\" lies outside the {}x{} atlas", x, y, w, h,
                           fields.letter, width, height);
    // The table counts y from the atlas's top, the rectangle from its bottom.
    rects.emplace(letter, glm::vec4(x, height - y - h, w, h));
    // In an atlas 256 px high, y 10 and h 20 give the bottom 226 stored above; the cut is passed
    // the top-down y as it was read.
    sprites.emplace(letter, qm::Atlas::cut(shared, {x, y, w, h}, kPivot, kPixelsPerUnit, fields.letter));
    yoffsets_xadvances.emplace(letter, std::pair(yoffset, xadvance));
    return {};
}

std::shared_ptr<const GlyphTable> GlyphTable::fromLines(const std::shared_ptr<qm::Texture>& atlas,
                                                        const std::vector<std::string>& lines,
                                                        std::string_view source) {
    // The constructor is private, so `std::make_shared` could not reach it.
    std::shared_ptr<GlyphTable> table(new GlyphTable(std::string(source)));
    if (!atlas) qm::log::error("{}: the glyph table has no atlas texture, so it draws nothing", source);
    // Blank lines still count in `i`, so a logged number matches the line of the text; for the XML
    // form it is the glyph's place among the root's children.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        Fields fields;
        std::string refused = parse(splitFields(line), fields);
        // Without an atlas the lines are still parsed, so malformed ones are logged, but nothing
        // is added and the table stays empty.
        if (refused.empty() && atlas) refused = table->add(atlas.get(), atlas, fields);
        if (!refused.empty()) qm::log::error("{}: line {}: {}", source, i + 1, refused);
    }
    return table;
}

std::shared_ptr<const GlyphTable> GlyphTable::fromXml(const std::shared_ptr<qm::Texture>& atlas,
                                                      std::string_view xml, std::string_view source) {
    // A document that cannot be parsed leaves this empty, and the caller still gets a table, one
    // without glyphs, rather than null.
    std::vector<std::string> lines;
    try {
        const qm::Xml document = qm::Xml::parse(xml, std::string(source));
        // Attributes count by position, not by name: seven of them make the same line as the text form.
        for (const auto& glyph : document.root().children()) {
            std::string line;
            for (const auto& [name, value] : glyph.attributes()) {
                if (!line.empty()) line += kBlank;
                line += value;
            }
            lines.push_back(std::move(line));
        }
    } catch (const std::exception& failure) {
        // The reader's message names the file and the line already.
        qm::log::error("{}", failure.what());
    }
    return fromLines(atlas, lines, source);
}

void GlyphTable::reportMissing(char32_t letter) const {
    // An empty table has already been reported when it was loaded.
    if (rects.empty() || !reported_.insert(letter).second) return;
    qm::log::error("{}: the font has no glyph for \"{}\" ({}); labels are drawn up to it", source_,
                   qm::UnicodeText::encode(std::u32string(1, letter)), hex(letter));
}

}  // namespace Tolvan
