#include "battle/fight_request.h"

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

void requireBattleData(Kit& kit, Owner owner, const FightRequest& request, FightHandlers handlers) {
    kit.channel.send(std::move(owner),
                     {.name = std::string(commandOf(request.type)),
                      .params = argumentsOf(kit.tr, request),
                      .onReply = std::move(handlers.onData),
                      .loading = request.type == BattleType::Pve ? Loading::Never : Loading::AtOnce,
                      .onError = std::move(handlers.onNetError),
                      .onServerResponseError = std::move(handlers.onBadReply),
                      .onUnanswered = std::move(handlers.onUnanswered)});
}

} // namespace ember::battle
