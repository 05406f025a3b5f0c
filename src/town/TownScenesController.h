#pragma once
// The town's data holder. The loader object made at the first town visit of a mission reads the town tables
// into the static lists below on its first frame, decides whether the town tutorial runs, and makes the
// mission's busy flags and result-popup queue afresh. The text tables are read once per run; the current one
// is chosen again at every load. Popups, jobs and the village research read these lists directly.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Xml.h"
#include "shell/TextTable.h"
#include "town/MaketResearchInforType.h"
#include "town/MaketResearchItem.h"
#include "town/MutilmediaInfomation.h"
#include "town/Technogy.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {
class Object;
}  // namespace qm

class TownScenesController : public qm::Component {
  public:
    static constexpr const char* kResource = "Town/XMLFile/LanguageTowns";
    static constexpr const char* kIntroduceLevel = "Town/XMLFile/IntroduceLevel";
    static constexpr const char* kIntroduceEng = "Town/XMLFile/IntroduceTownEng";
    static constexpr const char* kIntroduceViet = "Town/XMLFile/IntroduceTownViet";
    static constexpr const char* kMultimediaTable = "Town/XMLFile/MultimediaInformation";
    static constexpr const char* kResearchForms = "Town/XMLFile/MaketResearchInforType";
    static constexpr const char* kResearchItems = "Town/XMLFile/MaketReseachItem";
    static constexpr const char* kTechnologyTable = "Town/XMLFile/TechnogyData";
    static constexpr const char* kTemplate = "Town/PrefabsConmon/TownScenesController";

    // Building index, shared by the busy flags, the building buttons and their popups.
    enum Building : int {
        kStaffHouse,
        kSupermarket,
        kMultimedia,
        kMaketResearch,
        kLottery,
        kTechnogy,
        kBuildings
    };

    // Boosters (element = booster id - 1 of the briefing's shop) that the tables apply.
    static constexpr int kBoosterMedia = 13;
    static constexpr int kBoosterResearch = 14;
    static constexpr int kBoosterBonus = 10;
    static constexpr int kMostPercent = 100;
    static constexpr int kFreeSpinMission = 7;

    static inline std::array<bool, kBuildings> townsBusy{};
    static inline bool isCreat = false;
    static inline std::vector<int> ListLevelIntroduce;
    static inline std::vector<std::string> ListTextIntroduce;
    static inline std::vector<MutilmediaInfomation> ListMutilmediaInfomation;
    static inline bool isHelp = false;
    // Bears the record class's name.
    static inline std::vector<::MaketResearchInforType> MaketResearchInforType;
    static inline std::vector<MaketResearchItem> ListMaketResearchItem;
    static inline std::vector<Technogy> ListTechnogyData;
    // Result popups waiting to be shown in the town, oldest first.
    static inline std::deque<qm::Handle<qm::Object>> queuePopup;
    // The HUD object of the mission the town data was loaded for: a different one means a new mission.
    static inline qm::Handle<qm::Object> missionHud;

    static inline std::shared_ptr<TextTable> languageTownsEN;
    static inline std::shared_ptr<TextTable> languageTownsVI;
    // The same table as one of the other two.
    static inline std::shared_ptr<TextTable> languageTowns;

    // The loader's start step: the whole load, in order.
    void start() override;
    static void Load();

    static void ReadIntroduceLevel();
    static void SetIsHelp();
    static void ReadIntroduceText();
    static void ReadMultimediaInformation();
    static void ReadMaketResearchInforType();
    static void ReadMaketResearchItem();
    static void ReadTechnogyData();
    // The same reads from a table already open (the rows under `root`).
    static void ReadMultimediaInformation(const qm::Xml::Node& root);
    static void ReadMaketResearchItem(const qm::Xml::Node& root);
    static void ReadTechnogyData(const qm::Xml::Node& root);
    // The first time in a run reads both text tables: each child element of the resource's root is a key,
    // its first attribute the English text and its second the Vietnamese one. Every time, selects
    // `languageTowns` by `VariableSystem::language`, so a language change shows at the next town load.
    static void SetLaguage();

    static int SetPercent(int percen) { return percen < kMostPercent ? percen : kMostPercent; }
    // The town text of `key` in the current language; the key itself when there is no table or no such key.
    static std::string text(std::string_view key);
    // The row of technology `id`, or null.
    static const Technogy* technogy(int id);

    // Forgets everything loaded (tests, and a fresh mission).
    static void reset();
};
