/*
 * Turns a tree of descriptions into a tree of scene nodes. For each description, build makes the
 * node of its kind, places it, applies the keys that all kinds share and then builds the children
 * in the same way. The makers set the usual extents of their kind first, because place falls back
 * on them. Keys that are still unread after these steps are an error, so a new key has to be read
 * before build makes that check.
 */
#include "engine/layout/widget_factory.h"

#include "engine/base/utf8.h"
#include "engine/layout/ui.h"

namespace ember {
namespace {

using Description = WidgetDescription;

// One number serves both axes, as the front and back of the list are then the same entry: 3 gives
// (3, 3), while 3 and 5 give (3, 5).
std::optional<Vec2> readPair(const Description& from, std::string_view key) {
    const auto numbers = from.numbers(key);
    if (numbers.size() > 2) from.fail(key, "takes one or two numbers");
    return numbers.empty() ? std::nullopt : std::optional(Vec2(numbers.front(), numbers.back()));
}

std::optional<Insets> readInsets(const Description& from, std::string_view key) {
    const auto n = from.numbers(key);
    if (n.empty()) return std::nullopt;
    if (n.size() == 3 || n.size() > 4) from.fail(key, "takes one, two or four numbers");
    // The remainder repeats a short list: 8 fills all four sides, and 8 and 4 give 8, 4, 8, 4.
    // Three numbers would reuse the first for the last side, so they are refused above.
    return Insets{n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

// The words of both axes share three values, so one reader serves horizontal and vertical keys
// alike.
std::optional<Align> readAlign(const Description& from, std::string_view key) {
    return from.choice<Align>(key, {{"left", Align::Start},
                                    {"top", Align::Start},
                                    {"center", Align::Center},
                                    {"right", Align::End},
                                    {"bottom", Align::End}});
}

TextStyle readTextStyle(const Description& from) {
    return {from.number("fontSize").value_or(25), from.color("color").value_or(color::white),
            from.number("outline").value_or(0), from.color("outlineColor").value_or(color::black),
            from.flag("bold").value_or(false)};
}

// The kind passed in is only the usual one: a columns key makes a grid of any container, even of a
// row.
Flow readFlow(const Description& from, Flow::Kind kind) {
    Flow flow{.kind = from.has("columns") ? Flow::Kind::Grid : kind};
    // Cut to a whole number and kept at 1 or more: 2.9 gives 2, and 0 gives 1.
    flow.columns = std::max(1, static_cast<int>(from.number("columns").value_or(1)));
    flow.gap = readPair(from, "gap").value_or(Vec2());
    flow.padding = readInsets(from, "padding").value_or(Insets());
    flow.align = readAlign(from, "align").value_or(Align::Center);
    flow.spreads = from.text("justify") == "spread";
    // The word spread is not among those that readAlign knows, so it is tested as plain text first
    // and never gets here.
    if (!flow.spreads) flow.justify = readAlign(from, "justify").value_or(Align::Start);
    return flow;
}

// Reads the picture and background keys for the kinds built through it; the extra arguments follow
// the stage into the constructor. A kind made without it, such as a label, leaves these keys
// unread, so build refuses them there.
template <class T, class... Args>
Ptr<T> makePanel(Stage& stage, const Description& from, Args&&... args) {
    auto panel = std::make_shared<T>(stage, std::forward<Args>(args)...);
    panel->setBackground(from.color("background").value_or(color::clear));
    panel->setSlice(readInsets(from, "slice"));
    panel->setBleed(from.number("bleed").value_or(0));
    panel->setFit(
        from.choice<Fit>("fit", {{"stretch", Fit::Stretch}, {"contain", Fit::Contain}, {"cover", Fit::Cover}})
            .value_or(Fit::Stretch));
    const auto part = from.numbers("part");
    if (!part.empty() && part.size() != 4) from.fail("part", "takes four numbers");
    panel->setPicture(from.text("picture").value_or(""),
                      part.empty() ? std::nullopt : std::optional(Rect(part[0], part[1], part[2], part[3])));
    return panel;
}

Ptr<Node> makeContainer(Stage& stage, const Description& from, Flow::Kind kind) {
    auto panel = makePanel<Panel>(stage, from);
    panel->setFlow(readFlow(from, kind));
    // Only the usual extents: place keeps them unless a length key or pins at both ends of an axis
    // say otherwise.
    panel->setPlacement({{Extent::Fill}, {Extent::Content}});
    return panel;
}

Ptr<Node> makeButton(Stage& stage, const Description& from) {
    auto button = makePanel<Button>(stage, from);
    button->setTitleStyle(readTextStyle(from));
    button->setTitle(from.text("text").value_or(""));
    button->setEnabled(from.flag("enabled").value_or(true));
    if (const auto picture = from.text("disabledPicture")) button->setDisabledPicture(*picture);
    if (const auto picture = from.text("selectedPicture"))
        button->setSelectedLook(*picture, from.color("selectedColor").value_or(color::white));
    button->setSelected(from.flag("selected").value_or(false));
    return button;
}

// Without keys of their own, rich text wraps and starts at the top, while a label does not wrap
// and is centred vertically.
Ptr<Node> withTextLayout(const Ptr<TextWidget>& widget, const Description& from, bool isRich) {
    widget->setAlignment({readAlign(from, "align").value_or(Align::Start),
                          readAlign(from, "verticalAlign").value_or(isRich ? Align::Start : Align::Center)});
    widget->setWraps(from.flag("wrap").value_or(isRich));
    widget->setLineSpacing(from.number("lineSpacing").value_or(0));
    if (const auto marks = from.text("wrapAfter")) widget->setWrapAfter(utf8::decode(*marks));
    // Wrapped lines need a width that does not come from the text itself, hence Fill across and
    // Content down. Rich text gets these extents even when its wrap flag is false.
    if (isRich || from.flag("wrap").value_or(false))
        widget->setPlacement({{Extent::Fill}, {Extent::Content}});
    return widget;
}

template <class T>
Ptr<T> makeScroller(Stage& stage, const Description& from) {
    const auto axes = from.choice<Axes>(
        "direction", {{"vertical", {false, true}}, {"horizontal", {true, false}}, {"both", {true, true}}});
    auto view = makePanel<T>(stage, from, axes.value_or(Axes{false, true}));
    view->setBounces(from.flag("bounce").value_or(true));
    // The content keeps the kind of flow it was made with, unless columns asks for a grid; gap,
    // padding and alignment come from the description.
    view->content().setFlow(readFlow(from, view->content().flow().kind));
    view->setPlacement({{Extent::Fill}, {Extent::Fill}});
    return view;
}

Ptr<Node> makeEditBox(Stage& stage, const Description& from) {
    using Keyboard = EditBox::Keyboard;
    const auto keyboard = from.choice<Keyboard>(
        "keyboard", {{"url", Keyboard::Url}, {"phone", Keyboard::Phone}, {"number", Keyboard::Number}});
    // A maxLength of -20 counts as 20, which also keeps a negative number out of the cast to an
    // unsigned type. A missing one gives 0.
    return makePanel<EditBox>(
        stage, from,
        EditBox::Options{from.text("placeholder").value_or(""), from.color("placeholderColor"),
                         static_cast<std::size_t>(std::abs(from.number("maxLength").value_or(0))),
                         from.flag("password").value_or(false), from.flag("multiline").value_or(false),
                         keyboard.value_or(Keyboard::Text), readTextStyle(from)});
}

Ptr<Node> makeOfKind(Stage& stage, const Description& from) {
    const std::string& kind = from.kind;
    const auto text = [&from](std::string_view key) { return from.text(key).value_or(""); };
    if (kind == "row") return makeContainer(stage, from, Flow::Kind::Row);
    if (kind == "column") return makeContainer(stage, from, Flow::Kind::Column);
    if (kind == "grid") return makeContainer(stage, from, Flow::Kind::Grid);
    if (kind == "image") return makePanel<Image>(stage, from);
    if (kind == "button") return makeButton(stage, from);
    if (kind == "label")
        return withTextLayout(std::make_shared<Label>(stage, text("text"), readTextStyle(from)), from, false);
    // Neither this line nor withTextLayout reads a text key for rich text, so one given here ends
    // as an error in build.
    if (kind == "rich") return withTextLayout(std::make_shared<RichText>(stage), from, true);
    if (kind == "bitmap") return std::make_shared<BitmapLabel>(stage, text("font"), text("text"));
    if (kind == "check") return makePanel<CheckBox>(stage, from, text("picture"), text("selectedPicture"));
    if (kind == "scroll") return makeScroller<ScrollView>(stage, from);
    if (kind == "list") return makeScroller<ListView>(stage, from);
    if (kind == "edit") return makeEditBox(stage, from);
    if (kind == "progress") {
        auto bar = makePanel<ProgressBar>(stage, from);
        bar->setFillPicture(text("fillPicture"));
        bar->setPercent(from.number("percent").value_or(0));
        return bar;
    }
    // Any kind not matched above becomes a panel that fills both axes.
    auto panel = makePanel<Panel>(stage, from);
    panel->setPlacement({{Extent::Fill}, {Extent::Fill}});
    return panel;
}

/// The keys that size and pin one axis.
struct AxisKeys {
    std::string_view length, start, end, middle;
};

// A word for the length picks the extent, a number makes it Fixed, and a missing key keeps the
// usual one.
AxisPlacement readAxis(const Description& from, const AxisKeys& keys, Extent usual) {
    AxisPlacement axis{usual, from.number(keys.start), from.number(keys.end), from.number(keys.middle)};
    if (from.isText(keys.length)) {
        axis.extent =
            *from.choice<Extent>(keys.length, {{"fill", Extent::Fill}, {"content", Extent::Content}});
    } else if (from.has(keys.length)) {
        axis.extent = Extent::Fixed;
    }
    // Pins at both ends settle the length, so they win over the length key: left 10, right 10 and
    // width 100 still give Fill.
    if (axis.start && axis.end) axis.extent = Extent::Fill;
    return axis;
}

void place(Node& node, const Description& from, bool flows) {
    // On the vertical axis the start is the bottom, although readAlign reads top as Start.
    Placement placement{readAxis(from, {"width", "left", "right", "x"}, node.placement().x.extent),
                        readAxis(from, {"height", "bottom", "top", "y"}, node.placement().y.extent),
                        readAlign(from, "alignSelf")};
    // setWidth and setHeight mark their axis as Fixed, so they run before setPlacement, which puts
    // in the extent that readAxis settled on.
    if (from.has("width") && !from.isText("width")) node.setWidth(*from.number("width"));
    if (from.has("height") && !from.isText("height")) node.setHeight(*from.number("height"));
    // A node outside a flow, or one that is pinned, gets middle 0 on an axis without a pin, so
    // that both axes have a place. An unpinned node in a flow is left to the flow.
    if (!flows || placement.isPinned()) {
        for (AxisPlacement* axis : {&placement.x, &placement.y}) {
            if (!axis->isPinned()) axis->middle = 0;
        }
    }
    node.setPlacement(placement);
}

void applyCommonKeys(Node& node, const Description& from) {
    node.setName(from.name);
    node.setVisible(from.flag("visible").value_or(true));
    // Touchable, clip and anchor fall back on what the node already has, so that the defaults of
    // its kind survive.
    node.setTouchable(from.flag("touchable").value_or(node.isTouchable()));
    node.setClips(from.flag("clip").value_or(node.clips()));
    node.setOverlay(from.flag("overlay").value_or(false));
    node.setOpacity(from.number("opacity").value_or(1));
    node.setTint(from.color("tint").value_or(color::white));
    node.setScale(readPair(from, "scale").value_or(Vec2(1, 1)));
    node.setRotation(from.number("rotation").value_or(0));
    node.setAnchor(readPair(from, "anchor").value_or(node.anchor()));
    // The node has no parent yet, so this only stores the number; its place among siblings is
    // found when it gets one.
    node.setZOrder(static_cast<int>(from.number("z").value_or(0)));
}

Ptr<Node> build(Stage& stage, const Description& from, bool flows) {
    auto node = makeOfKind(stage, from);
    place(*node, from, flows);
    applyCommonKeys(*node, from);
    if (!from.unread.empty()) from.fail(*from.unread.begin(), "means nothing to a " + from.kind);

    // The child of a list becomes its model instead of being attached, so this case returns before
    // the loop below. A list without children goes on to that loop, which then does nothing.
    if (auto* list = dynamic_cast<ListView*>(node.get()); list && !from.children.empty()) {
        if (from.children.size() > 1) from.fail("children", "of a list are its one model row");
        list->setModel(build(stage, from.children.front(), true));
        return node;
    }
    // The children of a scroller go into its content, and it is the content's flow that counts for
    // them.
    auto* scroller = dynamic_cast<ScrollView*>(node.get());
    Node& holder = scroller ? scroller->content() : *node;
    const auto* panel = dynamic_cast<const Panel*>(&holder);
    // Under a holder that is no panel, or whose flow is Free, children count as not flowing, and
    // place then centres their unpinned axes.
    for (const auto& child : from.children)
        holder.attach(build(stage, child, panel && panel->flow().kind != Flow::Kind::Free));
    return node;
}

} // namespace

// The root counts as flowing, so place adds no middle pins that the description did not ask for.
Ptr<Node> makeWidget(Stage& stage, const WidgetDescription& description) {
    return build(stage, description, true);
}

} // namespace ember
