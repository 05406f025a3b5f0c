#pragma once
// The factory's set-up object and the static holder of the factory's tables and state for the mission in
// play. The object is made once a mission, on the first visit to the factory; on its first frame it reads the
// slot, machine, product and tutorial tables, works out which of the mission's products each machine type
// makes, decides whether the factory tutorial runs and places the machines the mission gives. What it builds
// is static and lasts the whole mission, in every scene. It also holds the factory text tables, which every
// mission scene reads.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "factory/MachineGiven.h"
#include "factory/MachineInfomation.h"
#include "factory/PositionMachine.h"
#include "factory/ProductForMachine.h"
#include "factory/ProductInfomation.h"
#include "shell/TextTable.h"

#include <memory>
#include <string>
#include <vector>

class MachineController;

class FactoryScenesController : public qm::Component {
  public:
    static constexpr const char* kEnglishResource = "Factory/XMLFile/EN";
    static constexpr const char* kVietnameseResource = "Factory/XMLFile/VI";
    static constexpr const char* kPositionTable = "Factory/XMLFile/MachinePosition";
    static constexpr const char* kMachineTable = "Factory/XMLFile/MachineInformation";
    static constexpr const char* kProductTable = "Factory/XMLFile/ProductInfomation";
    static constexpr const char* kIntroduceEng = "Factory/XMLFile/IntroduceFactoryEng";
    static constexpr const char* kIntroduceViet = "Factory/XMLFile/IntroduceFactoryViet";
    static constexpr const char* kTemplate = "Factory/CommonFactoryPrefabs/FactoryScenesController";
    static constexpr const char* kMachineTemplate = "Factory/Machine/Machine";
    static constexpr const char* kSlotClick = "BGClick";
    static constexpr const char* kMachineClick = "MachineClick";

    static constexpr int kMachineTypes = 4;
    static constexpr int kSlots = 6;
    static constexpr int kFirstProduct = 7;
    static constexpr float kMachineDepth = 7.0f;
    // Boosters (element of the shop's flags) and power-up that change the tables.
    static constexpr int kFasterProductionBooster = 2;
    static constexpr int kCheaperMachineBooster = 6;
    static constexpr double kCheaperMachineRate = 0.9;
    static constexpr double kFasterProductionRate = 0.9;
    static constexpr float kPriceDropRate = 0.75f;
    // The mission whose given machines stand broken at start (its tutorial is the repair).
    static constexpr int kBrokenStartMission = 13;
    static constexpr int kQueueRoom = 9;

    // Absent until built, then never rebuilt. `languageVardek` is the same table as one of the other two.
    static inline std::shared_ptr<TextTable> languageVardekEN;
    static inline std::shared_ptr<TextTable> languageVardekVI;
    static inline std::shared_ptr<TextTable> languageVardek;

    static inline std::vector<std::vector<PositionMachine>> LPositionMachine;  // [type id - 1][slot - 1]
    static inline std::vector<int> ListLevelIntroduce;
    static inline bool isHelp = false;
    static inline bool isCreat = false;
    static inline std::vector<int> IDCreatMachine;  // occupied slots 1..6
    static inline std::vector<int> ListQueue;       // level of each mission machine type, by list position
    static inline std::vector<MachineInfomation> listMachineInfomation;  // index type id - 1
    static inline std::vector<std::string> ListTextIntroduce;
    static inline std::vector<std::shared_ptr<ProductInfomation>> listProductInformation;   // index id - 7
    static inline std::vector<std::vector<ProductForMachine>> ListProductAllowedOfMachine;  // index type - 1
    static inline std::vector<int> ListMachineHaved;
    static inline int IDBackGroundButton = 0;
    static inline std::string nameClick;
    static inline std::vector<int> listUnlockByPlayer;  // cell indexes the player unlocked

    std::vector<ProductForMachine> ListProductOfMission;
    std::vector<MachineGiven> listGiveMachine;

    // Builds both text tables and selects the current one, only when `languageVardek` is absent.
    static void SetLaguage();
    // `languageVardek` = the table of `VariableSystem::language`.
    static void SelectLanguage();
    // A text of the current factory table; throws for a missing key.
    static const std::string& text(const char* key);

    // The tables, each read whole or not at all: a missing or malformed one throws an error naming its file
    // and row, and the list it fills keeps its old content.
    static void ReadMachinePosition();
    static void ReadMachineInformation();
    static void ReadProductInfor();
    static void ReadIntroduceText();
    static void SetIsHelp();
    static void SetLevelForMachine();
    void SetListProductOfMission();
    void SetProductForMachine();
    void SetDataListGivenMachine();
    void SetGivenMachine();
    // Rebuilds `ListMachineHaved` from the mission's given machines (the farm calls it once a mission).
    static void SetListMachineHaved();

    // The product record of `id`, or null when the table lacks it.
    static std::shared_ptr<ProductInfomation> product(int id);
    // The record of machine type `id` (1..4); throws when the table lacks it.
    static const MachineInfomation& machineType(int id);
    // A machine's price after the price-drop power-up.
    static int priceAfterDrop(int cost);
    // Places a machine of type `iDMachine` on slot `slot`; the mission record is entry `indextInList`.
    static qm::Handle<MachineController> CreatGivenMachine(int iDMachine, int indextInList, int slot,
                                                           bool isFail);
    // Makes and places a machine, with all its fields but the price; empty (logged) when the slot or type
    // has no position.
    static qm::Handle<MachineController> placeMachine(int typeId, int indextInList, int slot, int level,
                                                      int cost, bool isFail);

    void start() override;
    // Runs the whole set-up; false (logged) when a table could not be read.
    bool setUp();
};
