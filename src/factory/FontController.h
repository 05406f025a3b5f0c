#pragma once
// An alternative machine label that nothing in the game makes: a machine's name and a time left, drawn with a
// small font of its own (plain Latin letters, digits and common signs) that it cuts from an atlas when it
// starts. A scene that carries it sets the name and the seconds left.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace qm {
class Texture;
}
namespace Tolvan {
class BitmapFont;
class Label;
}  // namespace Tolvan

class FontController : public qm::Component {
  public:
    // The characters the font holds, in the order of its table: no Vietnamese letters, no double quote.
    static constexpr const char* kCharacters =
        "AEIOYUBCDFGHJKLMNPQRSTVWXZaeiouybcdfghjklmnpqrstvwxz0123456789!?,.:;'$%&()-+=/|~^*@";
    static constexpr const char* kAtlas = "Font/New1";
    static constexpr const char* kSortingLayer = "ButtonBG1";
    static constexpr int kOrder = 2;
    static constexpr float kSpace = 8.0f;
    static constexpr const char* kFirstTime = "2 days 23 hours";

    qm::Handle<Tolvan::Label> nameLabel;
    qm::Handle<Tolvan::Label> timeLabel;
    std::shared_ptr<qm::Texture> textureFont;  // the baked New1 atlas when unset
    std::shared_ptr<Tolvan::BitmapFont> bitmapFont;
    std::string textNameMachine;
    std::string textTimeProductHour;
    std::string textTimeProductDay;
    int timesLeft = 0;  // game hours
    int dayLeft = 0;
    int hourLeft = 0;

    // The lines of a glyph table that hold one of `kCharacters`, in the table's order.
    static std::vector<std::string> ownLines(const std::vector<std::string>& table);

    void start() override;
    void update() override;
};
