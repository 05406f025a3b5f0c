#pragma once
// The popup that shows, at the start of a mission, the things the mission unlocks (fields, breeds, machines,
// staff, products, buildings, advertising media, research forms): up to six seats laid out for their number.
// The day clock stands still until it is closed.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "missions/data/NewItem.h"

#include <array>
#include <string>
#include <vector>

class CommonObjectScript;
namespace qm {
class Label;
class UiSprite;
}  // namespace qm

class PanelNewItemScript : public qm::Component {
  public:
    static constexpr int kSeats = 6;

    int countSeat = 0;
    std::array<qm::Handle<qm::Object>, kSeats> listItems;
    std::array<qm::Handle<qm::UiSprite>, kSeats> listTextures;
    // 0 to 5 the seats' "new" badges, 6 title, 7 subtitle, 8 close caption.
    std::array<qm::Handle<qm::Label>, 9> listLabels;
    std::array<qm::Handle<qm::UiSprite>, kSeats> listSprites;
    // The pictures of the advertising media and research forms, by path: they live on the town's page, which
    // is read only when a mission unlocks one of them, not by every scene that carries the HUD.
    std::vector<std::string> methodMultimedia;
    std::vector<std::string> methodResearchs;
    std::string tempStr;
    qm::Handle<CommonObjectScript> common;
    std::array<std::string, 4> staffNames{"sakura", "peter", "sarah", "nam"};
    std::array<std::string, 6> houseNames{"staff",          "superMarket", "multimedia",
                                          "marketResearch", "lottery",     "technology"};
    bool ischangeLanguage = false;

    void setDataShow(const std::vector<Assets::Scripts::Common::NewItem>& datas,
                     qm::Handle<CommonObjectScript> hud);
    void setItemPosition();
    void setSeat(int number);
    void setSize(int index, int width, int height);
    void OK_Click();
    void Destroy();

    void onEnable() override;
    void start() override;

  private:
    void fillSeat(int seat, const Assets::Scripts::Common::NewItem& item);
    // The picture at `path`, or none when the game has no such picture.
    static qm::SpritePtr find(const std::string& path);

    std::array<bool, kSeats> spriteChosen_{};
    bool closing_ = false;
};
