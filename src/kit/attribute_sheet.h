#pragma once

#include "engine/layout/ui.h"
#include "model/config_data.h"

namespace ember {

class Kit;

constexpr const char* attributeSheetLayout = "res/ui/player-detail.json";

/// Whom an attribute sheet describes: the hero or a partner.
struct SheetSubject {
    std::string portrait;
    int level = 0;
    std::string name;
    int job = 0;
    Amount power = 0;
    Props panel;
};

/// Fills a view of `attributeSheetLayout`, with a line for every attribute above 0.
void showAttributeSheet(Kit& kit, const ConfigData& tables, const Ui& sheet, const SheetSubject& subject);

} // namespace ember
