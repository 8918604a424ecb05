/*
 * Registers the two guild screens and the nine guild dialogs with the game it is given. A new view
 * needs its own line here, with addScreen or addDialog according to the kind of view it is.
 */
#include "features/guild/home/install.h"

#include "contracts/game.h"
#include "features/guild/home/club_home.h"
#include "features/guild/home/club_list.h"
#include "features/guild/home/club_set.h"
#include "features/guild/home/list_dialogs.h"
#include "features/guild/home/manage_dialogs.h"
#include "features/guild/home/member_view.h"
#include "features/guild/home/send_equip.h"

namespace ember {

void installGuildHome(Game& game) {
    game.addScreen<ClubList>();
    game.addScreen<ClubHome>();
    game.addDialog<ClubSet>();
    game.addDialog<ClubApply>();
    game.addDialog<ClubRank>();
    game.addDialog<ClubRecentNews>();
    game.addDialog<ClubMemberView>();
    game.addDialog<ClubMemberViewDetail>();
    game.addDialog<ClubManage>();
    game.addDialog<ClubSetGongGao>();
    game.addDialog<ClubMemberSendEquip>();
}

} // namespace ember
