/*
 * Registers the equipment service, the character screen and the feature's dialogs with the game.
 * The service keeps nothing but a reference to the game: it passes its calls on to the parts of
 * the character screen, or to the card when the guide key is the enhance pointer's. Its one fetch,
 * getEquip, writes the reply into the user's record, has the screen redrawn and then tells the
 * caller.
 */
#include "features/equipment/install.h"

#include "features/equipment/commands.h"

#include "contracts/game.h"
#include "features/equipment/attributes.h"
#include "features/equipment/character_screen.h"
#include "features/equipment/equip_brief_detail.h"
#include "features/equipment/equip_detail.h"
#include "features/equipment/new_equip_warm.h"
#include "features/equipment/pet_upgrade.h"
#include "kit/animation.h"
#include "kit/kit.h"
#include "model/party.h"
#include "model/user.h"

namespace ember {
namespace {

/// The one pointer that sits on the card rather than on the screen.
constexpr std::string_view enhancePointer = "weapon2";

/// The ids above 0, packed to the front.
Loadout readLoadout(const Value& joined) {
    // The empty braces set each place to 0, so places left over stay 0: "5,0,7" becomes 5, 7 and
    // then zeros.
    Loadout loadout{};
    auto place = loadout.begin();
    for (const Value& id : split(joined.text(), ',')) {
        // The check against the end drops surplus ids instead of writing past the array.
        if (id.integer() > 0 && place != loadout.end()) *place++ = id.integer();
    }
    return loadout;
}

class Equipment final : public EquipmentService, private Component {
public:
    explicit Equipment(Game& game) : Component(game.kit), game_(game) {}

    void getEquip(Owned<void()> onLoaded) override {
        request<equipment::OwnedEquipment>({}, [this, onLoaded](const equipment::OwnedEquipment& owned) {
            // The record is stored before the screen is refreshed, so that the new data is there
            // to be drawn. The mount comes by a request of its own, and onLoaded is not tied to
            // that reply.
            store(owned.pieces);
            screen().mount().load();
            screen().refreshUI();
            onLoaded();
        });
    }

    void dressEquip(Equip piece, int slot, bool offerStones) override {
        screen().wearing().doEquip(piece, slot, offerStones);
    }
    void changeEquip(Equip piece, int slot, bool slotHeldAPiece) override {
        screen().wearing().changeEquip(piece, slot, slotHeldAPiece);
    }
    void showNewEquipTips(int slot) override { screen().showNewEquipTips(slot); }
    Props getPanelPropsOfUser() const override { return heroAttributes(game_.party); }

    void refreshSkillView(int loadoutType) override { screen().skills().refreshView(loadoutType); }
    void callBackSkillView() override { screen().skills().open(false); }

    void setSkillNewIcon() override { screen().skills().pointAtNewPlace(); }
    void setGuideIcon(std::string_view key) override {
        // "weapon2" has no row in the pointer table, so the screen's pointers would ignore it.
        key == enhancePointer ? GuidePointers::pointAt(card().enhanceButton()) : screen().pointers().set(key);
    }
    bool checkGuideIcon(std::string_view key) const override {
        return key == enhancePointer ? badge::isOn(card().enhanceButton()) : screen().pointers().isOn(key);
    }

private:
    // Screen and card are looked up at each call; no reference to them is held here.
    CharacterScreen& screen() const { return kit.screens.get<CharacterScreen>(); }
    EquipDetail& card() const { return kit.dialogs.get<EquipDetail>(); }

    void store(const Value& record) {
        User& user = game_.user;
        user.userEquipProps = Props::parse(record["ep"].text());
        user.userSkill = readLoadout(record["skill"]);
        user.userPvpSkill = readLoadout(record["pvpskill"]);
        user.userPvbSkill = readLoadout(record["pvbskill"]);
        user.partnerid = record["partnerid"].whole();
    }

    Game& game_;
};

} // namespace

void installEquipment(Game& game) {
    // Provided under its interface, which is how other code asks for it, as NewEquipWarm does with
    // get<EquipmentService>().
    game.services.provide<EquipmentService, Equipment>(game);
    game.addScreen<CharacterScreen>();
    game.addDialog<EquipDetail>();
    game.addDialog<EquipBriefDetail>();
    game.addDialog<NewEquipWarm>();
    game.addDialog<PetUpgrade>();
}

} // namespace ember
