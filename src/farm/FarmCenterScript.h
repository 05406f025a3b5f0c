#pragma once
// The farm of the mission in play: 22 cells (12 fields, 6 cages, 4 ponds), what stands on each, which are
// open, and the mission's farm records. It lives for the whole mission whichever scene is shown, and every
// frame grows, sickens and heals what stands on the open cells, posts the harvest and disease warnings and,
// with the "Automatic" booster, harvests off the farm screen. The farm screen draws this state and changes it
// on the player's taps.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Xml.h"
#include "farm/Breed.h"

class CommonObjectScript;
namespace Assets::Scripts::Common {
class ReadXML;
}
namespace Assets::Scripts::Farm {
class BreedFarm;
class FarmDataMission;
class FieldFarm;
}  // namespace Assets::Scripts::Farm

class FarmCenterScript : public qm::Component {
  public:
    static constexpr const char* kTag = "FarmObject";
    static constexpr const char* kTable = "Farm/XMLFile/ElementFarm";
    static constexpr int kCells = 22;
    static constexpr int kFirstCage = 12;
    static constexpr int kFirstPond = 18;
    static constexpr int kGroups = 3;
    static constexpr int kBreeds = 9;
    // A technology level reached adds this to the yield of what already grows.
    static constexpr int kLevelYieldStep = 2;
    // A sickness roll: a draw below kSickDraw, modulo 100, at or below kSickAt falls sick (7.28 %).
    static constexpr int kSickDraw = 1250;
    static constexpr int kSickAt = 6;
    // The rolls come at these shares of the growing time (and at half, with stage 2).
    static constexpr float kFirstRoll = 0.25f;
    static constexpr float kLastRoll = 0.75f;
    static constexpr float kHalf = 0.5f;
    static constexpr float kSpeedUpSeconds = 0.5f;
    static constexpr int kDiseaseWarning = 5;
    static constexpr int kHarvestWarning = 8;
    // Missions whose cell 0 starts half-grown (and, for the second, sick).
    static constexpr int kHalfGrownMission = 4;
    static constexpr int kSickStartMission = 38;

    std::array<Breed, kCells> listDatas;
    std::array<bool, kCells> isOpenCells{};
    // Live copies of the mission's cell-group records, by group id - 1.
    std::array<std::shared_ptr<Assets::Scripts::Farm::FieldFarm>, kGroups> fieldFarms;
    // By breed id - 1: the mission's own records for its breeds, placeholders for the rest.
    std::array<std::shared_ptr<Assets::Scripts::Farm::BreedFarm>, kBreeds> breedFarms;
    std::vector<std::int32_t> idBreedsSorted;
    // -1 when the farm screen is up to date; anything else asks it to redraw every cell.
    int idNeedUpdate = -1;
    int countElementField = 0;
    int countElementCage1 = 0;
    int countElementCage2 = 0;
    int tempField = 0;
    int tempCage1 = 0;
    int tempCage2 = 0;
    qm::Handle<CommonObjectScript> common;
    std::shared_ptr<Assets::Scripts::Common::ReadXML> elementPlantDataXML;
    int randValue = 0;
    bool isCansick = false;
    // Some open cell is ripe or sick; the HUD flags its farm button from it in the other scenes.
    static inline bool isNeedWarning = false;

    // The running simulation, or an empty handle.
    static qm::Handle<FarmCenterScript> find();
    // The group (1 fields, 2 cages, 3 ponds) of a cell.
    static int groupOfCell(int cell);
    static bool isCell(int cell) { return cell >= 0 && cell < kCells; }

    // The current level of a cell's group.
    std::int32_t levelOfCell(int cell) const;
    // The breed table's node of breed `id`; logged with the file and the breed when it has none.
    std::optional<qm::Xml::Node> breedNode(std::int32_t id) const;
    // A fresh breed of `id` for `cell`, filled from the table; nothing (logged) when the table lacks it.
    std::optional<Breed> makeBreed(int cell, std::int32_t id) const;

    // Ripens `cell` at once, half a second from now; it acts in whatever scene is shown then.
    void GrowUp(int cell);
    void randSick(int cell);
    // The yield of `cell` into the material stock and the mission's counters, and the cell emptied. A tap
    // harvest (`byTap`) also marks the material new in the storage panel and logs a record out of range.
    void harvest(int cell, bool byTap);
    // The outcome of a cell that has just become ripe.
    void ripened(int cell);
    void postHarvestWarning();
    void postDiseaseWarning();
    // Flags the HUD's farm button unless the farm is shown.
    void flagFarmButton();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void copyFieldRecords();
    void prePlant(int cell, std::int32_t id, bool sick, bool harvest);
    void placeBreeds();
    void openCells();
    void syncLevels();
    void stepCell(int cell, float seconds);
    qm::Routine speedUp(int cell);
    static bool farmShown();

    std::shared_ptr<Assets::Scripts::Farm::FarmDataMission> mission_;
    bool duplicate_ = false;
};
