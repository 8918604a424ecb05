#include "app/features.h"

#include "features/shell/install.h"

namespace ember {

void installFeatures(Client&) {}

void installFeatures(Game& game) {
    installShell(game);
}

} // namespace ember
