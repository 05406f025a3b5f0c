#pragma once
// The weekend gift of the mission map: on a Saturday or a Sunday it shows itself until its diamonds are
// collected, once per weekend; on other days it sometimes shows as a preview without its collect button.
// Its collect button pays once per opening.

#include "engine/Handle.h"
#include "missions/GiftDate.h"
#include "shell/DialogAbs.h"

#include <cstdint>
#include <ctime>

namespace qm {
class Label;
}

class DialogSpecialGift : public DialogAbs {
  public:
    static constexpr const char* kKey = "SpecicalGift_Weeken";
    static constexpr const char* kDefaultDate = "2-2-2015";
    static constexpr GiftDate timer82{9, 2, 2015};
    static constexpr std::int32_t kEventDiamonds = 50;
    static constexpr std::int32_t kDiamonds = 10;
    // A weekday draw from 0 to kDraws - 1 shows the preview when its remainder by 100 is below kPreviewOdds.
    static constexpr int kDraws = 1250;
    static constexpr int kPreviewOdds = 30;
    static constexpr const char* kPicturePrefix = "Gift/SpecialGiftWeeken/event-";

    static inline bool showGift = false;

    std::tm timer{};
    GiftDate oldtimer;
    qm::Handle<qm::Label> text;
    qm::Handle<qm::Label> info;
    qm::Handle<qm::Label> txt_Diamond;
    qm::Handle<qm::Object> bgBlack;
    qm::Handle<qm::Object> bgMain;
    bool isAvailable = false;

    // The first day the gift may be collected again after collecting it on `day`: the coming Monday.
    static GiftDate nextMonday(const GiftDate& day);
    // The stored date; the default when it is missing or does not name a real day.
    static GiftDate storedDate(const std::string& text);
    // Whether `now` lies after the midnight that begins `day`.
    static bool laterThan(const std::tm& now, const GiftDate& day);
    // The diamonds the gift pays on `today`.
    static std::int32_t diamondsOn(const GiftDate& today);

    void ShowDialog(CallBackShowDialog callback = {}) override;
    void HideDialog(CallBackHideDialog callback = {}) override;
    void getGift();

    // The weekend check, each time the map loads; the gift then waits until no other dialog of the map is
    // on the screen (the daily gift, the rate prompt, a briefing), so that one shows after the other.
    void start() override;
    void update() override;

  private:
    void findParts();
    bool otherDialogOnScreen() const;
    GiftDate today() const { return GiftDate::of(timer); }

    bool collectable_ = false;
    bool waiting_ = false;
};
