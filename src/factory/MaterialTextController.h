#pragma once
// An alternative material panel that nothing in the game makes: the name of a product and the quantities of
// its materials, meant for a font of digits and plain letters. The panel never got its font, so its labels
// stay empty wherever a scene carries it; the setters wait for a product button that is never given.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Object;
class Texture;
}  // namespace qm
namespace Tolvan {
class BitmapFont;
class Label;
}  // namespace Tolvan

class MaterialTextController : public qm::Component {
  public:
    // The characters its table was laid out for: digits, then capitals, then small letters.
    static constexpr const char* kCharacters =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr const char* kVersus = " vs 100";

    qm::Handle<Tolvan::Label> labelNameProduct;
    std::vector<qm::Handle<Tolvan::Label>> labelCountMaterial;
    std::shared_ptr<qm::Texture> textureFont;
    std::shared_ptr<Tolvan::BitmapFont> bitmapFont;  // stays empty
    std::string nameProduct;
    std::string countMaterial;
    std::string countMaterial2;
    static inline qm::Handle<qm::Object> buttonSelect;  // the product button; nothing sets it
    int type = 0;                                       // material kinds of the product

    // One line a character of `kCharacters`, in the glyph-table form, at 16 px cells of a 16-wide grid.
    static std::vector<std::string> tableLines();

    void start() override;
    void update() override;
    // The needed quantities of the selected button's product, each followed by " vs 100".
    void SetValue();
    // The selected button's product name.
    void SetName();
    // Puts the quantity texts on the count labels.
    void SetLabel();
};
