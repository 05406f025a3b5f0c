/*
 * Checks the language tables behind the shared screens, the factory and the town, each held as an
 * English and a Vietnamese table plus a pointer to the current one. The tests cover the shipped
 * texts, the choice of language from the saved setting, switching while running, and the errors
 * for missing or repeated keys. Tables are read through static state, so a loader has to run
 * before its pointers are dereferenced, and later loads reuse the tables already built.
 */
#include "shell/StateTest.h"

#include <set>

namespace qm::test {
namespace {

using TextTablesTest = StateTest;

// The keys that the shell's and the missions' screens look up in the shared table.
const char* const kSharedKeys[] = {"ACHIEVEMENTS",
                                   "All_target",
                                   "Bakery_machine",
                                   "barns",
                                   "BBQ_machine",
                                   "Bonus_customer_rate",
                                   "breads",
                                   "butter",
                                   "Buy",
                                   "Cancel",
                                   "Check_Network",
                                   "cheess",
                                   "chicken_roast",
                                   "chicken_thighs",
                                   "COMPLETE",
                                   "cookie",
                                   "Customers_rate_is",
                                   "DAILY_GIFT",
                                   "Dairy_machine",
                                   "Day",
                                   "day_reamain_equal",
                                   "Days",
                                   "Description",
                                   "Description_item_powerup_1",
                                   "Description_item_powerup_2",
                                   "Description_item_powerup_3",
                                   "Description_item_powerup_4",
                                   "Description_item_powerup_5",
                                   "Description_item_powerup_6",
                                   "Earned",
                                   "fields",
                                   "fish_roast",
                                   "fishs",
                                   "fresh_milk",
                                   "Fruit_machine",
                                   "Fund",
                                   "Get",
                                   "grapes",
                                   "grapes_field",
                                   "grapes_milk",
                                   "grapes_pie",
                                   "Harvest",
                                   "Heart_full",
                                   "HELP",
                                   "Help",
                                   "Humburger",
                                   "INFO",
                                   "Info",
                                   "ITEM",
                                   "LOGIN",
                                   "Login",
                                   "milk_crates",
                                   "MISSION",
                                   "Music",
                                   "NO_THANK",
                                   "OFF",
                                   "Ok",
                                   "ON",
                                   "Open",
                                   "pock",
                                   "ponds",
                                   "position_put_machine",
                                   "POWER_UP",
                                   "Produce",
                                   "products",
                                   "products_with_weather_gift",
                                   "Quest_finish_detail",
                                   "Quit",
                                   "Quit_detail",
                                   "Rank",
                                   "RATE",
                                   "Rate_Content",
                                   "RATE_IT",
                                   "REFILL",
                                   "Require",
                                   "Reward",
                                   "Sell",
                                   "SETTING",
                                   "shirmp_cake",
                                   "shrimph",
                                   "Sound",
                                   "Spin_lucky_wheel_in",
                                   "staffs_to_level",
                                   "star",
                                   "START",
                                   "strawberry",
                                   "strawberry_field",
                                   "strawberry_milk",
                                   "strawberry_pie",
                                   "Time_limit",
                                   "times",
                                   "tomato",
                                   "tomato_field",
                                   "TOUCH_START",
                                   "Training",
                                   "Try_Again",
                                   "try_again_detail",
                                   "Try_again_reload",
                                   "Unlock",
                                   "Upgrade_bakery",
                                   "Upgrade_barns",
                                   "Upgrade_BBQ",
                                   "Upgrade_Dairy",
                                   "Upgrade_fields",
                                   "Upgrade_Fruit",
                                   "Upgrade_ponds",
                                   "wheat",
                                   "Your_Score"};

// The keys that the HUD's popups and the tutorials look up in the factory table.
const char* const kFactoryKeys[] = {"AGREE",      "CANCEL", "CHANGEDOLAR", "COMFIRCHANGEDOLAR",
                                    "COMFIREXIT", "EXIT",   "TAPANDHOLD"};

// Collects the keys into a sorted set, so two tables compare equal whatever order their files list
// them in.
std::set<std::string> keysOf(const TextTable& table) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table.texts()) keys.insert(key);
    return keys;
}

// The required list is a generic parameter so that both the constant arrays and a vector can be
// passed. An array arrives by reference and keeps its length, which the range loop needs.
void expectPair(const TextTable& english, const TextTable& vietnamese, const auto& required) {
    for (const char* key : required) {
        // Asking contains first matters because indexing throws on an absent key. This way one run
        // reports every missing key along with the table that lacks it.
        EXPECT_TRUE(english.contains(key)) << english.source() << " lacks " << key;
        EXPECT_TRUE(vietnamese.contains(key)) << vietnamese.source() << " lacks " << key;
    }
    // Catches keys outside the required list too: an entry added to one language only makes the
    // sets differ, even if no screen listed here asks for it.
    EXPECT_EQ(keysOf(english), keysOf(vietnamese)) << "both languages hold the same keys";
    // A key can be present with no text, which the checks above would accept, so the texts of both
    // tables are examined as well.
    for (const auto& [key, text] : english.texts())
        EXPECT_FALSE(text.empty()) << english.source() << " " << key;
    for (const auto& [key, text] : vietnamese.texts()) {
        EXPECT_FALSE(text.empty()) << vietnamese.source() << " " << key;
    }
}

TEST_F(TextTablesTest, ShippedTablesHoldEveryKeyInBothLanguages) {
    // These three calls fill the static pointers that are dereferenced below, so they have to come
    // first.
    MissionControl::ReadLanguage();
    FactoryScenesController::SetLaguage();
    TownScenesController::SetLaguage();
    expectPair(*MissionControl::LanguageEN, *MissionControl::LanguageVI, kSharedKeys);
    expectPair(*FactoryScenesController::languageVardekEN, *FactoryScenesController::languageVardekVI,
               kFactoryKeys);
    // The vector type is spelled out because a bare braced list cannot be deduced for a generic
    // parameter. The temporary lives until the call returns.
    expectPair(*TownScenesController::languageTownsEN, *TownScenesController::languageTownsVI,
               std::vector<const char*>{"Unlock",        "MaxLevel",        "Productivity",  "Queue",
                                        "Level",         "NextLevel",       "Cost",          "Upgrade",
                                        "TECHNOGY",      "UpgradeTechnogy", "NoUpgradeHere", "LaterMissions",
                                        "FieldsAbout",   "BarnsAbout",      "PondsAbout",    "BakeryAbout",
                                        "BarbecueAbout", "JuicerAbout",     "DairyAbout",    "LuckyWheel"});
    // Two spot checks on actual wording. They would fail if the English and Vietnamese files were
    // swapped, which the symmetric key comparison cannot notice.
    EXPECT_EQ((*MissionControl::LanguageEN)["Ok"], "OK");
    EXPECT_EQ((*MissionControl::LanguageVI)["TOUCH_START"], "Chạm để bắt đầu");
}

TEST_F(TextTablesTest, TheLanguageSettingSelectsBothTablesAndTheSwitchChangesThemAtOnce) {
    // The match is exact and case-sensitive: "Vietnamese" selects the Vietnamese tables, while
    // "vietnamese" falls back to English.
    const std::pair<const char*, bool> settings[] = {
        {"Vietnamese", true}, {"English", false}, {"", false}, {"vietnamese", false}};
    for (const auto& [language, vietnamese] : settings) {
        SCOPED_TRACE(language);
        // Each pass begins from reset state, so the language chosen by the previous one cannot
        // carry over.
        resetGameState();
        store_.setText("language", language);
        // The stored setting reaches the tables through VariableSystem, so Start has to run after
        // the store is written and before the tables are chosen.
        VariableSystem::Start();
        MissionControl::ReadLanguage();
        FactoryScenesController::SetLaguage();
        // Compares pointers rather than texts: the current table must be one of the two loaded
        // tables itself.
        EXPECT_EQ(MissionControl::Language,
                  vietnamese ? MissionControl::LanguageVI : MissionControl::LanguageEN);
        EXPECT_EQ(FactoryScenesController::languageVardek, vietnamese
                                                               ? FactoryScenesController::languageVardekVI
                                                               : FactoryScenesController::languageVardekEN);
    }

    // The settings' switch: language, save, then both current tables; reading again rebuilds nothing.
    const auto english = MissionControl::LanguageEN;
    // Up to here the current language is English, left by the last pass of the loop, so the switch
    // below is a real change.
    VariableSystem::language = "Vietnamese";
    VariableSystem::SaveData();
    // Each controller keeps its own current pointer, so both have to be told to select again;
    // changing the language variable alone moves neither.
    MissionControl::SelectLanguage();
    FactoryScenesController::SelectLanguage();
    EXPECT_EQ(store_.getText("language"), "Vietnamese");
    EXPECT_EQ((*MissionControl::Language)["Quit"], "Thoát");
    EXPECT_EQ(FactoryScenesController::languageVardek, FactoryScenesController::languageVardekVI);
    // A second read must keep the same English table object and leave the Vietnamese selection in
    // place.
    MissionControl::ReadLanguage();
    EXPECT_EQ(MissionControl::LanguageEN, english);
    EXPECT_EQ(MissionControl::Language, MissionControl::LanguageVI);
}

// Unlike the two controllers above, the town is switched here by calling its loader again, which
// keeps the tables and only chooses between them.
TEST_F(TextTablesTest, TheTownTablesAreReadOnceAndChosenAtEveryLoad) {
    VariableSystem::language = "English";
    TownScenesController::SetLaguage();
    const auto english = TownScenesController::languageTownsEN;
    EXPECT_EQ((*TownScenesController::languageTowns)["Upgrade"], "Upgrade");
    VariableSystem::language = "Vietnamese";
    // Changing the variable has no effect on the current pointer until SetLaguage runs again.
    EXPECT_EQ(TownScenesController::languageTowns, english) << "a switch shows at the next town load";
    TownScenesController::SetLaguage();
    // The English table is still the same object after the second load, which shows that it was
    // not rebuilt.
    EXPECT_EQ(TownScenesController::languageTownsEN, english);
    EXPECT_EQ((*TownScenesController::languageTowns)["Upgrade"], "Nâng cấp");
}

// The error names both the table and the key, so a missing text can be traced to its file from the
// message alone.
TEST_F(TextTablesTest, AMissingKeyFailsTheLookupWithItsName) {
    MissionControl::ReadLanguage();
    try {
        (void)(*MissionControl::Language)["No_such_key"];
        // FAIL records the failure and returns from the test without throwing, so the handler
        // below sees only errors raised by the lookup.
        FAIL() << "a missing key must fail";
    } catch (const TextTable::Error& e) {
        EXPECT_STREQ(e.what(), "Mission/Language/EN: no text for the key \"No_such_key\"");
    }
}

TEST_F(TextTablesTest, ARepeatedKeyFailsTheBuildingAndSelectsNothing) {
    // Replaces the Vietnamese file with one whose third entry repeats the first, so building
    // breaks after two distinct keys have been taken in.
    overlayFile("Mission/Language/VI.xml",
                "<Language><Ok>Đồng ý</Ok><Quit>Thoát</Quit><Ok>Được</Ok></Language>");
    try {
        MissionControl::ReadLanguage();
        FAIL() << "a repeated key must fail";
    } catch (const TextTable::Error& e) {
        EXPECT_STREQ(e.what(), "Mission/Language/VI: the key \"Ok\" is listed twice");
    }
    // The current pointer is set only after building succeeds, so it is still null here.
    EXPECT_EQ(MissionControl::Language, nullptr);
    // The Vietnamese pointer already refers to the partly built table, which holds Ok and Quit. A
    // non-null LanguageVI is therefore no proof that loading finished.
    EXPECT_EQ(MissionControl::LanguageVI->size(), 2u);
}

}  // namespace
}  // namespace qm::test
