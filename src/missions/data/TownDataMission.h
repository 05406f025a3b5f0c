#pragma once
// The town's part of a mission: the buildings it opens, the staff kinds, the training and lucky-wheel
// targets, the supermarket's products, and the advertising media and market-research forms open. The count
// pair counts lucky-wheel spins.

#include "engine/Xml.h"
#include "missions/data/ItemAbstract.h"
#include "missions/data/StaffData.h"
#include "missions/data/TargetTraining.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Assets::Scripts::Town {

class TownDataMission : public Common::ItemAbstract {
  public:
    // Town building numbers, as in `buildingsOpen`.
    static constexpr std::int32_t kStaffHouse = 0;
    static constexpr std::int32_t kSupermarket = 1;
    static constexpr std::int32_t kAdvertising = 2;
    static constexpr std::int32_t kMarketResearch = 3;
    static constexpr std::int32_t kLuckyWheel = 4;
    static constexpr std::int32_t kTechnology = 5;
    static constexpr std::int32_t kLastMedium = 4;
    static constexpr std::int32_t kLastResearchForm = 3;
    // The store has three counters, so at most three members work there.
    static constexpr std::int32_t kStaffSlots = 3;

    std::vector<std::shared_ptr<StaffData>> staffsData;
    std::shared_ptr<TargetTraining> targetTraning = std::make_shared<TargetTraining>();
    // Store staff may fall sick, sleep or idle in this mission.
    bool isCanSick = false;
    std::int32_t targetNumberLoterry = 0;
    std::vector<std::int32_t> buildingsOpen;
    // Product ids of the supermarket; village research draws its finds from them.
    std::vector<std::int32_t> itemsInShop;
    std::vector<std::int32_t> typesMedia;
    std::vector<std::int32_t> typesResearch;

    std::int32_t getTarget() const override { return typeShow != 0 ? targetNumberLoterry : 0; }
    std::int32_t getType() const override { return 0; }

    bool isOpen(std::int32_t building) const;

    // Fills the record from the file's <City> element: one child per building entry.
    void GetDataFromXML(const qm::Xml::Node& node);

  private:
    void readStaffHouse(const qm::Xml::Node& entry);
    // Appends each child's `id`, from `first` to `last`, to `list`.
    static void readIds(const qm::Xml::Node& entry, std::int32_t first, std::int32_t last,
                        std::vector<std::int32_t>& list);
};

}  // namespace Assets::Scripts::Town
