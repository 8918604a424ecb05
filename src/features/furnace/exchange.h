#pragma once

#include "contracts/furnace.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// What other players offer for the player's own material, with one tab for each of the two others.
class MaterialRequests final : public Dialog<route::EquipRonglianRequestList> {
public:
    explicit MaterialRequests(GameParts& game);
    void close() override;

private:
    struct Entry;

    void onShow(const route::EquipRonglianRequestList& args) override;
    void getList(int material);
    void refreshUI(int material, const std::vector<Entry>& entries);
    void setItemInfo(const Ui& row, const Entry& entry);
    void exchange(const Entry& entry);

    GameParts& game_;
    route::EquipRonglianRequestList args_;
    bool changed_ = false;
};

/// The players who have filled the player's requests.
class ExchangeRecord final : public Dialog<route::EquipRonglianChangeRecord> {
public:
    explicit ExchangeRecord(GameParts& game);

private:
    void onShow(const route::EquipRonglianChangeRecord&) override;

    GameParts& game_;
};

} // namespace ember
