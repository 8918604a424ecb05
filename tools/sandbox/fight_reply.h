#pragma once

#include "sandbox/fight.h"
#include "sandbox/wire.h"

namespace sandbox {

/// What a fight has brought. `award` and `awardPiece` hand it to the player as they note it.
struct Prize {
    std::map<int, Amount> goods;
    struct Drop {
        Piece piece;
        /// What it fetched, when it was sold at once.
        std::optional<Goods> soldFor;
    };
    std::vector<Drop> drops;

    void award(const Realm& realm, Player& player, const Goods& gained);
    void awardPiece(const Realm& realm, Player& player, Piece piece);
    /// Into the bag, whatever the auto-sell settings and the bag's room say.
    void keepPiece(Player& player, const Piece& piece);
};

/// [1, record] for the command `type`. A handler may add to the record: `reply[1]["nowmid"] = ...`.
Json singleFightReply(const std::string& type, const Fight& fought, const Prize& prize = {});
/// The same for a series, whose prize can only be goods.
Json multiFightReply(const std::string& type, const std::vector<Fight>& fights, const Goods& prize = {});

} // namespace sandbox
