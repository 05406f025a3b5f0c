/*
 * Exercises ReadXML, which opens a mission resource and finds nodes among the children of a chosen
 * element by attribute value, by position or by element name. Each test writes its file through
 * the fixture before constructing a reader on it. Lookups that find nothing give an empty result,
 * while malformed requests throw.
 */
#include "missions/MissionFileTest.h"

#include "engine/ResourcePaths.h"
#include "missions/ReadXML.h"

namespace qm::test {
namespace {

using Assets::Scripts::Common::ReadXML;
using ReadXMLLookups = MissionFileTest;

// The last child has no id, which the missing-attribute test depends on, and only the second Row
// has children of its own.
constexpr const char* kTable = R"(<Table>
  <Row id="1" name="a"/>
  <Row id="2" name="b"><Cell n="x"/><Cell n="y"/></Row>
  <Other name="c"/>
</Table>)";

TEST_F(ReadXMLLookups, FindsByValueAndByPosition) {
    write(9, kTable);
    const ReadXML table("Mission/DataMission9", ReadXML::kRoot);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.getDataByValue("id", "2")->text("name"), "b");
    EXPECT_FALSE(table.getDataByValue("name", "B"));  // exact, case-sensitive text
    EXPECT_EQ(table.getDataByIndex(2)->name(), "Other");
    EXPECT_FALSE(table.getDataByIndex(3));  // the node count is past the end
    EXPECT_FALSE(table.getDataByIndex(-1));

    const ReadXML cells("Mission/DataMission9", 1);  // the children of the root's second child
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells.getDataByIndex(1)->text("n"), "y");
}

TEST_F(ReadXMLLookups, ANodeWithoutTheKeyBeforeTheMatchIsAnError) {
    const std::filesystem::path file = write(9, kTable);
    const ReadXML table("Mission/DataMission9", ReadXML::kRoot);
    try {
        // The search reads id node by node: "1" and "2" do not match, then Other has no id and the
        // lookup throws. Looking for "2" succeeds because it stops before that node.
        table.getDataByValue("id", "none");
        FAIL() << "no error";
    } catch (const Xml::Error& error) {
        EXPECT_EQ(std::string(error.what()),
                  file.string() + ": element Table/Other: attribute \"id\" is missing");
    }
    EXPECT_THROW(table.getDataByName("Row"), Xml::Error);  // not a mission file
}

TEST_F(ReadXMLLookups, AChildNumberPastTheEndAndAMissingResourceThrow) {
    write(9, kTable);
    // The root has three children, numbered 0 to 2, so 3 is the first number past the end.
    EXPECT_THROW(ReadXML("Mission/DataMission9", 3), Xml::Error);
    EXPECT_THROW(ReadXML("Mission/DataMission404", ReadXML::kRoot), ResourcePaths::Error);
}

TEST_F(ReadXMLLookups, GetDataByNameFindsTheFirstOfItsName) {
    write(9, "<Missions><Tip text=\"1\"/><Star/><Tip text=\"2\"/></Missions>");
    const ReadXML mission("Mission/DataMission9", ReadXML::kRoot);
    EXPECT_EQ(mission.getDataByName("Tip")->text("text"), "1");
    EXPECT_FALSE(mission.getDataByName("City"));
}

}  // namespace
}  // namespace qm::test
