#pragma once

#include "kit/view.h"

namespace ember {

class GameParts;

/// The five buttons under every main screen, with their locks, "new" marks and guide badges.
class BottomBar final : public View {
public:
    explicit BottomBar(GameParts& game);

    void refreshLocks();
    void checkMaxBag();

    void setNewEquip(bool isNew);
    bool showsNewEquip() const { return ui.node("img_new_equip").isVisible(); }
    void setNewPartnerEquip(bool isNew);
    void setNewThrone(bool isNew) { ui.node("img_new_throne").setVisible(isNew); }

    void setGuideIcon(std::string_view key);
    void removeGuideIcon(std::string_view key);
    bool checkGuideIcon(std::string_view key) const;
    /// Null for a name that the bar lacks.
    Weak<Node> button(std::string_view widget) const {
        return ui.has(widget) ? weakOf(ui.node(widget)) : Weak<Node>{};
    }

private:
    /// Null for a key that has no button here.
    Node* buttonOf(std::string_view key) const;
    void openCharacter();
    void openTerritory();
    void openPartners();

    GameParts& game_;
};

} // namespace ember
