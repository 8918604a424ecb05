#pragma once

#include "engine/layout/ui.h"
#include "model/config_data.h"
#include "model/user.h"

namespace ember {

/// On what terms the player can have one more sweep or quick battle today.
struct Offer {
    enum class Kind { Free, Paid, NeedsVip, UsedUp };

    Kind kind = Kind::Free;
    /// In diamonds.
    Amount price = 0;
    /// The lowest VIP level that allows more.
    int vipNeeded = 0;
};

constexpr int topVip = 15;

Offer bossSweepOffer(const ConfigData& tables, const User& user);
Offer quickBattleOffer(const ConfigData& tables, const User& user);
Offer eliteSweepOffer(const ConfigData& tables, const User& user, int freeLeft, int bought);

/// A button's picture, with the title colours that stand out from it.
struct Face {
    const char* picture;
    Color title;
    double outline;
};

namespace face {
constexpr Face gold{"res/ui/button/btn_103.png", {74, 38, 4}, 0};
constexpr Face blue{"res/ui/button/btn_104.png", color::white, 2};
constexpr Face green{"res/ui/button/btn_110.png", color::white, 2};
constexpr Face grey{"res/ui/button/btn_102_01.png", color::white, 2};
} // namespace face

void dress(Button& button, const Face& look, std::string title);

/// What the main button of a dialog says, by the kind of the offer.
struct OfferWords {
    std::string free, paid, charge;
    Face paidFace = face::blue;
};

/// Fills the layout template "offer".
void showOffer(const Ui& ui, const Lang& tr, const Offer& offer, const OfferWords& words);

} // namespace ember
