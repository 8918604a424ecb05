#pragma once

#include <set>

#include "contracts/throne_home.h"
#include "features/territory/mercenaries/rules.h"
#include "kit/view.h"

namespace ember {

class GameParts;

namespace territory {

/// The units of the home in three tabs: defending, out on the map, and recruited but not hired. Its rows
/// heal, revive, recall, hire and dismiss; the idle tab ends in the entry that recruits.
class ThroneDefense final : public Dialog<route::ThroneDefense> {
public:
    explicit ThroneDefense(GameParts& game);

    /// Reads both lists again and rebuilds the rows; the tab stays.
    void refreshAllInfo();

    /// "getMercFree" marks the recruit entry, "getMerchire" the free recruit's hire button.
    void setGuideIcon(std::string_view key);
    void removeGuideIcon(std::string_view key);
    bool checkGuideIcon(std::string_view key) const;
    /// The recruit entry's button, which a guide points at.
    Weak<Node> guideButton() const { return guidebtn_; }

    enum Tab { Defending = 0, Out = 1, Idle = 2 };

private:
    void onShow(const route::ThroneDefense& args) override;
    void reavealDefenseList(const std::vector<ThronePartnerRecord>& units, bool guiding);
    void reavealDefense();
    void selectTab(int tab);
    void reavealFreeHealOrLive();

    void setItemHead(const Ui& row, const ThronePartnerRecord& unit);
    void setItemInfo(const Ui& row, const ThronePartnerRecord& unit);
    void setItemGoInfo(const Ui& row, const ThronePartnerRecord& unit);
    void setItemFreeInfo(const Ui& row, const ThronePartnerRecord& unit);
    void becomeNormal(const Ui& row, const ThronePartnerRecord& unit);
    void applyLook(const Ui& row, const ThronePartnerRecord& unit, const mercenary::Look& look);

    void healAtOnce(Weak<Node> row, const ThronePartnerRecord& unit);
    void healOverTime(Weak<Node> row, const ThronePartnerRecord& unit, Amount food);
    void reviveOverTime(Weak<Node> row, const ThronePartnerRecord& unit);
    void recall(Weak<Node> row, const ThronePartnerRecord& unit);
    void countOut(const Ui& row, Amount unit, double seconds, bool fromList);
    void hire(const ThronePartnerRecord& unit);
    void dismiss(const ThronePartnerRecord& unit);
    void dischargeAllEquip(const std::vector<Equip>& pieces);
    void recruit();

    GameParts& game_;
    int isDefense_ = Defending;
    /// Whether the free first recruit has been taken.
    bool getpbyfree_ = false;
    PartnerId firstpartnerid_ = 0;
    Weak<Node> guidebtn_, hirebutton_;
    /// Units whose move had ended by the time a refresh came: their rows refresh no more until it runs again.
    std::set<Amount> refreshedExpired_;
};

} // namespace territory
} // namespace ember
