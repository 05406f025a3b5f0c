/*
 * Exercises four developer tools: a level converter, a server ping with a time limit, a component
 * that applies a sorting layer, and a mover. The converter works on files in a scratch folder,
 * while the ping talks to the loopback server that the base fixture supplies. Time passes only as
 * the tests step it, so the expected waits and distances are computed from Time::kStep.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <fstream>

#include "devscripts/Test.h"
#include "devscripts/TestServerPing.h"
#include "devscripts/TestSorttingLayer.h"
#include "devscripts/testMoveToTarget.h"
#include "engine/Settings.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "online/DHS.h"
#include "online/OnlineTest.h"
#include "platform/Scratch.h"

namespace qm::test {
namespace {

class DevToolsTest : public OnlineTest {};

// One point with every element, one with only the required ones: the second takes the defaults, and the
// chains keep only their x.
TEST_F(DevToolsTest, LevelConverterAppendsEachPointInTheNewForm) {
    ScratchFolder folder;
    // The stream is a temporary that closes at the end of the statement, so the whole text is on
    // disk before convert reads it.
    std::ofstream(folder / "lv3.xml") << R"(<Level>
      <P1><col>2</col><row>3</row><b1x>1</b1x><b1y>1.5</b1y><b2x>4</b2x><b2y>5</b2y><bex>6</bex><bey>7</bey>
          <chan1>8</chan1><chan2>9</chan2><type>2</type><time>4.5</time><delay>0.1</delay><thre>3</thre>
          <dele>1</dele><timeturn>0.25</timeturn></P1>
      <P2><col>0</col><row>1</row><b1x>0</b1x><b1y>0</b1y><b2x>0</b2x><b2y>0</b2y><bex>0</bex><bey>0</bey></P2>
    </Level>)";
    ::Test& converter = *Object::create("Converter")->add<::Test>();
    ASSERT_TRUE(converter.convert(folder.path(), ::Test::kLevel));
    pugi::xml_document out;
    // The result is written beside its input with a "v" added to the name: lv3.xml becomes
    // lv3v.xml.
    ASSERT_TRUE(out.load_file((folder / "lv3v.xml").c_str()));
    const pugi::xml_node first = out.child("Level").child("P1");
    EXPECT_STREQ(first.child("b1").attribute("y").value(), "1.5");
    EXPECT_STREQ(first.child("chan2").attribute("x").value(), "9");
    // The input gave chan2 the single value 9, which becomes x="9" with y filled in as 0.
    EXPECT_STREQ(first.child("chan2").attribute("y").value(), "0");
    EXPECT_STREQ(first.child("thread").attribute("value").value(), "3");
    const pugi::xml_node second = out.child("Level").child("P2");
    for (auto [name, value] : {std::pair{"type", "1"},
                               {"thread", "1"},
                               {"time", "3"},
                               {"delay", "0.3"},
                               {"dele", "0"},
                               {"timeturn", "0"}})
        EXPECT_STREQ(second.child(name).attribute("value").value(), value) << name;
    // The lookups by name above would pass in any order, so the sequence is checked separately. It
    // also shows that elements absent from P2's input, such as chan1, are still written.
    std::string order;
    for (const pugi::xml_node& part : second.children()) order += std::string(part.name()) + " ";
    EXPECT_EQ(order, "mat b1 b2 be chan1 chan2 chane type thread time delay dele timeturn ");

    // Opening the file again truncates it, so this level replaces the first one.
    std::ofstream(folder / "lv3.xml") << "<Level><P3><col>1</col></P3></Level>";
    EXPECT_FALSE(converter.convert(folder.path(), ::Test::kLevel));  // a required element is missing
}

TEST_F(DevToolsTest, ServerPingGivesUpAfterTwoSeconds) {
    // The address must be set before the routine starts, as the request goes to the host named in
    // this setting.
    Settings::set(DHS::kHostSetting, server.base());
    // The server accepts the request but holds back its answer, so only the time limit can end the
    // ping.
    server.reply("/get_score_mission.php", LoopbackServer::kHang);
    auto ping = Object::create("Ping")->add<TestServerPing>();
    expectError("LOI ROI");
    ping->startRoutine(ping->PingToServer());
    // Waiting for the request to arrive proves that the later error comes from a ping that was
    // really sent.
    ASSERT_TRUE(stepUntil([this] { return !server.targets().empty(); }));
    EXPECT_NE(server.targets().at(0).find("mission=2&fb_ids="), std::string::npos);
    EXPECT_TRUE(errors().empty()) << "gave up before two seconds";
    // The cast drops any fraction of a step; the four extra steps make up for it and leave time
    // for the error to be reported.
    step(static_cast<int>(TestServerPing::kTimeOut / Time::kStep) + 4);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(DevToolsTest, SortingLayerReachesInactiveDescendants) {
    SortingLayers::set({"Default", "7"});
    auto root = Object::create("Root");
    auto hidden = Object::create("Hidden", Object::create("Middle", root));
    auto sprite = hidden->add<SpriteRenderer>();
    hidden->setActive(false);
    // The component is on the root and the sprite is two levels below, on an inactive object, so a
    // search limited to active objects would miss it. The number 7 is matched with the layer named
    // "7".
    root->add<TestSorttingLayer>()->sortingLayerID = 7;
    step(2);
    EXPECT_EQ(sprite->sortingLayer(), "7");
}

TEST_F(DevToolsTest, MoverGoesAtMostItsSpeedOnEachAxis) {
    auto mover = Object::create("Mover");
    mover->add<testMoveToTarget>();
    step(1);
    const glm::vec3 at = mover->localPosition();
    // Both axes cover the full speed in the first step, so the limit applies to each axis and not
    // to the length of the diagonal.
    EXPECT_NEAR(at.x, -testMoveToTarget::kSpeed * Time::kStep, 1e-3f);
    EXPECT_NEAR(at.y, -testMoveToTarget::kSpeed * Time::kStep, 1e-3f);
    step(60);
    // The exact comparison shows that the mover lands on its target and stays there, without
    // overshooting, although the two axes have different distances to go.
    EXPECT_EQ(glm::vec2(mover->localPosition()), glm::vec2(-600.0f, -325.0f));
}

}  // namespace
}  // namespace qm::test
