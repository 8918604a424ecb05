#include "features/chat/log_list.h"

#include "contracts/challenges.h"
#include "contracts/equipment.h"
#include "contracts/game_parts.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "model/commands.h"

namespace ember::chat {
namespace {

/// A player id below this is a character of the game's own.
constexpr Amount firstPlayerId = 10000;
constexpr double bubbleWidth = 400;
constexpr double iconSide = 42;
constexpr int voiceIconFrame = 3;
/// The longest line that can be sent, 100 characters, takes six in its bubble; what a peer sends beyond
/// that, in a line or a name, is cut.
constexpr std::size_t mostTextLines = 7;
/// Rows are taken in while the view shows less than this beyond its edge.
constexpr double lookAhead = 150;

using EquipInfo = EquipReply<"getEquipInfo">;

/// The equipment link's icon, in the place of the blank behind the link text.
Ptr<Node> equipIcon(Stage& stage) {
    auto icon = std::make_shared<Node>(stage);
    icon->setSize({iconSide, iconSide});
    auto& picture = icon->add<Image>("res/ui/button2/btn_64.png");
    picture.setAnchor({0, 0.25});
    picture.setPosition({0, iconSide * 0.25});
    return icon;
}

} // namespace

RichTextScroll::RichTextScroll(GameParts& game, ScrollView& view)
    : Component(game.kit), game_(game), view_(view) {
    view_.setBounces(true);
    view_.content().setFlow({.kind = Flow::Kind::Column, .align = Align::Start});
    view_.onScroll([this] { extend(); });
}

RichTextScroll::~RichTextScroll() {
    lifetime.end();
    view_.onScroll(nullptr);
    // The rows leave the view with the list; their heads' handlers are dropped with its lifetime.
    for (auto& row : rows_)
        if (row.node) row.node->removeFromParent();
}

void RichTextScroll::appendText(LineData data, Runs runs) {
    append({std::move(data), std::move(runs), nullptr, nullptr, 0});
}

void RichTextScroll::appendLine(Compose compose) {
    append({{}, {}, std::move(compose), nullptr, 0});
}

void RichTextScroll::append(Row row) {
    if (!pending_) {
        pending_ = Pending{followsNewest(), view_.offset().y, 0};
        kit.stage.dispatcher.defer(lifetime, [this] { refreshAll(); });
    }
    rows_.push_back(std::move(row));
    if (rows_.size() > maxRows) removeOldest();
}

void RichTextScroll::refreshAll() {
    if (!pending_) return;
    const Pending before = *std::exchange(pending_, std::nullopt);
    extending_ = true;
    if (before.following) {
        showNewest();
        view_.scrollToBottom();
    } else {
        // The reader looks at older lines: those in sight stay where they are. When they have all gone, the
        // view stands at the top, at the oldest row that stays.
        if (shown_ == 0) firstShown_ = 0;
        view_.scrollTo({view_.offset().x, before.offset - before.removed});
    }
    extending_ = false;
    extend();
}

void RichTextScroll::showNewest() {
    const double wanted = view_.size().height + lookAhead;
    double height = 0;
    std::size_t first = rows_.size();
    while (first > shownEnd() && height < wanted) {
        build(rows_[first - 1]);
        height += rows_[--first].height;
    }
    if (shown_ == 0 || first > shownEnd()) {
        // Those shown before stand above a gap: they leave the view, and come back as it is scrolled to them.
        for (std::size_t i = firstShown_; i < shownEnd(); ++i) rows_[i].node->detach();
        firstShown_ = first;
        shown_ = 0;
        totalHeight_ = 0;
        topOrder_ = bottomOrder_ = 0;
    }
    while (shownEnd() < rows_.size()) showBelow();
}

void RichTextScroll::extend() {
    if (extending_) return;
    extending_ = true;
    view_.layoutNow();
    while (firstShown_ > 0 && view_.offset().y < lookAhead) showAbove();
    while (shownEnd() < rows_.size() && view_.maxOffset().y - view_.offset().y < lookAhead) {
        showBelow();
        view_.layoutNow();
    }
    extending_ = false;
}

void RichTextScroll::showAbove() {
    Row& row = rows_[--firstShown_];
    build(row);
    const double before = view_.content().size().height;
    view_.content().attach(row.node, --topOrder_);
    ++shown_;
    totalHeight_ += row.height;
    view_.layoutNow();
    view_.shiftBy({0, view_.content().size().height - before});
}

void RichTextScroll::showBelow() {
    Row& row = rows_[shownEnd()];
    build(row);
    view_.content().attach(row.node, ++bottomOrder_);
    ++shown_;
    totalHeight_ += row.height;
}

void RichTextScroll::build(Row& row) {
    if (row.node) return;
    if (row.compose) {
        Content made = std::exchange(row.compose, nullptr)();
        row.data = std::move(made.data);
        row.runs = std::move(made.runs);
    }
    row.node = makeRow(row.data, row.runs);
    row.height = row.node->size().height;
}

void RichTextScroll::removeOldest() {
    Row& oldest = rows_.front();
    if (firstShown_ > 0) {
        --firstShown_;
    } else if (shown_ > 0) {
        --shown_;
        totalHeight_ -= oldest.height;
        if (pending_) pending_->removed += oldest.height;
    }
    // The row may be the one whose handler runs: the node lives on until that has returned.
    if (oldest.node) oldest.node->removeFromParent();
    if (touched_) touched_ = *touched_ > 0 ? std::optional(*touched_ - 1) : std::nullopt;
    rows_.pop_front();
}

bool RichTextScroll::followsNewest() const {
    constexpr double slack = 1;
    return shownEnd() == rows_.size() && view_.offset().y >= view_.maxOffset().y - slack;
}

Ptr<Node> RichTextScroll::makeRow(const LineData& data, const Runs& runs) {
    Stage& stage = kit.stage;
    auto row = std::make_shared<Panel>(stage);
    row->setName("pnl_chat_row");
    const bool hasAvatar = data.avatar.frame != nullptr;
    const double offset = hasAvatar ? textOffset : 0;
    // The width comes before the runs, so that the text is laid out once, as it wraps.
    auto& text = row->add<RichText>(Runs{});
    text.setWidth(view_.size().width - offset);
    text.setWraps(true);
    text.setMaxLines(mostTextLines);
    text.setRuns(rowRuns(data, runs));
    text.setAnchor({0, 1});
    const double height = std::max(text.textSize().height, hasAvatar ? avatarHeight : 0.0);
    text.setHeight(text.textSize().height);
    text.setPosition({offset, height});
    row->setSize({view_.size().width, height});
    if (hasAvatar) placeAvatar(*row, data);
    return row;
}

Runs RichTextScroll::rowRuns(const LineData& data, const Runs& runs) {
    const LineLayout layout = data.layout.value_or(LineLayout{});
    const bool bubbled = data.layout.has_value();
    Runs shown, inBubble;
    for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
        Run run = runs[static_cast<std::size_t>(i)];
        if (data.link && layout.linkAt == i) run = Run{.node = equipIcon(kit.stage)};
        if (bubbled && i >= layout.headerCount && i < layout.elementCount) {
            inBubble.push_back(std::move(run));
            if (i == layout.elementCount - 1)
                shown.push_back(Run{.node = bubble(inBubble, layout.messageLength)});
        } else {
            shown.push_back(std::move(run));
        }
    }
    if (data.voice && data.voice->time > 0 && voice_)
        shown.push_back(Run{.node = voice_->sayIcon(static_cast<double>(data.voice->time) / 1000,
                                                    data.voice->isSayed, voiceIconFrame)});
    return shown;
}

Ptr<Node> RichTextScroll::bubble(const Runs& runs, int messageLength) {
    constexpr double textX = 10;
    Stage& stage = kit.stage;
    auto text = std::make_shared<RichText>(stage, Runs{});
    text->setWidth(std::min(bubbleWidth, std::max(27.0 * messageLength, 95.0)));
    text->setWraps(true);
    text->setMaxLines(mostTextLines);
    text->setRuns(runs);
    const Size formatted = text->textSize();
    text->setSize(formatted);
    text->setAnchor({0, 1});
    const Size box{std::max(formatted.width + 15 + textX, 95.0), std::max(formatted.height + 10, 42.0)};
    auto node = std::make_shared<Node>(stage);
    node->setName("img_chat_bubble");
    node->setSize(box);
    auto& back = node->add<Image>("res/ui/images/img_327.png");
    back.setSlice(Insets{26, 16, 14, 30});
    back.setSize(box);
    back.setAnchor({0, 0});
    back.setPosition({0, 0});
    text->setPosition({textX, std::max(formatted.height + 5, std::min(38.0, box.height))});
    node->attach(text);
    return node;
}

void RichTextScroll::placeAvatar(Node& row, const LineData& data) {
    const Avatar& avatar = data.avatar;
    // A line shared with another log brings its own avatar; a frame already placed stays where it is.
    if (avatar.frame->parent()) return;
    // The frame stands by its top centre, so that it ends before the text begins.
    avatar.frame->setAnchor({0.5, 1});
    avatar.frame->setPosition({avatarX, row.size().height});
    row.attach(avatar.frame);
    if (avatar.head) onClick(*avatar.head, [this, uid = data.uid] { showCard(uid); });
}

void RichTextScroll::showCard(Amount uid) {
    if (uid < firstPlayerId) return toast(tr("我是NPC,请不要点我"));
    game_.services.get<ChallengeService>().showPlayerCard(uid, "");
}

void RichTextScroll::setTouchTarget(Vec2 point, std::vector<Amount> recentIds) {
    recentIds_ = std::move(recentIds);
    if (point.x <= tapsFrom || point.y <= 0 || point.y > view_.size().height) return;
    touched_ = rowAt(point);
    if (voice_ && voice_->isOn() && voice_->isPlaying())
        return voice_->stop({lifetime, [this] { handlerTouch(); }});
    handlerTouch();
}

std::optional<std::size_t> RichTextScroll::rowAt(Vec2 point) const {
    const Vec2 world = view_.toWorld(point);
    for (std::size_t i = firstShown_; i < shownEnd(); ++i) {
        const Node& node = *rows_[i].node;
        const Vec2 local = node.toLocal(world);
        if (local.y >= 0 && local.y <= node.size().height) return i;
    }
    return std::nullopt;
}

void RichTextScroll::handlerTouch() {
    const auto chosen = std::exchange(touched_, std::nullopt);
    if (!chosen || *chosen >= rows_.size()) return;
    const LineData& data = rows_[*chosen].data;
    if (voice_ && voice_->isOn() && data.voice && data.voice->time > 0) return voice_->play(data);
    if (data.link && data.link->eid > 0) openLink(data.link->eid);
}

void RichTextScroll::openLink(Amount eid) {
    requestAlert<EquipInfo>({eid}, [this](const EquipInfo& info) {
        showDialog(route::EquipDetail{.piece = info.equip, .others = std::vector<Equip>{}});
    });
}

void RichTextScroll::showRecent() {
    if (recentIds_.empty()) return toast(tr("目前还没有人发言"));
    // The recent speakers' dialog belongs to the chat window, which opens it by its route.
    showDialog(route::ChatRecent{recentIds_});
}

} // namespace ember::chat
