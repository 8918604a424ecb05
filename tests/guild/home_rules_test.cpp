/*
 * Checks the guild's rules as plain functions on values, with no client or server: how a player
 * may join, how members are grouped and worded, and which gear can be given away. The gift tests
 * share a fixture with a small table of kinds and a bag. There giftGroups() sorts the bag into
 * numbered boxes, and giftList() turns the ticked boxes into one list.
 */
#include <gmock/gmock.h>

#include "features/guild/home/rules.h"
#include "model/config_data.h"

namespace ember {
namespace {

using namespace guild;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(GuildRows, TheControlFollowsTheJoinModeThenThePower) {
    // The fields are join mode, power needed, own power and the control expected. In mode 0, own
    // power of 19999 against 20000 falls short by one.
    const std::tuple<int, Amount, Amount, RowControl> cases[] = {
        {1, 50000, 100, RowControl::Request}, // requests only, however weak the player
        {0, 20000, 20000, RowControl::Join},  // equal power joins
        {0, 20000, 19999, RowControl::PowerShort},
        {2, 0, 0, RowControl::Join},
    };
    for (const auto& [allow, needed, own, control] : cases)
        EXPECT_EQ(rowControl({.zhanli = needed, .allow = allow}, own), control) << allow << " " << own;
}

TEST(GuildMembers, AwayTimesGroupsGiftsAndTheLoneLeader) {
    const Lang tr;
    // Times stand on both sides of each limit: 600, 3600, 86400 and 864000 seconds. Units are cut,
    // not rounded, so 863999 seconds, one short of ten days, gives 9.
    const std::pair<double, const char*> away[] = {
        {0, "在线"},         {599, "在线"},    {600, "10分钟前"}, {3599, "59分钟前"}, {3600, "1小时前"},
        {86399, "23小时前"}, {86400, "1天前"}, {863999, "9天前"}, {864000, "10天前"}, {9e6, "10天前"}};
    for (const auto& [seconds, shown] : away) EXPECT_EQ(awayText(tr, seconds), shown) << seconds;
    EXPECT_EQ(homeCell(tr, {}), "未建造家园");
    EXPECT_EQ(homeCell(tr, {.x = 12, .y = 0}), "X:12,Y:0");

    // Members 1, 3 and 4 left equally long ago, so level puts 1 last and power 9 puts 4 before 3.
    // Member 6 comes first despite the lowest level because 10 seconds count as online.
    const std::vector<ClubMemberEntry> members = {
        {.uid = 1, .ulv = 30, .post = Post::Member, .tsleave = 900},
        {.uid = 2, .ulv = 50, .post = Post::Leader, .tsleave = 9000},
        {.uid = 3, .ulv = 40, .post = Post::Member, .tsleave = 900},
        {.uid = 4, .ulv = 40, .zhanli = 9, .post = Post::Member, .tsleave = 900},
        {.uid = 5, .ulv = 20, .post = Post::ViceLeader, .tsleave = 0},
        {.uid = 6, .ulv = 10, .post = Post::Member, .tsleave = 10}};
    const auto groups = groupMembers(members);
    const auto uids = [](const std::vector<ClubMemberEntry>& group) {
        std::vector<Amount> ids;
        for (const auto& each : group) ids.push_back(each.uid);
        return ids;
    };
    EXPECT_THAT(uids(groups[0]), ElementsAre(2));
    EXPECT_THAT(uids(groups[1]), ElementsAre(5));
    EXPECT_THAT(uids(groups[2]), ElementsAre(6, 4, 3, 1)) << "online first, then level, then power";

    EXPECT_FALSE(offersGift(7, 39, {.uid = 8, .ulv = 30})) << "nine levels below";
    EXPECT_TRUE(offersGift(7, 40, {.uid = 8, .ulv = 30}));
    EXPECT_FALSE(offersGift(7, 90, {.uid = 7, .ulv = 30})) << "never to oneself";

    EXPECT_TRUE(dissolves(1, Post::Leader));
    EXPECT_FALSE(dissolves(2, Post::Leader));
    EXPECT_FALSE(dissolves(1, Post::ViceLeader));
}

class GiftGroupsTest : public testing::Test {
protected:
    GiftGroupsTest() {
        // Kinds by level: 100 + lv.
        for (const int lv : {1, 24, 25, 30, 31, 40, 41, 45})
            tables.cfgEquip.put(100 + lv, Value::parse("{\"lv\":\"" + std::to_string(lv) + "\"}").value());
    }
    void add(EquipId eid, int lv, int etype, int ejob, Amount euser = 0) {
        bag[eid] = std::make_shared<EquipRecord>(
            EquipRecord{.eid = eid, .ceid = 100 + lv, .etype = etype, .ejob = ejob, .euser = euser});
    }
    std::vector<EquipId> listed(const GiftTicks& ticks, int receiver = 30) {
        std::vector<EquipId> ids;
        for (const Equip& piece : giftList(giftGroups(tables, bag, receiver, ticks), ticks))
            ids.push_back(piece->eid);
        return ids;
    }
    static GiftTicks ticked(std::initializer_list<std::size_t> boxes) {
        // Boxes are ticked one after another through the rule itself, so a later type clears an
        // earlier one: ticked({0, 1}) leaves box 1 alone.
        GiftTicks ticks{};
        for (const std::size_t box : boxes) tickGiftBox(ticks, box, true);
        return ticks;
    }

    Lang tr;
    // Built from tr, which must therefore stay declared above it.
    ConfigData tables{tr};
    std::map<EquipId, Equip> bag;
};

TEST_F(GiftGroupsTest, TheBandMustFitTheReceiverAndWornPiecesStay) {
    // Levels are rounded up to a multiple of 5, so 31 is of band 35. A receiver of level 30 gets
    // bands 30, 35 and 40.
    add(1, 30, 1, 1);    // band 30
    add(2, 31, 1, 2);    // 35
    add(3, 40, 1, 3);    // 40
    add(4, 24, 1, 1);    // 25: too low
    add(5, 41, 1, 1);    // 45: too high
    add(6, 30, 1, 1, 1); // worn
    add(7, 1, 1, 1);     // 5
    EXPECT_THAT(listed(ticked({0})), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(listed(ticked({0}), 5), UnorderedElementsAre(7)) << "a kind of level 1 is of band 5";
    EXPECT_THAT(listed({}), testing::IsEmpty()) << "nothing is ticked";
}

TEST_F(GiftGroupsTest, OneTypeAndOneJobAtATimeAndTheCountsCrossFilter) {
    add(1, 30, 1, 1);
    add(2, 30, 2, 1);
    add(3, 30, 2, 2);
    add(4, 30, 2, 0); // for every job
    GiftTicks ticks = ticked({0, 1});
    EXPECT_FALSE(ticks[0]) << "ticking 头盔 unticks 武器";
    EXPECT_TRUE(ticks[1]);
    EXPECT_THAT(listed(ticks), UnorderedElementsAre(2, 3, 4));

    // Types start at box 0 with etype 1, jobs at box 8 with ejob 1. Piece 4, of job 0, is not
    // listed under a single job.
    ticks = ticked({8});
    EXPECT_THAT(listed(ticks), UnorderedElementsAre(1, 2)) << "a job alone lists all of that job";
    tickGiftBox(ticks, 9, true);
    EXPECT_FALSE(ticks[8]);
    tickGiftBox(ticks, 1, true);
    // Boxes 1 and 9 are ticked. Piece 3 matches both, so it lands in groups 1 and 9 yet is listed
    // once. Piece 2 counts in group 8 because a job's count heeds the ticked type but not the
    // ticked job.
    const GiftGroups groups = giftGroups(tables, bag, 30, ticks);
    EXPECT_EQ(groups[0].size(), 0U) << "types count only the ticked job's pieces";
    EXPECT_EQ(groups[1].size(), 1U);
    EXPECT_EQ(groups[8].size(), 1U) << "jobs count only the ticked type's pieces";
    EXPECT_EQ(groups[9].size(), 1U);
    EXPECT_THAT(listed(ticks), UnorderedElementsAre(3)) << "each piece once";
}

} // namespace
} // namespace ember
