#pragma once
// Reads UTF-8 text into letters for layout, in composed form: a Vietnamese letter typed as a base letter and
// separate marks becomes the one precomposed letter the font draws, whatever order the marks came in.

#include <string>
#include <string_view>

namespace qm {

class UnicodeText {
  public:
    // Invalid byte sequences become U+FFFD rather than being dropped.
    static std::u32string decode(std::string_view utf8);
    // Canonical composition (decompose, order the marks, compose) over the Latin letters and their marks.
    static std::u32string compose(std::u32string_view letters);
    // The two together.
    static std::u32string letters(std::string_view utf8) { return compose(decode(utf8)); }
    static std::string encode(std::u32string_view letters);
    // Composed letters in capitals: the Latin letters, Vietnamese ones with their marks included; anything
    // else as it stands.
    static std::u32string capitals(std::u32string_view letters);
    static bool isCombiningMark(char32_t letter);
};

}  // namespace qm
