/*
 * Reads a chest from a fight's record and words it for the report: its name, and then either the
 * key used and the contents or the missing key.
 */
#include "features/campaign/chest.h"

#include "model/equipment.h"

namespace ember {
namespace {

constexpr double chestTextSize = 25;

Run inColorOf(const Chest& chest, std::string text) {
    // The last digit of the box's number selects the colour: box 23 gives 3 + 1, the colour of
    // four stars.
    return rte(std::move(text), chestTextSize, starToColor(chest.box % 10 + 1));
}

} // namespace

Chest Chest::from(const Value& record) {
    return {record["box"].integer(), record["boxitem"].integer(), record["boxcount"].whole()};
}

Run Chest::name(const ConfigData& tables) const {
    return inColorOf(*this, tables.getItemName(box));
}

Runs Chest::outcome(const ConfigData& tables) const {
    const Lang& tr = tables.tr;
    const auto plain = [](std::string text) { return rte(std::move(text), chestTextSize, color::white); };
    // The key is written in the chest's colour, not one of its own, and is named whether or not
    // the chest was opened.
    const Run keyName = inColorOf(*this, tables.getItemName(key()));
    if (!wasOpened()) return {plain(tr(" 没有")), keyName, plain(tr(" 遗憾地离开了") + "\n")};
    return {plain(tr(" 使用")), keyName,
            plain(tr(" 获得") + tables.getItemName(boxitem) + "*" + toText(boxcount) + "\n")};
}

} // namespace ember
