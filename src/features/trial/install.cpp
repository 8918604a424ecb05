/*
 * Registers the trial feature's screen and its two dialogs with the game, which must happen before
 * their routes can be shown.
 */
#include "features/trial/install.h"

#include "contracts/game.h"
#include "features/trial/train_friend.h"
#include "features/trial/train_map.h"
#include "features/trial/train_partner.h"

namespace ember {

void installTrial(Game& game) {
    game.addScreen<TrainPartner>();
    game.addDialog<TrainMap>();
    game.addDialog<TrainFriend>();
}

} // namespace ember
