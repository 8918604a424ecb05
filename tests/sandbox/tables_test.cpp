/*
 * The shipped tables are checked for what the sandbox and the client rely on: a key for each row,
 * references that lead somewhere, templates for the goods in the sandbox's data, and pictures and
 * effects that can be found. The tests walk the tables with EXPECT checks, so one run reports all
 * broken rows instead of stopping at the first. Row counts, ranges and limits are written into the
 * tests, so a deliberate change of the data may have to change them too.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "battle/effects.h"
#include "battle/role_pictures.h"
#include "sandbox/fight.h"
#include "sandbox/realm_fixture.h"

namespace sandbox {
namespace {

using ShippedTables = RealmTest;

TEST_F(ShippedTables, HaveTheirRowsUnderKeysOfTheirOwn) {
    const auto& tables = clientTables();
    for (const ember::Table* table :
         {&tables.cfgEquip,    &tables.cfgBoss,      &tables.cfgTz,        &tables.cfgTz2,
          &tables.cfgSkill,    &tables.cfgMap,       &tables.cfgUserlv,    &tables.cfgVip,
          &tables.cfgChenghao, &tables.cfgTower,     &tables.cfgItem,      &tables.cfgPet,
          &tables.cfgGem,      &tables.cfgClubSkill, &tables.cfgSkillExp,  &tables.cfgDaily,
          &tables.cfgBuff,     &tables.cfgPetBuff,   &tables.cfgDarkTower, &tables.cfgManor,
          &tables.cfgWBoss,    &tables.cfgWScience,  &tables.cfgWClub,     &tables.cfgClubBuild,
          &tables.cfgClubCar,  &tables.cfgHorse}) {
        EXPECT_GT(table->size(), 0) << table->name();
        // The client stores rows under their keys, so a key used twice would leave it with fewer
        // rows than the sandbox has.
        EXPECT_EQ(table->size(), realm.tables[table->name()].size()) << table->name();
    }
    EXPECT_EQ(tables.getMaxPveMapId(), 100);
    EXPECT_EQ(tables.cfgVipMax, 15);
    EXPECT_EQ(tables.cfgEquipProp.size(), 48);
    EXPECT_TRUE(tables.cfgEquip.has(11001));
    // Starts at 2 because each level is compared with the one before. The experience ranges must
    // join without gap or overlap, and each boss must have strictly more zhanli than the last.
    for (int level = 2; level <= 100; ++level) {
        EXPECT_EQ(tables.cfgUserlv[level]["allexp"].whole(), tables.cfgUserlv[level - 1]["maxexp"].whole());
        EXPECT_GT(tables.cfgBoss[level]["zhanli"].whole(), tables.cfgBoss[level - 1]["zhanli"].whole());
    }
}

TEST_F(ShippedTables, NameOnlyRowsThatExist) {
    struct Reference {
        const char *table, *column, *target, *key;
    };
    // Each entry says that a value in this column of the first table must be found under the key
    // column of the target. A table may refer to itself, as cfg_name does.
    for (const auto& [table, column, target, key] :
         std::initializer_list<Reference>{{"cfg_equip", "p1", "cfg_name", "nid"},
                                          {"cfg_equip", "ismain", "cfg_tz2", "tzid"},
                                          {"cfg_tz", "eid", "cfg_equip", "eid"},
                                          {"cfg_gem", "itemid", "cfg_item", "itemid"},
                                          {"cfg_gem", "type", "cfg_name", "nid"},
                                          {"cfg_skill", "buff", "cfg_buff", "bid"},
                                          {"cfg_daily", "itemid", "cfg_item", "itemid"},
                                          {"cfg_tower", "skill", "cfg_skill", "sid"},
                                          {"cfg_name", "nsecondprops", "cfg_name", "nid"},
                                          {"cfg_name", "nenhanceby", "cfg_name", "nid"}}) {
        for (const Row& row : realm.tables[table]) {
            const Amount id = row.amount(column);
            // Zero stands for no reference and is passed over.
            EXPECT_TRUE(id == 0 || realm.tables.find(target, key, id)) << table << " " << column << " " << id;
        }
    }
}

// The sandbox's data files write goods as "kind|count" and equipment as "6|template".
TEST_F(ShippedTables, HoldEveryTemplateThatTheSandboxsDataGives) {
    // The 6 must stand at the start or after a quote or a comma, so that 16|300 is not taken for
    // equipment. The first group is that delimiter, hence the second holds the template: 6|11001
    // gives 11001.
    const std::regex piece(R"((^|[",])6\|(\d+))");
    int seen = 0;
    const std::filesystem::path folder = engine().resources.packagedFolder() + "/sandbox";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(file.path());
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // The iterator points into text, which must stay unchanged while the loop runs. The count
        // goes on across all files.
        for (auto found = std::sregex_iterator(text.begin(), text.end(), piece);
             found != std::sregex_iterator(); ++found, ++seen) {
            const Amount id = std::stoll((*found)[2].str());
            EXPECT_TRUE(realm.tables.find("cfg_equip", "eid", id)) << file.path().filename() << ": 6|" << id;
        }
    }
    // Without this, a changed way of writing goods would match nothing and the test would pass
    // without checking anything.
    EXPECT_GT(seen, 0);
}

TEST_F(ShippedTables, HaveATemplateForEveryDropAndAnOrangeOneForEverySuitPiece) {
    for (int level = 1; level <= topLevel; ++level) {
        for (const int star : {quality::white, quality::orange}) {
            const Piece piece = rollPiece(realm, level, star);
            // A drop need not have the very level asked for: at level 50 a piece from 41 to 59
            // will do.
            EXPECT_NEAR(piece.lv, level, 9);
            EXPECT_GT(piece.score, 0);
        }
    }
    EXPECT_EQ(clientTables().cfgEquipSuit.size(), 7 * 5 * 3);
    for (const auto& suit : clientTables().cfgEquipSuit) {
        // A suit piece's eid is that of its orange template with one more digit at the end, which
        // the division takes off: 123450 would lead to 12345. Level, type and job must then be the
        // same in both rows.
        const auto& orange = clientTables().cfgEquip[ember::toWhole(suit["eid"].number() / 10)];
        for (const char* column : {"lv", "etype", "ejob"})
            EXPECT_EQ(orange[column].text(), suit[column].text());
        EXPECT_EQ(orange["star"].integer(), quality::orange);
        // The suit piece also needs a row of its own in cfgTz, under the full eid.
        EXPECT_TRUE(clientTables().cfgTz.has(suit["eid"].whole()));
    }
}

TEST_F(ShippedTables, NameOnlyPicturesThatExist) {
    const std::pair<const char*, std::string> folders[] = {{"cfg_item", "res/item/"},
                                                           {"cfg_equip", "res/equip/"},
                                                           {"cfg_skill", "res/skill/"},
                                                           {"cfg_pet", "res/petsoul/"}};
    for (const auto& [table, folder] : folders) {
        for (const Row& row : realm.tables[table])
            EXPECT_TRUE(engine().resources.exists(folder + row.text("picindex") + ".png"))
                << folder << row.text("picindex");
    }
    // For these tables the number is looked up through hasPicture, not turned into a file name as
    // above.
    for (const char* table : {"cfg_boss", "cfg_monster", "cfg_tower", "cfg_w_boss"}) {
        for (const Row& row : realm.tables[table])
            EXPECT_TRUE(ember::battle::hasPicture(row.integer("picindex"))) << table << row.text("picindex");
    }
    // Building the effect is the whole check: a skill for which the client cannot make one throws.
    for (const Row& skill : realm.tables["cfg_skill"])
        EXPECT_NO_THROW(ember::battle::Effect::ofSkill(clientTables(), skill.integer("sid")));
    // One roll for each of the hundred maps, to show that monsters can be made for it.
    for (int mid = 1; mid <= 100; ++mid) EXPECT_NO_THROW(mapMonsters(realm, realm.world.dice, mid));
}

} // namespace
} // namespace sandbox
