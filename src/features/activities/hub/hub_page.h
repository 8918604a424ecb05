#pragma once

#include "features/activities/hub/banners.h"
#include "kit/view.h"

namespace ember {

/// What the screen and the dialog of the activity centre share: the two tabs over the banner list and the
/// news panel, and the news from the server-configuration endpoint.
class HubPage final : Component {
public:
    struct Tabs {
        const char* selected;
        const char* other;
    };

    /// `ui` is the layout of the screen or the dialog; `close` closes the dialog.
    HubPage(GameParts& game, Ui ui, Banners::Host host, Tabs tabs, Callback close);

    /// Shows the activities, from the list given or from one fetched.
    void getActivity(const std::optional<GiftList>& gifts);
    void getNews();

private:
    void selectTab(bool activities);
    void showActivities(const GiftList& gifts);
    void showNews(const std::string& body);

    GameParts& game_;
    Ui ui_;
    Tabs tabs_;
    Banners banners_;
};

} // namespace ember
