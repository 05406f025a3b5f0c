#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/CreatAndControlPanelHelp.h"
#include "support/EngineTest.h"

namespace {

class Listener : public qm::Component {};

class TutorialStep : public qm::test::EngineTest {
  protected:
    void TearDown() override {
        CreatAndControlPanelHelp::countClickHelpPanel = 0;
        EngineTest::TearDown();
    }
};

// Listeners hear each change of the shared step at once, a move made inside a listener is heard in turn,
// and a listener that stopped listening or is gone hears nothing more.
TEST_F(TutorialStep, ListenersHearEachChangeWhileTheyListen) {
    std::vector<std::string> heard;
    auto popup = qm::Object::create("Popup")->add<Listener>();
    auto panel = qm::Object::create("Panel")->add<Listener>();
    CreatAndControlPanelHelp::listenStep(popup, [&] {
        heard.push_back("popup " + std::to_string(CreatAndControlPanelHelp::countClickHelpPanel));
        if (CreatAndControlPanelHelp::countClickHelpPanel == 4) CreatAndControlPanelHelp::setStep(5);
    });
    CreatAndControlPanelHelp::listenStep(panel, [&] {
        heard.push_back("panel " + std::to_string(CreatAndControlPanelHelp::countClickHelpPanel));
    });
    CreatAndControlPanelHelp::setStep(3);
    CreatAndControlPanelHelp::setStep(3);  // no change, nothing heard
    CreatAndControlPanelHelp::setStep(4);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"popup 3", "panel 3", "popup 4", "popup 5", "panel 5", "panel 5"}));

    heard.clear();
    CreatAndControlPanelHelp::unlistenStep(popup);
    panel->object().destroy();
    frames(1);
    CreatAndControlPanelHelp::setStep(6);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
