#pragma once
// What the factory's two confirmations share: opening marks a popup open; OK and Cancel each act once per
// opening; the back key, the end of the mission, the finish-now question and the application's return close
// it as Cancel does, except during a factory tutorial; the close animation "Invisible" ends in
// `DestroyGameObj`, which hides it and clears the popup flag.

#include "engine/Component.h"

#include <glm/glm.hpp>

#include <cstdint>

class FactoryConfirmation : public qm::Component {
  public:
    static constexpr const char* kVisible = "Visible";
    static constexpr const char* kInvisible = "Invisible";
    static constexpr float kCircleScale = 40.0f;
    static constexpr float kHandScale = 100.0f;
    static constexpr glm::vec2 kCircleAt{130.0f, -135.0f};
    static constexpr glm::vec2 kHandAt{130.0f, -150.0f};

    // OK: runs the dialog's action once per opening; false when it did nothing.
    bool OKButton_Click();
    void CancelButton_Click();
    void DestroyGameObj();
    bool isAnswered() const { return answered_; }

    void onEnable() override;
    void update() override;
    void onApplicationResume() override;

  protected:
    virtual void opened() {}
    // The tutorial step (mission, step) at which OK acts during a factory tutorial; none by default.
    virtual bool tutorialAccepts() const { return false; }
    // After OK acted during the tutorial.
    virtual void tutorialDone() {}
    // The pointers on the dialog for the tutorial's OK, on the UI layer.
    void showPointers();
    void hidePointers();
    virtual bool ControlOKClick() = 0;
    void close();
    static void click();

  private:
    bool answered_ = false;
    std::int64_t openedFrame_ = 0;
};
