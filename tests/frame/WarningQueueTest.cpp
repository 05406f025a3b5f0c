/*
 * Checks the shared warning queue, which holds at most one warning of each type and keeps a view
 * position in step as entries are withdrawn, and the rounding of a dollar shortfall up to whole
 * diamonds.
 */
#include "frame/PanelChangeDolarController.h"
#include "frame/WarningTextView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> queuedTypes() {
    std::vector<int> types;
    for (const WarningTextClass& entry : WarningTextView::queueWarning) types.push_back(entry.type());
    return types;
}

// The queue is static, so it is cleared before and after each test.
class WarningQueue : public ::testing::Test {
  protected:
    void SetUp() override { WarningTextView::clearQueue(); }
    void TearDown() override { WarningTextView::clearQueue(); }
};

TEST_F(WarningQueue, HoldsOneWarningATypeAndWithdrawsQueuedOnesWhereverTheyStand) {
    WarningTextView("Harvest farm !", 8);
    WarningTextView second("Harvest farm !", 8);
    EXPECT_TRUE(WarningTextView::isDenyAdd);
    EXPECT_EQ(second.typeWarning, 0) << "a refused post keeps nothing to withdraw";
    WarningTextView("A machine has broken down!", 4);
    WarningTextView("Disease in farm !", 5);
    // The flag speaks for the latest post only: an accepted one puts it down again.
    EXPECT_FALSE(WarningTextView::isDenyAdd);
    EXPECT_EQ(queuedTypes(), (std::vector<int>{8, 4, 5}));
    // Type 4 on view: withdrawing the first entry, type 8, keeps the view on type 4.
    WarningTextView::countAtView = 1;
    // The entry removed stands before the one on view, so the position moves from 1 to 0 along
    // with it.
    WarningTextView().RemoveWarning(8);
    EXPECT_EQ(queuedTypes(), (std::vector<int>{4, 5}));
    EXPECT_EQ(WarningTextView::countAtView, 0);
    // Withdrawing the one on view ends its time; it leaves on the ticker's next frame.
    WarningTextView::timeView = WarningTextView::kViewSeconds;
    WarningTextView().RemoveWarning(4);
    EXPECT_EQ(WarningTextView::timeViewCount, WarningTextView::kViewSeconds);
    EXPECT_EQ(queuedTypes(), (std::vector<int>{4, 5}));
    // Withdrawing a type that is not queued changes nothing, and the same goes for an empty queue
    // further down.
    WarningTextView().RemoveWarning(9);
    EXPECT_EQ(queuedTypes(), (std::vector<int>{4, 5}));
    WarningTextView::clearQueue();
    WarningTextView().RemoveWarning(4);
    EXPECT_TRUE(WarningTextView::queueWarning.empty());
}

TEST(DollarExchange, AsksTheFewestDiamondsWhose200DollarsCoverTheShortfall) {
    const std::pair<int, int> cases[] = {{1, 1},   {199, 1}, {200, 1}, {201, 2}, {400, 2},
                                         {401, 3}, {601, 4}, {602, 4}, {801, 5}, {0, 1}};
    // The shortfall is divided by 200 and rounded up, with at least one diamond: 401 needs 3,
    // which bring 600, and a shortfall of 0 still asks for 1.
    for (const auto& [shortfall, diamonds] : cases) {
        EXPECT_EQ(PanelChangeDolarController::diamondsFor(shortfall), diamonds) << shortfall;
        EXPECT_GE(diamonds * PanelChangeDolarController::kDollarsADiamond, shortfall) << shortfall;
    }
}

}  // namespace
