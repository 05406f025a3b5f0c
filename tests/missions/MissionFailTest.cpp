/*
 * Feeds broken mission files to the reader and checks that a failed read reports one exact message
 * and leaves the mission in play untouched. A table of faults drives the main test: a fault is one
 * text replacement in the fixture's minimal mission, written to the overlay under a fresh number
 * and then read. Two further tests cover a file that does not exist and the reading call that
 * throws instead of logging.
 */
#include "missions/MissionFileTest.h"

namespace qm::test {
namespace {

using MissionFail = MissionFileTest;

// One way to spoil a mission file, with the exact complaint it must produce. The message is
// compared whole, so a change of wording in the reader has to be repeated here.
struct Fault {
    const char* name;
    const char* from;  // replaced in the minimal mission; empty: the whole text is `to`
    const char* to;
    const char* cause;  // what the log says after the file's path
};

const Fault kFaults[] = {
    {"syntax", "</Missions>", "</Mission>", ": line 7: Start-end tags mismatch"},
    {"wrong root", "", "<Mission><Target startMoney=\"1\"/></Mission>",
     ": element Mission: the root element is not <Missions>"},
    {"missing element", "<Shop><Product id=\"7\" targetSell=\"3\"/></Shop>", "",
     ": element Missions: no child element <Shop>"},
    {"missing attribute", "startMoney=\"1000\"", "",
     ": element Missions/Target: attribute \"startMoney\" is missing"},
    {"unparseable number", "startNumber=\"2\"", "startNumber=\"two\"",
     ": element Missions/Farm/Field: attribute \"startNumber\" = \"two\" is not a whole number"},
    {"32-bit overflow", "timeMission=\"6\"", "timeMission=\"99999999999\"",
     ": element Missions/Target: attribute \"timeMission\" = \"99999999999\" is not a whole number"},
    {"16-bit overflow", "targetPlant=\"2\"", "targetPlant=\"40000\"",
     ": element Missions/Farm/Breed: attribute \"targetPlant\" = \"40000\" is not a whole number from -32768 "
     "to "
     "32767"},
    {"unparseable flag", "<Farm>", "<Farm fail=\"yes\">",
     ": element Missions/Farm: attribute \"fail\" = \"yes\" is not true or false"},
    {"machine kind out of range", "<Machine id=\"1\"/>", "<Machine id=\"5\"/>",
     ": element Missions/Factory/Machine: attribute \"id\" = \"5\" is not from 1 to 4"},
    {"product out of range", "<Product id=\"7\"", "<Product id=\"23\"",
     ": element Missions/Shop/Product: attribute \"id\" = \"23\" is not from 7 to 22"},
    {"building out of range", "<Building id=\"0\">", "<Building id=\"6\">",
     ": element Missions/City/Building: attribute \"id\" = \"6\" is not from 0 to 5"},
    {"level out of range", "<Field id=\"1\"", "<Field id=\"1\" startLevel=\"5\"",
     ": element Missions/Farm/Field: attribute \"startLevel\" = \"5\" is not from 1 to 4"},
    {"open slots out of range", "startPosition=\"2\"", "startPosition=\"7\"",
     ": element Missions/Factory: attribute \"startPosition\" = \"7\" is not from 0 to 6"},
    {"no slot attribute", "<Factory startPosition=\"2\">", "<Factory>",
     ": element Missions/Factory: has no attribute"},
    {"breeds on locked cells", "targetPlant=\"2\"", "startNumber=\"3\"",
     ": element Missions/Farm: 3 ripe breeds at start need open cells of kind 1, which has 2 open"},
    {"machines on locked slots", "<Machine id=\"1\"/>", "<Machine id=\"1\" startNumber=\"3\"/>",
     ": element Missions/Factory: 3 machines given at start need open slots, and 2 are open"},
    {"too many hired", "<Staff id=\"1\"/>",
     "<Staff id=\"1\" startNumber=\"true\"/><Staff id=\"2\" startNumber=\"true\"/>"
     "<Staff id=\"3\" startNumber=\"true\"/><Staff id=\"4\" startNumber=\"true\"/>",
     ": element Missions/City: 4 staff kinds hired at start, and the store has 3 counters"},
    {"text in a list", "<Shop>", "<Shop>oops",
     ": element Missions/Shop: holds text \"oops\" among its entries"},
    {"short reward", "</Missions>", "<Star twoStar=\"1\" threeStar=\"2\" reward=\"1-2\"/></Missions>",
     ": element Missions/Star: attribute \"reward\" = \"1-2\" has fewer than 3 parts"},
    {"doubled dash", "timeMission=\"6\"", "item=\"7--9\"",
     ": element Missions/Target: attribute \"item\" = \"7--9\" is not a list of whole numbers from 0 to "
     "32767 "
     "joined by \"-\""},
    {"new item of no such breed", "</Missions>",
     "<NewItem><Item type=\"breed\" id=\"10\"/></NewItem></Missions>",
     ": element Missions/NewItem/Item: attribute \"id\" = \"10\" is not from 1 to 9"},
    {"new item of no such medium", "</Missions>",
     "<NewItem><Item type=\"medium\" id=\"27\"/></NewItem></Missions>",
     ": element Missions/NewItem/Item: attribute \"id\" = \"27\" is not from 20 to 24"},
    {"required harvest target", "<Farm>", "<Farm><Harvest id=\"1\"/>",
     ": element Missions/Farm/Harvest: attribute \"targethaverst\" is missing"},
};

TEST_F(MissionFail, AFaultyFileIsLoggedAndChangesNothing) {
    // Nothing has been written to the overlay yet, so this reads the baked file of mission 1.
    // Without a loaded mission the comparisons below would have nothing to protect.
    ASSERT_EQ(MissionData::READ_XML(1), MissionData::ReadResult::Read);  // the mission in play
    // Marks the record in play. A new read sets this counter to the start money, so the mark also
    // shows a record that was refilled in place, which comparing pointers would miss.
    MissionData::targetCommon->currentNumber = 1234;
    // These are compared by identity after a failed read, so a new record with equal contents
    // would count as a change too.
    const auto target = MissionData::targetCommon;
    const auto farm = MissionData::farmDataMission;
    const auto factory = MissionData::factoryDataMission;
    const auto shop = MissionData::shopDataMission;
    const auto town = MissionData::townDataMission;
    const auto star = MissionData::starMission;
    const auto file = MissionData::readXML;
    const std::string tip = MissionData::tip_en;
    const std::size_t items = MissionData::itemsInNew.size();

    // Raised before use, so the first fault becomes mission 21. A number of its own gives each
    // fault its own file and path, and no fault reads what an earlier one wrote.
    int level = 20;
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.name);
        std::string text = fault.to;
        if (*fault.from) {
            text = kMinimal;
            // Finds the first occurrence only, so the text in `from` must be long enough to hit
            // the intended element.
            const std::size_t at = text.find(fault.from);
            // Stops here if the minimal mission was edited and no longer holds the text; a replace
            // at npos would throw instead of naming the fault.
            ASSERT_NE(at, std::string::npos);
            text.replace(at, std::string(fault.from).size(), fault.to);
        }
        // The shipped campaign has missions with these numbers as well. The file in the overlay is
        // the one that gets read, as the path in the expected message shows.
        const std::filesystem::path path = write(++level, text);
        const std::string expected =
            "Mission " + std::to_string(level) + " is not read: " + path.string() + fault.cause;
        expectError(expected);
        const std::size_t before = errors().size();
        EXPECT_EQ(MissionData::READ_XML(level), MissionData::ReadResult::Failed);
        // The list of errors grows through the loop, so the count is compared with the one taken
        // just before the read. It has to stop on failure, because back() needs an entry.
        ASSERT_EQ(errors().size(), before + 1);
        EXPECT_EQ(errors().back(), expected);
        EXPECT_EQ(MissionData::targetCommon, target);
        EXPECT_EQ(MissionData::farmDataMission, farm);
        EXPECT_EQ(MissionData::factoryDataMission, factory);
        EXPECT_EQ(MissionData::shopDataMission, shop);
        EXPECT_EQ(MissionData::townDataMission, town);
        EXPECT_EQ(MissionData::starMission, star);
        EXPECT_EQ(MissionData::readXML, file);
        EXPECT_EQ(MissionData::tip_en, tip);
        EXPECT_EQ(MissionData::itemsInNew.size(), items);
        EXPECT_EQ(MissionData::targetCommon->currentNumber, 1234);
    }
}

TEST_F(MissionFail, AMissingFileNamesWhereItWasLookedFor) {
    // The message names the place without an extension, then the two extensions tried, then the
    // overlay folder. Mission 99 lies beyond the campaign and no test here writes it.
    const std::string expected =
        "Mission 99 is not read: missing resource \"Mission/DataMission99\": no " +
        (std::filesystem::path(QM_TEST_BIN_DIR) / "assets/data/Mission/DataMission99").string() +
        ".xml or .txt, nor in the overlay " + overlay().string();
    expectError(expected);
    EXPECT_EQ(MissionData::READ_XML(99), MissionData::ReadResult::Failed);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0], expected);
    // The fixture empties the holder before the test, so a failed first read must leave it empty
    // and not half filled.
    EXPECT_EQ(MissionData::targetCommon, nullptr);
}

TEST_F(MissionFail, TheQuietReadThrowsATypedError) {
    // Well-formed, but without the required child elements. READ_XML would log this and return
    // Failed; read() passes the error on to its caller as an exception and leaves the log empty.
    write(9, "<Missions/>");
    EXPECT_THROW(MissionData::read(Runtime::resources(), 9), Assets::Scripts::Common::MissionFileError);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
}  // namespace qm::test
