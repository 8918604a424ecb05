#pragma once

#include "kit/view.h"

namespace ember {
class GameParts;

namespace route {

struct PartnerDetail {
    static constexpr std::string_view name = "PartnerDetail";
};

} // namespace route

/// The sheet of all the current partner's attributes.
class PartnerDetail final : public Dialog<route::PartnerDetail> {
public:
    explicit PartnerDetail(GameParts& game);

private:
    void onShow(const route::PartnerDetail& args) override;

    GameParts& game_;
};

} // namespace ember
