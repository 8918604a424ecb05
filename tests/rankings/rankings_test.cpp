/*
 * Opens the ranking screen from its button, feeds it a canned TopTop reply and checks the cards,
 * the lists and the details they lead to. The last test skips the screen and asks the sandbox for
 * its lists, checking their order, job and length.
 */
#include "support/client_test.h"

namespace ember {
namespace {

class RankingsTest : public ClientTest {
protected:
    RankingsTest() { start("late"); }

    bool wasOpened(const std::string& route) { return wasAskedFor(route) || isOpen(route); }
    // Collects names in the order the widgets are listed, so a comparison with ElementsAre also
    // catches an extra, missing or misplaced card.
    Texts cardNames() {
        Texts names;
        for (const auto& shown : widgets())
            if (shown.name == "rich_name") names.push_back(shown.text);
        return names;
    }
    /// Past the first opening, which the screen's own request redraws.
    void openWith(const char* reply) {
        // The canned reply is set only after the first opening, so the second one is drawn from
        // it. Forgetting the requests comes last, which leaves a test only the commands of its own
        // taps.
        tap("btn_rank");
        tap("主城");
        replyWith("TopTop", reply);
        tap("btn_rank");
        forgetRequests();
    }
};

/// Six lists, of which the third is empty: the leaders of power, warriors, mages, the arena and guilds.
const char* const topTop = R"([1,[
    [{"uid":"20001","ujob":1,"sex":1,"uname":"甲","zhanli":"900"}],
    [{"uid":20002,"ujob":1,"sex":2,"uname":"乙","zhanli":800}],
    {},
    [{"uid":20003,"ujob":3,"sex":1,"uname":"丙","zhanli":700}],
    [{"uid":5,"ujob":2,"sex":1,"uname":"丁","zhanli":600,"index":1}],
    [{"uid":20001,"ujob":1,"sex":1,"uname":"甲","cname":"烈焰军团","cid":801,"clv":"3","zhanli":5000}]]])";

TEST_F(RankingsTest, TheFirstOpeningAsksTwiceAndEmptyListsHaveNoCard) {
    tap("btn_rank");
    EXPECT_THAT(commands(), ElementsAre("TopTop", "TopTop"));
    EXPECT_EQ(screen(), "RankingUI");

    tap("主城");
    replyWith("TopTop", topTop);
    forgetRequests();
    tap("btn_rank");
    EXPECT_THAT(commands(), ElementsAre("TopTop"));
    // Six lists give five cards, since the empty third one is skipped and the later cards move up.
    // Card 5 is therefore the sixth list, the guilds, and its line shows the guild's level 3
    // instead of its power of 5000.
    EXPECT_THAT(cardNames(), ElementsAre("第一战力:甲", "第一勇士:乙", "第一魔法师:丙", "竞技之王:丁",
                                         "第一公会:烈焰军团"));
    EXPECT_EQ(text("lbl_power#1"), "战力:900");
    EXPECT_EQ(text("lbl_power#5"), "公会等级：3");
}

TEST_F(RankingsTest, CardsLeadToTheirListsAndToTheLeadersCards) {
    openWith(topTop);
    // Numbers count the cards shown, not the lists: card 3 is the mages' list, fourth in the
    // reply.
    tap("btn_type#3");
    EXPECT_THAT(sent("TopFaShi"), ElementsAre("{}"));
    EXPECT_TRUE(wasOpened("PvpRank"));
    kit().dialogs.closeDialog("PvpRank");

    forgetRequests();
    tap("img_head#4");
    EXPECT_THAT(toasts(), Contains("我是NPC,请不要点我"));
    EXPECT_THAT(commands(), IsEmpty());
    tap("img_head#1");
    // The reply holds this uid as quoted text, yet it must be sent as a number.
    EXPECT_THAT(sent("getPvpDetail"), ElementsAre("[20001]"));
}

/// The sandbox ranks its whole population, each list strongest first.
TEST_F(RankingsTest, TheSandboxListsAreInOrderAndOfTheirJob) {
    // Job 0 marks a list that is not limited to one job; the other numbers must equal each entry's
    // ujob.
    const std::pair<const char*, int> lists[] = {
        {"TopZhanLi", 0}, {"TopZhanShi", 1}, {"TopLieRen", 2}, {"TopFaShi", 3}, {"TopClub", 0}};
    for (const auto& [command, job] : lists) {
        const Reply reply = ask(command);
        const auto& entries = reply[1].items();
        // Stops here on an empty list, because the loop below would then check nothing and pass.
        ASSERT_FALSE(entries.empty()) << command;
        EXPECT_LE(entries.size(), 20u);
        for (std::size_t place = 0; place < entries.size(); ++place) {
            EXPECT_TRUE(job == 0 || entries[place]["ujob"].integer() == job) << command;
            // The first place is tested before entries[place - 1] is read, as the unsigned place
            // would wrap round at 0. Equal power is allowed.
            EXPECT_TRUE(place == 0 ||
                        entries[place - 1]["zhanli"].whole() >= entries[place]["zhanli"].whole())
                << command;
        }
    }
    EXPECT_EQ(ask("TopClub")[1][0]["cname"].text(), "烈焰军团");
    const Reply top = ask("TopTop");
    EXPECT_EQ(top[1].items().size(), 6u);
    EXPECT_EQ(top[1][4][0]["uid"].whole(), ask("getPvprank")[1][0]["uid"].whole())
        << "the arena's own leader";
}

} // namespace
} // namespace ember
