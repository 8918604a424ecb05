/*
 * Passes the shell's calls on to the parts that do the work. The sync, the guides and the suits
 * exist from construction, while the bar, the header and the entry stay empty until doEnterGame
 * fills them. Until then, calls meant for the bar or the header do nothing, and questions about
 * them answer false or with an empty handle.
 */
#pragma once

#include "contracts/game_parts.h"
#include "contracts/shell.h"
#include "features/shell/bottom_bar.h"
#include "features/shell/entry.h"
#include "features/shell/main_header.h"
#include "features/shell/player_sync.h"

namespace ember {

/// Holds the game scene together. It serves from the login on, but has a bar and a header only once the game
/// has been entered.
class Shell final : public ShellService, public Component {
public:
    explicit Shell(GameParts& game);

    void doEnterGame() override;
    void doExitGame(const Leaving& leaving) override;
    // An entry alone is not enough: its screens must have been built too.
    bool isInGame() const override { return entry_ && entry_->hasBuiltScreens(); }
    void onActive() override;
    void activityGuide() override { guides_.activityGuide(); }

    void onLoadUinfo(const Uinfo& uinfo) override { sync_.onLoadUinfo(uinfo); }

    void setMainHeaderVisible(bool visible) override;
    void refreshHeader() override;

    void setBottomBarVisible(bool visible) override;
    void refreshLocks() override { onBar(&BottomBar::refreshLocks); }
    void checkMaxBag() override { onBar(&BottomBar::checkMaxBag); }
    void setNewEquip(bool isNew) override { onBar(&BottomBar::setNewEquip, isNew); }
    void setNewPartnerEquip(bool isNew) override { onBar(&BottomBar::setNewPartnerEquip, isNew); }
    void setNewThrone(bool isNew) override { onBar(&BottomBar::setNewThrone, isNew); }
    // The header is asked first, and a key that it carries never reaches the bar. removeGuideIcon
    // and checkGuideIcon choose in the same way, so an icon is found where it was set.
    void setGuideIcon(std::string_view key) override {
        if (header_ && header_->carries(key)) return header_->setGuideIcon();
        onBar(&BottomBar::setGuideIcon, key);
    }
    void removeGuideIcon(std::string_view key) override {
        if (header_ && header_->carries(key)) return header_->removeGuideIcon();
        onBar(&BottomBar::removeGuideIcon, key);
    }
    bool showsNewEquip() const override { return bar_ && bar_->showsNewEquip(); }
    bool checkGuideIcon(std::string_view key) const override {
        if (header_ && header_->carries(key)) return header_->checkGuideIcon();
        return bar_ && bar_->checkGuideIcon(key);
    }

    void setGuide(std::string_view key) override { guides_.setGuide(key); }
    void showGuide(std::string_view key, bool silent) override { guides_.showGuide(key, silent); }

    Weak<Node> getBottomButton(std::string_view widget) const override {
        return bar_ ? bar_->button(widget) : Weak<Node>{};
    }

    void tryActiveSuit(Owner owner, std::function<void(bool)> onResult) override;
    void discount(Owner owner, Callback onDone) override;

private:
    // Args is deduced from the operation and again from the values, and both must agree exactly: a
    // string literal for a std::string_view parameter would not compile.
    template <class... Args>
    void onBar(void (BottomBar::*operation)(Args...), Args... args) {
        if (bar_) (*bar_.*operation)(args...);
    }

    GameParts& game_;
    PlayerSync sync_;
    Guides guides_;
    Suits suits_;
    std::optional<BottomBar> bar_;
    std::optional<MainHeader> header_;
    // Declared after guides_ and suits_, which its constructor is given, so that it is destroyed
    // before them.
    std::optional<Entry> entry_;
    bool leaving_ = false;
};

} // namespace ember
