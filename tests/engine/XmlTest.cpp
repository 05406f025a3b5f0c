/*
 * Parses small XML texts and checks lookups, conversions, attribute order and the exact wording of
 * errors. One shared table holds both well-formed and deliberately bad values, and a helper turns
 * a thrown error into text that can be compared.
 */
#include "engine/Xml.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// The first Item converts cleanly, while the second has a price, a rate and an open value that
// each fail. The raw string begins directly with the XML declaration, since nothing may stand
// before it.
constexpr const char* kTable = R"(<?xml version="1.0"?>
<Mission number="5">
  <Item name="Bread" price="12" rate="0.5" open="True"/>
  <Item name="Cake" price="12x" rate="big" open="maybe" zeta="1" alpha="2" mid="3"/>
  <Goal money=" 2500 "><Star>3</Star></Goal>
</Mission>)";

// A read that does not throw gives a marker text, so the comparison fails with a readable message.
// Exceptions of other types pass through and fail the test.
std::string errorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const Xml::Error& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(Xml, FindsChildrenByNameAttributeAndPosition) {
    const Xml xml = Xml::parse(kTable, "Mission/DataMission5.xml");
    const Xml::Node root = xml.root();
    EXPECT_EQ(root.name(), "Mission");
    EXPECT_EQ(root.asInt("number"), 5);
    EXPECT_EQ(root.children("Item").size(), 2u);
    EXPECT_EQ(root.childCount(), 3u);
    EXPECT_EQ(root.childAt(2).name(), "Goal");
    EXPECT_EQ(root.childWith("Item", "name", "Cake").text("price"), "12x");
    EXPECT_EQ(root.child("Item").asDouble("rate"), 0.5);
    EXPECT_TRUE(root.child("Item").asBool("open"));
    // The spaces around 2500 in the table are accepted.
    EXPECT_EQ(root.child("Goal").asInt64("money"), 2500);
    EXPECT_EQ(root.child("Goal").child("Star").content(), "3");
    // An absent child gives a result that tests false here, whereas child() throws for one, as the
    // error cases show.
    EXPECT_FALSE(root.findChild("Nothing"));
    EXPECT_EQ(root.child("Item").asInt("missing", 7), 7);
    EXPECT_EQ(root.child("Item").text("missing", "fallback"), "fallback");
}

TEST(Xml, AttributesComeInDocumentOrder) {
    const Xml xml = Xml::parse(kTable, "t.xml");
    std::vector<std::string> names;
    // The names zeta, alpha and mid are out of alphabetical order, so a sorted container would be
    // noticed.
    for (const auto& [name, value] : xml.root().childAt(1).attributes()) names.emplace_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"name", "price", "rate", "open", "zeta", "alpha", "mid"}));
}

TEST(Xml, ErrorsNameFileElementAttributeAndValue) {
    const Xml xml = Xml::parse(kTable, "Mission/DataMission5.xml");
    // childAt counts from 0 but the paths in messages count from 1 among elements of the same
    // name, so this node appears as Item[2]. Goal has no namesake and gets no number.
    const Xml::Node cake = xml.root().childAt(1);
    const struct {
        std::function<void()> read;
        std::string expected;
    } cases[] = {
        {[&] { cake.asInt("price"); },
         R"(Mission/DataMission5.xml: element Mission/Item[2]: attribute "price" = "12x" is not a whole number)"},
        {[&] { cake.asDouble("rate"); },
         R"(Mission/DataMission5.xml: element Mission/Item[2]: attribute "rate" = "big" is not a number)"},
        {[&] { cake.asBool("open", false); },
         R"(Mission/DataMission5.xml: element Mission/Item[2]: attribute "open" = "maybe" is not true or false)"},
        {[&] { xml.root().child("Goal").asInt("stars"); },
         R"(Mission/DataMission5.xml: element Mission/Goal: attribute "stars" is missing)"},
        {[&] { xml.root().child("Level"); },
         R"(Mission/DataMission5.xml: element Mission: no child element <Level>)"},
        {[&] { xml.root().childWith("Item", "name", "Pie"); },
         R"(Mission/DataMission5.xml: element Mission: no child <Item> with name="Pie")"},
        {[&] { xml.root().childAt(3); },
         R"(Mission/DataMission5.xml: element Mission: no child element at position 3 (it has 3))"},
        {[] { Xml::parse("<a>\n<b></a>", "broken.xml"); }, "broken.xml: line 2: Start-end tags mismatch"},
        {[] { Xml::parse("", "empty.xml"); }, "empty.xml: line 1: No document element found"},
    };
    // A default, as passed to asBool for "open", covers a missing attribute only; a malformed
    // value still throws.
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.read), c.expected);
}

TEST(Xml, NumbersAreStrict) {
    const Xml xml = Xml::parse(R"(<r a="1e3" b="nan" c="inf" d="99999999999" e="-0" f="+4" g=""/>)", "n.xml");
    const Xml::Node r = xml.root();
    EXPECT_EQ(r.asDouble("a"), 1000);
    EXPECT_THROW(r.asDouble("b"), Xml::Error);
    EXPECT_THROW(r.asDouble("c"), Xml::Error);
    EXPECT_THROW(r.asInt("d"), Xml::Error);  // does not fit 32 bits
    // 99999999999 is above the 32-bit limit of 2147483647 but fits 64 bits, so only the wider read
    // succeeds.
    EXPECT_EQ(r.asInt64("d"), 99999999999);
    EXPECT_EQ(r.asInt("e"), 0);
    EXPECT_EQ(r.asInt("f"), 4);
    // An empty attribute is an error and is not read as 0.
    EXPECT_THROW(r.asInt("g"), Xml::Error);
}

}  // namespace
}  // namespace qm
