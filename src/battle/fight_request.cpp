/*
 * Asks the server for a fight and sorts what comes back into the caller's handlers. The request's
 * type picks both the command and its one argument, if it has one. A reply that can be read goes
 * to onData, whether it grants the fight or refuses it, while an unreadable one is reported first
 * and then given to onBadReply.
 */
#include "battle/fight_request.h"

#include "core/road.h"
#include "kit/kit.h"

namespace ember::battle {
namespace {

Params argumentsOf(const Lang& tr, const FightRequest& request) {
    switch (argumentOf(request.type)) {
    case Argument::None: return {};
    case Argument::MapId: return {request.mapId};
    case Argument::EnemyUid: return {request.enemyUid};
    case Argument::ZoneId: return {request.zoneId};
    case Argument::Index: return {request.index};
    case Argument::NeverSent: break;
    }
    throw Error(tr("错误的战斗类型: {1}", commandOf(request.type)));
}

} // namespace

// A success without its fight is handed on too: playing it fails, and the fight's error tells the player.
FightReply FightReply::read(const Reply& reply) {
    return {reply};
}

void requireBattleData(Kit& kit, Owner owner, const FightRequest& request, FightHandlers handlers) {
    // Done before anything is sent, so a type that is never sent throws here and no handler runs.
    Params params = argumentsOf(kit.tr, request);
    const std::string command(commandOf(request.type));
    // Takes a copy of onBadReply, because the same handler is moved into the command below and
    // serves both paths.
    const auto unreadable = [&kit, command, onBadReply = handlers.onBadReply](const std::string& why) {
        kit.errors.reportSkipped(Error("the reply to " + command + " does not fit: " + why));
        if (onBadReply) onBadReply(why);
    };
    const std::function onFight = [onData = std::move(handlers.onData)](const FightReply& answer) {
        if (onData) onData(answer.reply);
    };
    // Must come before the send, which moves params away.
    auto onReply = readingAs<FightReply>(params, onFight, {.onUnreadable = unreadable});
    kit.channel.send(std::move(owner),
                     {.name = command,
                      .params = std::move(params),
                      .onReply = std::move(onReply),
                      .loading = request.type == BattleType::Pve ? Loading::Never : Loading::AtOnce,
                      .onError = std::move(handlers.onNetError),
                      .onServerResponseError = std::move(handlers.onBadReply),
                      .onUnanswered = std::move(handlers.onUnanswered)});
}

} // namespace ember::battle
