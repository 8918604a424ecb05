#include "sandbox/features/features.h"
#include "sandbox/handlers.h"
#include "sandbox/rules.h"

namespace sandbox {
namespace {

constexpr int reputation = 8, redFragment = 51, yellowFragment = 52, blueFragment = 53;

/// The suit piece takes the orange one's place, with all that was spent on that.
Json forgeSuit(Call& call) {
    const int ceid = call.args.integer(0);
    const Row* recipe = call.realm.tables.find("cfg_tz", "eid", ceid);
    require(recipe != nullptr, "没有这件套装");
    const Piece orange = pieceOf(call.player, call.args.amount(1));
    require(orange.star == quality::orange && orange.ceid == ceid / 10, "橙装素材不符");
    require(orange.islock == 0, "装备已锁定");
    charge(call.realm, call.player,
           {{redFragment, recipe->amount("red")},
            {yellowFragment, recipe->amount("yellow")},
            {blueFragment, recipe->amount("blue")}});

    const Piece fresh = makePiece(call.realm, ceid, quality::orange);
    Piece forged = orange;
    for (const auto field : {&Piece::eid, &Piece::p1value, &Piece::p2value, &Piece::p3value, &Piece::p4value})
        forged.*field = fresh.*field;
    forged.ceid = ceid;
    forged.ismain = fresh.ismain;
    rescore(forged);
    call.player.pieces.erase(orange.eid);
    return success(give(call.player, forged));
}

Json forgeArtifact(Call& call, Amount price, bool twoAttributes) {
    const int ceid = call.args.integer(0);
    const Row* kind = call.realm.tables.find("cfg_equip", "eid", ceid);
    require(kind != nullptr && kind->integer("star") == quality::orange && kind->integer("ismain") == 0,
            "不能打造这件装备");
    require(kind->integer("lv") <= call.player.ulv, "等级不足");
    charge(call.realm, call.player, {{reputation, price}});
    Piece piece = makePiece(call.realm, ceid, quality::orange);
    makeArtifact(piece, twoAttributes);
    rescore(piece);
    return success(give(call.player, piece));
}

} // namespace

void addSuits(Handlers& handlers) {
    handlers.player["taoZhuangEquip"] = forgeSuit;
    handlers.player["dazaoAdvEquip"] = [](Call& call) { return forgeArtifact(call, 2000, false); };
    handlers.player["dazaoAdv2Equip"] = [](Call& call) { return forgeArtifact(call, 10000, true); };
}

} // namespace sandbox
