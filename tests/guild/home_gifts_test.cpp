/*
 * Sends equipment from the player's bag to a guild member and follows one piece from the client's
 * bag to the receiver in the sandbox. Setup finds a piece that may be given and sets the
 * receiver's level to match it. The test then opens the gift dialog, ticks the piece's type, sends
 * and compares both sides, and at last uses up the day's count on the server.
 */
#include "features/guild/home/commands.h"
#include "home_test.h"
#include "model/config_data.h"
#include "model/guild_commands.h"
#include "model/item_store.h"

namespace ember {
namespace {

/// Gifts from the bag of `late`, level 80, to 小桥流水 of the same guild.
class GuildGifts : public GuildHomeTest {
protected:
    void SetUp() override {
        start("late");
        openGuild();
        for (const auto& [eid, piece] : game().items.userEquips()) {
            // Skips worn pieces and those whose type has no box from 1 to 8 in the dialog.
            if (piece->isEquiped() || piece->etype < 1 || piece->etype > 8) continue;
            const int band = levelBand(game().tables.equipLevel(piece->ceid));
            // The player is level 80, so a band of at most 70 keeps the receiver ten levels or
            // more below.
            if (band > 70) continue;
            gift = piece;
            break;
        }
        ASSERT_TRUE(gift) << "the bag holds a piece for a lower member";
        // Points at the sandbox's own player, so the server goes by the level set here, and the
        // test can later see the piece arrive.
        receiver = &server().realm.world.players.at(computer("小桥流水"));
        receiver->ulv = levelBand(game().tables.equipLevel(gift->ceid));
    }

    void openGifts() {
        // Asks the server anew, so the entry handed to the dialog carries the changed level.
        const auto members = ClubMembers::read(ask("getClubMember", {sandboxGuild()->cid})).members;
        for (const ClubMemberEntry& member : members)
            if (member.uid == receiver->uid) kit().dialogs.showDialog(route::ClubMemberSendEquip{member});
        settle();
    }
    std::string typeBox() const { return "chk_" + toText(gift->etype); }

    Equip gift;
    sandbox::Player* receiver = nullptr;
};

TEST_F(GuildGifts, AGiftLeavesTheBagAndCountsDownTheDay) {
    tap("btn_member");
    tap("btn_group#3");
    EXPECT_TRUE(shows("btn_gift")) << "a member ten levels lower and more gets a gift button";
    kit().dialogs.closeDialog("ClubMemberView");

    openGifts();
    ASSERT_TRUE(isOpen("ClubMemberSendEquip"));
    EXPECT_FALSE(shows("btn_sell")) << "nothing is listed until a box is ticked";
    EXPECT_THAT(text("lbl_" + toText(gift->etype)), HasSubstr("("));
    tap(typeBox());
    ASSERT_TRUE(shows("btn_sell"));
    EXPECT_EQ(text("btn_sell"), "赠送");

    const auto sendFirst = [this] {
        tap("btn_sell");
        return alert();
    };
    // Whichever piece the first row shows goes.
    const std::size_t before = game().items.userEquips().size();
    EXPECT_THAT(sendFirst(), ElementsAre("确认", HasSubstr("(今日剩余赠送装备次数:10)")));
    yes();
    EXPECT_THAT(toasts(), Contains("赠送成功"));
    const Texts sentGifts = sent("sendEquip");
    ASSERT_EQ(sentGifts.size(), 1U);
    // The receiver's uid comes first and then the piece's id, which tells which piece the first
    // row showed.
    const Value args = Value::parse(sentGifts[0]).value();
    EXPECT_EQ(args[0].whole(), receiver->uid);
    EXPECT_EQ(game().items.userEquips().size(), before - 1);
    EXPECT_FALSE(game().items.userEquips().contains(args[1].whole()));
    EXPECT_TRUE(receiver->pieces.contains(args[1].whole()));
    EXPECT_EQ(model().myclub->sendequip, 1);
    // One gift sent leaves 10 - 1 = 9 for the day.
    EXPECT_THAT(sendFirst(), ElementsAre("确认", HasSubstr("(今日剩余赠送装备次数:9)")));
    tap("btn_cancel");

    // Past ten a day the gift is still sent, and the server's refusal leaves the bag as it was.
    player().today["sendequip"] = 10;
    // Only the server's count was raised, so the client still offers the gift and sends it.
    const std::size_t held = game().items.userEquips().size();
    sendFirst();
    yes();
    EXPECT_THAT(toasts(), Contains("今日赠送次数已用完"));
    EXPECT_EQ(game().items.userEquips().size(), held);
}

} // namespace
} // namespace ember
