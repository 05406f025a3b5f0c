#pragma once
// The characters every bitmap font holds, in the order its glyph table lists them: the Vietnamese capital
// vowels with their tone marks, the other capitals, the same in lower case, the digits and the signs.

#include <string>
#include <vector>

namespace bake {

// 219 code points, each a single precomposed character.
const std::vector<char32_t>& fontCharacters();

// The character as UTF-8, as the glyph table writes it.
std::string utf8(char32_t character);

}  // namespace bake
