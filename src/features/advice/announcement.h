#pragma once

#include "contracts/client.h"
#include "contracts/home.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The news, over the banner of the first running activity or of the month card.
class Announcement final : public Dialog<route::NoticeEvent> {
public:
    explicit Announcement(Client& client);

private:
    void onShow(const route::NoticeEvent& args) override;
    /// Null at the login screen.
    GameParts* game() const;
    void showBanner(const Value& entries);
    void followBanner();
    void openActivity(int number);

    Client& client_;
    /// The gift list's id of what the banner shows; none for the month card.
    std::optional<int> bannerGid_;
};

} // namespace ember
