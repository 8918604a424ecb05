#include "contracts/chat.h"
#include "contracts/game.h"
#include "kit/view.h"
#include "sandbox/rules.h"
#include "sandbox/rules/mail.h"
#include "support/client_test.h"

namespace ember {
namespace {

using sandbox::Mail;

/// Stands for the letter dialog where its feature has not registered it.
class LetterProbe final : public Dialog<route::FriendMail> {
public:
    explicit LetterProbe(Game& game) : Dialog(game.kit, "res/ui/mail.json") {}
    route::FriendMail letter;

private:
    void onShow(const route::FriendMail& args) override { letter = args; }
};

class Mailbox : public ClientTest {
protected:
    void SetUp() override { start("late"); }

    /// The mailbox holds these alone.
    void holdMails(std::vector<Mail> mails) {
        sandbox::mailboxOf(server().realm, player()).clear();
        for (Mail& mail : mails) sandbox::sendMail(server().realm, player(), std::move(mail));
    }
    const Mail& firstMail() { return sandbox::mailboxOf(server().realm, player()).front(); }

    void openMailbox() {
        tap("btn_mail");
        settle();
    }
    Texts rowTexts() {
        Texts rows;
        for (const auto& each : widgets())
            if (each.name == "rich_mail") rows.push_back(each.text);
        return rows;
    }
    std::string buttons() {
        std::string shown;
        for (const char* button : {"btn_claim", "btn_view", "btn_reply", "btn_delete"})
            if (shows(button)) shown += std::string(shown.empty() ? "" : " ") + (button + 4);
        return shown;
    }
};

TEST_F(Mailbox, ListsEveryKindWithItsButtons) {
    struct Case {
        Mail mail;
        std::string text;
        std::string buttons;
    };
    const Case cases[] = {
        {{.mcontent = "补偿", .ucoin = 5}, "补偿\n可获奖励：\n金币*5 ", "claim"},
        {{.mcontent = "只有道具", .items = "11|2"}, "只有道具\n可获奖励：\n BOSS扫荡券*2", "claim"},
        {{.mcontent = "空信封"}, "空信封\n", "delete"},
        {{.mtype = sandbox::mail::teamBattle, .mcontent = "团战"}, "团战\n", "view delete"},
        {{.mtype = sandbox::mail::title, .count = 5},
         "恭喜您达成了新的称号-身经百战\n人物达到30级\n您可以在个人界面展示您的称号\n",
         "claim"},
        {{.mtype = sandbox::mail::title, .count = 0}, "", "claim"},
        {{.mtype = sandbox::mail::letter, .mtitle = "小桥流水", .mcontent = "你好"},
         "在0分钟前来自小桥流水的信息\n你好\n",
         "reply delete"},
        {{.mtype = sandbox::mail::vassals, .mcontent = "诸侯"}, "诸侯\n", "view delete"},
        {{.mtype = sandbox::mail::throne, .mcontent = "王座"}, "王座\n", "view delete"},
        {{.mtype = sandbox::mail::arena, .mcontent = "第3名"}, "有竞技场奖励可以领取\n", "view"},
        {{.mtype = 9, .mcontent = "未知"}, "", ""},
    };
    for (const Case& each : cases) {
        holdMails({each.mail});
        openMailbox();
        EXPECT_THAT(rowTexts(), ElementsAre(each.text)) << each.text;
        EXPECT_EQ(buttons(), each.buttons) << each.text;
        EXPECT_EQ(text("lbl_note"), "奖励领取后邮件将自动删除,系统自动清理7天前邮件");
        tap("btn_close");
    }
}

TEST_F(Mailbox, GathersTheArenaMailsIntoTheFirstRow) {
    holdMails({{.mtype = sandbox::mail::arena, .ug = 1},
               {.mcontent = "甲", .ucoin = 1},
               {.mtype = sandbox::mail::arena, .ug = 2},
               {.mcontent = "乙", .ucoin = 2},
               {.mtype = sandbox::mail::arena, .ug = 3}});
    openMailbox();
    EXPECT_THAT(rowTexts(), ElementsAre("有竞技场奖励可以领取\n", HasSubstr("甲"), HasSubstr("乙")));
    tap("btn_view");
    // The arena's reward list is not built yet.
    EXPECT_FALSE(isOpen("Mail"));
    EXPECT_TRUE(wasAskedFor("PvpMailReward"));
    EXPECT_THAT(toasts(), ElementsAre("功能尚未开放"));
}

TEST_F(Mailbox, AnEmptyMailboxSaysSo) {
    holdMails({});
    openMailbox();
    EXPECT_THAT(toasts(), ElementsAre("当前没有邮件可以收取"));
}

TEST_F(Mailbox, AClaimBooksEverythingAttachedInTheClientAndTheSandbox) {
    const int ceid = sandbox::templateOf(70, sandbox::quality::orange, player().ujob, 1);
    holdMails({{.ucoin = 1000, .ug = 20, .us = 7, .itemid = 6, .ceid = ceid, .items = "11|2,12|1"}});
    const Amount coins = game().user.ucoin, diamonds = game().user.ug;
    const Amount stones = game().items.getItemCount(3), tickets = game().items.getItemCount(11);
    const Amount bags = game().items.getItemCount(12);
    const auto piecesBefore = player().pieces.size();
    const Amount mid = firstMail().mid;
    openMailbox();
    tap("btn_claim");
    settle();

    EXPECT_THAT(sent("getMailReward"), ElementsAre("[" + toText(mid) + "]"));
    const std::string name = game().tables.cfgEquip[ceid]["ename"].text();
    EXPECT_THAT(toasts(),
                ElementsAre("获得钻石 *20", "获得金币 *1000", "获得强化石 *7", "获得装备Lv.70 " + name,
                            "获得物品 BOSS扫荡券 *2", "获得物品 小宝石袋 *1"));
    EXPECT_EQ(game().user.ucoin, coins + 1000);
    EXPECT_EQ(game().user.ug, diamonds + 20);
    EXPECT_EQ(game().items.getItemCount(3), stones + 7);
    EXPECT_EQ(game().items.getItemCount(11), tickets + 2);
    EXPECT_EQ(game().items.getItemCount(12), bags + 1);
    ASSERT_EQ(player().pieces.size(), piecesBefore + 1);
    const auto& [eid, piece] = *player().pieces.rbegin();
    EXPECT_EQ(piece.ceid, ceid);
    ASSERT_TRUE(game().items.find(eid));
    EXPECT_EQ(game().items.find(eid)->ceid, ceid);

    EXPECT_EQ(player().ucoin, game().user.ucoin);
    EXPECT_EQ(player().ug, game().user.ug);
    EXPECT_EQ(player().items[3], game().items.getItemCount(3));
    EXPECT_THAT(rowTexts(), IsEmpty());
    EXPECT_TRUE(sandbox::mailboxOf(server().realm, player()).empty());
}

TEST_F(Mailbox, ATitleNoticeIsClaimedAndLeaves) {
    holdMails({{.mtype = sandbox::mail::title, .count = 5}, {.mcontent = "留下"}});
    openMailbox();
    tap("btn_claim");
    settle();
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_THAT(rowTexts(), ElementsAre("留下\n"));
}

TEST_F(Mailbox, DeletingRemovesTheRowOnlyWhenTheServerAgrees) {
    holdMails({{.mcontent = "旧信"}});
    openMailbox();
    refuse("delMail", "邮件不存在");
    tap("btn_delete");
    settle();
    EXPECT_THAT(toasts(), ElementsAre("邮件不存在"));
    EXPECT_THAT(rowTexts(), ElementsAre("旧信\n"));

    kit().messages.purgeMessages();
    tap("btn_delete");
    settle();
    EXPECT_THAT(toasts(), ElementsAre("删除成功"));
    EXPECT_THAT(rowTexts(), IsEmpty());
    EXPECT_TRUE(sandbox::mailboxOf(server().realm, player()).empty());
}

TEST_F(Mailbox, AnswerOpensTheLetterToTheSender) {
    holdMails({{.mtype = sandbox::mail::letter, .mtitle = "小桥流水", .mcontent = "你好", .count = 12345}});
    openMailbox();
    const bool built = kit().dialogs.has(route::FriendMail::name);
    if (!built) kit().dialogs.add<LetterProbe>(lifetime, game());
    tap("btn_reply");
    EXPECT_TRUE(isOpen("FriendMail"));
    if (!built) {
        const auto& letter = kit().dialogs.get<LetterProbe>().letter;
        EXPECT_EQ(letter.uid, 12345);
        EXPECT_EQ(letter.uname, "小桥流水");
    }
}

TEST_F(Mailbox, AnUnknownItemBooksNothingAndIsAProblem) {
    holdMails({{.mcontent = "神秘", .itemid = 9999, .count = 3}});
    openMailbox();
    EXPECT_THAT(rowTexts(), ElementsAre("神秘\n可获奖励：\n"));
    EXPECT_THAT(problems(), Contains(HasSubstr("9999")));
    tap("btn_claim");
    settle();
    EXPECT_EQ(game().items.getItemCount(9999), 0);
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_THAT(problems(), Contains(HasSubstr("9999")));
}

TEST_F(Mailbox, ALateClaimRemovesItsOwnMailFromARebuiltList) {
    holdMails({{.mcontent = "甲", .ucoin = 10}, {.mcontent = "乙", .ucoin = 20}});
    openMailbox();
    const Amount second = sandbox::mailboxOf(server().realm, player()).back().mid;
    wire().delay("getMailReward", 1);
    tap("btn_claim#1");
    // The mailbox shows again before the reply, with the mails in another order.
    const auto rebuilt =
        Value::parse(R"([1, [{"mid": )" + toText(second) + R"(, "mcontent": "乙", "ucoin": 20},
                                               {"mid": )" +
                     toText(second - 1) + R"(, "mcontent": "甲", "ucoin": 10}]])");
    kit().dialogs.showDialog(route::Mail{Reply(*rebuilt)});
    wait(1.5);
    EXPECT_THAT(rowTexts(), ElementsAre(HasSubstr("乙")));
    EXPECT_THAT(toasts(), Contains("获得金币 *10"));
}

} // namespace
} // namespace ember
