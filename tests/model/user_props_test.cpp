/*
 * Checks the way from a player's raw attributes to the numbers on the panel. Props are parsed from
 * "id|value" lists, getPanelProps sums its sources, enhances the sums and derives rates from them,
 * and describeProp puts the result into words. Panel tests use the shipped tables, since these say
 * what enhances what.
 */
#include "model/user_props.h"

#include "model/tables_fixture.h"

namespace ember {
namespace {

class Panel : public TablesTest {
protected:
    Panel() { loadShipped(); }
};

TEST(BaseProps, FollowJobAndLevel) {
    // Life is 90 + 10 * level and mana 150 + 2 * level. Damage is a weight times level + 1,
    // physical to magical 3:1, 2:2 and 1:3 for jobs 1 to 3; here 3 * 11 = 33 and 11.
    EXPECT_EQ(getBaseProps(1, 10), Props::parse("26|190,27|170,10|33,11|33,50|11,51|11"));
    EXPECT_EQ(getBaseProps(2, 4), Props::parse("26|130,27|158,10|10,11|10,50|10,51|10"));
    EXPECT_EQ(getBaseProps(3, 0), Props::parse("26|90,27|150,10|1,11|1,50|3,51|3"));
}

TEST(PropsText, SumsARepeatedIdExceptOnAMount) {
    // The two values of id 10 add up to 8; entries with id 0 or no id are dropped, and a trailing
    // comma does no harm. On a mount the later value replaces the earlier.
    EXPECT_EQ(Props::parse("10|5,11|9,10|3,0|4,|2,"), (Props{{10, 8}, {11, 9}}));
    EXPECT_EQ(horseProps("26|50,26|70"), (Props{{26, 70}}));
}

TEST_F(Panel, SumsItsSourcesAndThenEnhances) {
    const Props panel =
        getPanelProps(tables, 10, {{{26, 100}, {62, 7}}, {{26, 20}, {31, 5}}, {}, {{39, 1000}, {13, 500}}});
    // (100 + 20) raised by 1000 hundredths of a percent, that is 10%, gives 132. The level adds no
    // life here.
    EXPECT_DOUBLE_EQ(panel[prop::maxHp], 132);
    EXPECT_DOUBLE_EQ(panel[prop::physicDef], 5);
    EXPECT_DOUBLE_EQ(panel[prop::ccDmgRate], 18500);
    EXPECT_DOUBLE_EQ(getPanelProps(tables, 10, {})[prop::ccDmgRate], 18000);
}

TEST_F(Panel, DerivesRatesFromTheEnhancedRatings) {
    struct Case {
        const char* given;
        int id;
        double rate;
    };
    // Most of these ratings follow x / (x + c) in hundredths of a percent: 72 / (72 + 72) is 5000,
    // and 25 / (25 + 100) is 2000. In the second case id 33 first doubles 36 to 72, so enhancement
    // comes before the rate. The derived 2000 for id 17 replaces the given 9000.
    for (const auto& [given, id, rate] : std::initializer_list<Case>{{"31|72", 1003, 5000},
                                                                     {"31|36,33|10000", 1003, 5000},
                                                                     {"6|24", 1004, 2500},
                                                                     {"12|0", 1001, 0},
                                                                     {"12|32", 1001, 6400.0 / 6},
                                                                     {"8|144", 1002, 2500},
                                                                     {"46|25", 1005, 2000},
                                                                     {"47|25", 1006, 2000},
                                                                     {"52|25,17|9000", 17, 2000},
                                                                     {"53|25", 24, 2000},
                                                                     {"54|25", 21, 2000},
                                                                     {"55|25", 1007, 2000},
                                                                     {"56|100", 1008, 5000},
                                                                     {"57|300", 1009, 7500}}) {
        EXPECT_NEAR(getPanelProps(tables, 10, {Props::parse(given)})[id], rate, 1e-6) << given;
    }
}

TEST_F(Panel, DescribesValuesWholeAndRatesInPercent) {
    const Props panel{{prop::maxHp, 131.5}, {prop::ccRate, 1234}};
    // Whole values are rounded here, 131.5 to 132, unlike in getPropStr, which cuts the fraction.
    EXPECT_EQ(describeProp(tables, prop::maxHp, panel), "生命值: 132");
    EXPECT_EQ(describeProp(tables, prop::ccRate, panel), "暴击率: 12.3%");
}

} // namespace
} // namespace ember
