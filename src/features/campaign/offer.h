#pragma once

#include "engine/layout/ui.h"
#include "kit/faces.h"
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

/// What the main button of a dialog says, by the kind of the offer.
struct OfferWords {
    std::string free, paid, charge;
    Face paidFace = face::blue;
};

/// Fills the layout template "offer".
void showOffer(const Ui& ui, const Lang& tr, const Offer& offer, const OfferWords& words);

} // namespace ember
