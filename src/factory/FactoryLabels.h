#pragma once
// How the factory's small components ask their bitmap-font reader for a text: the reader on the component's
// own object, found by its font, with the layer, order, alignment and spacing of the request.

#include <string>

#include "engine/Handle.h"

namespace qm {
class Object;
}

class FactoryLabels {
  public:
    enum class Font { New1, New2, New3 };
    // False (logged) when the object carries no reader of that font.
    static bool request(qm::Object& holder, Font font, const std::string& layer, int order, int alignment,
                        const std::string& text, float kerning, float space);
    // A whole number in plain digits, "-" before a negative one.
    static std::string number(int value) { return std::to_string(value); }
};
