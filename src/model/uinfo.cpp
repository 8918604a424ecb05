/*
 * Moves the player's information from a reply into the player record in two steps: `Uinfo::from`
 * reads it and `copyTo` writes it. Two tables tie a server key to its member in both structs, so
 * one entry serves both directions. Fields that need another conversion are handled by hand in
 * both functions. `hasUid` and `nowmid` are read but not copied, and `copyTo` does not consult
 * `hasUid`, so that decision lies with the caller.
 */
#include "model/uinfo.h"

#include "model/user.h"

namespace ember {
namespace {

// A pointer to member carries the member's type, so both members of an entry must have the type T,
// and each type needs its own table.
template <class T>
struct Field {
    std::string_view name;
    T Uinfo::*read;
    // The name may differ from the key: "guide" lands in `newPlayerGuideStage` and "nowchid" in
    // `uCheng`.
    T User::*member;
};

constexpr Field<Amount> amountFields[] = {{"uid", &Uinfo::uid, &User::uid},
                                          {"ucoin", &Uinfo::ucoin, &User::ucoin},
                                          {"uexp", &Uinfo::uexp, &User::uexp},
                                          {"ug", &Uinfo::ug, &User::ug},
                                          {"zhanli", &Uinfo::zhanli, &User::zhanli},
                                          {"vippay", &Uinfo::vippay, &User::vippay},
                                          {"s1", &Uinfo::s1, &User::s1}};

constexpr Field<int> integerFields[] = {{"guideIndex", &Uinfo::guideIndex, &User::guideIndex},
                                        {"guideIndex2", &Uinfo::guideIndex2, &User::guideIndex2},
                                        {"guideIndex3", &Uinfo::guideIndex3, &User::guideIndex3},
                                        {"guide", &Uinfo::guide, &User::newPlayerGuideStage},
                                        {"sex", &Uinfo::sex, &User::usex},
                                        {"bag", &Uinfo::bag, &User::bag},
                                        {"umid", &Uinfo::umid, &User::umid},
                                        {"ujob", &Uinfo::ujob, &User::ujob},
                                        {"ulv", &Uinfo::ulv, &User::ulv},
                                        {"pvb", &Uinfo::pvb, &User::pvb},
                                        {"pvbbuy", &Uinfo::pvbbuy, &User::pvbbuy},
                                        {"pvequick", &Uinfo::pvequick, &User::pvequick},
                                        {"buycoin", &Uinfo::buycoin, &User::buycoin},
                                        {"mail", &Uinfo::mail, &User::mail},
                                        {"nowchid", &Uinfo::nowchid, &User::uCheng},
                                        {"selljob", &Uinfo::selljob, &User::selljob},
                                        {"showhpmp", &Uinfo::showhpmp, &User::showHpMpValue}};

} // namespace

Uinfo Uinfo::from(const Value& uinfo) {
    // `rename` is true for exactly 1; another number counts as false.
    Uinfo read{.hasUid = uinfo["uid"].isGiven(),
               .vip = uinfo["vip"].key(),
               .uname = uinfo["uname"].text(),
               .rename = uinfo["rename"].integer() == 1,
               .sellstar2 = uinfo["sellstar2"].text(),
               .nowmid = uinfo["nowmid"].integer()};
    // `.*` binds more loosely than `.`, so this assigns to the member of `read` that `field.read`
    // points to.
    for (const auto& field : amountFields) read.*field.read = uinfo[field.name].whole();
    for (const auto& field : integerFields) read.*field.read = uinfo[field.name].integer();
    return read;
}

void Uinfo::copyTo(User& user) const {
    for (const auto& field : amountFields) user.*field.member = this->*field.read;
    for (const auto& field : integerFields) user.*field.member = this->*field.read;
    // These four have no table entry, so a new field of this sort must be added both here and in
    // `from`.
    user.vip = vip;
    user.uname = uname;
    user.rename = rename;
    user.sellstar2 = sellstar2;
}

} // namespace ember
