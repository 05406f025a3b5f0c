#pragma once
// The six building buttons of the town: each shows its picture at the level the player's progress has
// reached, is grey (70, 70, 70) and shows the mission that opens it while the mission keeps it locked, and
// opens its popup when tapped, unless its timed job is still busy. During a town tutorial only the building
// of the current step answers.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"

#include <array>
#include <string>

namespace qm {
class Button;
class Label;
}  // namespace qm

class TownsController : public qm::Component {
  public:
    static constexpr int kBuildings = 6;
    static constexpr float kNoteSeconds = 2.0f;
    // The note's middle lies no further left than this (px of the town's map), so that the note clears the
    // scene buttons down the left edge.
    static constexpr float kNoteLeftmost = -400.0f;

    // Per building index: its picture folder under "Town/Deco/", the progress beyond which it shows level 2,
    // and the mission that opens it.
    struct Building {
        const char* folder;
        int threshold;
        int unlockMission;
    };
    static constexpr std::array<Building, kBuildings> kBuilding{{{"staff/", 3, 2},
                                                                 {"superMarket/", 22, 21},
                                                                 {"multimedia/", 19, 18},
                                                                 {"marketResearch/", 12, 11},
                                                                 {"lottery/", 8, 7},
                                                                 {"technology/", 16, 15}}};

    std::array<qm::Handle<qm::Button>, kBuildings> listTowns;
    std::array<qm::Handle<qm::Object>, kBuildings> arrayPoppup;
    qm::Handle<qm::Object> panelNote;
    qm::Handle<qm::Label> labelNote;
    static inline std::array<qm::SpritePtr, kBuildings> arrayTexttureTown;

    static bool isLocked(const qm::Button& button);
    static int levelOf(int building, int progress);
    // "Town/Deco/" + folder + level.
    static std::string picture(int building, int level);

    void start() override;
    void SetImageTown(int curentLevel);
    void setLockTowns();
    void setUnLockTowns();
    void CreatNote(qm::Handle<qm::Object> parent, int missionUnlock);

    void StaffHouse_Click() { click(0); }
    void SupperMarket_Click() { click(1); }
    void Mutilmedia_Click() { click(2); }
    void MaketResearch_Click() { click(3); }
    void Lottery_Click() { click(4); }
    void Technology_Click() { click(5); }

  private:
    void click(int building);
    void clickInHelp(int building);
    void open(int building, bool holdResults);
};
