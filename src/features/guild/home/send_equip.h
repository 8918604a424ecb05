#pragma once

#include "contracts/guild.h"
#include "features/guild/home/rules.h"
#include "kit/view.h"

namespace ember {

class GameParts;

/// Giving a piece of equipment from the bag to a member at least ten levels lower.
class ClubMemberSendEquip final : public Dialog<route::ClubMemberSendEquip> {
public:
    explicit ClubMemberSendEquip(GameParts& game);

private:
    void onShow(const route::ClubMemberSendEquip& args) override;
    void tick(std::size_t box);
    void rebuild();
    void fillRow(const Ui& row, const Equip& piece);
    void askToSend(const Equip& piece);
    void send(EquipId eid);

    GameParts& game_;
    ClubMemberEntry info_;
    int times_ = 0;
    guild::GiftTicks ticks_{};
    guild::GiftGroups groups_;
    std::vector<Equip> listed_;
    Timer toTop_;
};

} // namespace ember
