#include "features/territory/install.h"

#include "contracts/game.h"
#include "contracts/territory.h"
#include "kit/component.h"

namespace ember {
namespace {

class Territory final : public TerritoryService, public Component {
public:
    using Component::Component;

    void getAllLine(Callback onLoaded) override {
        request("getAllLine", {highestOrder_}, [this, onLoaded = std::move(onLoaded)](const Reply& reply) {
            for (const auto& line : reply[1].items())
                highestOrder_ = std::max(highestOrder_, line["order"].whole());
            onLoaded();
        });
    }

private:
    /// Of all the march lines seen; the server sends only later ones.
    Amount highestOrder_ = 0;
};

} // namespace

void installTerritory(Game& game) {
    game.territory.provide<Territory>(game.kit);
}

} // namespace ember
