#pragma once

#include "kit/view.h"

namespace ember {
class GameParts;

namespace route {

/// The settings and services that have no place on the home screen.
struct MoreDetail {
    static constexpr std::string_view name = "MoreDetail";
};

} // namespace route

class MoreDetail final : public Dialog<route::MoreDetail> {
public:
    explicit MoreDetail(GameParts& game);
};

} // namespace ember
