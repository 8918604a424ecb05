#pragma once

#include "battle/fight_result.h"
#include "engine/layout/ui.h"
#include "model/config_data.h"

namespace ember {

/// The middle of the battle screen: the landscape on which the idle fights play, and what shows between them.
class BattleScene {
public:
    BattleScene(const ConfigData& tables, Ui screen);

    Node& root() const { return ui_.root(); }
    Rect fightArea() const;
    bool isSearching() const { return search_.isVisible(); }

    void showMap(int mapid);
    void showSearching(std::string message);
    /// Clears the field with the start effect.
    void announceFight();
    void showResult(const battle::ResultData& data);
    void hideResult();

private:
    void stamp(const std::string& picture);

    const ConfigData& tables_;
    Ui ui_;
    Node& search_;
};

} // namespace ember
