#pragma once
// The result of a technology upgrade: the upgraded object's picture at its new level and a line of text.
// Closing it frees the technology building.

#include "town/TownResultPopup.h"

#include <string>

namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class TechnogyResultController : public TownResultPopup {
  public:
    static constexpr const char* kPictures = "Town/TechnogyItemResult/0";

    qm::Handle<qm::Label> lbInfor;
    qm::Handle<qm::Label> lbButton;
    qm::Handle<qm::UiSprite> icon;
    int IDObject = 0;
    int levelObject = 0;

    // "Town/TechnogyItemResult/0" + id + "_" + level.
    static std::string picture(int id, int level);
    void SetImage(int ID, int level);
    void start() override;
    // The end of "InVisible".
    void Destroy();
};
