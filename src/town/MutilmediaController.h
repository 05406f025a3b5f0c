/*
 * Holds the popup's widgets and its selection state. The arrays sized by kMedia share one index,
 * the medium's number, which also picks the row in the town's media table. The click handlers pass
 * that number with its lock note to select, and Apply_Click later uses the number kept in
 * `idType`.
 */
#pragma once
// The advertising popup: five media, locked or open by the mission; Apply pays the chosen medium's price and
// starts its campaign as a timed job, whose result brings the store more customers.

#include "town/TownPopup.h"

#include "engine/Handle.h"

#include <glm/glm.hpp>

#include <array>

namespace qm {
class Button;
class Label;
}  // namespace qm

class MutilmediaController : public TownPopup {
  public:
    static constexpr int kMedia = 5;
    // The number appended to the "Unlock" text when a locked medium is tapped.
    static constexpr std::array<int, kMedia> kLockNote{18, 53, 57, 64, 68};
    // Used instead of kLockNote when start selects medium 0.
    static constexpr int kOpeningLockNote = 9;
    static constexpr float kCloseDelay = 0.8f;
    static constexpr glm::vec3 kTimerAt{-0.48f, 0.05f, 0.0f};
    static constexpr glm::vec3 kCostAt{180.0f, -146.0f, 0.0f};
    static constexpr int kHoursADay = 24;

    std::array<qm::Handle<qm::Button>, kMedia> listType;
    std::array<qm::Handle<qm::Label>, kMedia> listLabelNameType;
    std::array<qm::Handle<qm::Object>, kMedia> texttureLockForms;
    std::array<qm::Handle<qm::Label>, 2> textFrame;
    std::array<qm::Handle<qm::Label>, 4> labelDescription;
    // In order: percentage range, days, cost and name.
    std::array<qm::Handle<qm::Label>, 4> listlabelData;
    qm::Handle<qm::Object> PanelLabel;
    qm::Handle<qm::Label> labelLock;
    int idType = 0;
    // The highlighted medium, or -1 when none is.
    int iDPre = -1;
    bool isApply = false;
    float timeDelay = kCloseDelay;
    // Frame time gathered since Apply; meaningful only while `isApply` is set.
    float timeCount = 0;

    void start() override;
    void update() override;
    void Flyer_Click() { select(0, kLockNote[0]); }
    void Magazine_Click() { select(1, kLockNote[1]); }
    void Internet_Click() { select(2, kLockNote[2]); }
    void Radio_Click() { select(3, kLockNote[3]); }
    void Tivi_Click() { select(4, kLockNote[4]); }
    void Apply_Click();
    void Close_Click() { ButtonCloseClick(); }
    void DestroyObj() { Invisible(); }
    void Invisible() override;

  protected:
    const char* closingState() const override { return "InVisible"; }

  private:
    void select(int medium, int lockNote, bool sound = true);
    void details(int medium);
};
