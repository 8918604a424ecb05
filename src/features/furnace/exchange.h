#pragma once

#include "contracts/furnace.h"
#include "contracts/game.h"
#include "kit/view.h"

namespace ember {

/// What other players offer for the player's own material, with one tab for each of the two others.
class MaterialRequests final : public Dialog<route::EquipRonglianRequestList> {
public:
    explicit MaterialRequests(Game& game);
    void close() override;

private:
    struct Entry;

    void onShow(const route::EquipRonglianRequestList& args) override;
    void getList(int material);
    void refreshUI(int material, const std::vector<Entry>& entries);
    void setItemInfo(const Ui& row, const Entry& entry);
    void exchange(const Entry& entry);

    Game& game_;
    route::EquipRonglianRequestList args_;
    bool changed_ = false;
};

/// The players who have filled the player's requests.
class ExchangeRecord final : public Dialog<route::EquipRonglianChangeRecord> {
public:
    explicit ExchangeRecord(Game& game);

private:
    void onShow(const route::EquipRonglianChangeRecord&) override;

    Game& game_;
};

} // namespace ember
