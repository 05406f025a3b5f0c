// The store's per-frame rules: arrivals, service, payment, problems and training.

#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "frame/CommonObjectScript.h"
#include "frame/WarningTextView.h"
#include "missions/DialogAchievement.h"
#include "missions/DialogShop.h"
#include "missions/MissionData.h"
#include "missions/MissionPowerUp.h"
#include "missions/data/ProductData.h"
#include "missions/data/ShopDataMission.h"
#include "missions/data/StaffData.h"
#include "missions/data/TownDataMission.h"
#include "shell/VariableSystem.h"
#include "store/CustomerScript.h"
#include "store/ShopCenterScript.h"

namespace {
// This number is a booster for DialogShop::isBought, while the next two are achievement groups.
constexpr std::int32_t kStarBonus = 10;
constexpr int kAllSales = 11;
constexpr int kWeatherSales = 15;
// Achievement group of a sale, by product index; 0 where the product has none.
constexpr std::array<int, ShopCenterScript::kProducts> kProductGroups{7, 0,  0, 0, 0, 16, 10, 17,
                                                                      0, 18, 0, 9, 8, 0,  0,  0};
}  // namespace

void ShopCenterScript::owedCustomers(float seconds) {
    // The flag asks for a burst of up to kMaxOwedAtOnce customers. It ends early when no row can
    // take another, and whoever is still owed then comes one by one through the timer below.
    if (isAddCustomer) {
        isAddCustomer = false;
        for (int made = 0; bonusCustomer > 0 && made < kMaxOwedAtOnce; ++made) {
            if (!CreateCustomer(Customer::kRandomLook)) break;
            --bonusCustomer;
        }
        return;
    }
    if (bonusCustomer < 1) return;
    countTimeBonusCus += seconds;
    // The gap is worked out afresh on each call: with 120 on the mission clock and 3 owed it is
    // 120 / 4 = 30, with 2 owed 40. If no place is free the timer is kept, so the next call tries
    // again at once.
    const float every = CommonObjectScript::maxTimeOfMission / static_cast<float>(bonusCustomer + 1);
    if (countTimeBonusCus >= every && CreateCustomer(Customer::kRandomLook)) {
        --bonusCustomer;
        countTimeBonusCus = 0.0f;
    }
}

float ShopCenterScript::arrivalInterval() const {
    const float day = common ? common->countTimeOneDay : 0.0f;
    // Both values are divisors below, so zero has to be turned away here.
    if (maxTimeOfMission <= 0.0f || maxCustomer <= 0) return -1.0f;
    const float share =
        (CommonObjectScript::maxTimeOfMission + day / CommonObjectScript::kHoursADay) / maxTimeOfMission;
    const float m = maxTimeOfMission;
    const float c = static_cast<float>(maxCustomer);
    if (share > 0.8f) return 4.8f * m / (0.15f * c);
    if (share > 0.6f) return 4.8f * m / (0.2f * c);
    if (share > 0.4f) return 4.8f * m / (0.3f * c);
    if (share > 0.05f) return 8.4f * m / (0.35f * c);
    return -1.0f;
}

void ShopCenterScript::regularArrivals(float seconds) {
    countTime += seconds;
    const float interval = arrivalInterval();
    if (interval < 0.0f || countTime < interval) return;
    ++arrivals;
    // A customer who finds no room is not lost: the arrival still counts, and owedCustomers brings
    // the customer in later.
    if (!CreateCustomer(Customer::kRandomLook)) ++bonusCustomer;
    countTime = 0.0f;
}

// Runs one row for one frame: first the cure, then the sale, then the patience of whoever is at
// the head. The cure comes before the empty-row exit so that a member also recovers with nobody
// waiting.
void ShopCenterScript::stepRow(int row, float seconds) {
    Staff& member = staffDatas[row];
    if (member.isFixing()) {
        member.countTimeHealing -= seconds;
        if (member.countTimeHealing < 0.0f) {
            member.countTimeHealing = Staff::kHealingSeconds;
            member.statement = "stand";
            changeStaffs[row] = true;
            WarningTextView::remove(kStaffWarning);
        }
    }
    Customer& head = cusDatas[row][0];
    if (head.isEmpty()) return;
    if (member.statement == "sell" || member.statement == "training") {
        member.curtimeService += seconds;
        if (member.curtimeService >= member.timeService) completeSale(row);
    } else if (member.mayServe() && isAvailableService(row)) {
        // Only the two standing states can get here, since the busy ones were handled above.
        // Service time starts to count on the next call.
        member.statement = member.statement == "stand" ? "sell" : "training";
        changeStaffs[row] = true;
    }
    // A finished sale moves the row up, so place 0 may now hold the next customer or nobody and
    // must be tested again.
    Customer& waiting = cusDatas[row][0];
    if (waiting.isEmpty()) return;
    waiting.timeWait -= seconds;
    if (waiting.timeWait < 0.0f) {
        waiting = Customer();
        isCompleteService(row, 0, 0, false);
        // Without this the next customer would inherit the service time already spent on the one
        // who left.
        member.curtimeService = 0.0f;
    }
}

bool ShopCenterScript::isAvailableService(int row) const {
    const std::int32_t product = cusDatas[row][0].indexProduct;
    return product >= 0 && product < kProducts && CommonObjectScript::arrayProducts[product] >= 1;
}

bool ShopCenterScript::checkBonusFromWeatherItem() const {
    if (!isUsingItemWeather || !common) return false;
    const std::string& gift = common->itemSelected;
    const std::string& weather = common->weatherDay;
    return (gift == "Kem" && weather == "nang") || (gift == "O" && weather == "mua") ||
           (gift == "Gangtay" && weather == "tuyet");
}

void ShopCenterScript::completeSale(int row) {
    Staff& member = staffDatas[row];
    member.curtimeService = 0.0f;
    // Taken as a copy, because isCompleteService shifts the row and place 0 then belongs to
    // someone else.
    const Customer head = cusDatas[row][0];
    // Stock was tested when the sale began, but all rows draw on the same array and another may
    // have emptied it since.
    if (!isAvailableService(row)) {
        // The last unit went to another counter: this member stands again and the customer waits on.
        member.statement = member.statement == "training" ? "training_stand" : "stand";
        changeStaffs[row] = true;
        return;
    }
    CommonObjectScript::arrayProducts[head.indexProduct] -= 1;
    const auto& record = productDatas[head.indexProduct];
    if (shop_ && record && record->index >= 0 && record->index < static_cast<int>(shop_->listProducts.size()))
        shop_->listProducts[record->index]->currentNumber += 1;
    if (shop_) shop_->currentNumber += 1;
    getAchievement(head.indexProduct);
    const std::int32_t price = priceCakes[head.indexProduct];
    if (checkBonusFromWeatherItem()) {
        isCompleteService(row, head.star, price, true);
        if (shop_) shop_->currentLevel += 1;
        DialogAchievement::AddDataAchievement(kWeatherSales, 1);
    } else {
        isCompleteService(row, head.star, price, false);
    }
    // The count runs 1, 2, 3, 0, so getStatementAvailable rolls for a problem at the member's 3rd,
    // 7th and 11th sale and so on.
    member.countToCheck = (member.countToCheck + 1) % kSalesPerRoll;
    const std::string answer = getStatementAvailable(row);
    // An unchanged state means no problem came up, so the member goes back to the matching
    // standing state, from which stepRow can start the next sale.
    if (answer == member.statement) {
        if (member.statement == "sell") member.statement = "stand";
        if (member.statement == "training") member.statement = "training_stand";
    } else {
        member.statement = answer;
        postStaffWarning();
    }
    changeStaffs[row] = true;
}

void ShopCenterScript::getAchievement(std::int32_t product) {
    DialogAchievement::AddDataAchievement(kAllSales, 1);
    if (product >= 0 && product < kProducts && kProductGroups[product] != 0)
        DialogAchievement::AddDataAchievement(kProductGroups[product], 1);
}

void ShopCenterScript::postStaffWarning() {
    WarningTextView::post(
        VariableSystem::language == "Vietnamese" ? "Nhân viên gặp vấn đề" : "Staff have problem",
        kStaffWarning);
}

std::string ShopCenterScript::getStatementAvailable(int row) {
    Staff& member = staffDatas[row];
    if (member.countToCheck != kRollAtSale || !isCanSick) return member.statement;
    // With percentSick 20, a remainder of 15 brings a problem and one of 40 does not.
    if (qm::Random::range(0, kProblemDraw) % 100 >= member.percentSick) return member.statement;
    const std::int32_t weights = member.speed + member.health + member.mental;
    if (weights <= 0) {
        if (!loggedNoStats_)
            qm::log::error("store: staff kind {} has no stats; it gets no problem", member.typeStaff);
        loggedNoStats_ = true;
        return member.statement;
    }
    if (!storeShown() && common) common->WarningVisible(CommonObjectScript::Button::Shop);
    // The stats are the weights of the three problems. With speed 30, health 50 and mental 20, b
    // from 0 to 29 gives "sleep", 30 to 79 "sick" and 80 to 99 "lazy".
    const std::int32_t b = qm::Random::range(0, kProblemDraw) % weights;
    if (b < member.speed) return "sleep";
    if (b < member.speed + member.health) return "sick";
    return "lazy";
}

// Both ways out of the queue end here: a sale with its stars, and lost patience with star 0, which
// earns nothing. Everyone behind moves up one place, which keeps the row without gaps as
// CreateCustomer expects.
void ShopCenterScript::isCompleteService(int row, std::int32_t star, std::int32_t money, bool isBonus) {
    Row& places = cusDatas[row];
    for (int place = 1; place < kPlaces; ++place) places[place - 1] = places[place];
    places[kPlaces - 1] = Customer();
    const std::int32_t doubled = MissionPowerUp::DoubleMoney ? 2 : 1;
    const std::int32_t stars = star + (DialogShop::isBought(kStarBonus) ? 1 : 0);
    if (star != 0 && common) {
        // The amount is worked out in float and the cast drops any fraction of a dollar.
        const float paid = static_cast<float>(DialogShop::WeatherGiftRate(isBonus)) *
                           static_cast<float>(money) * static_cast<float>(doubled);
        common->AddDollar(static_cast<std::int32_t>(paid));
        common->AddStar(stars);
    }
    if (auto shown = view()) shown->UpdatedRow(row, star != 0 ? stars : 0, money * doubled, isBonus);
}

bool ShopCenterScript::CreateCustomer(std::int32_t typeCus) {
    if (!shop_ || shop_->listProducts.empty()) return false;
    std::array<int, kRows> rows{};
    int count = 0;
    // Rows have no gaps, so an empty last place means there is room. With rows 0 and 2 eligible
    // the list is {0, 2}, and a draw of 7 gives 7 % 2 = 1, which is row 2.
    for (int row = 0; row < kRows; ++row)
        if (staffDatas[row].levelStaff != 0 && cusDatas[row][kPlaces - 1].isEmpty()) rows[count++] = row;
    if (count == 0) return false;
    const int row = rows[qm::Random::range(0, kDraw) % count];
    Customer made(typeCus);
    // The product is drawn only once a row is certain, because randomProduct uses up one of the
    // mission's requests.
    made.indexProduct = randomProduct();
    made.indexRow = row;
    int place = 0;
    while (!cusDatas[row][place].isEmpty()) ++place;
    cusDatas[row][place] = made;
    if (auto shown = view()) shown->CreateCustomer(row, place, made.typeCustomer, made.indexProduct, true);
    return true;
}

// Returns a product index, the product id less kFirstProduct, so id 7 becomes 0. The list must not
// be empty; CreateCustomer checks that first.
std::int32_t ShopCenterScript::randomProduct() {
    const auto& list = shop_->listProducts;
    std::int32_t total = 0;
    for (const auto& product : list)
        if (product->numberRequest >= 1) total += product->numberRequest;
    if (total > 0) {
        // Requests of 3, 0 and 2 make a total of 5. With r = 3 the sum reaches 3, which is not
        // above r, the second product is skipped, and 5 picks the third. Each request taken lowers
        // that product's weight by one.
        const std::int32_t r = qm::Random::range(0, kDraw) % total;
        std::int32_t sum = 0;
        for (const auto& product : list) {
            if (product->numberRequest < 1) continue;
            sum += product->numberRequest;
            if (sum > r) {
                product->numberRequest -= 1;
                return product->idProduct - kFirstProduct;
            }
        }
    }
    // With no requests left, products standing at exactly 0 share the draw evenly and negative
    // ones stay out. If none stands at 0, the first in the list is asked for.
    std::vector<std::int32_t> open;
    for (const auto& product : list)
        if (product->numberRequest == 0) open.push_back(product->idProduct);
    if (open.empty()) return list.front()->idProduct - kFirstProduct;
    return open[static_cast<std::size_t>(qm::Random::range(0, kDraw)) % open.size()] - kFirstProduct;
}
