/*
 * Draws the store's queues from shopcenter->cusDatas, where place 0 is the head of a row. start
 * builds figures for the customers already waiting, CreateCustomer adds one, UpdatedRow removes a
 * head and moves the others up, and deleteColum clears a row. lateUpdate then brings popups,
 * stars, mood and drawing order into line with the data in each frame. The figures hang under the
 * holders in cusObjects and are found there by name, so no separate list of them is kept.
 */
#include "store/CustomerScript.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "frame/AddValueScript.h"
#include "frame/CommonObjectScript.h"
#include "frame/HarvestPlantScript.h"
#include "online/GoogleAnalytics.h"
#include "shell/AudioControl.h"
#include "store/ShopCenterScript.h"
#include "store/StoreFigure.h"
#include "ui/UiSprite.h"

#include <limits>

namespace {
constexpr float kFullStars = 16.0f;
constexpr float kStarStep = 4.0f;
constexpr int kTalkDraw = 1250;
constexpr int kTalkAbove = 50;
constexpr const char* kAddValue = "Frame/AddValue";
constexpr const char* kFlyingIcon = "Frame/FlyingIcon";
constexpr int kCoinsFlying = 5;
constexpr int kFlyingSize = 50;
// Payments float up over the counter, beside the head customer.
constexpr glm::vec3 kValueOffset{120.0f, 150.0f, 0.0f};
}  // namespace

// Gives 0 at 16 or more, which lateUpdate takes as no new rating. Below that it is one more than
// the lit stars: 15 gives 1 + 3 = 4, and 3 gives 1.
std::int32_t CustomerScript::starFor(float timeWait) {
    if (timeWait >= kFullStars) return 0;
    return 1 + litStars(timeWait);
}

int CustomerScript::litStars(float timeWait) {
    if (timeWait >= kFullStars) return kStars;
    // Negative times end here as well. From 4 on the quotient is cut down, so 11.9 gives 2 stars.
    if (timeWait < kStarStep) return 0;
    return static_cast<int>(timeWait / kStarStep);
}

void CustomerScript::playSound(const char* clip) const {
    if (CommonObjectScript::audioControl) CommonObjectScript::audioControl->PlaySound(clip);
}

qm::Handle<qm::Object> CustomerScript::figureAt(int row, int place) const {
    // The holders lie in one flat array, row after row, so the head of row 1 is at index kPlaces.
    // The result is empty when the holder or its figure is missing, and callers have to test it.
    const auto& holder = cusObjects[static_cast<std::size_t>(row * kPlaces + place)];
    return holder ? holder->child(kFigure) : qm::Handle<qm::Object>();
}

// Each row has its own band of depths, and the place counts backwards within it: the head adds
// kPlaces - 1, the last place adds 0. kRowDepth has to be greater than kPlaces - 1, or the bands
// would overlap.
void CustomerScript::setDepth(qm::Handle<qm::Object> figure, int row, int place) {
    // Nearer rows and places (lower on the screen) are drawn in front.
    if (auto body = figure->child("Body"))
        if (auto sprite = body->get<qm::UiSprite>())
            sprite->setDepth(kDepthFigures + kRowDepth * row + kCustomerDepth + kPlaces - 1 - place);
}

// A figure on the move is ranked by the holder it is nearest to, not by its own, so that it passes
// in front of or behind other customers according to where it is on the screen.
void CustomerScript::sortWalkers() const {
    for (int row = 0; row < kRows; ++row) {
        for (int place = 0; place < kPlaces; ++place) {
            auto figure = figureAt(row, place);
            if (!figure) continue;
            const glm::vec3 offset = figure->localPosition();
            // Squared lengths are compared, which saves a square root. A figure closer than
            // kAtPlace to its holder counts as arrived.
            if (glm::dot(offset, offset) < kAtPlace * kAtPlace) {
                setDepth(figure, row, place);
                continue;
            }
            // The sum and the distances below are only right while the holders share one parent
            // and are neither turned nor scaled.
            const glm::vec3 at =
                offset + cusObjects[static_cast<std::size_t>(row * kPlaces + place)]->localPosition();
            int nearest = row * kPlaces + place;
            float best = std::numeric_limits<float>::max();
            for (int k = 0; k < kRows * kPlaces; ++k) {
                if (!cusObjects[static_cast<std::size_t>(k)]) continue;
                const glm::vec3 apart = cusObjects[static_cast<std::size_t>(k)]->localPosition() - at;
                const float distance = glm::dot(apart, apart);
                if (distance < best) {
                    best = distance;
                    nearest = k;
                }
            }
            setDepth(figure, nearest / kPlaces, nearest % kPlaces);
        }
    }
}

void CustomerScript::start() {
    GoogleAnalytics::instance->LogScreen("Shop Screen");
    shopcenter = ShopCenterScript::find();
    // Done before the test of shopcenter, so it happens even when there is no shop data to draw.
    if (auto hud = qm::Object::find("CommonObject"))
        if (auto common = hud->get<CommonObjectScript>())
            common->WarningInvisible(CommonObjectScript::Button::Shop);
    if (!shopcenter) return;
    for (int row = 0; row < kRows; ++row) {
        for (int place = 0; place < kPlaces; ++place) {
            const Customer& customer = shopcenter->cusDatas[row][place];
            // Customers already in the queue appear straight at their places: the false skips the
            // sound and the walk in.
            if (!customer.isEmpty())
                CreateCustomer(row, place, customer.typeCustomer, customer.indexProduct, false);
        }
        setBubble(row);
    }
}

void CustomerScript::setBubble(int row) {
    if (!shopcenter || !productIcons[row]) return;
    const std::int32_t product = shopcenter->cusDatas[row][0].indexProduct;
    // With an empty head the old picture stays, since lateUpdate switches the row's popup off
    // anyway.
    if (product < 0) return;
    productIcons[row]->setSprite(qm::Runtime::sprite(productPicture(product)));
}

// Pads the index to two digits: 7 gives "Store/Product/07", 12 gives "Store/Product/12".
std::string CustomerScript::productPicture(int index) {
    return std::string("Store/Product/") + (index < 10 ? "0" : "") + std::to_string(index);
}

// Replaces the figure at a place; with an indexP of -1 the place is only emptied. The data is not
// written here: for a head, the caller has to store the customer in cusDatas first, because
// setBubble reads the product from there and not from indexP.
void CustomerScript::CreateCustomer(int indexR, int indexC, std::int32_t typeCus, std::int32_t indexP,
                                    bool isNewCus) {
    if (indexR < 0 || indexR >= kRows || indexC < 0 || indexC >= kPlaces) return;
    if (isNewCus) playSound("Chuong gio");
    if (auto old = figureAt(indexR, indexC)) old->destroy();
    const auto& holder = cusObjects[static_cast<std::size_t>(indexR * kPlaces + indexC)];
    if (indexP != -1 && holder) {
        // Only looks 0 to 9 are used as an index; any other value is shown as look 0.
        const std::size_t look = typeCus >= 0 && typeCus < 10 ? static_cast<std::size_t>(typeCus) : 0;
        auto figure = qm::Templates::instantiate(std::string(kTemplate) + kLooks[look], holder);
        if (figure) {
            // figureAt searches for this name; without it the figure could not be moved up or
            // removed later.
            figure->setName(kFigure);
            setDepth(figure, indexR, indexC);
            // A new customer walks in from the door to the place.
            if (isNewCus && door) {
                // The start is relative to the holder: with the door at x 500 and the holder at x
                // 200 the figure begins at 300 and walks to 0.
                figure->setLocalPosition(door->localPosition() - holder->localPosition());
                qm::Tween::moveLocal(figure, glm::vec3(0.0f), kWalkInSeconds).ease(qm::Ease::OutQuad);
            }
        }
    }
    if (indexC == 0) setBubble(indexR);
}

// Moves only the figures. cusDatas has to be moved up before the call, because setBubble reads the
// new head from it. With money at 0 or below the row closes up without sound or payment effects.
void CustomerScript::UpdatedRow(int row, std::int32_t star, std::int32_t money, bool isBonus) {
    if (row < 0 || row >= kRows) return;
    if (auto head = figureAt(row, 0)) head->destroy();
    // Works from front to back, so that each place has been vacated before the next figure steps
    // into it. The first gap ends the loop, so a queue must have no holes.
    for (int place = 1; place < kPlaces; ++place) {
        auto figure = figureAt(row, place);
        if (!figure) break;
        const auto& from = cusObjects[static_cast<std::size_t>(row * kPlaces + place)];
        const auto& to = cusObjects[static_cast<std::size_t>(row * kPlaces + place - 1)];
        // Keep where it stands now (it may still be walking in) and step up to the place in front.
        const glm::vec3 standing = figure->localPosition() + from->localPosition() - to->localPosition();
        // The position is local to the parent, so it is worked out before the change and set after
        // it: a figure at 0 under a holder at x 300 gets 100 under one at x 200.
        figure->setParent(to);
        figure->setLocalPosition(standing);
        qm::Tween::moveLocal(figure, glm::vec3(0.0f), kStepUpSeconds).ease(qm::Ease::OutQuad);
        setDepth(figure, row, place - 1);
    }
    setBubble(row);
    if (money <= 0) return;
    playSound("Sao tien bay");
    CreateAnimationAddValue(row, "gold", "+" + std::to_string(money));
    CreateAnimationAddValue(row, "star", "+" + std::to_string(star));
    // The division drops the remainder, so 25 shows "+12".
    if (isBonus) CreateAnimationAddValue(row, "bonus", "+" + std::to_string(money / 2));
    // The number of coins is the same for every sum, while one star icon flies for each star
    // earned.
    CreateAnimationHarvest(row, "gold", kCoinsFlying);
    CreateAnimationHarvest(row, "star", star);
}

void CustomerScript::CreateAnimationHarvest(int row, const std::string& name, int count) {
    // Without the template the effect is left out and the sale goes on.
    if (!qm::Templates::has(kFlyingIcon)) return;
    const auto& head = cusObjects[static_cast<std::size_t>(row * kPlaces)];
    const glm::vec3 from = head ? head->localPosition() + kValueOffset : glm::vec3(0.0f);
    for (int icon = 0; icon < count; ++icon) {
        auto made = qm::Templates::instantiate(kFlyingIcon, objectHandle());
        made->setName(name);
        made->setLocalScale(glm::vec3(1.0f));
        // The random offset keeps the icons from lying on top of one another.
        made->setLocalPosition(from + glm::vec3(static_cast<float>(qm::Random::range(-40, 40)),
                                                static_cast<float>(qm::Random::range(-20, 20)), 0.0f));
        if (auto flight = made->get<HarvestPlantScript>()) {
            // Any name other than "gold" gets the star icon.
            if (name == "gold")
                flight->setValue("Frame/Effects/vang", HarvestPlantScript::kDollarIcon, kFlyingSize);
            else
                flight->setValue("Frame/Effects/sao", HarvestPlantScript::kStarIcon, kFlyingSize);
        }
    }
}

void CustomerScript::CreateAnimationAddValue(int row, const std::string& name, const std::string& text) {
    if (!qm::Templates::has(kAddValue)) return;
    auto value = qm::Templates::instantiate(kAddValue, objectHandle());
    value->setName(name);
    const auto& head = cusObjects[static_cast<std::size_t>(row * kPlaces)];
    glm::vec3 at = head ? head->localPosition() + kValueOffset : glm::vec3(0.0f);
    // The labels are stacked 40 units apart so that they stay readable together: above the head's
    // holder, gold starts at 150, star at 110 and bonus at 70.
    if (name == "star") at += glm::vec3(0.0f, -40.0f, 0.0f);
    if (name == "bonus") at += glm::vec3(0.0f, -80.0f, 0.0f);
    value->setLocalPosition(at);
    if (auto script = value->get<AddValueScript>()) {
        if (name == "bonus")
            script->setValue(text + " tip", ":D");
        else if (name == "gold")
            script->setValue(text, true);
        else
            script->setValue(text, "Common/sao1");
    }
}

// Empties a whole row, both figures and data. A default Customer has product -1, so lateUpdate
// hides the row's popup afterwards.
void CustomerScript::deleteColum(int indexRowDelete) {
    if (indexRowDelete < 0 || indexRowDelete >= kRows) return;
    for (int place = 0; place < kPlaces; ++place) {
        if (auto figure = figureAt(indexRowDelete, place)) figure->destroy();
        if (shopcenter) shopcenter->cusDatas[indexRowDelete][place] = Customer();
    }
}

void CustomerScript::lateUpdate() {
    if (!shopcenter) return;
    sortWalkers();
    bool shown = false;
    for (int row = 0; row < kRows; ++row) {
        Customer& head = shopcenter->cusDatas[row][0];
        const bool wants = !head.isEmpty();
        if (popupServices[row]) popupServices[row]->setActive(wants);
        if (!wants) continue;
        shown = true;
        const int lit = litStars(head.timeWait);
        // Stars light from the highest index down: with one lit, only star kStars - 1 is on.
        for (int star = 0; star < kStars; ++star)
            if (stars[row][star])
                stars[row][star]->setSprite(qm::Runtime::sprite(
                    star >= kStars - lit ? "Store/Bubble/StarOn" : "Store/Bubble/StarOff"));
        // While the wait is still 16 or more the rating is 0 and head.star keeps its value, which
        // is 5 for a new customer.
        if (const std::int32_t rating = starFor(head.timeWait); rating != 0) head.star = rating;
        if (head.timeWait < kAngryBelow)
            if (auto figure = figureAt(row, 0))
                if (auto motion = figure->get<StoreFigure>()) motion->play("angry");
    }
    // The talk timer stands still while no row has a head and goes on from the same value later.
    if (!shown) return;
    countTimeTalk += qm::Time::delta();
    if (countTimeTalk > kTalkEvery) {
        countTimeTalk = 0.0f;
        // Remainders 51 to 99 pass, so slightly under half of the draws play the sound.
        if (qm::Random::range(0, kTalkDraw) % 100 > kTalkAbove) playSound("Noi chuyen (Phong the)");
    }
}

// Raises the warning flag if a staff member still has a problem when this component goes away; it
// is not cleared here.
void CustomerScript::onDestroy() {
    if (!shopcenter) return;
    for (const Staff& member : shopcenter->staffDatas)
        if (member.hasProblem()) ShopCenterScript::isNeedWarning = true;
}
