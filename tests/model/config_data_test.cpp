/*
 * Checks how ConfigData turns the JSON of the static tables into indexed rows, and what it answers
 * when a row is absent. Tests hand their own JSON to load and then read the public tables and
 * lookups. Missing rows are handled in two ways: lookups that may take a server's id report
 * through missingRow and give an empty result, while a plain index throws.
 */
#include "model/tables_fixture.h"

namespace ember {
namespace {

using StaticTables = TablesTest;

TEST_F(StaticTables, AreIndexedByTheirKeysAndKeepEveryColumn) {
    load(
        R"({"cfg_equip": [{"eid": "7", "ename": "old"}, {"eid": "7", "ename": "new", "extra": "x"}, {"eid": "71", "ismain": "2"}],
             "cfg_exp": [{"lv": "1", "maxexp": "240"}],
             "cfg_vip": [{"vip": "10"}, {"vip": "9"}],
             "cfg_horse": [{"hlv": "3", "star": "7", "hname": "Bay"}],
             "cfg_w_collect": [{"type": "2", "level": "5", "speed": "40"}],
             "cfg_buy_coin": [{"min": "3"}, {"min": "1"}],
             "cfg_map": [{"mid": "2", "mname": "Wood"}, {"mid": "1"}, {"mid": "4"}]})");
    // The second row with eid 7 replaces the first.
    EXPECT_EQ(tables.cfgEquip[7]["ename"].text(), "new");
    EXPECT_EQ(tables.cfgEquip[7]["extra"].text(), "x");
    ASSERT_EQ(tables.cfgEquipSuit.size(), 1);
    EXPECT_EQ(tables.cfgEquipSuit[0]["eid"].text(), "71");
    EXPECT_EQ(tables.cfgUserlv[1]["maxexp"].integer(), 240);
    // The greatest vip is found as a number: as text "9" would come after "10", and the row with 9
    // is also the last.
    EXPECT_EQ(tables.cfgVipMax, 10);
    // A horse's key joins level and star: 3 * 10 + 7 = 37.
    EXPECT_EQ(tables.cfgHorse[37]["hname"].text(), "Bay");
    EXPECT_EQ(tables.cfgWCollect.at(2)[5]["speed"].integer(), 40);
    EXPECT_EQ(tables.cfgBuyCoin.at(0)["min"].integer(), 3);
    EXPECT_EQ(tables.getMapName(2), "Wood");
    // Map 3 is missing, so the answer is 2, the last map before the gap, and not the highest id 4
    // or the row count 3.
    EXPECT_EQ(tables.getMaxPveMapId(), 2);
}

TEST_F(StaticTables, LoadAgainAfterAFailureButNotAfterASuccess) {
    // The JSON breaks off, and the error must name the file. The failed load leaves the tables
    // open to another attempt, whereas the third load below changes nothing: map 2 does not appear
    // and the suit list does not double.
    EXPECT_THAT(errorOf([this] { load(R"({"cfg_map": [)"); }), HasSubstr("cfg.json"));
    load(R"({"cfg_map": [{"mid": "1"}], "cfg_equip": [{"eid": "1", "ismain": "1"}]})");
    load(R"({"cfg_map": [{"mid": "1"}, {"mid": "2"}], "cfg_equip": [{"eid": "1", "ismain": "1"}]})");
    EXPECT_EQ(tables.getMaxPveMapId(), 1);
    EXPECT_EQ(tables.cfgEquipSuit.size(), 1);
}

// Makes "does this index compile" a value, so that a static_assert can also demand that it does
// not.
template <class Key>
concept indexes = requires(const Table& table, Key key) {
    table[key];
};
// A number that the server sent reaches a row only through a lookup that tells a missing row.
static_assert(indexes<int> && indexes<Amount> && !indexes<ServerKey>);

TEST_F(StaticTables, AnswerForMissingRows) {
    Texts missing;
    // Declared after the list it guards, so it is destroyed first, while the callback's reference
    // is still valid.
    const Lifetime listening;
    tables.missingRow.connect(listening, [&missing](const std::string& row) { missing.push_back(row); });
    load(R"({"cfg_item": [{"itemid": "19", "name": "Pearl", "picindex": "21"}]})");
    EXPECT_EQ(tables.getItemName(19), "Pearl");
    EXPECT_EQ(tables.itemPicture(Value("19").key()), "res/item/21.png");
    // An item's name has a fallback text of its own, and its absence is not reported, as the empty
    // list below shows.
    EXPECT_EQ(tables.getItemName(20), "错误的道具名称");
    EXPECT_THAT(missing, IsEmpty());
    // Ids that the server names, which are problems, not crashes; the picture is left out.
    EXPECT_EQ(tables.itemPicture(Value(20).key()), "");
    EXPECT_EQ(tables.getMapName(1), "");
    EXPECT_EQ(tables.cfgItem.checked(Value(-1e9).key())["name"].text(), "");
    EXPECT_EQ(errorOf([this] { tables.cfgItem[20]; }), "cfg_item has no row 20"); // the client's own key
    // Three reports for four misses: the plain index threw instead of reporting, so row 20 is
    // listed once, for the picture.
    EXPECT_THAT(missing, ElementsAre("cfg_item has no row 20", "cfg_map has no row 1",
                                     "cfg_item has no row -1000000000"));
}

TEST_F(StaticTables, BuildTheAttributeRows) {
    load(R"({"cfg_name": [
        {"nid": "39", "name": "Vigour", "ntype": "2", "nvalue": "200", "ndesc": "", "ndescparam": "", "nsecondprops": "31,33"},
        {"nid": "26", "name": "Life", "ntype": "1", "ndesc": "", "nenhanceby": "39"},
        {"nid": "5", "name": "Odd", "ntype": "0", "ndesc": "from %d to %d", "ndescparam": "10,11"}]})");
    // An empty ndesc is built from the name, with a percent format for ntype 2 and a whole number
    // for ntype 1; an empty ndescparam becomes the row's own id.
    EXPECT_EQ(tables.prop(39).desc, "Vigour: %0.1f%%");
    EXPECT_THAT(tables.prop(39).descParams, ElementsAre(39));
    EXPECT_THAT(tables.prop(39).secondProps, ElementsAre(31, 33));
    EXPECT_EQ(tables.prop(39).artifactValue, 200);
    EXPECT_EQ(tables.prop(26).desc, "Life: %d");
    EXPECT_THAT(tables.prop(26).enhancedBy, ElementsAre(39));
    EXPECT_THAT(tables.prop(5).descParams, ElementsAre(10, 11));

    EXPECT_EQ(tables.getPropStr(26, 12.9), "Life +12");
    // The fraction is cut towards zero, not rounded: -12.9 gives -12.
    EXPECT_EQ(tables.getPropStr(26, -12.9), "Life -12");
    // Rates are held in hundredths of a percent, so 150 is 1.5%.
    EXPECT_EQ(tables.getPropStr(39, 150), "Vigour +1.5%");
    EXPECT_EQ(tables.getPropStr(5, 1), "");
}

} // namespace
} // namespace ember
