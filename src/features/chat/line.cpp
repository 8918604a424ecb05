/*
 * Turns a chat record into rich-text runs. LineComposer makes a fresh Composition for each call;
 * it appends the runs in display order (tag, name, message, then age and origin) and notes the run
 * counts on the way, so that the layout's indexes match the runs. The log form and the compact
 * form take this same path and differ by compact_. Composing can clear the record's link, so what
 * one call does to a record is seen by the next call on it.
 */
#include "features/chat/line.h"

#include <array>

#include "engine/base/utf8.h"
#include "engine/widgets/panel.h"
#include "kit/runs.h"
#include "kit/time_format.h"
#include "model/config_data.h"
#include "model/equipment.h"
#include "model/portraits.h"

namespace ember::chat {
namespace {

constexpr double messageSize = 22;
constexpr Color systemRed{255, 0, 0};
constexpr Color logLinkColor{119, 94, 80};
constexpr Color ageGrey{128, 128, 128};
constexpr Color originColor{148, 127, 112};
constexpr double ageSize = 16;
constexpr double badgeSide = 26;
constexpr int shortestMessage = 25;

constexpr std::array<const char*, 9> countryNames{"", "秦", "楚", "齐", "燕", "赵", "魏", "韩", "周"};

struct CountryClass {
    int id;
    const char* name;
    Color color;
};
/// Member, general, king; any other rank counts as a member.
constexpr std::array<CountryClass, 3> countryClasses{{
    {1, "", {36, 127, 227}},
    {100, "将军", {112, 91, 203}},
    {1000, "王", {255, 0, 0}},
}};

const CountryClass& countryClassOf(int id) {
    for (const auto& each : countryClasses)
        if (each.id == id) return each;
    return countryClasses[0];
}

// Counts decoded characters, not bytes: "秦王" gives 2, though it takes 6 bytes in UTF-8.
int characters(std::string_view text) {
    return static_cast<int>(utf8::decode(text).size());
}

/// One line in one form: the runs are gathered in order, and the header is counted as they come.
class Composition {
public:
    Composition(const Lang& tr, const ConfigData& tables, const ChatSender& sender, bool compact)
        : tr_(tr), tables_(tables), sender_(sender), compact_(compact) {}

    ComposedLine compose(ChatRecord& record, double now) {
        tag(record);
        if (compact_ && !isSystem()) sexPicture();
        add(rte((isSystem() ? tr_("系统") : sender_.name) + ":", headerSize(), nameColor()));
        if (!isSystem() && record.vip > 0)
            line_.runs.push_back(pictureRun("res/ui/icon/icon_64.png", badgeSide));
        if (compact_ && !record.address.empty())
            add(rte("[" + record.address + "]:", headerSize(), nameColor()));
        if (!compact_) add(rte(" \n", headerSize(), nameColor()));
        // Taken once the header's last run is in, so it is also the index of the first message
        // run. A log line with only a name and the line break before its text has 2 here; one
        // plain piece is then run 2, the closing break run 3 and the age run 4, which makes
        // elementCount 5.
        line_.layout.headerCount = static_cast<int>(line_.runs.size());
        for (const auto& piece : record.content) message(record, isSystem() ? tr_(piece) : piece);
        // Added even when the content is empty, so elementCount stays above headerCount and the
        // log has a run to build its bubble from.
        add(rte("  \n", messageSize, nameColor()));
        if (!compact_ && record.ts > 0)
            add(rte(timeAgoStr(tr_, now - static_cast<double>(record.ts)), ageSize, ageGrey));
        if (!compact_ && !record.address.empty())
            add(rte(tr_("来自{1}", record.address), ageSize, originColor));
        line_.layout.elementCount = static_cast<int>(line_.runs.size());
        const std::string last = record.content.empty() ? std::string() : record.content.back();
        // Only the last piece is measured: 40 characters give 40, while "ok" or an empty record
        // gives 25.
        line_.layout.messageLength = std::max(characters(last), shortestMessage);
        // A member is not moved implicitly on return; without the move the runs would be copied.
        // The composition is spent afterwards, so compose() is for one call.
        return std::move(line_);
    }

private:
    bool isSystem() const { return sender_.isSystem(); }
    double headerSize() const { return compact_ ? messageSize : 16; }
    Color nameColor() const {
        if (isSystem()) return systemRed;
        return compact_ ? color::white : color::black;
    }
    Color linkColor() const { return compact_ ? color::white : logLinkColor; }
    void add(Run run) { line_.runs.push_back(std::move(run)); }

    void tag(const ChatRecord& record) {
        if (record.chid != 0) {
            if (const Value* title = tables_.cfgChenghao.lookup(record.chid))
                add(rte("[" + (*title)["name"].text() + "]", headerSize(),
                        starToColor((*title)["type"].integer())));
            // A title id rules out the country tag, even when the table has no such title and
            // nothing was added.
            return;
        }
        if (record.countryId <= 1000) return;
        const auto& rank = countryClassOf(record.countryMemberClass);
        // The last digit picks the name: 1003 gives 3, "齐", and with rank 100 the tag joins "齐"
        // and "将军". The second remainder keeps the index inside the table, so 1009 wraps to 0, the
        // blank name.
        const auto name =
            countryNames.at(static_cast<std::size_t>(record.countryId % 10) % countryNames.size());
        add(rte("[" + tr_(name) + tr_(rank.name) + "]", headerSize(), rank.color));
    }

    void sexPicture() {
        if (sender_.sex == 1) line_.runs.push_back(pictureRun("res/ui/images/img_284.png", badgeSide));
        if (sender_.sex == 2) line_.runs.push_back(pictureRun("res/ui/images/img_283.png", badgeSide));
    }

    void message(ChatRecord& record, const std::string& piece) {
        // An empty link text is ruled out first, because find() would report it at position 0 of
        // any piece.
        const auto at =
            record.link && !record.link->text.empty() ? piece.find(record.link->text) : std::string::npos;
        if (!record.link || at == std::string::npos) {
            // A link whose text is not in the message is no link, in either form.
            record.link.reset();
            line_.layout.linkAt.reset();
            return add(rte(piece, messageSize, nameColor()));
        }
        if (at > 0) add(rte(piece.substr(0, at), messageSize, nameColor()));
        add(rte(record.link->text, messageSize, linkColor()));
        // Counted after the link text went in, so it is the index of the blank added next, which
        // the log replaces with the icon. With 2 header runs, "see Sword now" and the link
        // "Sword", "see " is run 2, "Sword" run 3, the blank run 4 and " now" run 5; linkAt is 4.
        line_.layout.linkAt = static_cast<int>(line_.runs.size());
        add(rte(" ", messageSize, nameColor()));
        const auto after = piece.substr(at + record.link->text.size());
        if (!after.empty()) add(rte(after, messageSize, nameColor()));
    }

    const Lang& tr_;
    const ConfigData& tables_;
    const ChatSender& sender_;
    const bool compact_;
    ComposedLine line_;
};

} // namespace

// The indexes move and messageLength stays, as the text is the same: counts 2 and 5 with a link at
// 4 become 3 and 6 with a link at 5.
LineLayout LineLayout::shifted() const {
    LineLayout moved = *this;
    ++moved.headerCount;
    ++moved.elementCount;
    if (moved.linkAt) ++*moved.linkAt;
    return moved;
}

// A run inserted into runs without this call would leave the layout pointing one run too early.
void ComposedLine::prepend(Run tag) {
    runs.insert(runs.begin(), std::move(tag));
    layout = layout.shifted();
}

ComposedLine LineComposer::logLine(const ChatSender& sender, ChatRecord& record, double now) const {
    return Composition(tr_, tables_, sender, false).compose(record, now);
}

Runs LineComposer::compactLine(const ChatSender& sender, ChatRecord& record) const {
    // The 0 is never shown: the time is used for the age alone, which the compact form leaves out.
    return Composition(tr_, tables_, sender, true).compose(record, 0).runs;
}

std::optional<Avatar> LineComposer::avatar(Stage& stage, int sex, const ChatRecord& record) const {
    if (record.ujob == 0) return std::nullopt;
    constexpr double side = 95;
    auto frame = std::make_shared<Image>(stage, "res/ui/images/img_233.png");
    frame->setSlice(Insets::all(20));
    frame->setSize({side, side});
    frame->setAnchor({0.5, 1});
    frame->setName("img_chat_avatar");
    auto head = std::make_shared<Image>(stage, getUserHeadImg(record.ujob, sex));
    head->setName("img_chat_head");
    head->setSize({side - 10, side - 10});
    head->setAnchor({0.5, 1});
    // Anchored by its top centre, the head of side 85 spans 5 to 90 both ways in the frame of 95,
    // an even border of 5.
    head->setPosition({side / 2, side - 5});
    frame->attach(head);
    return Avatar{frame, head};
}

} // namespace ember::chat
