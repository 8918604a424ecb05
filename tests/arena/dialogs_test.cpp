/*
 * Checks the dialogs around the arena: the rules with their tiers and countdowns, the last
 * season's ranking, the list of defences with its replays, and the mails that bring rewards. Tests
 * of wording and edge cases script the replies or show a dialog with ready-made records, while the
 * others let time pass in the sandbox and look at what it has produced. Claims and deletions are
 * checked on both sides where possible, in the dialog and in the sandbox's own state. Long lists
 * are counted through the list widget, as not every row need be on screen.
 */
#include "arena_test.h"
#include "contracts/fight.h"
#include "contracts/game_parts.h"
#include "engine/widgets/list_view.h"
#include "kit/view.h"
#include "model/fixed_tables.h"
#include "model/item_store.h"
#include "sandbox/rules/arena.h"
#include "sandbox/rules/mailbox.h"

namespace ember {
namespace {

class ArenaDialogs : public ArenaTest {
protected:
    /// The arena with this season record, and its rules opened by their button.
    void openRules(const std::string& season) {
        // The season record is pasted in as the fourth part of the reply, so it must be a complete
        // JSON object.
        replyWith("getPvp", R"([1, [], {"score": 1500}, )" + season + "]");
        enterArena();
        tap("btn_tips");
    }
    /// Also those that the list must scroll to.
    std::size_t rowsOf(std::string_view dialog, std::string_view list) {
        // The dialog must be open, since its built view is used without a check.
        return Ui(kit().dialogs.built(dialog)->root()).list(list).rowCount();
    }
    int shownTiers() { return static_cast<int>(rowsOf("PvpRule", "list_tiers")); }

    // The number is part of the text, so that a test can tell which mails are left. Items are
    // written as id|count and separated by commas: "8|5" is five of item 8.
    static MailRecord arenaMail(Amount mid, const std::string& items) {
        return {.mid = mid, .mtype = 6, .mcontent = "周期奖励" + std::to_string(mid), .items = items};
    }
};

TEST_F(ArenaDialogs, TheTiersOpenStepByStepAndTheCountdownsGoOnOnlyWhileOpen) {
    // Both countdowns begin at two seconds, so the test can watch them reach zero.
    openRules(R"({"open": 0, "opents": 2, "pvpend": 2})");
    EXPECT_EQ(shownTiers(), 8);
    EXPECT_THAT(all("lbl_band"), Contains("1800-1900"));
    EXPECT_THAT(all("lbl_box"), Contains("无")) << "the first tier has no box";
    // The counts keep the blanks that clear their icons.
    EXPECT_THAT(all("lbl_box"), Contains("           *3"));
    EXPECT_THAT(all("lbl_reputation"), Contains("          *15"));
    EXPECT_EQ(text("lbl_opening"), "奖励开启时间:00:00:02");
    EXPECT_EQ(color("lbl_opening"), color::red);
    EXPECT_EQ(text("lbl_seasonTime"), "2秒");

    wait(1);
    EXPECT_EQ(text("lbl_opening"), "奖励开启时间:00:00:01");
    wait(1);
    // At zero the next tiers open, and the next one counts down a day.
    EXPECT_EQ(shownTiers(), 9);
    EXPECT_EQ(text("lbl_opening"), "奖励开启时间:24:00:00");
    // The season's countdown stops at zero instead of starting over, unlike the one for the next
    // tiers.
    EXPECT_EQ(text("lbl_seasonTime"), "0秒");
    wait(1);
    EXPECT_EQ(text("lbl_opening"), "奖励开启时间:23:59:59");
    EXPECT_EQ(text("lbl_seasonTime"), "0秒");

    tap("btn_close");
    // Five seconds go by with the dialog closed; the countdown below must go on from where it
    // stood, with the ninth tier still open.
    wait(5);
    tap("btn_tips");
    EXPECT_EQ(shownTiers(), 9);
    EXPECT_EQ(text("lbl_opening"), "奖励开启时间:23:59:59") << "time with the dialog closed does not count";
}

TEST_F(ArenaDialogs, TheLastStageOpensEveryTierWithoutACountdown) {
    // A stage beyond the last known one, here 7, has to behave like the last. The opents of 5 is
    // sent on purpose and must not bring up a countdown.
    for (const char* stage : {"2", "7"}) {
        openRules(std::string(R"({"open": )") + stage + R"(, "opents": 5, "pvpend": 90061})");
        EXPECT_EQ(shownTiers(), 12) << stage;
        EXPECT_FALSE(shows("lbl_opening")) << stage;
        // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit.
        EXPECT_EQ(text("lbl_seasonTime"), "1天1小时1分钟1秒");
        tap("btn_close");
        // Back to the home screen, because openRules enters the arena from there.
        tap("主城");
    }
}

TEST_F(ArenaDialogs, LastSeasonListsTheFinalRanking) {
    openRules(R"({"open": 2})");
    // One score comes as text and the other as a number, and both have to read the same in the
    // list.
    replyWith("getoldIndexInfo",
              R"([1, [{"ujob": 1, "sex": 1, "uname": "甲", "oldscore": "2600", "award": "声望*300",
        "index": 1}, {"ujob": 2, "sex": 2, "uname": "乙", "oldscore": 2400, "award": "声望*80", "index": 4}]])");
    tap("btn_rank");
    EXPECT_TRUE(isOpen("PvpLastSeason"));
    EXPECT_THAT(all("lbl_score"), ElementsAre("积分:2600", "积分:2400"));
    EXPECT_THAT(all("lbl_award"), ElementsAre("声望*300", "声望*80"));
    EXPECT_EQ(picture("img_rank#1"), "res/ui/images2/img_213.png");
    EXPECT_EQ(picture("img_rank#2"), "res/ui/images/img_144.png");
}

TEST_F(ArenaDialogs, DefenceRowsTellTheOutcome) {
    replyWith("getPvp", R"([1, [], {"score": 1500}, {}])");
    enterArena();
    // One row for each outcome: 0 is a loss, 1 a win even when sent as text, 3 a loss that leaves
    // the standing unchanged, and 7 an unknown value that is told as a failed fight. The later
    // rows also lack most of the challenger's details.
    replyWith("getPvpHistoryList", R"([1, [
        {"uinfo": {"ulv": 30, "ujob": 1, "uname": "甲", "sex": 1}, "puid": 20001, "result": 0, "logid": 1,
         "time": "01-02 10:00", "score": 12},
        {"uinfo": {"uname": "乙"}, "puid": 20002, "result": "1", "logid": 2, "time": "t", "score": 3},
        {"uinfo": {"uname": "丙"}, "puid": 900, "result": 3, "logid": 3, "time": "t", "score": 0},
        {"uinfo": {"uname": "丁"}, "puid": 20004, "result": 7, "logid": 4, "time": "t", "score": 0}]])");
    tap("btn_replay");
    EXPECT_THAT(
        all("rich_replay"),
        ElementsAre("甲 于 01-02 10:00,挑战了你,你战败了，积分减少12", "乙 于 t,挑战了你,你获胜了，积分增加3",
                    "丙 于 t,挑战了你,你战败了，排名不变0", "丁 于 t,挑战了你,你战斗错误了，排名不变0"));
    // The third challenger has the puid 900.
    tap("img_head#3");
    EXPECT_THAT(card->asked, IsEmpty()) << "no card for a computer-made challenger";
    tap("img_head#1");
    EXPECT_THAT(card->asked, ElementsAre(std::pair<Amount, std::string>{20001, ""}));

    // The server refuses the deletion, so the row must stay in the list along with the other
    // three.
    replyWith("delPvpReplay", "[0]");
    tap("btn_delete#2");
    EXPECT_THAT(toasts(), Contains("删除失败!"));
    EXPECT_EQ(all("rich_replay").size(), 4u);
}

TEST_F(ArenaDialogs, OtherContestsTellTheRankAndTheCrossServerListDeletesNothing) {
    // The same record is shown under two contests. Only CrossWar adds the server to the name,
    // where sid 10005 reads as 5, and only there the delete button is missing.
    const ReplayEntry lost{
        .uinfo = {.uname = "甲"}, .puid = 20001, .sid = 10005, .result = 0, .time = "t", .newrank = "8"};
    kit().dialogs.showDialog(route::PvpReplayList{{lost}, "petvpet"});
    settle();
    EXPECT_THAT(all("rich_replay"), ElementsAre("甲 于 t,挑战了你,你战败了，排名下降至第8名"));
    EXPECT_TRUE(shows("btn_delete"));

    kit().dialogs.showDialog(route::PvpReplayList{{lost}, "CrossWar"});
    settle();
    EXPECT_THAT(all("rich_replay"), ElementsAre("甲(5服) 于 t,挑战了你,你战败了，排名下降至第8名"));
    EXPECT_FALSE(shows("btn_delete"));
    // The same puid of 20001 opens a card in the arena's own list, so here it is the contest that
    // prevents it.
    tap("img_head");
    EXPECT_THAT(card->asked, IsEmpty());
}

TEST_F(ArenaDialogs, ComputerPlayersAttackWhileThePlayerIsAwayAndTheirFightsReplay) {
    enterArena();
    passTime(3 * 7200 + 10);
    forgetRequests();
    tap("btn_replay");
    // The number of attacks is left to the sandbox; the checks below only compare with this count.
    const std::size_t attacks = rowsOf("PvpReplayList", "list_replays");
    ASSERT_GE(attacks, 1u);
    EXPECT_THAT(all("rich_replay")[0], HasSubstr("挑战了你,你"));

    tap("btn_watch#1");
    ASSERT_EQ(sent("pvpReplay").size(), 1u);
    // The steps of finishFight, except that the list has to come back here and not the arena's
    // score label, so that helper would not do.
    ASSERT_TRUE(waitUntil([this] { return game().services.get<FightService>().hasShowResult(); }, 600));
    EXPECT_FALSE(shows("list_replays")) << "the list hides while the replay plays";
    wait(2);
    touch({320, 568});
    ASSERT_TRUE(waitUntil([this] { return shows("list_replays"); }));

    tap("btn_delete#1");
    EXPECT_EQ(rowsOf("PvpReplayList", "list_replays"), attacks - 1);
    tap("btn_close");
    // Opening the list again reads it from the sandbox, which shows that the row was not merely
    // taken off the screen.
    tap("btn_replay");
    EXPECT_EQ(rowsOf("PvpReplayList", "list_replays"), attacks - 1) << "the sandbox forgot it too";
}

TEST_F(ArenaDialogs, TheFirstLookFindsDefencesAndTheLastSeasonOnRecord) {
    enterArena();
    tap("btn_replay");
    // No time has been passed in this test, so these three come with the account itself.
    EXPECT_EQ(all("rich_replay").size(), 3u) << "attacks while the player was away";
    tap("btn_close");
    tap("btn_tips");
    tap("btn_rank");
    ASSERT_TRUE(isOpen("PvpLastSeason"));
    EXPECT_GE(rowsOf("PvpLastSeason", "list_ranks"), 12u);
}

TEST_F(ArenaDialogs, CycleRewardsComeByMailAndAreClaimedIntoTheBag) {
    enterArena();
    // Two cycles, so that at least one reward falls due wherever in a cycle the account started.
    passTime(2 * sandbox::arena::cycleSeconds);
    tap("btn_refresh");
    tap("主城");
    tap("btn_mail");
    settle();
    tap("btn_view#1");
    ASSERT_TRUE(isOpen("PvpMailReward"));
    const auto& stored = sandbox::stateOf<sandbox::Mailbox>(player()).mails;
    // Counted in the sandbox rather than fixed, because the account already holds mails of this
    // type before any cycle ends.
    const auto waiting =
        std::ranges::count_if(stored, [](const auto& mail) { return mail.at("mtype") == 6; });
    EXPECT_EQ(text("lbl_count"), "可领邮件:" + std::to_string(waiting) + "封");
    EXPECT_THAT(all("rich_mail"), Contains(HasSubstr("竞技场周期奖励: 声望*")));

    const Amount before = game().items.getItemCount(item::reputation);
    tap("btn_getAll");
    settle();
    EXPECT_EQ(text("lbl_count"), "可领邮件:0封");
    EXPECT_THAT(all("rich_mail"), IsEmpty());
    EXPECT_GT(game().items.getItemCount(item::reputation), before);
    // The client adds the reward by itself, so its count has to match the sandbox's; adding it
    // twice or not at all would show here.
    EXPECT_EQ(game().items.getItemCount(item::reputation), player().items[item::reputation]);
    EXPECT_TRUE(isOpen("PvpMailReward")) << "the dialog stays after the last claim";
}

TEST_F(ArenaDialogs, TheReadyMadeRankMailsNameWhatTheyHold) {
    tap("btn_mail");
    settle();
    tap("btn_view#1");
    ASSERT_TRUE(isOpen("PvpMailReward"));
    // The names come from the item tables, and an item without a name there would be expected to
    // leave a report behind.
    EXPECT_THAT(all("rich_mail"), ElementsAre("第12名: 声望*120 竞技宝箱*3", "第15名: 声望*80 竞技宝箱*2"));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(ArenaDialogs, AFailedClaimKeepsItsMailAndTheOthersGoOn) {
    const std::string granted = R"([1, 0, 0, 0, null, [{"itemid": 8, "count": 5}]])";
    kit().dialogs.showDialog(
        route::PvpMailReward{{arenaMail(1, "8|5"), arenaMail(2, "8|5,31|1"), arenaMail(3, "8|5")}});
    settle();
    EXPECT_THAT(all("rich_mail")[1], HasSubstr(":"));
    const Amount before = game().items.getItemCount(item::reputation);
    // The replies are used up in the order they were scripted, one for each claim, so it is the
    // second mail that fails.
    replyWith("getMailReward", granted);
    refuse("getMailReward", "领取失败");
    replyWith("getMailReward", granted);
    tap("btn_getAll");
    settle();
    EXPECT_THAT(sent("getMailReward"), ElementsAre("[1]", "[2]", "[3]"));
    EXPECT_THAT(all("rich_mail"), ElementsAre(HasSubstr("周期奖励2")));
    EXPECT_EQ(text("lbl_count"), "可领邮件:1封");
    // Five each from mails 1 and 3; the refused mail 2 adds nothing and stays in the list.
    EXPECT_EQ(game().items.getItemCount(item::reputation), before + 10);
    EXPECT_THAT(toasts(), Contains("领取失败"));
}

TEST_F(ArenaDialogs, ALateClaimFindsItsMailInTheListShownSince) {
    kit().dialogs.showDialog(route::PvpMailReward{{arenaMail(1, "8|5"), arenaMail(2, "8|5")}});
    settle();
    // One reply and one delay for each of the two claims, so that neither is answered before the
    // dialog is shown anew.
    for (int claim = 0; claim < 2; ++claim) {
        replyWith("getMailReward", R"([1, 0, 0, 0, null, []])");
        wire().delay("getMailReward", 1);
    }
    tap("btn_getAll");
    // Shown anew before the replies come: mail 2 now stands first.
    kit().dialogs.showDialog(route::PvpMailReward{{arenaMail(2, "8|5"), arenaMail(3, "8|5")}});
    // Long enough for both late replies. Mail 1 is no longer in the list, and mail 2 has moved up
    // to the first row. A claim that removed its old row number would take out mail 3, which now
    // stands second.
    wait(2);
    EXPECT_THAT(all("rich_mail"), ElementsAre(HasSubstr("周期奖励3")));
    EXPECT_EQ(text("lbl_count"), "可领邮件:1封");
}

TEST_F(ArenaDialogs, ASeasonEndsWithItsFinalRankingAndARewardMail) {
    enterArena();
    // A whole season passes at once, which must leave behind both a final ranking and a reward
    // mail.
    passTime(sandbox::arena::seasonSeconds);
    tap("btn_refresh");
    tap("btn_tips");
    tap("btn_rank");
    ASSERT_TRUE(isOpen("PvpLastSeason"));
    EXPECT_GE(rowsOf("PvpLastSeason", "list_ranks"), 12u) << "the computer players of the data file";
    EXPECT_EQ(text("lbl_score#1"), "积分:2560") << "the best score of the data file";
    const auto& stored = sandbox::stateOf<sandbox::Mailbox>(player()).mails;
    // Looks in the sandbox's mailbox and not at the client's list. Other mails may have arrived in
    // the same time, so one that begins with the season's title is enough.
    EXPECT_TRUE(std::ranges::any_of(stored, [](const auto& mail) {
        return mail.at("mcontent").template get<std::string>().starts_with("竞技场赛季奖励");
    }));
}

} // namespace
} // namespace ember
