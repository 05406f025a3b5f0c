/*
 * Pins the exact output of the shell's text and time helpers: digit grouping, minutes and seconds,
 * the current second and JSON indenting. Tables pair an input with its expected text, and the
 * first one sends the same number through both the integer and the string form. The clock test
 * alone needs the StateTest fixture, because it sets the time that GetTimeNow reads.
 */
#include "shell/DString.h"
#include "shell/JsonHelper.h"
#include "shell/StateTest.h"

#include <cmath>
#include <limits>

namespace qm::test {
namespace {

TEST(DString, GroupsDigitsInThrees) {
    // The smallest 64-bit value is in the table because its magnitude has no positive counterpart:
    // negating it before grouping would overflow.
    const std::pair<std::int64_t, const char*> numbers[] = {
        {0, "0"},
        {123, "123"},
        {1000, "1,000"},
        {123456, "123,456"},
        {1234567, "1,234,567"},
        {1000000, "1,000,000"},
        {-123, "-123"},
        {-1234, "-1,234"},
        {-100000, "-100,000"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [number, text] : numbers) {
        EXPECT_EQ(DString::ConvertString(number), text);
        EXPECT_EQ(DString::ConvertToMoneyString(std::to_string(number)), text);
    }
    EXPECT_EQ(DString::ConvertToMoneyString(""), "");
    EXPECT_EQ(DString::ConvertToMoneyString("-"), "-");
}

TEST(DString, SecondsAsMinutesAndSeconds) {
    // Fractions are cut, not rounded, so 75.9 gives 01:15. Minutes do not roll over into hours:
    // 6000 / 60 shows as 100. Negative and NaN times show as zero.
    const std::pair<float, const char*> times[] = {
        {0.0f, "00:00"},    {9.99f, "00:09"},    {75.9f, "01:15"}, {600.0f, "10:00"},
        {5999.0f, "99:59"}, {6000.0f, "100:00"}, {-5.0f, "00:00"}, {std::nanf(""), "00:00"},
    };
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(DString::ConvertSecondsToMinute(seconds), text) << seconds;
}

using DStringClock = StateTest;

TEST_F(DStringClock, TimeNowIsWholeSecondsRoundedIn64Bits) {
    // The .4 and .6 pair tells rounding from cutting: a plain cast would give the same second
    // twice.
    clock_.set(1'700'000'000.4);
    EXPECT_EQ(DString::GetTimeNow(), 1'700'000'000);
    clock_.set(1'700'000'000.6);
    EXPECT_EQ(DString::GetTimeNow(), 1'700'000'001);
    clock_.set(4'102'444'800.0);  // 2100-01-01, past the 32-bit limit
    EXPECT_EQ(DString::GetTimeNow(), 4'102'444'800LL);
}

TEST(JsonHelper, IndentsMembersAndLeavesStringsAlone) {
    // Commas and quotes inside a string must not be taken for structure, so the name stays on one
    // line while the array is split.
    EXPECT_EQ(JsonHelper::FormatJson(R"({"name":"Lan, Minh","say":"a \"quoted\", b","n":[1,2]})"),
              "{\n"
              "    \"name\": \"Lan, Minh\",\n"
              "    \"say\": \"a \\\"quoted\\\", b\",\n"
              "    \"n\": [\n"
              "        1,\n"
              "        2\n"
              "    ]\n"
              "}");
    EXPECT_EQ(JsonHelper::FormatJson(R"({"tên":"Nông trại"})"), "{\n    \"tên\": \"Nông trại\"\n}");
}

TEST(JsonHelper, ReturnsTextThatIsNotJsonAsItStands) {
    for (const char* text : {"", "{\"a\":[1,2}", "<html>502</html>", "}}]]"}) {
        EXPECT_EQ(JsonHelper::FormatJson(text), text);
    }
}

}  // namespace
}  // namespace qm::test
