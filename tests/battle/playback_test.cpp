/*
 * Plays scripted and canned fights on the real stage and checks what the widgets, sprites and
 * callbacks show at chosen moments. The fixture owns one Fighting at a time, and its handlers
 * collect results and progress in vectors that the tests read after waiting. Steps fall about a
 * second of game time apart, so most waits are set just before or just after a step. The later
 * tests cover the effects and the debugging aids that work on the same figures.
 */
#include <filesystem>
#include <fstream>
#include <numbers>
#include <regex>

#include "battle/canned_logs.h"
#include "battle/context.h"
#include "battle/debug_draw.h"
#include "battle/effects.h"
#include "battle/fight_test.h"
#include "battle/game_debug.h"
#include "battle/role_pictures.h"
#include "contracts/game_parts.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember::battle {
namespace {

/// A player of its own on the scene, as the idle campaign has.
class Playback : public FightTest {
protected:
    // Replaces the running fight. The new player is constructed before the assignment destroys the
    // old one, and starts only once that is gone. `finishes` and `progress` are not cleared, so a
    // test that begins several fights and counts reports has to do so itself.
    void begin(const Reply& reply, BattleType type = BattleType::Pve) {
        fighting = std::make_unique<Fighting>(game().battleContext, engine().stage.scene(), 10);
        fighting->start({0, 252, 640, 800}, reply,
                        {.onFinish = noteFinish(), .onProgress = [this](int n) { progress.push_back(n); }},
                        type);
    }
    void begin(const Script& script, BattleType type = BattleType::Pve) {
        begin(replyOf(script.payload()), type);
    }

    // As a member of the derived class it is destroyed before `finishes`, to which its handler
    // writes.
    std::unique_ptr<Fighting> fighting;
    std::vector<int> progress;
};

TEST_F(Playback, TakesAStepEachSecondOfGameTime) {
    // Each wait is divided by the speed, so the same game time passes at every scale.
    for (const double speed : {1, 2, 3}) {
        finishes.clear();
        engine().stage.setTimeScale(speed);
        begin({{oneBlow, oneBlow}});
        // The checks fall at 0.85, 1.15, 2.85 and 3.15 s of game time: the blows land near 1 and 2
        // s, and the end is reported near 3 s, a full step after the last blow.
        wait(0.85 / speed);
        EXPECT_EQ(hp(20), "1000");
        wait(0.3 / speed);
        EXPECT_EQ(hp(20), "900");
        wait(1.7 / speed);
        EXPECT_EQ(hp(20), "800");
        EXPECT_THAT(finishes, IsEmpty());
        wait(0.3 / speed);
        EXPECT_EQ(finishes.size(), 1);
        EXPECT_TRUE(fighting->hasFinish());
    }
}

TEST_F(Playback, AStallRunsOneStepAndAnEarlyFinishReportsOnce) {
    begin({.turns = {oneBlow, oneBlow, oneBlow}, .prize = "7,8,[]"});
    // One single advance of three seconds, unlike wait(). It may take one step and must not catch
    // up on the others, so the HP falls to 900 and not to 700.
    engine().advance(3);
    fighting->finish();
    fighting->finish();
    // Long enough for the two remaining blows, which would show in the HP if finish() had not
    // stopped the playback.
    wait(3);
    EXPECT_EQ(hp(20), "900");
    ASSERT_EQ(finishes.size(), 1);
    EXPECT_EQ(finishes[0]->prize.coin, 8);
    // A fight that was cut short has reported its result, yet hasFinish() stays false; it turned
    // true above when the log had played to its end.
    EXPECT_FALSE(fighting->hasFinish());
}

TEST_F(Playback, EachKindOfHitHasItsDigitsAndItsEffect) {
    struct Case {
        int kind;
        Amount value;
        std::string digits, hp, mp;
    };
    // Role 10 starts with 500 of 1000 HP and 100 of 200 MP. The digits show the value as written
    // while the bars are clamped: +900 ends at 1000 HP, -1200 at 0, and -130 MP at 0. A zero blow
    // has no digits, but a zero heal still shows its "+".
    const Case cases[] = {
        {1, 385, "-385", "115", "100"},  {2, 1200, "-1200", "0", "100"}, {3, 50, "MISS", "500", "100"},
        {4, 900, "+900", "1000", "100"}, {4, 0, "+", "500", "100"},      {5, 1, "-1", "499", "100"},
        {6, 50, "", "500", "100"},       {7, 30, "+30", "500", "130"},   {8, 50, "-50", "500", "100"},
        {17, 130, "-130", "500", "0"},   {22, 5, "-5", "495", "100"},    {23, 5, "-5", "495", "100"},
        {1, 0, "", "500", "100"}};
    for (const Case& each : cases) {
        begin({.turns = {{fmt::format("1,20,11,10,{},{}", each.kind, each.value)}},
               .players = {record(13001, R"("hp2":500,"mp2":100)")}});
        const Ptr<Node> field = widget("fight_field").node;
        // Just after the step at 1 s, while the digits are still up and a shaken field is off its
        // resting place. The second wait covers the end of both.
        wait(1.07);
        EXPECT_EQ(std::tuple(digits(), hp(10), mp(10)), std::tuple(each.digits, each.hp, each.mp))
            << each.kind;
        const bool shakes = each.kind == 2 || each.kind >= 22;
        EXPECT_EQ(field->position().y != 0, shakes) << each.kind;
        wait(1.4);
        EXPECT_EQ(digits(), "");
        EXPECT_NEAR(field->position().y, 0, 1e-9);
    }
}

TEST_F(Playback, ASkillIsNamedCostsItsMpOnceAndLandsAfterItsDelay) {
    constexpr int fireball = 40, missiles = 25;
    Table& skills = client().tables.cfgSkill;
    // Target 21 is a single blow and 23 a double one, whose second blow in the same turn is free.
    skills.put(30105, Value::map({{"mp", fireball}, {"effect", 10}, {"starget", 21}}));
    skills.put(30201, Value::map({{"mp", missiles}, {"effect", 11}, {"starget", 23}}));
    begin({{{"1,10,30105,20,1,500"}, {"1,10,30201,20,1,250", "1,10,30201,20,1,250"}}});
    // The step has begun and the name is up, but the effect delays the damage: the HP is still
    // full at 1.3 s and halved by 1.5 s.
    wait(1.3);
    EXPECT_TRUE(shows("skill_name"));
    EXPECT_EQ(hp(20), "1000");
    wait(0.2);
    EXPECT_EQ(mp(10), toText(200 - fireball));
    // A full fill is 128 wide and centred in the frame. At 500 of 1000 HP it keeps its left edge
    // at -64 and ends at the centre.
    const Rect frame = role(20).node("hp_frame").worldBox(), fill = role(20).node("hp_fill").worldBox();
    EXPECT_EQ(std::pair(fill.x - frame.center().x, fill.width), std::pair(-64.0, 64.0));

    // By now 500 + 250 + 250 has brought the enemy to 0. The MP is 200 - 40 - 25 = 135; charging
    // both missiles would leave 110.
    wait(2);
    EXPECT_EQ(mp(10), toText(200 - fireball - missiles));
    EXPECT_FALSE(role(20).node("hp_fill").isVisible());
    wait(2);
    // The death animation stops on its last frame instead of looping or removing the body.
    EXPECT_EQ(fighting->getEnemy()->role->body().frame(),
              engine().assets.frames("res/battle/role/role_10001.plist", "role_10001/dead/%d").back());
    EXPECT_EQ(all("hp_frame").size(), 1u) << "no empty bar stands over the fallen enemy";
    EXPECT_FALSE(shows("role_level#2"));
}

TEST_F(Playback, BuffsAreListedActAndAreResisted) {
    struct Case {
        Texts turn, tips, lines;
        std::string hp;
    };
    // The first number after the kind is the role that is affected, so the poison takes 50 from
    // role 10 although 20 caused it. A state with 0 rounds left is taken off the list. Effect 11
    // and a resist of 6 show no tip.
    const Case cases[] = {{{"1001,10,2,3", "2,10,2,20,1,50"}, {"[中毒]HP-50"}, {"[中毒3]"}, "450"},
                          {{"1001,10,2,3", "1001,10,2,0"}, {}, {}, "500"},
                          {{"2,10,8,10,1,60"}, {"HP+60"}, {}, "560"},
                          {{"2,10,26,10,1,60"}, {"[吸血]HP+60"}, {}, "560"},
                          {{"2,10,10,20,1,7"}, {"[法力燃烧]MP-7"}, {}, "500"},
                          {{"2,10,9,10,1,7"}, {"MP+7"}, {}, "500"},
                          {{"2,10,1,20,1,0"}, {"眩晕中，跳过战斗"}, {}, "500"},
                          {{"2,10,11,20,1,0"}, {}, {}, "500"},
                          {{"3,10,1", "3,10,6"}, {"免疫眩晕"}, {}, "500"}};
    for (const Case& each : cases) {
        begin({.turns = {each.turn}, .players = {record(13001, R"("hp2":500)")}});
        wait(1.1);
        EXPECT_EQ(std::tuple(textsOf("battle_tip"), textsOf("role_buff"), hp(10)),
                  std::tuple(each.tips, each.lines, each.hp));
        // Effects without a tip must not be reported as problems either.
        EXPECT_THAT(problems(), IsEmpty());
    }
}

TEST_F(Playback, BarsDependOnTheRoleTheSettingAndTheFormation) {
    // The boss is given MP on purpose: it still gets no MP bar, and no level, but a wider HP bar.
    const Script script{.enemies = {record(10501, R"("isboss":1,"mp":50)")}};
    begin(script);
    EXPECT_THAT(textsOf("role_level"), ElementsAre("Lv.42"));
    EXPECT_EQ(role(20).node("hp_frame").size().width, 230);
    EXPECT_FALSE(role(20).has("mp_frame"));
    // The level and the MP bar share a row under the HP bar, so that the bars cover little of a figure
    // behind.
    const Rect hpBar = role(10).node("hp_frame").worldBox(), mpBar = role(10).node("mp_frame").worldBox();
    const Rect level = role(10).node("role_level").worldBox();
    EXPECT_LE(level.right(), mpBar.x);
    EXPECT_GE(level.x, hpBar.x);
    EXPECT_DOUBLE_EQ(mpBar.right(), hpBar.right());
    EXPECT_LE(hpBar.top() - std::min(level.y, mpBar.y), 42);

    begin(script, BattleType::GvgReplay);
    // This formation draws the bars at 0.72 of their size, so the MP bar is 96 * 0.72 = 69.12
    // wide.
    EXPECT_DOUBLE_EQ(role(10).node("mp_frame").size().width, (140 - 44) * 0.72);

    // Here the HP bar shrinks to 70 and stands alone, even with the setting for the numbers
    // switched on.
    begin(script, BattleType::WorldReplay);
    EXPECT_EQ(role(10).node("hp_frame").worldBox().width, 70);
    EXPECT_FALSE(shows("role_level") || shows("mp_frame") || shows("hp_value"));

    game().user.showHpMpValue = 0;
    begin(script);
    EXPECT_FALSE(shows("hp_value") || shows("mp_value"));
}

TEST_F(Playback, TheFightsOfAMultiLogFollowOneAnother) {
    begin(cannedTrial());
    ASSERT_TRUE(waitUntil([&] { return !progress.empty(); }, 60));
    // The first report comes with the second fight and carries its number; the first fight has
    // none of its own.
    EXPECT_THAT(progress, ElementsAre(2));
    EXPECT_THAT(textsOf("hp_value"), testing::SizeIs(5));
    EXPECT_EQ(std::tuple(hp(10), mp(10), hp(11), mp(11)), std::tuple("8000", "1200", "1000", "100"));
    // After a change of fight the first blow on role 20 comes about 2 s later, not 1 s, hence the
    // checks at 1.9 and 2.1 s.
    const std::string unhurt = hp(20);
    wait(1.9);
    EXPECT_EQ(hp(20), unhurt);
    wait(0.2);
    EXPECT_NE(hp(20), unhurt);

    ASSERT_TRUE(waitUntil([&] { return !finishes.empty(); }, 60));
    EXPECT_EQ(finishes[0]->result, BattleResult::Win);
    ASSERT_EQ(finishes[0]->prize.items.size(), 1);
    EXPECT_EQ(finishes[0]->prize.items[0].count, 20);
}

TEST_F(Playback, ItsFinishHandlerMayDestroyItAndNothingStaysBehind) {
    const std::size_t before = engine().stage.scene().children().size();
    fighting = std::make_unique<Fighting>(game().battleContext, engine().stage.scene());
    // The handler destroys the player that is calling it and then still uses its capture and
    // `data`. Both must therefore outlive the Fighting during the call, and the player may not
    // touch its own members afterwards.
    fighting->start({0, 252, 640, 800}, cannedBossFight(), {.onFinish = [this](const auto& data) {
                        fighting.reset();
                        finishes.push_back(data);
                    }});
    wait(20);
    ASSERT_EQ(finishes.size(), 1);
    EXPECT_EQ(finishes[0]->prize.coin, 615);
    // Compared with the count taken before the player existed, so any node it left on the scene
    // would show.
    EXPECT_EQ(engine().stage.scene().children().size(), before);
}

TEST_F(Playback, EveryFigureSkillAndEffectHasItsFrames) {
    Node& layer = engine().stage.scene().add();
    for (int picture = 10001; picture <= 14003; ++picture) {
        // Numbers without a row are skipped by the loop condition. Hero pictures are tried on foot
        // and with horses 1 to 10, the others without a horse.
        for (int horse = 0; hasPicture(picture) && horse <= (isHeroAniIndex(picture) ? 10 : 0); ++horse) {
            Role figure(engine().stage, Side::Enemy, {.picIndex = picture, .horse = horse});
            figure.showIdleAnimation();
            figure.showAttackAnimation();
            figure.showUnderAttackAnimation();
            figure.showDeadAnimation();
        }
    }
    Role hero(engine().stage, Side::Player, RoleData::heroOf(game().user));
    for (const auto& [id, row] : game().tables.cfgSkill) {
        const int skill = static_cast<int>(id);
        showEffect(layer, hero, hero, Effect::ofSkill(game().tables, skill));
        BattleTips(game().tables, layer).showSkillTips(hero, skill);
    }
    // Time for the effects and skill names to run out; each has to remove its own node from the
    // layer.
    wait(2);
    EXPECT_THAT(layer.children(), IsEmpty());

    // This effect also colours the target's body.
    showEffect(layer, hero, hero, Effect::withId(1001));
    EXPECT_EQ(hero.body().tint(), (Color{0, 255, 0}));
}

/// The heading of a sprite whose art points upwards, in degrees clockwise from up.
double headingOf(const Node& sprite) {
    const Transform toWindow = sprite.toWindow();
    // Subtracting the transformed origin removes the position and leaves the direction. With x as
    // the first argument of atan2 the angle counts from up: (0, 1) gives 0 and (1, 0) gives 90.
    const Vec2 up = toWindow.apply({0, 1}) - toWindow.apply({0, 0});
    return std::atan2(up.x, up.y) * 180 / std::numbers::pi;
}

TEST_F(Playback, ProjectilesFlyToTheirTargetAndAFullScreenEffectStandsOnce) {
    // No sheet of the content flies, so a copy of one gets flight frames beside its hit.
    const std::string folder = engine().dataFolder + "/fixture", sheet = "res/battle/effect/effect_002";
    std::filesystem::create_directories(folder + "/res/battle/effect");
    std::filesystem::copy_file(*engine().resources.locate(sheet + ".png"), folder + "/" + sheet + ".png");
    std::string plist = engine().resources.read(sheet + ".plist");
    // Copies the plist entry of one hit frame under the name of a flight frame, so entry(3, 1)
    // shows the picture of hit/3 as fly/1. The cut ends after the first "</dict>", whose length is
    // the 7, and so relies on an entry with no dictionary inside.
    const auto entry = [&](int hit, int fly) {
        const std::string key = "<key>effect_002/hit/" + toText(hit) + "</key>";
        const std::string found = plist.substr(plist.find(key));
        return std::regex_replace(found.substr(0, found.find("</dict>") + 7), std::regex("hit/[0-9]+"),
                                  "fly/" + toText(fly));
    };
    plist.insert(plist.find("<key>effect_002/hit/1</key>"), entry(3, 1) + entry(4, 2));
    std::ofstream(folder + "/" + sheet + ".plist") << plist;
    // The copy must be found ahead of the original, and the caches emptied, or an already loaded
    // sheet without flight frames would stay in use.
    engine().resources.searchFirst(folder);
    engine().purgeCaches();

    begin(Script{.enemies = {record(10001), record(10002)}});
    wait(0.1);
    const Role& hero = *fighting->getPlayer()->role;
    const Role& enemy = *fighting->getEnemy(1)->role;
    Node& layer = engine().stage.scene().add();
    // Looks the sprite up anew on each call, because every effect adds its own; at() throws when
    // the layer is empty.
    const auto flying = [&]() -> const Sprite& {
        return dynamic_cast<const Sprite&>(*layer.children().at(0));
    };
    const auto frame = [this](const std::string& name) { return engine().assets.frame(name); };

    // The offset scales with the body: at 0.6 the point lies 54 below the centre of the picture.
    const auto landing = [&] { return enemy.pictureCenter() + Vec2(0, -90) * enemy.body().scale().y; };
    showEffect(layer, hero, enemy, {.id = 2, .type = AniType::Fly});
    const Vec2 from = flying().position(), to = landing();
    EXPECT_EQ(from, hero.pictureCenter() + Vec2(10, 20));
    EXPECT_NEAR(headingOf(flying()), std::atan2(to.x - from.x, to.y - from.y) * 180 / std::numbers::pi, 0.01);
    EXPECT_FALSE(flying().isFlipped());
    // Halfway at 0.15 s means a flight of about 0.3 s, so the sprite is gone at 0.35 s. The 12
    // allows for the length of a frame.
    wait(0.15);
    EXPECT_LT((flying().position() - (from + to) * 0.5).length(), 12);
    const SpriteFrame flown = flying().frame();
    // Either frame will do, as the two take turns during the flight.
    EXPECT_TRUE(flown == frame("effect_002/fly/1") || flown == frame("effect_002/fly/2"));
    wait(0.2);
    EXPECT_THAT(layer.children(), IsEmpty());

    // This type starts at the hero's own position, not near the centre of his picture, and plays
    // the hit frames where it lands before it goes.
    showEffect(layer, hero, enemy, {.id = 2, .type = AniType::FlyAndHit});
    const Vec2 target = landing();
    EXPECT_EQ(flying().position(), hero.position());
    wait(0.55);
    EXPECT_EQ(flying().position(), target);
    EXPECT_EQ(flying().frame(), frame("effect_002/hit/1"));
    wait(1);
    EXPECT_THAT(layer.children(), IsEmpty());

    showEffect(layer, hero, enemy, {.id = 2, .scale = 2, .range = EffectRange::FullScreen});
    EXPECT_EQ(std::pair(flying().position(), flying().scale().x), std::pair(Vec2(310, 800), 2.0));
    EXPECT_THAT(problems(), IsEmpty());
}

TEST_F(Playback, TheDebuggingAidsStepAndDraw) {
    begin(Script());
    Node& node = widget("fight_field").node->add();
    GameDebug& aids = game().debug;
    // Takes a function and not a pointer, so the aid can ask for the current player when it is
    // touched.
    GameDebug::setTouchDebugHero(node, [this] { return fighting.get(); });
    aids.setTouchDebugEffect(node);
    aids.setTouchDebugMonster(node);
    // All three aids listen on the same node, so each touch moves the hero, the skill and the
    // monster together.
    for (int i = 0; i < 3; ++i) touch({630, 1130});
    EXPECT_EQ(text("role_job"), "[2]领袖/女");
    EXPECT_EQ(std::pair(aids.getSkillIndex(), aids.getMonsterIndex()), std::pair(103, 11));

    aids.changeHorse(3);
    EXPECT_EQ(aids.getHorseAniName(*fighting->getPlayer()->role), "horse_003_b");
    // Drawing again with the same tag replaces the first rectangle. The outline lies 2 inside each
    // edge, which makes 100 x 50 into 96 x 46.
    for (int i = 0; i < 2; ++i) debug::drawRect(5, {0, 0, 100, 50}, node, color::green, 0.5, 2);
    ASSERT_EQ(node.children().size(), 1);
    EXPECT_EQ(node.children()[0]->worldBox(), Rect(2, 2, 96, 46));
}

TEST_F(Playback, TheDebuggingAidsOutlineTheFiguresAndPickAMonster) {
    constexpr int outlineTag = 17223, visibleCenterTag = 17224;
    begin(Script{.enemies = {record(10001), record(10501, R"("isboss":1)")}});
    for (Fighter* each : {fighting->getPlayer(), fighting->getEnemy(0), fighting->getEnemy(1)})
        debug::followSpriteRect(each->role->body());
    wait(0.5);
    for (Fighter* each : {fighting->getPlayer(), fighting->getEnemy(1)}) {
        const Sprite& body = each->role->body();
        const Rect outline = body.childByTag(outlineTag)->worldBox();
        const Vec2 offset = body.frame().offset;
        // A frame's offset leads from the centre of the full picture to the centre of its visible
        // part. A flipped sprite mirrors x alone, so (5, -3) becomes (-5, -3).
        const Vec2 visibleCenter = body.toWindow().apply(
            body.size().center() + Vec2(body.isFlipped() ? -offset.x : offset.x, offset.y));
        EXPECT_LT((outline.center() - visibleCenter).length(), 1.5);
        EXPECT_TRUE(body.childByTag(visibleCenterTag));
        EXPECT_NEAR(outline.width, body.frame().rect.width * body.scale().x, 1.5);
    }

    GameDebug& aids = game().debug;
    aids.showMonsterEditBox(*widget("fight_field").node);
    // The cases build on one another: a refused id shows the hint and keeps the previous index, so
    // "999" leaves the 11 typed before it. "4" is refused although it lies within the hinted
    // range.
    for (const auto& [typed, monster, hint] :
         {std::tuple("4", 1, true), {"11", 11, false}, {"999", 11, true}}) {
        type("edit_monster", typed);
        wait(0.1);
        EXPECT_EQ(std::pair(aids.getMonsterIndex(), shows("monster id should be 1 - 106, 501 - 543")),
                  std::pair(monster, hint))
            << typed;
        // Lets the hint disappear, or the next case would still find it.
        wait(3);
    }
    EXPECT_THAT(problems(), IsEmpty());
}

} // namespace
} // namespace ember::battle
