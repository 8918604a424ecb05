/*
 * Appends a mail, built as JSON, to the player's mailbox under the next id.
 */
#include "sandbox/rules/mailbox.h"

#include "sandbox/realm.h"

namespace sandbox {

void sendMail(const Realm& realm, Player& to, int mtype, const std::string& title, const std::string& content,
              Json extra) {
    Mailbox& box = stateOf<Mailbox>(to);
    Json mail = {
        {"mid", box.nextId++}, {"mtype", mtype}, {"mtitle", title}, {"mcontent", content},
        {"ucoin", 0},          {"ug", 0},        {"us", 0},         {"itemid", 0},
        {"ceid", 0},           {"count", 0},     {"items", ""},     {"ts", static_cast<Amount>(realm.now())}};
    // Merged last, so a field in extra replaces the default of the same name, the id included.
    mail.update(extra);
    box.mails.push_back(std::move(mail));
}

} // namespace sandbox
