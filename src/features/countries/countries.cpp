/*
 * Maps a country's index and a member's class to picture paths and titles, without any state.
 */
#include "features/countries/countries.h"

namespace ember::countries {
namespace {

struct Pictures {
    int button, emblem;
};
constexpr std::array<Pictures, count> pictures{
    {{44, 146}, {45, 147}, {50, 152}, {46, 148}, {48, 150}, {49, 151}, {47, 149}, {51, 153}}};

// Index 3 reads the third entry, button 50 and emblem 152. An index outside 1 to 8, 0 included,
// makes at() throw std::out_of_range.
const Pictures& picturesOf(int index) {
    return pictures.at(static_cast<std::size_t>(index - 1));
}

} // namespace

const char* className(long long state) {
    switch (state) {
    case General: return "将军";
    case King: return "国王";
    default: return "庶民";
    }
}

std::string buttonPicture(int index, bool founded) {
    return "res/ui/button2/btn_" + std::to_string(picturesOf(index).button) + (founded ? "_1" : "") + ".png";
}

std::string emblemPicture(int index) {
    return "res/ui/images2/img_" + std::to_string(picturesOf(index).emblem) + ".png";
}

} // namespace ember::countries
