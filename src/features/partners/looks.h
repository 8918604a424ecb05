#pragma once

#include "engine/layout/ui.h"
#include "model/party.h"

/// How the partner screen and its dialogs show a partner.
namespace ember {

std::string partnerPortrait(int job);
/// Fills a widget of the `slot` template with the job's portrait in the quality's frame.
void showPartnerHead(const Ui& slot, int job, int quality);
/// The quality's name in its colour.
void showQuality(Label& label, const Lang& tr, int quality);

/// Base, equipment and medals with their rates. A partner counts at the player's level.
Props partnerAttributes(const Party& party, const PartnerRecord& partner);

} // namespace ember
