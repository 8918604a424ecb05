/*
 * Checks that the Android host hears of diamonds only when they are spent with a reason: -5
 * without one and a gain of 30 stay inside the client, -20 as a purchase goes out.
 */
#include "contracts/game_parts.h"
#include "model/ledger.h"
#include "support/recording_host.h"

namespace ember {
namespace {

using SpendReportTest = HostedTest<DeviceSystem::Android>;

TEST_F(SpendReportTest, OnlyDiamondsSpentForAReasonReachTheHost) {
    logIn("mid");
    game().ledger.addUserUg(-5);
    game().items.addItem(item::diamonds, 30);
    EXPECT_THAT(app.taken(), IsEmpty());

    game().ledger.addUserUg(-20, SpendReason::Purchase);
    EXPECT_THAT(app.taken(), ElementsAre(testing::AllOf(HasSubstr("PlatformLogSpendCredits"),
                                                        testing::EndsWith("\"2\" -20"))));
}

} // namespace
} // namespace ember
