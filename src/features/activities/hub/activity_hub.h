#pragma once

#include <memory>

#include "contracts/activities.h"
#include "features/activities/hub/hub_page.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// The activity centre: the banners of the running activities and the shortcuts, led by the month card, and
/// the news.
class ActivityHub final : public Screen<route::ActivityList> {
public:
    explicit ActivityHub(GameParts& game);

private:
    void onShow(const route::ActivityList& args) override;

    GameParts& game_;
    HubPage page_;
};

/// The activity centre as a dialog: no month card, a world-boss button and the gift codes; closing it reports
/// how often the activities were looked at.
class ActivityHubDialog final : public Dialog<route::ActivityListDialog> {
public:
    explicit ActivityHubDialog(GameParts& game);

    void close() override;

private:
    void onShow(const route::ActivityListDialog& args) override;
    void openWorldBoss();

    GameParts& game_;
    HubPage page_;
};

} // namespace ember
