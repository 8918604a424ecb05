#include "contracts/client.h"

#include "contracts/game.h"

namespace ember {

Client::Client(Engine& engine, Settings settings) : kit(engine, std::move(settings)), tables(kit.tr) {}

Client::~Client() {
    dropGame();
}

Game& Client::beginGame() {
    if (game_) throw Error("a player is logged in already");
    game_ = std::make_unique<Game>(*this);
    gameCreated(*game_);
    return *game_;
}

void Client::endGame(Callback next) {
    kit.engine.dispatcher.defer(lifetime, [this, next = std::move(next)] {
        dropGame();
        if (next) next();
    });
}

void Client::dropGame() {
    kit.dialogs.doCleanup();
    kit.screens.releaseAll();
    game_.reset();
    kit.stage.setTimeScale(1);
    kit.session.uid = 0;
}

} // namespace ember
