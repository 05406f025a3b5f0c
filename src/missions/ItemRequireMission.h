#pragma once
// One requirement line of the briefing: the text of one target of the mission, shown as "- " and the text.
// Writing a line also adds the checklist's row for the same target (without the dash), so the briefing is
// where the checklist gets its rows. The record's `typeShow` must be set before a writer reads it; the
// checklist's row takes it over.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "missions/data/ItemAbstract.h"

class DialogTask;

class ItemRequireMission : public qm::Component {
  public:
    using Record = std::shared_ptr<Assets::Scripts::Common::ItemAbstract>;

    static constexpr const char* kTemplate = "Briefing/ItemRequireMission";
    static constexpr int kLabelDepth = 8;
    // Types of the writers that take one.
    static constexpr std::int32_t kFields = 0;
    static constexpr std::int32_t kBarns = 1;
    static constexpr std::int32_t kFactoryProducts = 0;
    static constexpr std::int32_t kSales = 1;
    static constexpr std::int32_t kWeatherGiftSales = 2;
    static constexpr std::int32_t kTraining = 0;
    static constexpr std::int32_t kLuckyWheel = 1;

    qm::Handle<qm::Object> dialogTask;

    void awake() override;
    void start() override;

    void SetDataField(const Record& item);
    void SetDataBreed(const Record& item);
    void SetDataBreedComon(const Record& item, std::int32_t type);
    void SetDataMarchineUnlockPosition(const Record& item);
    void SetDataMarchine(const Record& item);
    void SetDataProduct(const Record& item);
    void SetDataProductComon(const Record& item, std::int32_t type);
    void SetTownData(const Record& item, std::int32_t type);
    void SetDataTargetMission(const Record& item);

    // The text keys of a crop or animal (breed kind) and of a product kind.
    static const char* cropKey(std::int32_t kind);
    static const char* productKey(std::int32_t kind);

  private:
    // Shows "- " and `text` and adds the checklist's row.
    void write(const std::string& text, const Record& item);
};
