#pragma once
// What the seven bitmap-font readers share: a component that loads its font's glyph table on its first frame
// and, on the frame step after a request, shows the requested text on its label with the requested sorting,
// alignment and spacing. Requests wait for the step so that one made before the table is loaded still shows.

#include <memory>
#include <string>

#include "bitmaptext/BitmapFont.h"
#include "bitmaptext/Label.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Texture;
}

namespace Tolvan {

class FontReader : public qm::Component {
  public:
    // The baked font this reader shows ("New1").
    const std::string& fontName() const { return fontName_; }

    void start() override;
    void update() override;

    std::shared_ptr<qm::Texture> textureFont;      // the atlas; the baked one of the font when unset
    std::shared_ptr<const BitmapFont> bitmapFont;  // loaded on the first frame, shared by readers of the font
    qm::Handle<Label> labelFont;                   // the label shown; the one on this object when unset
    std::string nameSorttingLayer;
    int sorttingOrderInLayer = 0;
    int alignment = BitmapFont::kLeft;
    std::string value;
    float kerning = 0.0f;
    float space = 0.0f;
    bool isUpdate = false;

  protected:
    explicit FontReader(std::string fontName) : fontName_(std::move(fontName)) {}
    // Stores a request for the next frame step; a later request before that step replaces it.
    void request(std::string sortingLayer, int orderInLayer, int align, std::string text, float kerningPx,
                 float spacePx);

  private:
    Label* label();

    std::string fontName_;
    bool reportedNoLabel_ = false;
};

}  // namespace Tolvan
