#pragma once
// The customer view of the store scene: the three queues as figures, a wish bubble over each row's head
// customer (the wanted product and a five-star patience rating), the payment effects, and the rating points
// of each waiting head customer written back into the store as their patience runs down.

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

class ShopCenterScript;
namespace qm {
class UiSprite;
}

class CustomerScript : public qm::Component {
  public:
    static constexpr const char* kName = "PanelCustomer";
    static constexpr const char* kFigure = "Customer";
    static constexpr const char* kTemplate = "Shop/Customer/";
    static constexpr int kRows = 3;
    static constexpr int kPlaces = 5;
    static constexpr int kStars = 4;
    static constexpr float kAngryBelow = 10.0f;
    static constexpr float kTalkEvery = 10.0f;
    static constexpr float kWalkInSeconds = 1.2f;
    static constexpr float kStepUpSeconds = 0.35f;
    // Drawing order: a row's member, then its counter, then its customers, the head in front; the rows
    // nearer the front above the ones behind.
    static constexpr int kDepthFigures = 20;
    static constexpr int kRowDepth = 12;
    static constexpr int kCustomerDepth = 7;
    // Closer than this (px) to its place, a figure counts as standing there.
    static constexpr float kAtPlace = 1.0f;
    static constexpr std::array<const char*, 10> kLooks{"oanh", "bubu",  "monkey", "anna",  "james",
                                                        "haru", "panda", "adam",   "tippi", "kevin"};

    // The rating a head customer gives after waiting down to `timeWait`, or 0 while it is still untouched.
    static std::int32_t starFor(float timeWait);
    // Lit stars (of the four drawn beside the bubble's own) for `timeWait`.
    static int litStars(float timeWait);
    // The picture of product `index` as the shop draws it (shelf and wish bubbles): the factory's own, kept
    // on the shop's page so that the goods do not break the shop's drawing into more batches.
    static std::string productPicture(int index);

    // Place row * 5 + place; a figure is its child "Customer".
    std::array<qm::Handle<qm::Object>, kRows * kPlaces> cusObjects;
    // The doorway, where new customers come in from; a sibling of the places.
    qm::Handle<qm::Object> door;
    std::array<qm::Handle<qm::Object>, kRows> popupServices;
    std::array<qm::Handle<qm::UiSprite>, kRows> productIcons;
    // Per row, stars 5 down to 2.
    std::array<std::array<qm::Handle<qm::UiSprite>, kStars>, kRows> stars;
    qm::Handle<ShopCenterScript> shopcenter;
    float countTimeTalk = 0.0f;

    void CreateCustomer(int indexR, int indexC, std::int32_t typeCus, std::int32_t indexP, bool isNewCus);
    void UpdatedRow(int row, std::int32_t star, std::int32_t money, bool isBonus);
    void deleteColum(int indexRowDelete);
    void CreateAnimationAddValue(int row, const std::string& name, const std::string& text);
    // `count` coins or stars fly from the row's head to the HUD's money or rating.
    void CreateAnimationHarvest(int row, const std::string& name, int count);

    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

  private:
    qm::Handle<qm::Object> figureAt(int row, int place) const;
    void setBubble(int row);
    static void setDepth(qm::Handle<qm::Object> figure, int row, int place);
    // A figure on its way (walking in, stepping up) is drawn at the depth of the place it is nearest to, so
    // that it passes behind the rows in front of it and before those behind; at its place it takes its own.
    void sortWalkers() const;
    void playSound(const char* clip) const;
};
