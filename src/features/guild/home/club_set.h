#pragma once

#include "contracts/guild.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Founding a guild, or searching one by its id.
class ClubSet final : public Dialog<route::ClubSet> {
public:
    explicit ClubSet(GameParts& game);

private:
    void onShow(const route::ClubSet& args) override;
    void create();
    void search();

    GameParts& game_;
};

} // namespace ember
