#pragma once

#include "contracts/activities.h"
#include "features/activities/exchange/rules.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The two fixed catalogues: goods for the arena's reputation or for guild contribution. The server judges
/// whether the player has enough.
class ShopExchange final : public Dialog<route::ShopExchange> {
public:
    explicit ShopExchange(GameParts& game);

private:
    using Entry = exchange::CatalogueEntry;

    void onShow(const route::ShopExchange& args) override;
    void showBalance();
    void fillRow(const Ui& row, const Entry& entry);
    void press(const Entry& entry);
    void exchangeReputation(const Entry& entry);
    void exchangeContribution(const Entry& entry);

    GameParts& game_;
    exchange::Catalogue catalogue_ = exchange::Catalogue::Reputation;
    Owned<void(Amount)> onReputation_;
};

} // namespace ember
