/*
 * Drives the guild screens with replies rewritten so that they do not fit, and accepts nothing
 * worse than reported problems of two kinds. For each payload the wire hook is set, then the steps
 * run once as a member and once as a newcomer. getMyClub is not among the rewritten commands, so
 * the guild home can still be reached while the commands given from there are answered badly.
 * Since a bad reply can leave different screens or dialogs showing, the steps check what is shown
 * before many of the taps and close the dialogs in between.
 */
#include "contracts/home.h"
#include "features/guild/home/club_list.h"
#include "home_test.h"
#include "model/config_data.h"
#include "model/item_store.h"

namespace ember {
namespace {

/// Payloads that do not fit: records missing or given as lists, texts for numbers, unknown ids, `{}` for
/// `[]`.
const char* const badPayloads[] = {
    "[1]",
    "[1,{}]",
    "[1,\"x\"]",
    "[1,[],[]]",
    R"([1,[{"uid":"abc","uinfo":"x","ts":"q","cid":{},"state":"9"},null,{"uid":20001}]])",
    R"([1,{"cid":"x","state":"q","sendequip":"n"},{"cid":"0","count":"-3","prayleft":"x"},{}])",
    R"([1,{"cid":99999,"state":1000},{"cid":99999,"count":1},[{"type":"attack9","time":"x"},7]])",
    R"([1,"12x"])",
};

/// Every command of the guild list, the guild home and their dialogs, answered with each bad payload: at
/// most a toast or a problem, never a crash, and the screens go on.
class BadGuildReplies : public GuildHomeTest {
protected:
    BadGuildReplies() { start("late"); }

    void answerWith(const std::string& payload) {
        // The payload becomes the content of a successful reply: [1,{}] goes out as [1,[1,{}]]. It
        // is captured by value because the hook stays in use after this call returns.
        wire().meddle = [payload](const drive::SentRequest& request, HttpResponse& response, double&) {
            static const std::set<std::string> ours = {
                "joinClub",  "applyClub",     "quickJoinClub", "createClub",  "findClub",
                "applyList", "agreeClub",     "disagreeClub",  "getClubRank", "getClubMember",
                "exitClub",  "delClub",       "clubAdmin",     "setClubNote", "sendEquip",
                "prayInfo",  "getStatueInfo", "getCarInfo",    "getPvpDetail"};
            if (ours.contains(request.func)) response.body = "[1," + payload + "]";
        };
    }
    void tapIfShown(const std::string& target) {
        if (shows(target)) tap(target);
    }
    void closeAll() {
        for (const char* each : {"ClubRank", "ClubRecentNews", "ClubMemberView", "ClubApply", "ClubManage",
                                 "ClubMemberViewDetail", "ClubSetGongGao", "ClubMemberSendEquip", "ClubSet",
                                 "PvpDetail", "ClubEscort"})
            kit().dialogs.closeDialog(each);
        // A question may still wait for an answer; cancelling it keeps it out of the way of the
        // next tap.
        if (!alert().empty()) tap("btn_cancel");
    }

    void asMember() {
        // The sandbox did what the meddled replies hide: put the player back where the test began.
        if (sandbox::Guild* guild = sandboxGuild()) sandbox::setPost(*guild, player(), 0);
        // Post 100 is the vice leader's.
        sandbox::setPost(seeded("烈焰军团"), player(), 100);
        openGuild();
        // The steps below belong to the guild home, so there is nothing to try without it.
        if (screen() != "clubMember") return;
        for (const char* each : {"btn_rank", "pnl_notice", "btn_escort"}) {
            tapIfShown(each);
            closeAll();
        }
        tapIfShown("btn_member");
        tapIfShown("btn_group#3");
        tapIfShown("img_head#2");
        closeAll();
        tapIfShown("btn_member");
        tapIfShown("btn_apply");
        tapIfShown("btn_agree");
        tapIfShown("btn_refuse");
        closeAll();
        tapIfShown("btn_setting");
        tapIfShown("btn_save");
        closeAll();
        ClubMemberEntry low{.uid = computer("小桥流水"), .uname = "小桥流水", .ulv = 1};
        // The member's level becomes the band of a piece that is not worn, so that the gift dialog
        // has something to offer. The last such piece decides.
        for (const auto& [eid, piece] : game().items.userEquips())
            if (!piece->isEquiped()) low.ulv = levelBand(game().tables.equipLevel(piece->ceid));
        kit().dialogs.showDialog(route::ClubSetGongGao{.text = "公告", .cid = seeded("烈焰军团").cid});
        settle();
        tapIfShown("btn_set");
        closeAll();
        // Shown directly with the made-up member, since getClubMember is answered badly and its
        // list may offer no row to tap.
        kit().dialogs.showDialog(route::ClubMemberViewDetail{low});
        settle();
        tapIfShown("btn_close2");
        closeAll();
        kit().dialogs.showDialog(route::ClubMemberSendEquip{low});
        settle();
        // Ticks the type boxes one after another until a piece is listed and the send button
        // appears.
        for (int box = 1; box <= 8 && !shows("btn_sell"); ++box) tap("chk_" + toText(box));
        tapIfShown("btn_sell");
        tapIfShown("btn_yes");
        closeAll();
        // A lone leader dissolves, and a vice leader leaves.
        if (model().sysclub && model().myclub) {
            // Only the client's model is edited, which is enough to turn the exit button into
            // dissolving; the sandbox keeps its own count and post.
            model().sysclub->count = 1;
            model().myclub->post = Post::Leader;
        }
        tapIfShown("btn_member");
        tapIfShown("btn_exit");
        tapIfShown("btn_yes");
        closeAll();
        // Opening again asks getMyClub, whose reply replaces the edited model, so the second exit
        // goes by what the sandbox holds.
        openGuild();
        tapIfShown("btn_member");
        tapIfShown("btn_exit");
        tapIfShown("btn_yes");
        closeAll();
    }

    void asNewcomer() {
        // A list made by hand gives known rows whatever the sandbox holds by now: the first is
        // opened for its request button, the second for its join button.
        replyWith("getMyClub",
                  R"([2,[{"cid":801,"cname":"烈焰军团","allow":1},{"cid":802,"cname":"清风阁","allow":0}]])");
        openGuild();
        tapIfShown("btn_head#1");
        tapIfShown("btn_apply");
        tapIfShown("btn_head#2");
        tapIfShown("btn_join");
        // Joining may have led away from the list, so its dialogs are tried only while it shows.
        if (screen() == "clubUI") {
            tap("btn_create");
            type("edit_name", "新的公会");
            tap("btn_found");
            closeAll();
        }
        if (screen() == "clubUI") {
            tap("btn_search");
            type("edit_search", "801");
            tap("btn_find");
            closeAll();
        }
        // Called on the screen object rather than tapped, so quick joining is tried even when the
        // list is not showing.
        kit().screens.get<ClubList>().quickJoin();
        settle();
        closeAll();
    }
};

TEST_F(BadGuildReplies, NoneCrashes) {
    for (const char* payload : badPayloads) {
        answerWith(payload);
        asMember();
        asNewcomer();
        // Unfit fields and ids missing from a table may be reported; a problem with any other
        // wording fails the test and names the payload.
        for (const std::string& problem : problems())
            EXPECT_THAT(problem, testing::AnyOf(HasSubstr("does not fit"), HasSubstr("has no row")))
                << payload;
        kit().screens.switchTo(route::MainUI{});
        settle();
    }
    wire().meddle = {};
}

} // namespace
} // namespace ember
