/*
 * Checks that material and product ids map to their own places in the shared static stocks, that
 * ids outside each range throw, and that the HUD button values keep their numbers.
 */
#include "frame/CommonObjectScript.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(CommonObjectScript, StocksAreIndexedByTheirOwnIdSpaces) {
    // Materials run from id 1 to 9 and sit at id - 1. Products run from 7 to 22 and sit at id - 7,
    // so product 12 is at 5.
    const std::pair<int, int> materials[] = {{1, 0}, {5, 4}, {9, 8}};
    for (const auto& [id, index] : materials) {
        CommonObjectScript::material(id) = 100 + id;
        EXPECT_EQ(CommonObjectScript::arrayMaterials[index], 100 + id) << "material " << id;
    }
    const std::pair<int, int> products[] = {{7, 0}, {12, 5}, {22, 15}};
    for (const auto& [id, index] : products) {
        CommonObjectScript::product(id) = 200 + id;
        EXPECT_EQ(CommonObjectScript::arrayProducts[index], 200 + id) << "product " << id;
    }
    for (const int id : {0, 10, -1}) EXPECT_THROW(CommonObjectScript::material(id), std::out_of_range) << id;
    for (const int id : {6, 23, 1}) EXPECT_THROW(CommonObjectScript::product(id), std::out_of_range) << id;
    // The stocks are static, so they are emptied again for the tests that follow.
    CommonObjectScript::arrayMaterials = {};
    CommonObjectScript::arrayProducts = {};
}

TEST(CommonObjectScript, ButtonIndexesTheHudButtons) {
    EXPECT_EQ(static_cast<int>(CommonObjectScript::Button::Farm), 0);
    EXPECT_EQ(static_cast<int>(CommonObjectScript::Button::City), 3);
    EXPECT_EQ(static_cast<int>(CommonObjectScript::Button::Result), 5);
}

}  // namespace
