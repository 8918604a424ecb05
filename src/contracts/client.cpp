/*
 * Connects the signals of tables and platform to the kit, and carries a player's game from login
 * to logout. beginGame stores the game before gameCreated announces it, so listeners already find
 * it through game(). endGame and the destructor both tear it down through dropGame.
 */
#include "contracts/client.h"

#include "contracts/game.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {

Client::Client(Engine& engine, Settings settings, Host* host)
    : kit(engine, std::move(settings)),
      tables(kit.tr),
      platform({engine, kit.config, kit.session, kit.tr, kit.scheduler, kit.alerts, kit.channel, kit.errors},
               host) {
    tables.missingRow.connect(lifetime,
                              [this](const std::string& text) { kit.errors.reportSkipped(Error(text)); });
    platform.toastWanted.connect(lifetime, [this](const std::string& text) { kit.messages.show(text); });
    platform.paymentArrived.connect(lifetime, [this] {
        if (!game_) return;
        game_->ledger.loadUinfo();
        game_->user.paygift = 1;
    });
}

Client::~Client() {
    dropGame();
}

GameParts* Client::game() const {
    return game_.get();
}

GameParts& Client::beginGame() {
    if (game_) throw Error("a player is logged in already");
    game_ = std::make_unique<Game>(*this);
    platform.setPlayer(&game_->user);
    gameCreated(*game_);
    return *game_;
}

void Client::endGame(Owned<void()> next) {
    // Deferred because the caller may itself belong to a screen or dialog that dropGame destroys.
    kit.engine.dispatcher.defer(lifetime, [this, next = std::move(next)] {
        dropGame();
        next();
    });
}

void Client::dropGame() {
    // Dialogs and screens go first, while the game they may refer to still exists.
    kit.dialogs.doCleanup();
    kit.screens.releaseAll();
    game_.reset();
    platform.setPlayer(nullptr);
    kit.stage.setTimeScale(1);
    kit.session.uid = 0;
}

} // namespace ember
