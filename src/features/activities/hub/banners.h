#pragma once

#include "contracts/contract.h"
#include "core/command.h"
#include "kit/component.h"
#include "model/gift_list.h"

namespace ember {

class GameParts;
class ListView;

namespace hub {

/// The numbered activities that the game has dialogs for.
constexpr int firstActivity = 1, lastActivity = 17;

/// The entries of a list that show as banners, activities and shortcuts, in order of their gid.
std::vector<GiftEntry> bannersOf(const GiftList& gifts);
/// The activity that a banner opens; none for a number that names no activity of the game, whose banner
/// shows but leads nowhere.
std::optional<int> activityOf(const GiftEntry& banner);
/// Whether a picture index from the server may go into a path: letters, digits and "_" alone.
bool isPlainIndex(std::string_view pindex);
/// "Act" + the number + "Info", with the arguments that the activity asks with.
Params activityParams(int number, const std::string& platformName);

} // namespace hub

/// How often the activity centre has shown its activities, and activity 5 been opened from a banner, since
/// the counts were last reported.
struct HubCounters final : Service {
    int activityTabShown = 0;
    int fifthActivityOpened = 0;
};

/// The banners of the activity centre, on its screen and in its dialog, which differ where marked: the
/// screen leads with the month card and opens an activity on any answer but a refusal; the dialog closes
/// before most shortcuts and opens an activity only on success.
class Banners final : Component {
public:
    enum class Host { Screen, Dialog };

    /// `close` closes the dialog that holds the banners.
    Banners(GameParts& game, Host host, Callback close);

    /// Empties the list and fills it from a list of tasks and gifts that the server gave.
    void fill(ListView& list, const GiftList& gifts);

private:
    void setItemInfo(Node& row, const GiftEntry& entry);
    void setMonthItemInfo(Node& row);
    void openActivity(int number);
    void followShortcut(int gid);
    void openMedals();

    GameParts& game_;
    Host host_;
    Callback close_;
};

} // namespace ember
