/*
 * Keeps the fixed list of characters the fonts are made of and encodes single code points as
 * UTF-8. The order of the list becomes the order of the table lines, so moving a character moves
 * its line.
 */
#include "GlyphSet.h"

namespace bake {

namespace {
constexpr char32_t kCharacters[] =
    U"AÁÀẢÃẠĂẮẰẲẴẶÂẤẦẨẪẬEÉÈẺẼẸÊẾỀỂỄỆIÍÌỈĨỊOÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢYÝỲỶỸỴUÚÙỦŨỤƯỨỪỬỮỰ"
    U"BCDĐFGHJKLMNPQRSTVWXZ"
    U"aáàảãạăắằẳẵặâấầẩẫậeéèẻẽẹêếềểễệiíìỉĩịoóòỏõọôốồổỗộơớờởỡợyýỳỷỹỵuúùủũụưứừửữự"
    U"bcdđfghjklmnpqrstvwxz"
    U"0123456789"
    U"!?,.:;\"'$%&()-+=/|\\~@^*";
constexpr std::size_t kCount = 219;
// The extra 1 is the literal's closing zero, which the vector below leaves out. Adding a character
// stops the build until kCount is raised.
static_assert(sizeof(kCharacters) / sizeof(char32_t) == kCount + 1, "every font holds 219 glyphs");
}  // namespace

const std::vector<char32_t>& fontCharacters() {
    static const std::vector<char32_t> characters(kCharacters, kCharacters + kCount);
    return characters;
}

// Expects a valid code point and picks one to four bytes by its size: U+1EA0 takes three, E1 BA
// A0.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace bake
