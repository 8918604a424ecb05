#pragma once

#include <string>

#include "core/value.h"

namespace ember {

struct User;

/// The player information that a reply carries, read once; the shell copies it into the player record.
struct Uinfo {
    /// Whether the reply names a player at all.
    bool hasUid = false;
    Amount uid = 0, ucoin = 0, uexp = 0, ug = 0, zhanli = 0, vippay = 0, s1 = 0;
    int guideIndex = 0, guideIndex2 = 0, guideIndex3 = 0, guide = 0, sex = 0, bag = 0, umid = 0, ujob = 0,
        ulv = 0, pvb = 0, pvbbuy = 0, pvequick = 0, buycoin = 0, mail = 0, nowchid = 0, selljob = 0,
        showhpmp = 0;
    ServerKey vip;
    std::string uname;
    bool rename = false;
    std::string sellstar2;
    /// The map of the idle fights, which the player record keeps apart.
    int nowmid = 0;

    static Uinfo from(const Value& uinfo);
    /// Every field, a missing one as 0 or empty.
    void copyTo(User& user) const;
};

} // namespace ember
