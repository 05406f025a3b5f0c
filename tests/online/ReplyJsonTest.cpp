/*
 * Feeds malformed, oversized and over-nested replies, and records with members of mixed types, to
 * ReplyJson and checks that unusable input gives an empty result.
 */
#include "online/ReplyJson.h"

#include <gtest/gtest.h>

#include "online/OnlineNet.h"

namespace {

// Replies of any shape give nothing but a log line; only an object with a "data" list passes.
TEST(ReplyJson, RefusesEveryShapeButADataList) {
    // The last two are valid JSON with a data list: one is refused for its depth of 42, the other
    // for being 13 characters over the size limit.
    const std::vector<std::string> refused = {
        "",
        "not json",
        "[1,2]",
        R"({"data":{"name":"a"}})",
        R"({"data":"x"})",
        R"({"rows":[]})",
        R"({"data":[)",
        std::string(100000, '[') + std::string(100000, ']'),
        R"({"data":[)" + std::string(40, '[') + std::string(40, ']') + "]}",
        R"({"data":[")" + std::string(OnlineNet::kMaxReplyBytes, 'x') + R"("]})",
    };
    for (const std::string& reply : refused)
        EXPECT_FALSE(ReplyJson::dataList(reply, "test").has_value()) << reply.substr(0, 40);
    EXPECT_EQ(ReplyJson::dataList(R"({"data":[{"name":"a"}],"x":1})", "test")->size(), 1u);
    // Brackets inside strings do not count as depth.
    EXPECT_TRUE(ReplyJson::dataList(R"({"data":[")" + std::string(40, '[') + R"("]})", "test").has_value());
}

TEST(ReplyJson, ReadsMembersAsTextOnlyWhenTheyAreTextOrNumbers) {
    const auto record = nlohmann::json::parse(R"({"name":"Ann","score":1234,"id":[1],"n":null})");
    EXPECT_EQ(ReplyJson::text(record, "name"), "Ann");
    EXPECT_EQ(ReplyJson::text(record, "score"), "1234");
    EXPECT_FALSE(ReplyJson::text(record, "id"));
    EXPECT_FALSE(ReplyJson::text(record, "n"));
    EXPECT_FALSE(ReplyJson::text(record, "missing"));
    // A record that is a list and not an object also gives an empty result.
    EXPECT_FALSE(ReplyJson::text(nlohmann::json::array(), "name"));
}

}  // namespace
