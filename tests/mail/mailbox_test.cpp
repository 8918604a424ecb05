/*
 * Plays the mailbox dialog against the sandbox server and checks three sides of each step: what
 * the player reads, which command goes out, and what client and sandbox hold afterwards. A test
 * fills the player's stored mails with holdMails, opens the dialog from the home screen, taps a
 * row's button and settles before it looks at toasts, rows and counts. The mails live in the
 * sandbox's state for the player, so they have to be stored before the mailbox is opened. Where a
 * test needs a certain answer, replyWith or refuse puts one in place of the sandbox's own.
 */
#include "sandbox/rules/mailbox.h"
#include "contracts/challenges.h"
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "kit/view.h"
#include "model/config_data.h"
#include "model/item_store.h"
#include "model/user.h"
#include "sandbox/rules.h"
#include "support/client_test.h"

namespace ember {
namespace {

/// A mail as the sandbox keeps it, with the fields that a test sets.
struct Mail {
    // Zero is the plain mail. Its row offers a claim when something is attached and a delete when
    // nothing is.
    int mtype = 0;
    std::string mtitle, mcontent;
    Amount ucoin = 0, ug = 0, us = 0;
    // A piece of equipment travels as itemid 6 with its template in ceid.
    int itemid = 0, ceid = 0;
    // The meaning follows mtype: the number of the title in a title notice, the battle asked for
    // in a team report (77 is sent as [77]), the sender's uid in a letter, and the amount beside a
    // plain itemid.
    Amount count = 0;
    // Pairs of item and amount, joined by commas: "11|2,12|1" is two of item 11 and one of item
    // 12.
    std::string items;
};

namespace kind {
// The values of mtype as they go over the wire, so they cannot be renumbered here alone. 9 has to
// stay free, since a test uses it as the kind that nobody knows.
constexpr int teamBattle = 1, title = 2, letter = 3, vassals = 4, throne = 5, arena = 6;
} // namespace kind

/// Stands for the letter dialog where its feature has not registered it.
class LetterProbe final : public Dialog<route::FriendMail> {
public:
    // Nothing of the layout is looked at; the test reads only the arguments kept in letter.
    explicit LetterProbe(GameParts& game) : Dialog(game.kit, "res/ui/mail.json") {}
    route::FriendMail letter;

private:
    // Keeps a copy, so that the test can still read the arguments after the showing is over.
    void onShow(const route::FriendMail& args) override { letter = args; }
};

class Mailbox : public ClientTest {
protected:
    // Runs before each test, so no test sees the mails or bookings of another.
    void SetUp() override { start("late"); }

    /// The mailbox holds these alone.
    void holdMails(const std::vector<Mail>& mails) {
        // The start already leaves mail in the box, as the test of the home mark shows. It has to
        // go, or the exact row lists below would not match.
        storedMails().clear();
        for (const Mail& mail : mails) {
            // The sandbox gives each mail its mid while sending. Mails sent in one go get
            // consecutive mids in the order of the list, which the test of the late claim uses
            // when it writes second - 1.
            sandbox::sendMail(server().realm, player(), mail.mtype, mail.mtitle, mail.mcontent,
                              {{"ucoin", mail.ucoin},
                               {"ug", mail.ug},
                               {"us", mail.us},
                               {"itemid", mail.itemid},
                               {"ceid", mail.ceid},
                               {"count", mail.count},
                               {"items", mail.items}});
        }
    }
    // Hands out the sandbox's own vector and not a copy: holdMails clears it in place, and a test
    // sees at once whether a claim or a delete took a mail out.
    std::vector<sandbox::Json>& storedMails() { return sandbox::stateOf<sandbox::Mailbox>(player()).mails; }
    // Positions count from zero in the order of sending. One past the end throws, so a mid has to
    // be read before its mail is claimed.
    Amount midOf(std::size_t position) { return storedMails().at(position).at("mid").get<Amount>(); }

    // The rows are read as soon as this returns, so whatever the tap set going has to be finished
    // by then.
    void openMailbox() {
        tap("btn_mail");
        settle();
    }
    // One entry for each row in the order of the view. A row without words still counts, as an
    // empty string, so "one blank row" and "no row" stay apart.
    Texts rowTexts() {
        Texts rows;
        for (const auto& each : widgets())
            if (each.name == "rich_mail") rows.push_back(each.text);
        return rows;
    }
    // The names are not tied to a row, so the answer describes a row only while the box holds one
    // mail. The order is that of the list below, never that of the screen.
    std::string buttons() {
        std::string shown;
        // Each name begins with the four characters of "btn_", so button + 4 points behind them:
        // "btn_view" becomes "view".
        for (const char* button : {"btn_claim", "btn_view", "btn_reply", "btn_delete"})
            if (shows(button)) shown += std::string(shown.empty() ? "" : " ") + (button + 4);
        return shown;
    }
};

// Each case puts a single mail into the box, so the one text and the buttons found belong
// together.
TEST_F(Mailbox, ListsEveryKindWithItsButtons) {
    struct Case {
        Mail mail;
        std::string text;
        std::string buttons;
    };
    // The template is picked for the player's own job and its name is read from the config table,
    // so the expected text follows the data.
    const int ceid = sandbox::templateOf(70, sandbox::quality::orange, player().ujob, 1);
    const std::string piece = game().tables.cfgEquip[ceid]["ename"].text();
    // The number picks the title's text: 5 gives the lines about level 30, while 0 gives a blank
    // row that can still be claimed. An arena mail hides its own content behind a fixed line, and
    // the unknown kind 9 keeps a blank row without a button.
    const Case cases[] = {
        {{.mcontent = "补偿", .ucoin = 5}, "补偿\n可获奖励：\n金币*5 ", "claim"},
        {{.us = 30, .itemid = 6, .ceid = ceid}, "\n可获奖励：\n强化石*30 Lv.70 " + piece, "claim"},
        {{.mcontent = "只有道具", .items = "11|2"}, "只有道具\n可获奖励：\n BOSS扫荡券*2", "claim"},
        {{.mcontent = "空信封"}, "空信封\n", "delete"},
        {{.mtype = kind::teamBattle, .mcontent = "团战"}, "团战\n", "view delete"},
        {{.mtype = kind::title, .count = 5},
         "恭喜您达成了新的称号-身经百战\n人物达到30级\n您可以在个人界面展示您的称号\n",
         "claim"},
        {{.mtype = kind::title, .count = 0}, "", "claim"},
        {{.mtype = kind::letter, .mtitle = "小桥流水", .mcontent = "你好"},
         "在0分钟前来自小桥流水的信息\n你好\n",
         "reply delete"},
        {{.mtype = kind::vassals, .mcontent = "诸侯"}, "诸侯\n", "view delete"},
        {{.mtype = kind::throne, .mcontent = "王座"}, "王座\n", "view delete"},
        {{.mtype = kind::arena, .mcontent = "第3名"}, "有竞技场奖励可以领取\n", "view"},
        {{.mtype = 9, .mcontent = "未知"}, "", ""},
    };
    for (const Case& each : cases) {
        holdMails({each.mail});
        openMailbox();
        EXPECT_THAT(rowTexts(), ElementsAre(each.text)) << each.text;
        EXPECT_EQ(buttons(), each.buttons) << each.text;
        EXPECT_EQ(text("lbl_note"), "奖励领取后邮件将自动删除,系统自动清理7天前邮件");
        // Back to the home screen, where the next round finds btn_mail and loads its own mail.
        tap("btn_close");
    }
}

// Five mails make three rows: the arena's three share one, which goes to the top although other
// mails lie between them. Its button leaves the mailbox for the arena's dialog, which counts all
// three.
TEST_F(Mailbox, GathersTheArenaMailsIntoTheFirstRow) {
    holdMails({{.mtype = kind::arena, .ug = 1},
               {.mcontent = "甲", .ucoin = 1},
               {.mtype = kind::arena, .ug = 2},
               {.mcontent = "乙", .ucoin = 2},
               {.mtype = kind::arena, .ug = 3}});
    openMailbox();
    EXPECT_THAT(rowTexts(), ElementsAre("有竞技场奖励可以领取\n", HasSubstr("甲"), HasSubstr("乙")));
    tap("btn_view");
    EXPECT_FALSE(isOpen("Mail"));
    EXPECT_TRUE(isOpen("PvpMailReward"));
    EXPECT_EQ(text("lbl_count"), "可领邮件:3封");
}

// The same kind of reply is booked once through each dialog. Toasts and stored piece agree; only
// the claim in the mailbox fires pieceGained.
TEST_F(Mailbox, TheArenasRewardMailsBookAsTheMailboxDoesButTheirPieceIsNotNew) {
    const int ceid = sandbox::templateOf(70, sandbox::quality::orange, player().ujob, 1);
    // Handed straight to the arena's dialog by the route, so it need not match a mail in the
    // sandbox; the prepared reply answers for it.
    const MailRecord arenaMail{.mid = 1, .mtype = 6, .mcontent = "第1名"};
    Texts gained;
    game().items.pieceGained.connect(game().lifetime,
                                     [&](const Equip& piece) { gained.push_back(toText(piece->eid)); });
    // The eids differ so that the second round cannot pass on the piece or the signal of the
    // first.
    for (const auto& [opener, eid, isNew] : {std::tuple("mailbox", 901, true), {"arena", 902, false}}) {
        holdMails({{.ug = 20, .itemid = 6, .ceid = ceid}});
        // opener is a plain character pointer, and == between two of those would compare
        // addresses, hence the string.
        if (opener == std::string("mailbox")) {
            openMailbox();
        } else {
            kit().dialogs.showDialog(route::PvpMailReward{{arenaMail}});
            settle();
        }
        // Drops the toasts so far, those of the first round among them, because the check below
        // wants exactly two.
        kit().messages.purgeMessages();
        // The leading 1 marks success and 20 is the diamonds. The closing list names item 6 with
        // the template's number as its count; the two toasts expected below show that this is not
        // told as a gain of its own.
        replyWith("getMailReward", R"([1, 20, 0, 0, {"eid": )" + toText(eid) + R"(, "ceid": )" +
                                       toText(ceid) + R"(, "etype": 1, "lv": 70, "star": 4, "ejob": )" +
                                       toText(player().ujob) + R"(}, [{"itemid": 6, "count": )" +
                                       toText(ceid) + "}]]");
        tap(opener == std::string("mailbox") ? "btn_claim" : "btn_getAll");
        settle();
        EXPECT_THAT(toasts(), ElementsAre("获得钻石 *20", HasSubstr("获得装备Lv.70 "))) << opener;
        EXPECT_TRUE(game().items.find(eid)) << opener;
        // 901 is heard once and 902 not at all.
        EXPECT_EQ(std::ranges::count(gained, toText(eid)), isNew ? 1 : 0) << opener;
        kit().dialogs.closeDialog(opener == std::string("mailbox") ? "Mail" : "PvpMailReward");
        settle();
    }
}

TEST_F(Mailbox, AnEmptyMailboxSaysSo) {
    holdMails({});
    openMailbox();
    EXPECT_THAT(toasts(), ElementsAre("当前没有邮件可以收取"));
}

// One claim has to book coins, diamonds, stones, a piece and two sorts of items, and book them
// alike on both sides.
TEST_F(Mailbox, AClaimBooksEverythingAttachedInTheClientAndTheSandbox) {
    const int ceid = sandbox::templateOf(70, sandbox::quality::orange, player().ujob, 1);
    holdMails({{.ucoin = 1000, .ug = 20, .us = 7, .itemid = 6, .ceid = ceid, .items = "11|2,12|1"}});
    // Read before the claim, so the checks compare differences and hold whatever the account
    // starts with.
    const Amount coins = game().user.ucoin, diamonds = game().user.ug;
    // The mail's us is no field of its own in the bag: it is booked as item 3, so us = 7 raises
    // that count by 7.
    const Amount stones = game().items.getItemCount(3), tickets = game().items.getItemCount(11);
    const Amount bags = game().items.getItemCount(12);
    const auto piecesBefore = player().pieces.size();
    // Has to be read now, since the claim empties the box.
    const Amount mid = midOf(0);
    openMailbox();
    tap("btn_claim");
    settle();

    EXPECT_THAT(sent("getMailReward"), ElementsAre("[" + toText(mid) + "]"));
    const std::string name = game().tables.cfgEquip[ceid]["ename"].text();
    // The order is part of the check: diamonds come before coins, and the listed items come last.
    EXPECT_THAT(toasts(),
                ElementsAre("获得钻石 *20", "获得金币 *1000", "获得强化石 *7", "获得装备Lv.70 " + name,
                            "获得物品 BOSS扫荡券 *2", "获得物品 小宝石袋 *1"));
    EXPECT_EQ(game().user.ucoin, coins + 1000);
    EXPECT_EQ(game().user.ug, diamonds + 20);
    EXPECT_EQ(game().items.getItemCount(3), stones + 7);
    EXPECT_EQ(game().items.getItemCount(11), tickets + 2);
    EXPECT_EQ(game().items.getItemCount(12), bags + 1);
    ASSERT_EQ(player().pieces.size(), piecesBefore + 1);
    // The last entry has the greatest eid, so this counts on the sandbox numbering a new piece
    // above the old ones.
    const auto& [eid, piece] = *player().pieces.rbegin();
    EXPECT_EQ(piece.ceid, ceid);
    ASSERT_TRUE(game().items.find(eid));
    EXPECT_EQ(game().items.find(eid)->ceid, ceid);

    // Compares the two sides with each other, so an amount booked on only one of them is caught.
    EXPECT_EQ(player().ucoin, game().user.ucoin);
    EXPECT_EQ(player().ug, game().user.ug);
    EXPECT_EQ(player().items[3], game().items.getItemCount(3));
    EXPECT_THAT(rowTexts(), IsEmpty());
    EXPECT_TRUE(storedMails().empty());
}

// The second mail has nothing attached and so shows a delete, which leaves the title's claim
// button as the only one to tap. A title brings no goods and so no toast, yet its row goes.
TEST_F(Mailbox, ATitleNoticeIsClaimedAndLeaves) {
    holdMails({{.mtype = kind::title, .count = 5}, {.mcontent = "留下"}});
    openMailbox();
    tap("btn_claim");
    settle();
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_THAT(rowTexts(), ElementsAre("留下\n"));
}

// Each round taps the same button twice: the refused tap leaves the row in place, the accepted one
// removes it from the view and from the sandbox.
TEST_F(Mailbox, ARowLeavesOnlyWhenTheServerAgrees) {
    for (const auto& [command, button] :
         {std::pair("delMail", "btn_delete"), {"getMailReward", "btn_claim"}}) {
        // The attachment decides which button the row has: 5 coins bring btn_claim, none bring
        // btn_delete.
        holdMails({{.mcontent = "旧信", .ucoin = std::string(button) == "btn_claim" ? 5 : 0}});
        openMailbox();
        // Holds for one request only; the second tap gets the sandbox's own answer.
        refuse(command, "邮件不存在");
        tap(button);
        settle();
        EXPECT_THAT(toasts(), ElementsAre("邮件不存在"));
        EXPECT_THAT(rowTexts(), ElementsAre(HasSubstr("旧信")));

        kit().messages.purgeMessages();
        tap(button);
        settle();
        EXPECT_THAT(rowTexts(), IsEmpty());
        EXPECT_TRUE(storedMails().empty());
        // Otherwise the toast of the accepted tap would join the refusal expected in the next
        // round.
        kit().messages.purgeMessages();
        tap("btn_close");
    }
}

TEST_F(Mailbox, DeletingSaysSo) {
    holdMails({{.mcontent = "旧信"}});
    openMailbox();
    tap("btn_delete");
    settle();
    EXPECT_THAT(toasts(), ElementsAre("删除成功"));
}

TEST_F(Mailbox, ViewOpensTheReportThatTheMailPointsTo) {
    struct Case {
        Mail mail;
        std::string command, args;
        /// The payload to answer with, or the sandbox's own.
        std::string payload;
        std::string toast;
        std::string route;
    };
    // A team report is asked for by the mail's count, the other two with an empty object. A reply
    // that starts with 0 is a refusal: for the vassals its text becomes a toast and no report
    // opens, while the throne's report opens all the same.
    const Case cases[] = {
        {{.mtype = kind::teamBattle, .count = 77}, "getGvgbattle", "[77]", "", "", "GvgResult"},
        {{.mtype = kind::vassals}, "getVsKingInfo", "{}", R"([0,"战报已过期"])", "战报已过期", ""},
        {{.mtype = kind::vassals}, "getVsKingInfo", "{}", "", "", "CvcRegicide"},
        {{.mtype = kind::throne}, "getkvkInfo", "{}", R"([0,"无"])", "", "CvcCourse"},
    };
    for (const Case& each : cases) {
        holdMails({each.mail});
        openMailbox();
        if (!each.payload.empty()) replyWith(each.command, each.payload);
        // Emptied only once the mailbox is open, so that what is found later comes from the view
        // button.
        logged.clear();
        forgetRequests();
        tap("btn_view");
        settle();
        EXPECT_THAT(sent(each.command), ElementsAre(each.args)) << each.command;
        if (each.route.empty()) {
            EXPECT_THAT(toasts(), ElementsAre(each.toast));
        } else if (kit().dialogs.has(each.route)) {
            EXPECT_TRUE(isOpen(each.route)) << each.route;
            // Closed by name, so that the btn_close further down meets the mailbox and not the
            // report.
            kit().dialogs.closeDialog(each.route);
        } else {
            // The country wars' reports are not built.
            EXPECT_TRUE(wasAskedFor(each.route)) << each.route;
        }
        kit().messages.purgeMessages();
        tap("btn_close");
    }
}

// A single bout of 40 spoils the whole reply: the player reads the general server error, no report
// opens, and the problem names the command.
TEST_F(Mailbox, ATeamReportWithARoundPastAnyKnockOutDoesNotFit) {
    holdMails({{.mtype = kind::teamBattle, .count = 77}});
    openMailbox();
    // One row a round up to the last: a round of a billion would be a billion rows.
    replyWith("getGvgbattle",
              R"([1,[{"gid":7,"gname":"甲","armname":"乙","result":1,"bout":40,"logid":1,"glogid":1}],7])");
    tap("btn_view");
    settle();
    EXPECT_THAT(sent("getGvgbattle"), ElementsAre("[77]"));
    EXPECT_THAT(toasts(), ElementsAre("服务器错误"));
    EXPECT_FALSE(isOpen("GvgResult"));
    EXPECT_THAT(problems(), Contains(HasSubstr("the reply to getGvgbattle does not fit")));
}

// Uses the mail that the start brings along. Opening the mailbox is enough to clear the mark;
// nothing is claimed.
TEST_F(Mailbox, TheHomeMarkShowsMailAtEntryAndGoesWhenItOpens) {
    EXPECT_TRUE(shows("img_new"));
    openMailbox();
    tap("btn_close");
    EXPECT_FALSE(shows("img_new"));
}

TEST_F(Mailbox, AnswerOpensTheLetterToTheSender) {
    holdMails({{.mtype = kind::letter, .mtitle = "小桥流水", .mcontent = "你好", .count = 12345}});
    openMailbox();
    // The probe is added only where no dialog has that name yet, and its letter is checked only
    // then, since get<LetterProbe> needs the probe to be the one registered.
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
    // Looked at before the claim, so showing the row is already enough to report the item.
    EXPECT_THAT(problems(), Contains(HasSubstr("9999")));
    tap("btn_claim");
    settle();
    EXPECT_EQ(game().items.getItemCount(9999), 0);
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_THAT(problems(), Contains(HasSubstr("9999")));
}

// The claim is for the mail with mid second - 1, which is first when tapped and second in the
// rebuilt list. Removing by position would take the wrong row; removing by mid leaves the one
// worth 20.
TEST_F(Mailbox, ALateClaimRemovesItsOwnMailFromARebuiltList) {
    holdMails({{.mcontent = "甲", .ucoin = 10}, {.mcontent = "乙", .ucoin = 20}});
    openMailbox();
    const Amount second = midOf(1);
    // The reply is held back for one second. The wait of 1.5 below outlasts it, and the list is
    // rebuilt in between.
    wire().delay("getMailReward", 1);
    tap("btn_claim#1");
    // The mailbox shows again before the reply, with the mails in another order.
    const auto rebuilt =
        Value::parse(R"([1, [{"mid": )" + toText(second) + R"(, "mcontent": "乙", "ucoin": 20},
                                               {"mid": )" +
                     toText(second - 1) + R"(, "mcontent": "甲", "ucoin": 10}]])");
    kit().dialogs.showDialog(route::Mail{MailList::read(Reply(*rebuilt)).mails});
    wait(1.5);
    EXPECT_THAT(rowTexts(), ElementsAre(HasSubstr("乙")));
    EXPECT_THAT(toasts(), Contains("获得金币 *10"));
}

} // namespace
} // namespace ember
