#include "features/territory/install.h"

#include "contracts/campaign.h"
#include "contracts/game.h"
#include "contracts/territory.h"
#include "kit/component.h"

namespace ember {
namespace {

/// Below this level, a visit to the world may finish a task.
constexpr int worldTaskLevel = 20;

class Territory final : public TerritoryService, public Component {
public:
    explicit Territory(Game& game) : Component(game.kit), game_(game) {}

    void getAllLine(Owned<void()> onLoaded) override {
        request("getAllLine", {highestOrder_}, [this, onLoaded = std::move(onLoaded)](const Reply& reply) {
            for (const auto& line : reply[1].items())
                highestOrder_ = std::max(highestOrder_, line["order"].whole());
            onLoaded();
        });
    }

    void openWorldMap(Owned<void()> onShown) override {
        fetchHome([this, onShown = std::move(onShown)](const Reply& home) {
            game_.user.throneRes = ThroneRes::from(home[1]);
            requestAlert("getMoveLine", {}, [this, onShown, manor = home[1]](const Reply& lines) {
                switchTo(route::ThroneMap{lines, manor});
                if (game_.user.ulv < worldTaskLevel) game_.services.get<CampaignService>().refreshtask();
                onShown();
            });
        });
    }

    void openHomeState() override {
        fetchHome([this](const Reply& home) { showDialog(route::ThroneState{home}); });
    }

    void openWishPool(Owned<void()> onClose) override {
        if (game_.user.throneRes.isKnown) return showWishPool(std::move(onClose));
        sendCommandAlert("getMyManor", {}, [this, onClose = std::move(onClose)](const Reply& reply) {
            if (!reply.ok()) return toast(tr("请先建造家园才能购买碎片"));
            game_.user.throneRes = ThroneRes::from(reply[1]);
            showWishPool(onClose);
        });
    }

private:
    void fetchHome(ReplyHandler onBuilt) {
        sendCommandAlert("getMyManor", {}, [this, onBuilt = std::move(onBuilt)](const Reply& reply) {
            if (reply.ok()) return onBuilt(reply);
            if (reply.result() == 0) return toast(reply.message());
            switchTo(route::ThroneMy{reply});
        });
    }

    void showWishPool(Owned<void()> onClose) {
        requestAlert("getWishInfo", {}, [this, onClose = std::move(onClose)](const Reply& reply) {
            showDialog(route::ThroneVow{reply[1], onClose});
        });
    }

    Game& game_;
    /// Of all the march lines seen; the server sends only later ones.
    Amount highestOrder_ = 0;
};

} // namespace

void installTerritory(Game& game) {
    game.services.provide<TerritoryService, Territory>(game);
}

} // namespace ember
