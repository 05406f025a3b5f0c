/*
 * Asks for a mission's ranking through the briefing's panel and checks which rows become visible
 * and what they show. The replies come from the loopback server, and rank() carries a request from
 * getRank to its end by stepping frames. The rows start hidden, so a refused reply is seen as a
 * row count of zero. VariableSystem::mission says which briefing is open, and a reply is dropped
 * when that no longer matches the mission asked for.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Settings.h"
#include "missions/DialogMissionLeft.h"
#include "online/Avatar.h"
#include "online/DHS.h"
#include "online/OnlineNet.h"
#include "online/OnlineTest.h"
#include "platform/Image.h"
#include "platform/Texture.h"
#include "shell/VariableSystem.h"
#include "ui/Label.h"
#include "ui/UiTexture.h"

namespace qm::test {
namespace {

// The briefing's ranking panel as the briefing lays it out: three hidden rows of name, score and picture.
class RankingTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        Settings::set(DHS::kHostSetting, server.base());
        auto panel = Object::create("DialogLeft");
        // Rows count from 1, as in their names, and row() finds them again by the same names.
        for (int number = 1; number <= DialogMissionLeft::kRows; ++number) {
            auto row = Object::create("ItemRank" + std::to_string(number), panel);
            Object::create("Name", row)->add<Label>();
            Object::create("Money", row)->add<Label>();
            Object::create("Avatar", row)->add<UiTexture>();
            row->add<Avatar>();
        }
        left_ = panel->add<DialogMissionLeft>();
        left_->Hide();
    }
    Handle<Object> row(int number) const {
        return left_->object().child("ItemRank" + std::to_string(number));
    }
    std::string text(int number, const char* label) const {
        return row(number)->child(label)->get<Label>()->text();
    }
    int shownRows() const {
        int shown = 0;
        for (int number = 1; number <= DialogMissionLeft::kRows; ++number) shown += row(number)->activeSelf();
        return shown;
    }
    // Asks for the ranking of mission 4 and waits until `requests` have arrived and ended.
    void rank(std::size_t requests) {
        VariableSystem::mission = 4;  // the briefing of mission 4 is open
        left_->getRank(true, 4);
        // The count covers every request since the server started, not only this call's. The
        // server notes a target before it answers, so the end of the transfer needs the second
        // wait below.
        ASSERT_TRUE(stepUntil([&] { return server.targets().size() >= requests; }));
        step(3);
        ASSERT_TRUE(stepUntil([] { return Runtime::http().pending() == 0; }));
        step(3);
    }
    Handle<DialogMissionLeft> left_;
};

TEST_F(RankingTest, ShowsTheFirstThreeFriendsWithScoresAsMoneyAndTheirPictures) {
    Image face;
    face.width = face.height = 200;
    face.pixels.assign(200 * 200, 0xFF2080F0u);
    // Puts the picture of friend 101 in the cache. Row 1 must find it there; row 2 has the id
    // "../101", which is refused and leaves its picture empty.
    const auto file = *Avatar::cacheFile("101");
    std::filesystem::create_directories(file.parent_path());
    face.saveJpeg(file, 90);
    // Five records come back for three rows. A score may be a number or text: 15200 gives "15,200"
    // and "9800" gives "9,800".
    server.reply("/get_score_mission.php", R"({"data":[{"name":"Lan","score":15200,"fb_id":"101"},
        {"name":"Minh Anh","score":"9800","fb_id":"../101"},{"name":"Tuấn","score":4350,"fb_id":"103"},
        {"name":"Hoa","score":10,"fb_id":"104"},{"name":"Bao","score":9,"fb_id":"105"}]})");
    rank(1);
    EXPECT_EQ(server.targets().at(0), "/get_score_mission.php?mission=4&fb_ids=");
    ASSERT_EQ(shownRows(), 3);
    EXPECT_EQ(text(1, "Name"), "Lan");
    EXPECT_EQ(text(1, "Money"), "15,200");
    EXPECT_EQ(text(2, "Money"), "9,800");
    EXPECT_EQ(text(3, "Name"), "Tuấn");
    const auto picture = row(1)->child("Avatar")->get<UiTexture>()->picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), Avatar::kSize);
    EXPECT_FALSE(row(2)->child("Avatar")->get<UiTexture>()->picture());  // an id that leaves the cache
}

// A reply of any other shape is logged and shows nothing.
TEST_F(RankingTest, AReplyOfAnyOtherShapeLeavesTheRowsHidden) {
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    // Over the size limit by the nine characters in front of the blanks, and never closed either.
    const std::string endless = R"({"data":[)" + std::string(OnlineNet::kMaxReplyBytes, ' ');
    for (const std::string& reply :
         {std::string("<html>busy</html>"), std::string(R"({"data":{"name":"Lan"}})"), std::string("[1,2]"),
          std::string(R"({"data":[7,"x",null]})"), std::string(R"({"rows":[]})"), deep, endless}) {
        SCOPED_TRACE(reply.substr(0, 30));
        server.reply("/get_score_mission.php", reply);
        // One more than the requests so far, since the targets of earlier replies stay in the
        // list.
        rank(server.targets().size() + 1);
        EXPECT_EQ(shownRows(), 0);
    }
}

TEST_F(RankingTest, AReplyForAnotherMissionsBriefingIsNotShown) {
    server.reply("/get_score_mission.php", R"({"data":[{"name":"Lan","score":1,"fb_id":"1"}]})");
    VariableSystem::mission = 4;
    left_->getRank(true, 4);
    VariableSystem::mission = 5;  // closed and opened again for mission 5 before the reply came
    // Zero pending alone would also hold before the request went out, so its arrival is checked
    // too.
    ASSERT_TRUE(stepUntil([this] { return !server.targets().empty() && Runtime::http().pending() == 0; }));
    step(3);
    EXPECT_EQ(shownRows(), 0);
}

TEST_F(RankingTest, AFailedRequestIsAskedOnceMore) {
    rank(2);  // no reply is set: the server answers 404
    // A further 60 frames give a third request time to appear.
    step(60);
    EXPECT_EQ(server.targets().size(), 2u);
    EXPECT_EQ(shownRows(), 0);
}

}  // namespace
}  // namespace qm::test
