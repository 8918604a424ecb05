#pragma once

#include <set>

#include "contracts/throne_home.h"
#include "features/territory/manor/map_link.h"
#include "kit/view.h"

namespace ember::route {
/// The confirmation of a ransom for one of the player's lost mercenaries.
struct ThroneRedeem {
    static constexpr std::string_view name = "ThroneRedeem";
    PrisonEntry entry;
    /// Sends the offer.
    Owned<void()> send;
};
} // namespace ember::route

namespace ember::territory {

/// What the two prison dialogs share: one captured mercenary at a time, with page dots and its gear.
class PrisonPages {
public:
    PrisonPages(GameParts& game, Ui ui) : game_(game), ui_(std::move(ui)) {}

    std::vector<PrisonEntry> entries;
    /// The entry shown, from 0.
    std::size_t index = 0;

    PrisonEntry* current() { return index < entries.size() ? &entries[index] : nullptr; }
    PrisonEntry* find(PartnerId pid);
    void previous() { index = index == 0 ? entries.size() - 1 : index - 1; }
    void next() { index = index + 1 >= entries.size() ? 0 : index + 1; }
    /// A dot for each entry.
    void showDots() const;
    /// The lines and the portrait; the place line is filled with the time, the other's name and home.
    void showLines(const PrisonEntry& entry, const char* placeLine) const;
    /// The ten slots; a tap on a piece opens its read-only card.
    void showEquipment(const PrisonEntry& entry) const;

private:
    GameParts& game_;
    Ui ui_;
};

/// A prison dialog's frame: its title, tip and background, the page buttons and the way to the other's home.
template <Route R>
class PrisonPagesDialog : public Dialog<R> {
protected:
    PrisonPagesDialog(GameParts& game, const char* title, const char* tip, const char* background)
        : Dialog<R>(game.kit, "res/ui/throne-prison.json"), game_(game), map_(game), pages_(game, this->ui) {
        this->ui.label("lbl_title").setText(this->tr(title));
        this->ui.label("lbl_tip").setText(this->tr(tip));
        this->ui.image("img_bg").setPicture(background);
        this->onClick("btn_prev", [this] {
            pages_.previous();
            showCurrent();
        });
        this->onClick("btn_next", [this] {
            pages_.next();
            showCurrent();
        });
        this->onClick("btn_position", [this] {
            const PrisonEntry* entry = pages_.current();
            if (!entry) return;
            const CellPos home = entry->manor;
            this->close();
            map_.goTo(home);
        });
    }

    virtual void showCurrent() = 0;

    GameParts& game_;
    MapLink map_;
    PrisonPages pages_;
};

/// The captor's prisoners: persuading them, and the ransoms asked for them.
class PrisonDialog final : public PrisonPagesDialog<route::ThronePrison> {
public:
    explicit PrisonDialog(GameParts& game);

    /// After a ransom for that prisoner was accepted or refused.
    void refreshRequest(PartnerId pid, bool accepted);
    const std::vector<PrisonEntry>& entries() const { return pages_.entries; }

private:
    void onShow(const route::ThronePrison& args) override;
    void showCurrent() override;
    void reavealHeadInfo(const PrisonEntry& entry);
    void act();
    void persuade(PartnerId pid);
    void leave(PartnerId pid);
    void tick();

    double cooldown_ = -1;
    bool persuades_ = false;
};

/// The player's mercenaries held by others, with the ransoms offered for them.
class LostMercenaryDialog final : public PrisonPagesDialog<route::ThroneLostMercenary> {
public:
    explicit LostMercenaryDialog(GameParts& game);

    /// After an offer was made for the mercenary: it waits eight hours for the answer.
    void callback(PartnerId pid);

private:
    void onShow(const route::ThroneLostMercenary& args) override;
    void showCurrent() override;
    void reavealHeadInfo(const PrisonEntry& entry);
    void sendOffer(PartnerId pid);
    void refetch();
    void tick();

    double countdown_ = -1;
    /// Mercenaries whose expired offer has been fetched again once already.
    std::set<PartnerId> refetched_;
};

/// The confirmation of one ransom offer.
class RedeemDialog final : public Dialog<route::ThroneRedeem> {
public:
    explicit RedeemDialog(GameParts& game);

private:
    void onShow(const route::ThroneRedeem& args) override;
    void confirm();

    GameParts& game_;
    Amount cost_ = 0;
    Owned<void()> send_;
};

} // namespace ember::territory
