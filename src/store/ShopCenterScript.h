#pragma once
// The store of the mission in play, alive from the mission's first scene to its end whatever scene is shown:
// customers arrive on the mission's schedule into three rows of five places, ask for a product weighted by
// the mission's requests, are served by the row's member at the head of the row, pay and rate, or leave when
// their patience runs out. Members fall asleep, idle or fall sick now and then; a training course counts
// down here. The store scene only draws this state and adds taps; the staff house hires and trains here.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "store/Customer.h"
#include "store/Staff.h"
#include "store/StaffTable.h"

class CommonObjectScript;
class CustomerScript;
namespace Assets::Scripts::Store {
class ProductData;
class ShopDataMission;
}  // namespace Assets::Scripts::Store
namespace Assets::Scripts::Town {
class StaffData;
class TownDataMission;
}  // namespace Assets::Scripts::Town

class ShopCenterScript : public qm::Component {
  public:
    static constexpr const char* kName = "ShopCenter";
    static constexpr const char* kTag = "ShopObject";
    static constexpr const char* kStoreScene = "Store";
    static constexpr const char* kMapScene = "Mission";
    static constexpr int kRows = 3;
    static constexpr int kPlaces = 5;
    static constexpr int kKinds = 4;
    static constexpr int kProducts = 16;
    static constexpr int kFirstProduct = 7;
    static constexpr float kFirstArrival = 5.0f;
    static constexpr float kTrainingSeconds = 48.0f;
    static constexpr int kMaxOwedAtOnce = 15;
    static constexpr int kDraw = 1250;
    static constexpr int kProblemDraw = 10000;
    static constexpr int kRollAtSale = 3;
    static constexpr int kSalesPerRoll = 4;
    static constexpr int kStaffWarning = 3;
    static constexpr int kMaxLevel = 4;
    static constexpr std::array<std::int32_t, kProducts> kPrices{75, 80, 82, 83, 83, 70, 70, 82,
                                                                 70, 72, 71, 76, 70, 75, 74, 77};

    using Row = std::array<Customer, kPlaces>;

    // Customers owed to the store (a failed arrival, the customer power-up, advertising).
    static inline std::int32_t bonusCustomer = 0;
    static inline std::int32_t maxCustomer = 0;
    static inline bool isAddCustomer = false;
    static inline bool isNeedWarning = false;

    std::int32_t numberOfStaff = 0;
    std::array<Row, kRows> cusDatas{};
    std::array<Staff, kRows> staffDatas{Staff(), Staff(), Staff()};
    std::array<std::shared_ptr<Assets::Scripts::Town::StaffData>, kKinds> listStaffsinShop;
    std::array<bool, kKinds> isOpenStaffs{};
    std::array<std::shared_ptr<Assets::Scripts::Store::ProductData>, kProducts> productDatas;
    qm::Handle<CommonObjectScript> common;
    float countTimeTraining = 0.0f;
    int indexTraining = -1;
    float countTime = kFirstArrival;
    std::array<bool, kRows> changeStaffs{};
    std::array<std::int32_t, kProducts> priceCakes = kPrices;
    bool isCanSick = false;
    StaffTable dataElement{nullptr};
    std::int32_t speed = 0, health = 0, mental = 0, percent = 0;
    float maxTimeOfMission = 0.0f;
    float countTimeBonusCus = 0.0f;
    bool isUsingItemWeather = false;
    // Regular arrivals so far in this mission, placed or owed.
    std::int32_t arrivals = 0;

    // The running store, or an empty handle.
    static qm::Handle<ShopCenterScript> find();
    // The advertising result: `percent` of the allowance is owed at once.
    static void getBonueResearch(std::int32_t percent);
    // How many customer looks the mission in play uses.
    static std::int32_t getNumberCustomer();

    bool CreateCustomer(std::int32_t typeCus);
    void isCompleteService(int row, std::int32_t star, std::int32_t money, bool isBonus);
    void AddStaff(std::int32_t level, std::int32_t speedValue, std::int32_t healthValue,
                  std::int32_t mentalValue, std::int32_t percentValue, std::int32_t type);
    void Training(std::int32_t type, std::int32_t speedValue, std::int32_t healthValue,
                  std::int32_t mentalValue, std::int32_t percentValue);
    void Upgrade();
    // The state a member takes after a sale: a problem from the roll, or its present state.
    std::string getStatementAvailable(int row);
    bool isAvailableService(int row) const;
    bool checkBonusFromWeatherItem() const;
    std::int32_t randomProduct();
    static void getAchievement(std::int32_t product);
    // Stat or price of the selected kind at `level`.
    std::int32_t getValue(std::string_view attribute, std::int32_t level) const {
        return dataElement.getValue(attribute, level);
    }
    // The slot holding a member of `kind`, or -1.
    int slotOf(std::int32_t kind) const;
    // Fires the member of `slot`: the course dropped, the row emptied, the slot freed.
    void fire(int slot);

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

  private:
    void setUp();
    void hireFromMission(const Assets::Scripts::Town::TownDataMission& town);
    void owedCustomers(float seconds);
    void regularArrivals(float seconds);
    float arrivalInterval() const;
    void stepRow(int row, float seconds);
    void completeSale(int row);
    void postStaffWarning();
    void sceneChecks();
    qm::Handle<CustomerScript> view() const;
    static bool storeShown();

    std::shared_ptr<Assets::Scripts::Store::ShopDataMission> shop_;
    bool duplicate_ = false;
    bool setUp_ = false;
    bool loggedNoStats_ = false;
};
