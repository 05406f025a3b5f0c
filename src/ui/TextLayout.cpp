/*
 * Turns a string into pen positions for its letters. attempt works at one font size: it breaks the
 * text into lines, measures them, settles the box and places the letters, in that order because
 * alignment needs the finished widths. lay repeats it at smaller sizes while a shrinking text does
 * not fit. Breaking, measuring and placing share one Measure, so a line's width agrees with where
 * its letters land.
 */
#include "ui/TextLayout.h"

#include <algorithm>
#include <limits>

#include "ui/GlyphAtlas.h"
#include "ui/UnicodeText.h"

namespace qm {

namespace {

// Lines within this much of the box still fit (rounding of scaled metrics).
constexpr float kFitTolerance = 0.01f;

bool isSpace(char32_t letter) {
    return letter == U' ' || letter == U'\t' || letter == 0x00A0;
}

// Letter widths at one size.
struct Measure {
    GlyphAtlas& atlas;
    int bucket;
    float scale;
    float letterSpacing;

    // Pen movement for a letter, the kerning after the letter before it included.
    float advance(char32_t letter, char32_t before) const {
        // A combining mark takes no room, not even letter spacing, so it leaves the pen where its
        // base letter put it.
        if (UnicodeText::isCombiningMark(letter)) return 0.0f;
        return atlas.glyph(letter, bucket).advance * scale + letterSpacing + kern(before, letter);
    }
    float kern(char32_t before, char32_t letter) const {
        // A zero `before` stands for the start of a line, where there is nothing to kern against.
        if (!before || UnicodeText::isCombiningMark(before) || UnicodeText::isCombiningMark(letter))
            return 0.0f;
        return atlas.kerning(before, letter, bucket) * scale;
    }
    // How far the ink reaches right of the pen (past the advance for some letters).
    float inkRight(char32_t letter) const {
        const auto& glyph = atlas.glyph(letter, bucket);
        return glyph.drawn ? (glyph.offset.x + glyph.size.x) * scale : 0.0f;
    }
    float inkLeft(char32_t letter) const {
        const auto& glyph = atlas.glyph(letter, bucket);
        return glyph.drawn ? glyph.offset.x * scale : 0.0f;
    }
};

struct Line {
    size_t begin = 0;
    size_t end = 0;  // one past the last letter, trailing blanks excluded
};

// The width of text[begin, end) as drawn: advances, plus ink that hangs out at either end.
float lineWidth(const std::u32string& text, const Line& line, const Measure& measure, float* leftOverhang) {
    // The right edge is the furthest reach of pen or ink; the left edge is the first letter's ink
    // if that starts before the pen. With ink from -2 and a furthest reach of 50, the width is 52
    // and the overhang 2.
    float pen = 0.0f, right = 0.0f, left = 0.0f;
    for (size_t i = line.begin; i < line.end; ++i) {
        const char32_t before = i > line.begin ? text[i - 1] : 0;
        const float step = measure.advance(text[i], before);
        if (i == line.begin) left = std::min(0.0f, measure.inkLeft(text[i]));
        right = std::max(right, pen + std::max(step, measure.inkRight(text[i])));
        pen += step;
    }
    if (leftOverhang) *leftOverhang = -left;
    return right - left;
}

// Greedy breaking of one paragraph text[begin, end) into lines no wider than `width`.
void breakParagraph(const std::u32string& text, size_t begin, size_t end, float width, const Measure& measure,
                    std::vector<Line>& lines) {
    // Each pass makes one line. With letters and blanks 10 wide and a width of 40, "ab cd"
    // overflows at d, goes back to the blank and gives "ab", and the next pass starts at c.
    size_t start = begin;
    while (start < end) {
        float pen = 0.0f;
        size_t lastBlank = std::string::npos;
        size_t i = start;
        for (; i < end; ++i) {
            const float step = measure.advance(text[i], i > start ? text[i - 1] : 0);
            if (isSpace(text[i])) {
                // A blank never forces a break, even past the width, because blanks at the end of
                // a line are trimmed off below.
                lastBlank = i;
            } else if (i > start && pen + std::max(step, measure.inkRight(text[i])) > width) {
                // Not reached for a line's first letter, so a pass consumes at least one letter
                // and the loop ends even when the box is narrower than that letter.
                break;
            }
            pen += step;
        }
        size_t stop = i, next = i;
        // With no blank past the line's first position, the break stays at the letter that did not
        // fit, which splits the word. Blanks around the break are then dropped from both lines.
        if (i < end && lastBlank != std::string::npos && lastBlank > start) stop = next = lastBlank;
        while (stop > start && isSpace(text[stop - 1])) --stop;
        while (next < end && isSpace(text[next])) ++next;
        lines.push_back(Line{start, stop});
        start = next;
    }
}

TextLayout::Result attempt(const std::u32string& text, const TextLayout::Settings& settings, float size,
                           GlyphAtlas& atlas) {
    TextLayout::Result out;
    out.fontSize = size;
    out.bucket = GlyphAtlas::bucket(size);
    out.scale = size / static_cast<float>(out.bucket);
    const Measure measure{atlas, out.bucket, out.scale, settings.letterSpacing};
    const GlyphAtlas::Face& face = atlas.face(out.bucket);
    const float ascent = face.ascent * out.scale;
    out.lineHeight = (face.ascent + face.descent) * out.scale;

    const bool wrap = settings.overflow != TextLayout::Overflow::ResizeFreely;
    // With infinite room no letter overflows, so ResizeFreely breaks lines at newlines alone.
    const float room =
        wrap ? settings.box.x - 2.0f * settings.margin : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    size_t paragraph = 0;
    // The end itself counts as a paragraph start, so "a\n" gets a second, empty line: the second
    // pass begins at 2, which is the text's size.
    while (paragraph <= text.size()) {
        size_t stop = text.find(U'\n', paragraph);
        if (stop == std::u32string::npos) stop = text.size();
        // breakParagraph adds nothing for an empty range, so a blank line has to be added here to
        // keep its height.
        if (stop == paragraph) lines.push_back(Line{paragraph, paragraph});
        breakParagraph(text, paragraph, stop, room, measure, lines);
        paragraph = stop + 1;
    }
    // An empty text has picked up one empty line in the loop; dropping it makes the printed height
    // 0.
    if (text.empty()) lines.clear();

    std::vector<float> widths, overhangs(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        widths.push_back(lineWidth(text, lines[i], measure, &overhangs[i]));
        out.printed.x = std::max(out.printed.x, widths.back());
    }
    out.lines = static_cast<int>(lines.size());
    // There is one gap fewer than there are lines: three lines of 20 with a spacing of 4 make 68.
    out.printed.y =
        lines.empty() ? 0.0f : out.lines * out.lineHeight + (out.lines - 1) * settings.lineSpacing;

    out.box = settings.box;
    if (settings.overflow == TextLayout::Overflow::ResizeFreely)
        out.box = out.printed + 2.0f * settings.margin;
    if (settings.overflow == TextLayout::Overflow::ResizeHeight)
        out.box.y = out.printed.y + 2.0f * settings.margin;
    // Taken after any resizing, so a side that follows the text's size passes the fit test below.
    const glm::vec2 inner = out.box - 2.0f * settings.margin;
    // The width is tested as well, since a single letter can be wider than the room.
    out.fits = out.printed.x <= inner.x + kFitTolerance && out.printed.y <= inner.y + kFitTolerance;

    float top = -settings.margin;
    // If the text is taller than the box the difference is negative, and the text sticks out
    // evenly above and below.
    if (settings.verticalAlign == TextLayout::VerticalAlign::Middle) top -= (inner.y - out.printed.y) * 0.5f;
    if (settings.verticalAlign == TextLayout::VerticalAlign::Bottom) top -= inner.y - out.printed.y;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Starting at the overhang puts the first letter's ink, not its pen, at the left edge of
        // the line.
        float pen = settings.margin + overhangs[i];
        if (settings.align == TextLayout::Align::Center) pen += (inner.x - widths[i]) * 0.5f;
        if (settings.align == TextLayout::Align::Right) pen += inner.x - widths[i];
        const float baseline = top - ascent - static_cast<float>(i) * (out.lineHeight + settings.lineSpacing);
        for (size_t at = lines[i].begin; at < lines[i].end; ++at) {
            const char32_t before = at > lines[i].begin ? text[at - 1] : 0;
            // The letter is drawn with its kerning applied, but the pen itself is not moved here:
            // advance includes the same kerning, which would otherwise count twice.
            const float kerned = pen + measure.kern(before, text[at]);
            if (!isSpace(text[at])) out.letters.push_back({text[at], glm::vec2(kerned, baseline)});
            pen += measure.advance(text[at], before);
        }
    }
    return out;
}

}  // namespace

TextLayout::Result TextLayout::lay(const std::u32string& text, const Settings& settings, GlyphAtlas& atlas) {
    Result result = attempt(text, settings, settings.fontSize, atlas);
    if (settings.overflow != Overflow::Shrink) return result;
    // From 24 the sizes tried are 23.5, 23 and so on down to 4, and the first that fits is kept.
    // If none fits, the last attempt is returned with `fits` false. A starting size below 4.5 gets
    // no second attempt.
    for (float size = settings.fontSize - kShrinkStep; !result.fits && size >= kSmallestSize;
         size -= kShrinkStep)
        result = attempt(text, settings, size, atlas);
    return result;
}

}  // namespace qm
