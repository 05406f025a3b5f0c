// The booster "Weather Gifts": a sale that comes with the weather gift pays half the price again, and with
// the booster a further half. This is the rule the store applies to each served customer's bill.

#include <gtest/gtest.h>

#include "missions/DialogShop.h"

namespace {

class WeatherGiftTest : public ::testing::Test {
  protected:
    void SetUp() override { DialogShop::ResetBoughtItem(); }
    void TearDown() override { DialogShop::ResetBoughtItem(); }
};

TEST_F(WeatherGiftTest, TheBoosterAddsHalfThePriceToAWeatherGiftSaleOnly) {
    struct Case {
        bool booster;
        bool gift;
        int money;
        int paid;
    };
    const Case cases[] = {
        {false, false, 100, 100}, {false, true, 100, 150}, {true, true, 100, 200},
        {true, false, 100, 100},  {true, true, 35, 70},    {false, true, 35, 52},  // truncated
        {true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "booster " << c.booster << " gift " << c.gift << " money " << c.money);
        DialogShop::BoughtItem[DialogShop::kWeatherGifts - 1] = c.booster;
        EXPECT_EQ(DialogShop::WeatherGiftPayment(c.money, c.gift), c.paid);
    }
}

TEST_F(WeatherGiftTest, OtherBoostersDoNotChangeTheBill) {
    DialogShop::BoughtItem.fill(true);
    DialogShop::BoughtItem[DialogShop::kWeatherGifts - 1] = false;
    EXPECT_DOUBLE_EQ(DialogShop::WeatherGiftRate(true), 1.5);
    EXPECT_FALSE(DialogShop::isBought(0));
    EXPECT_FALSE(DialogShop::isBought(DialogShop::kBoosters + 1));
}

}  // namespace
