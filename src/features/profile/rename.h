#pragma once

#include "contracts/home.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// A partner is renamed at once and for nothing; the hero after a question, and free only the first time.
class Rename final : public Dialog<route::PlayerRename> {
public:
    explicit Rename(GameParts& game);

private:
    void onShow(const route::PlayerRename& args) override;
    void submit();
    void confirmHero(const std::string& name);
    void renameHero(const std::string& name);
    void renamePartner(const std::string& name);
    void finish(const Callback& onRenamed);

    GameParts& game_;
    route::PlayerRename args_;
};

} // namespace ember
