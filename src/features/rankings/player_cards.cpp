#include "features/rankings/player_cards.h"

namespace ember {

void PlayerCards::showPlayerCard(Amount uid, std::string mode) {
    // A refusal is toasted and leaves whatever card was shown last as it was.
    requestAlert<PlayerDetail>({uid}, [this, uid, mode = std::move(mode)](const PlayerDetail& detail) {
        showDialog(route::PvpDetail{.uid = uid, .mode = mode, .detail = detail});
    });
}

} // namespace ember
