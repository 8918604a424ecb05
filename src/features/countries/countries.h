#pragma once

#include <array>
#include <string>

namespace ember::countries {

/// The eight countries by their index from 1: the id is 1000 plus the index.
constexpr int count = 8, firstId = 1000;
/// The class of a country's member.
enum Class { Commoner = 1, General = 100, King = 1000 };

/// "庶民", "将军" or "国王", untranslated; any other value is a commoner.
const char* className(long long state);
/// The country's button on the choice screen, unfounded or founded; its emblem on the hub.
std::string buttonPicture(int index, bool founded);
std::string emblemPicture(int index);

} // namespace ember::countries
