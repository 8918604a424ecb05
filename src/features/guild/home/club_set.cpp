/*
 * Runs one dialog in two modes, founding a guild or looking one up by id. onShow picks the panel
 * by the route's mode, and each button's handler reads that panel's boxes and sends its command. A
 * founding that succeeds updates the guild model, the user's mirrors and the chat service; a
 * search only replaces the guilds on offer. Both handlers close the dialog before they switch to
 * the next screen.
 */
#include "features/guild/home/club_set.h"

#include "contracts/campaign.h"
#include "contracts/chat.h"
#include "contracts/game_parts.h"
#include "features/guild/home/commands.h"
#include "model/guild.h"
#include "model/ledger.h"
#include "model/user.h"

namespace ember {
namespace {

constexpr int founding = 1, searching = 2;

} // namespace

ClubSet::ClubSet(GameParts& game) : Dialog(game.kit, "res/ui/club-set.json"), game_(game) {
    onClick("btn_found", [this] { create(); });
    onClick("btn_find", [this] { search(); });
}

void ClubSet::onShow(const route::ClubSet& args) {
    // Both panels start hidden, so no more than one is ever visible, and a mode other than the two
    // known ones shows neither.
    ui.node("pnl_create").setVisible(false);
    ui.node("pnl_search").setVisible(false);
    // The route may bring fewer hints than the mode has boxes: with one hint, founding gives it to
    // the name box and leaves the other placeholder empty.
    const auto hint = [&args](std::size_t index) {
        return index < args.hints.size() ? args.hints[index] : "";
    };
    if (args.mode == founding) {
        ui.edit("edit_name").setText("");
        ui.edit("edit_xuanyan").setText("");
        ui.edit("edit_name").setPlaceholder(hint(0));
        ui.edit("edit_xuanyan").setPlaceholder(hint(1));
        ui.node("pnl_create").setVisible(true);
        ui.label("lbl_title").setText(tr("创建公会"));
    } else if (args.mode == searching) {
        ui.edit("edit_search").setText("");
        ui.edit("edit_search").setPlaceholder(hint(0));
        ui.node("pnl_search").setVisible(true);
        ui.label("lbl_title").setText(tr("查找公会"));
    }
}

void ClubSet::create() {
    const std::string name = ui.edit("edit_name").text();
    // Only the name is required; the second box may go out empty.
    if (name.empty()) return toast(tr("请输入公会名"));
    requestAlert<guild::CreateClub>({name, ui.edit("edit_xuanyan").text()},
                                    [this](const guild::CreateClub& founded) {
                                        game_.guild.takeGuild(founded.asMyClub());
                                        // Drops the stored news, which the news dialog reads, so
                                        // nothing from an earlier guild is listed there.
                                        game_.guild.info.reset();
                                        close();
                                        switchTo(route::ClubMember{});
                                        game_.ledger.loadUinfo();
                                        game_.user.postid = static_cast<int>(Post::Leader);
                                        game_.user.clubid = founded.record.cid;
                                        // The exchange clears the flag while reading it, so the
                                        // campaign task is refreshed once and not again at a later
                                        // founding.
                                        if (std::exchange(game_.user.isGuiding2, false))
                                            game_.services.get<CampaignService>().refreshtask();
                                        game_.services.get<ChatService>().updateClub(founded.membership.cid);
                                    });
}

void ClubSet::search() {
    const std::string text = ui.edit("edit_search").text();
    if (text.empty()) return toast(tr("请输入公会ID"));
    // The id goes out as it was typed, as text.
    requestAlert<guild::FindClub>({text}, [this](const guild::FindClub& found) {
        close();
        game_.guild.takeOffers(found.found);
        switchTo(route::ClubUI{});
    });
}

} // namespace ember
