#pragma once

#include "contracts/contract.h"
#include "model/item_store.h"

namespace ember {
namespace route {

struct BagUI {
    static constexpr std::string_view name = "bagUI";
};

} // namespace route

class BagService : public Service {
public:
    /// Fills the item store, once at entry.
    virtual void getBag() {}
    /// Books rewards, each with its toast.
    virtual void addItemArr(const std::vector<RewardItem>&, bool /*showToasts*/ = true) {}
    /// Rebuilds the bag's grid when the store has changed.
    virtual void refreshUI() {}
    virtual void setGuideIcon(std::string_view /*key*/) {}
    virtual void removeGuideIcon(std::string_view /*key*/) {}
};

} // namespace ember
