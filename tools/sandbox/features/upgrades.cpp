/*
 * Improves the player's pieces: enhancement, artifacts, extra attributes, luck and gems. The piece
 * comes from the first argument and is changed in place. Where something has a price, the order is
 * to check, then charge, then change, so that a refusal on the way leaves the piece as it was. The
 * extras live in the piece as text, so they are parsed, altered and written back through
 * setExtras.
 */
#include <set>

#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"
#include "sandbox/upgrading.h"

namespace sandbox {
namespace {

constexpr int blessingOil = 16, charm = 17, smallHammer = 41;
constexpr int upgradeRedFragment = 51, upgradeYellowFragment = 52, upgradeBlueFragment = 53;

Piece& namedPiece(Call& call) {
    return pieceOf(call.player, call.args.amount(0));
}

Json enhance(Call& call) {
    constexpr Amount coinsPerStone = 2000;
    Piece& piece = namedPiece(call);
    // A piece whose bracket is 60 can reach enhancement level 6.
    require(piece.uplv < levelBracket(piece.lv) / 10, "已达最高强化等级");
    // The price is that of the level to come, so it is worked out before uplv rises. Three stones
    // cost 6000 coins besides.
    const Amount stones = enhancementStones(piece, piece.uplv + 1);
    charge(call.realm, call.player, {{item::stones, stones}, {item::coins, stones * coinsPerStone}});
    ++piece.uplv;
    return success(piece);
}

// Artifacts

Amount priceBand(const Piece& piece) {
    // Rounds the level down to a multiple of 5: 37 gives 35, while 3 gives 0 and is raised to 1,
    // which keeps a price multiplied by it from vanishing.
    return std::max(piece.lv / 5 * 5, 1);
}

Json inherit(Call& call) {
    Piece& source = namedPiece(call);
    Piece& target = pieceOf(call.player, call.args.amount(1));
    require(source.advp != 0, "只有神器才能传承");
    // Together with the check before it, this also refuses one piece named as both source and
    // target.
    require(target.advp == 0, "目标已经是神器");
    require(target.etype == source.etype, "装备部位不符");
    // Only a target in a higher band adds to the price. From level 40 to level 52 the rise is 50 -
    // 40 = 10, and with an advexp of 3 that makes 25000 + 5000 * 10 * 3 = 175000 coins, or twice
    // that with two attributes.
    const Amount rise = std::max<Amount>(priceBand(target) - priceBand(source), 0);
    const Amount coins = (25000 + 5000 * rise * source.advexp) * (hasTwoArtifactAttributes(source) ? 2 : 1);
    charge(call.realm, call.player, {{item::coins, coins}});
    // The three artifact fields move together, and the source is left an ordinary piece with all
    // of them at 0.
    target.advp = std::exchange(source.advp, 0);
    target.advlv = std::exchange(source.advlv, 0);
    target.advexp = std::exchange(source.advexp, 0);
    return success(source, target);
}

Json devour(Call& call) {
    constexpr std::size_t mostMaterials = 6;
    constexpr Amount coinsPerPoint = 5000;
    Piece& artifact = namedPiece(call);
    const auto listed = call.args.ids(1);
    // The set drops repeated ids, so a material listed twice is counted and erased once, and the
    // limit of six applies to different pieces.
    const std::set<Amount> materials(listed.begin(), listed.end());
    require(artifact.advp != 0, "只有神器才能吞噬");
    require(!materials.empty() && materials.size() <= mostMaterials, "请选择1到6件神器");

    Amount gain = 0, stones = 0, oil = 0, fragments = 0;
    // This pass only checks and adds up. No material is erased until all have passed and the coins
    // are paid.
    for (const Amount eid : materials) {
        const Piece& material = pieceOf(call.player, eid);
        require(eid != artifact.eid && material.advp != 0, "只能吞噬其他神器");
        require(material.euser == 0 && material.islock == 0 && material.gemstr.empty(), "该神器不能被吞噬");
        // The extra 1 lets an artifact that has no experience yet count too.
        gain += material.advexp + 1;
        stones += stonesSpentOn(material);
        oil += material.luck;
        // A main piece of level 45 gives 4 fragments of each colour.
        if (material.ismain != 0) fragments += material.lv / 10;
    }
    // A gain of 3 for an artifact in band 40 costs 3 * 5000 * 40 = 600000 coins.
    const Amount coins = gain * coinsPerPoint * priceBand(artifact);
    charge(call.realm, call.player, {{item::coins, coins}});

    for (const Amount eid : materials) call.player.pieces.erase(eid);
    grant(call.realm, call.player,
          {{item::stones, stones},
           {blessingOil, oil},
           {upgradeRedFragment, fragments},
           {upgradeYellowFragment, fragments},
           {upgradeBlueFragment, fragments}});
    // One meal can be enough for several levels, so the threshold is asked again for each new
    // advlv.
    artifact.advexp += gain;
    while (artifact.advexp >= artifactExperience(artifact, artifact.advlv)) ++artifact.advlv;
    return success(artifact, coins, stones, fragments, fragments, fragments, oil);
}

// Extra attributes and luck

Stats extrasOf(const Piece& piece) {
    // Refusing an empty result here lets the callers count the extras or pick one without a check
    // of their own.
    const Stats extras = parseStats(piece.pstr);
    require(!extras.empty(), "该装备没有附加属性");
    return extras;
}

void setExtras(Piece& piece, const Stats& extras) {
    // The text is written before rescore runs, so that the score is worked out from the new
    // extras.
    piece.pstr = statsText(extras);
    rescore(piece);
}

/// The values stay, and pass to the kinds of a freshly rolled piece.
Json rerollKinds(Call& call) {
    Piece& piece = namedPiece(call);
    const Stats former = extrasOf(piece);
    // Rolling happens on a copy, and the real piece changes only through setExtras at the end. The
    // star is set to the number of extras because the loop below hands out exactly one former
    // value for each new kind.
    Piece model = piece;
    model.star = static_cast<int>(former.size());
    Stats extras = former;
    // A roll can bring back the same kinds, so it repeats until the outcome differs. The values
    // are passed on in order, first to first, and only the kinds around them change.
    while (extras == former) {
        reroll(call.realm, model);
        extras = parseStats(model.pstr);
        auto kept = former.begin();
        for (auto& [id, value] : extras) value = kept++->second;
    }
    setExtras(piece, extras);
    return success(piece, 0);
}

Json refine(Call& call) {
    constexpr Amount coinsPerLevel = 1000;
    Piece& piece = namedPiece(call);
    Stats extras = extrasOf(piece);
    charge(call.realm, call.player, {{item::coins, coinsPerLevel * levelBracket(piece.lv)}});
    Dice& dice = call.realm.world.dice;
    const int points = dice.between(1, 3);
    // The pick is among the kinds already there, so a kind is raised and none is added.
    extras[dice.pick(extras).first] += points;
    setExtras(piece, extras);
    return success(piece, points);
}

Json bless(Call& call, bool advanced) {
    constexpr int raised = 1, unchanged = 2, lowered = 3, topLuck = 9, firstRiskyLuck = 2;
    Piece& piece = namedPiece(call);
    require(piece.luck < topLuck, "幸运值到达上限");
    // A bracket of 50 needs 5 - 3 = 2 oil, and brackets up to 30 need none. The advanced way takes
    // as many charms on top.
    const Amount each = std::max(levelBracket(piece.lv) / 10 - 3, 0);
    charge(call.realm, call.player, {{blessingOil, each}, {charm, advanced ? each : 0}});
    // At luck 0 success is certain, and each point takes away a tenth, down to 20% at luck 8.
    if (call.realm.world.dice.chance(1 - 0.1 * piece.luck)) {
        ++piece.luck;
        return Json::array({raised});
    }
    // A failure costs luck only in the plain way and only from 2 up, so it never takes a piece
    // from 1 to 0.
    if (advanced || piece.luck < firstRiskyLuck) return Json::array({unchanged});
    --piece.luck;
    return Json::array({lowered});
}

// Gems

Json openSocket(Call& call) {
    constexpr int gemKinds = 6;
    constexpr Amount coinsPerLevel = 2000, diamondsPerChange = 20;
    Piece& piece = namedPiece(call);
    require(piece.gemstr.empty(), "请先卸下宝石");
    // A hammer is used up first if the player has one. Without it the first opening costs coins by
    // level, and a later change of colour costs 20 diamonds.
    Goods::value_type price{smallHammer, 1};
    if (countOf(call.player, smallHammer) == 0) {
        price = piece.sock == 0 ? std::pair(item::coins, coinsPerLevel * levelBracket(piece.lv))
                                : std::pair(item::diamonds, diamondsPerChange);
    }
    charge(call.realm, call.player, {price});
    // A change steps 1 to 5 places round the six colours and so never lands on the old one: colour
    // 4 with step 5 gives (4 + 5 - 1) % 6 + 1 = 3. A first opening from sock1 0 can reach all six.
    // This reads sock, so it must come before sock is set.
    const int step = call.realm.world.dice.between(1, piece.sock == 0 ? gemKinds : gemKinds - 1);
    piece.sock = 1;
    piece.sock1 = (piece.sock1 + step - 1) % gemKinds + 1;
    return success(piece.sock, piece.sock1,
                   Json::array({Json{{"itemid", price.first}, {"count", price.second}}}));
}

// The caller supplies the refusal, since a missing row can mean an unknown gem or, for the next
// gem up, that the top is reached.
const Row& gemRow(const Call& call, int gem, const std::string& refusal) {
    const Row* row = call.realm.tables.find("cfg_gem", "itemid", gem);
    require(row != nullptr, refusal);
    return *row;
}

Json setGem(Call& call) {
    Piece& piece = namedPiece(call);
    const int gem = gemRow(call, call.args.integer(1), "没有这种宝石").integer("itemid");
    require(piece.sock > 0 && piece.gemstr.empty(), "没有空的宝石孔");
    // The hundreds of a gem's id are its colour: gem 305 fits only a socket of colour 3.
    require(gem / 100 == piece.sock1, "宝石与孔的颜色不符");
    charge(call.realm, call.player, {{gem, 1}});
    piece.gemstr = std::to_string(gem);
    return success(piece);
}

Json takeGemOut(Call& call) {
    Piece& piece = namedPiece(call);
    require(!piece.gemstr.empty(), "没有镶嵌宝石");
    // The text holds the single id that setGem wrote, so it converts straight back into the gem
    // returned.
    grant(call.realm, call.player, {{std::stoi(piece.gemstr), 1}});
    piece.gemstr.clear();
    return success(piece);
}

Json combineGems(Call& call) {
    const int gem = call.args.integer(0);
    const Amount needed = gemRow(call, gem, "没有这种宝石").amount("count");
    // The next level is the following id. It is looked up before the charge, so a gem of the
    // highest level is refused without being used up.
    const int made = gemRow(call, gem + 1, "宝石已是最高等级").integer("itemid");
    charge(call.realm, call.player, {{gem, needed}});
    grant(call.realm, call.player, {{made, 1}});
    return success(made);
}

} // namespace

void addUpgrades(Handlers& handlers) {
    handlers.player["upEquip"] = enhance;
    handlers.player["transAdvp"] = inherit;
    handlers.player["upAdvp"] = devour;
    handlers.player["resetEquip"] = rerollKinds;
    handlers.player["jinglianEquip"] = refine;
    handlers.player["upLuck"] = [](Call& call) { return bless(call, false); };
    handlers.player["upLuckH"] = [](Call& call) { return bless(call, true); };
    handlers.player["openSock"] = openSocket;
    handlers.player["onGem"] = setGem;
    handlers.player["offGem"] = takeGemOut;
    handlers.player["upGemRW"] = combineGems;
}

} // namespace sandbox
