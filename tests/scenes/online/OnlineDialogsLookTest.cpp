/*
 * Puts the five online dialogs on a built scene and checks what the player would see: the scale a
 * dialog settles at, the texts of its rows, the ties between ticks and buttons, and saved pictures
 * in two languages. The fixture places the dialogs under the holder; a test then opens one, adds
 * records through the component's own methods and runs frames before it reads the object tree.
 * Opening and closing go through helpers because the friend picker has its own calls for both.
 * Language, preferences and the popup flag are shared state, so they are set before the step that
 * depends on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "../DialogsFixture.h"
#include "engine/RenderPass.h"
#include "online/DialogEventFriend.h"
#include "online/DialogLogin.h"
#include "online/DialogMessage.h"
#include "online/DialogRefill.h"
#include "online/DialogSelectFriend.h"
#include "online/ItemReceive.h"
#include "online/ItemSelectFriend.h"
#include "platform/Display.h"
#include "scenes/online/OnlineDialogs.h"
#include "ui/Button.h"
#include "ui/Toggle.h"

namespace qm::test {
namespace {

constexpr const char* kDialogs[] = {"DialogLogin", "DialogRefill", "DialogEventFriend", "DialogSelectFriend",
                                    "DialogMessage"};

class OnlineDialogsLookTest : public DialogsFixture {
  protected:
    void SetUp() override {
        DialogsFixture::SetUp();
        // The map scene's event button and its Count badge are made by hand here, under the same
        // names, before the dialogs are placed.
        auto buttons = map_->child("Button");
        auto event = Object::create("ButtonEvent", buttons);
        Object::create("Count", event);
        scenes::online::placeOnlineDialogs(holder_);
        preferences().setInt(DialogEventFriend::key_data_total_friend, 60);
        DialogEventFriend::hasEvent = true;
        frames(2);
    }
    // The name is a path under holder_ and must lead to an object that carries a T; neither lookup
    // is checked.
    template <class T>
    T& get(const char* name) {
        return *holder_->child(name)->get<T>();
    }
    // SelectLanguage takes no argument, so the name has to be stored before the call.
    void language(const char* name) {
        VariableSystem::language = name;
        MissionControl::SelectLanguage();
    }
    // Does nothing for the other dialogs, which lets the drawing loop call it for each name.
    void fill(const std::string& which) {
        if (which == "DialogSelectFriend") fillFriends();
        if (which == "DialogMessage") fillMessages();
    }
    // Ids come from the first letter of the name (id_L, id_M, id_T), so names added here need
    // different first letters to keep the ids distinct.
    void fillFriends() {
        auto& picker = get<DialogSelectFriend>("DialogSelectFriend");
        for (const char* friendName : {"Lan", "Minh Anh", "Tuấn"})
            picker.AddItemSelectFriendAPI({{"id", std::string("id_") + friendName[0]}, {"name", friendName}},
                                          true);
    }
    // One record of each kind, a life given and a life asked for. The second sender's id holds
    // path characters and must still produce a row, since the row test counts two.
    void fillMessages() {
        auto& inbox = get<DialogMessage>("DialogMessage");
        inbox.AddItemReceive({{"id", "r1"}, {"data", "SendLife"}, {"from", {{"id", "7"}, {"name", "Lan"}}}});
        inbox.AddItemReceive(
            {{"id", "r2"}, {"data", "AskLife"}, {"from", {{"id", "../8"}, {"name", "Hoa"}}}});
    }
    // Opens one dialog, as the map does, with the others closed.
    void open(const char* name) {
        // Cleared so that each opening starts from the same flag, even in the row test, where the
        // second dialog opens while the first is still up.
        CommonObjectScript::isViewPoppup = false;
        if (std::string(name) == "DialogSelectFriend") {
            holder_->child(name)->setActive(true);
            get<DialogSelectFriend>(name).ShowDialogHelpFriend();
        } else {
            holder_->child(name)->setActive(true);
            get<DialogAbs>(name).ShowDialog();
        }
        // Lets the opening animation run out; the scale checks allow a difference of just 0.001.
        frames(kSettle);
    }
    void close(const char* name) {
        if (std::string(name) == "DialogSelectFriend")
            get<DialogSelectFriend>(name).CloseButton();
        else
            get<DialogAbs>(name).HideDialog();
        frames(kSettle);
    }
    // The part that scales when the dialog opens.
    Handle<Object> body(const char* name) {
        // A dialog with a Main child scales that child while its root keeps its size; without one
        // the root itself scales.
        auto root = holder_->child(name);
        if (auto main = root->child("Main")) return main;
        return root;
    }
};

// The second opening is the point: it starts from the scale of 0 that closing left behind, and
// must come back to 1.
TEST_F(OnlineDialogsLookTest, EachDialogOpensAgainAtFullSizeAfterClosing) {
    for (const char* name : kDialogs) {
        SCOPED_TRACE(name);
        open(name);
        EXPECT_NEAR(body(name)->localScale().x, 1.0f, 1e-3f);
        close(name);
        EXPECT_NEAR(body(name)->localScale().x, 0.0f, 1e-3f);
        open(name);
        EXPECT_NEAR(body(name)->localScale().x, 1.0f, 1e-3f);
        close(name);
    }
}

TEST_F(OnlineDialogsLookTest, RowsShowTheirRecords) {
    language("English");
    open("DialogSelectFriend");
    open("DialogMessage");
    fillFriends();
    fillMessages();
    frames(2);
    auto grid = holder_->child("DialogSelectFriend/ScrollView/Grid");
    // Asserted rather than expected, because the next lines index into the rows.
    ASSERT_EQ(grid->children().size(), 3u);
    // The record kept by the row and the text on its label are checked apart, as either could be
    // wrong alone.
    EXPECT_EQ(grid->children()[1]->get<ItemSelectFriend>()->UserName, "Minh Anh");
    EXPECT_EQ(grid->children()[1]->child("Name")->get<Label>()->text(), "Minh Anh");
    auto inbox = holder_->child("DialogMessage/ScrollView/GridReceive");
    ASSERT_EQ(inbox->children().size(), 2u);
    // The sentence is put together from the sender's name and the SendLife kind, neither of which
    // holds this text, so the language has to be English by now.
    EXPECT_EQ(inbox->children()[0]->child("Content")->get<Label>()->text(),
              "Lan: gave you a life. Accept and send back!");
    EXPECT_FALSE(holder_->child("DialogMessage/StateInbox")->activeSelf());
}

// The picker's select-all box follows the rows, tapped as a finger does: on with no rows, off as soon as one
// row is unticked (the others stay ticked), and when the player takes it off with every row ticked, every
// row goes off. The send buttons can be used exactly while a row is ticked.
TEST_F(OnlineDialogsLookTest, SelectAllFollowsTheRowsAndTheSendButtonsNeedATickedRow) {
    language("English");
    auto& picker = get<DialogSelectFriend>("DialogSelectFriend");
    holder_->child("DialogSelectFriend")->setActive(true);
    picker.ShowDialogAskFriend();
    frames(kSettle);
    // These lambdas look the objects up again on each call, so they report the state after the
    // latest tap.
    const auto selectAll = [&] {
        return at("DialogSelectFriend/SelectAll/CheckboxSelectAll")->get<Toggle>()->value();
    };
    const auto sendable = [&] {
        return at("DialogSelectFriend/SendLife")->get<Button>()->interactable() &&
               at("DialogSelectFriend/SendInvite")->get<Button>()->interactable();
    };
    EXPECT_TRUE(selectAll()) << "no rows: nothing is unticked";
    EXPECT_FALSE(sendable());

    fillFriends();
    frames(2);
    const auto ticks = [&] {
        std::vector<bool> on;
        for (const auto& row : at("DialogSelectFriend/ScrollView/Grid")->children())
            on.push_back(row->get<ItemSelectFriend>()->ticked());
        return on;
    };
    // Takes the name from the row itself, so the path does not depend on how rows are named.
    const std::string first = "DialogSelectFriend/ScrollView/Grid/" +
                              at("DialogSelectFriend/ScrollView/Grid")->children()[0]->name() + "/Checkbox";
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false})) << "new rows come unticked";
    EXPECT_FALSE(selectAll());
    EXPECT_FALSE(sendable());
    tap("DialogSelectFriend/SelectAll/CheckboxSelectAll");
    frames(2);
    ASSERT_EQ(ticks(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(sendable());

    tap(first);
    frames(2);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(selectAll());
    EXPECT_TRUE(sendable());

    // The box is off here although two rows are still ticked, so this tap turns it on and fills in
    // the missing row. The next tap finds it on and clears all three.
    tap("DialogSelectFriend/SelectAll/CheckboxSelectAll");
    frames(2);
    EXPECT_EQ(ticks(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(selectAll());
    tap("DialogSelectFriend/SelectAll/CheckboxSelectAll");
    frames(2);
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(selectAll());
    EXPECT_FALSE(sendable());
}

TEST_F(OnlineDialogsLookTest, DrawsEachDialogInBothLanguages) {
    std::unique_ptr<Display> display;
    try {
        // A machine that cannot make an offscreen display skips the test instead of failing it.
        display = std::make_unique<Display>(DisplayOptions{.offscreen = true});
    } catch (const DisplayError& error) {
        GTEST_SKIP() << "no offscreen display: " << error.what();
    }
    for (const char* lang : {"English", "Vietnamese"}) {
        language(lang);
        for (const char* name : kDialogs) {
            // Switches off all five, the coming one too; open() then switches that one back on, so
            // each picture shows a single dialog.
            for (const char* other : kDialogs) holder_->child(other)->setActive(false);
            open(name);
            fill(name);
            frames(3);
            RenderPass pass;
            pass.render(*display);
            // One file per dialog and language, for example online-DialogLogin-English.png; a
            // later run writes to the same names.
            const auto file = std::filesystem::path(QM_TEST_BIN_DIR) /
                              (std::string("online-") + name + "-" + lang + ".png");
            display->readPixels().savePng(file);
            std::cout << "saved " << file.string() << "\n";
            close(name);
        }
    }
}

}  // namespace
}  // namespace qm::test
