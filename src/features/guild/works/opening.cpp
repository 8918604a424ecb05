/*
 * Answers requests to open a guild feature by fetching its data first and showing the dialog from
 * the reply, so no dialog opens empty.
 */
#include "features/guild/works/opening.h"

namespace ember {
namespace {

/// The guild level from which its members escort caravans.
constexpr int caravanLevel = 2;

} // namespace

void WorksOpening::openBuildings() {
    requestAlert<StatueInfo>(
        {}, [this](const StatueInfo& buildings) { showDialog(route::ClubStatues{buildings}); });
}

void WorksOpening::openCaravans(int guildLevel) {
    // Checked before anything is sent: level 1 gets the notice, level 2 goes on.
    if (guildLevel < caravanLevel) return toast(tr("公会等级2级开放商队"));
    requestAlert<CaravanInfo>({},
                              [this](const CaravanInfo& run) { showDialog(route::ClubEscort{run.info}); });
}

void WorksOpening::openWorship(Owned<void()> onOpened) {
    requestAlert<WorshipInfo>({}, [this, onOpened](const WorshipInfo& statue) {
        // Runs once the answer is in, just before the dialog shows; without an answer it is not
        // called.
        onOpened();
        showDialog(route::ClubWorship{statue.info});
    });
}

void WorksOpening::openBlessings() {
    requestAlert<ClubHelpInfo>({}, [this](const ClubHelpInfo& help) { showDialog(route::ClubHelp{help}); });
}

} // namespace ember
