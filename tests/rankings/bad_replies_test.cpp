#include "contracts/challenges.h"
#include "contracts/game_parts.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// Payloads that do not fit: lists missing or given as maps, texts for numbers, and indexes out of range.
const char* const badPayloads[] = {
    "[1]",
    "[1,{}]",
    "[1,\"x\"]",
    R"([1,[{"uid":"abc","zhanli":"12x","ujob":"9","sex":"-1","index":"x"},null,{"uid":20001}]])",
    R"([1,[[],{},"x",[null],[{"uid":"20001","clv":"q"}],[],[],[]]])",
    R"([1,{"uid":"20001","ujob":7,"sex":0,"nowchid":"99"},{"horse":"99","ep":"x|y,,|"},[{"etype":"12","euser":"7"},"x"]])",
    R"([1,{"score":"n","index":{}},{"id":"-3","lv":"x"}])",
    R"([1,{"score":5},{"id":99}])",
    R"([1,{"score":5},{"id":0}])",
};

/// Every command of the rankings, the card and the world boss but its fight, which the fight screen reads,
/// answered with each bad payload: at most a toast
/// or a problem, never a crash, and the screens go on.
class BadRankingReplies : public ClientTest {
protected:
    BadRankingReplies() { start("late"); }

    void answerWith(const std::string& payload) {
        wire().meddle = [payload](const drive::SentRequest& request, HttpResponse& response, double&) {
            static const std::set<std::string> ours = {
                "TopTop",        "TopZhanLi",     "TopZhanShi",  "TopLieRen",  "TopFaShi",   "TopClub",
                "getPvpDetail",  "reqFriend",     "delMember",   "upMember",   "downMember", "changeClub",
                "getClubMember", "getMyBossInfo", "getPvwbRand", "getPvwbList"};
            if (ours.contains(request.func)) response.body = "[1," + payload + "]";
        };
    }
    void everyWay() {
        tap("btn_rank");
        if (screen() == "RankingUI") {
            if (shows("btn_type")) tap("btn_type");
            kit().dialogs.closeDialog("PvpRank");
            if (shows("img_head")) tap("img_head");
        }
        game().services.get<ChallengeService>().showPlayerCard(20001, "chat");
        settle();
        if (isOpen("PvpDetail")) {
            tap("btn_friend");
            tap("equip_1");
            kit().dialogs.closeDialog("EquipDetail");
            kit().dialogs.closeDialog("PvpDetail");
        }
        // As the screen reads the reply after each fight.
        MyBossInfo boss{.id = 1};
        try {
            boss = MyBossInfo::read(ask("getMyBossInfo"));
        } catch (const BadReply&) {
        }
        kit().screens.switchTo(route::WorldBoss{boss});
        settle();
        tap("btn_rank");
        kit().dialogs.closeDialog("PvpRank");
        tap("btn_hero");
        kit().dialogs.closeDialog("CvcReplay");
        tap("主城");
    }
};

TEST_F(BadRankingReplies, NoneCrashes) {
    for (const char* payload : badPayloads) {
        answerWith(payload);
        everyWay();
        // A reply that does not fit is told as such; nothing else goes wrong.
        for (const std::string& problem : problems())
            EXPECT_THAT(problem, testing::AnyOf(HasSubstr("does not fit"), HasSubstr("has no row")))
                << payload;
        EXPECT_EQ(screen(), "mainUI") << payload;
    }
    wire().meddle = {};
}

} // namespace
} // namespace ember
