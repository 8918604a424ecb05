#pragma once

#include "engine/widgets/bitmap_label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/rich_text.h"

namespace ember {

/// Reaches a node and the widgets below it by name and kind. A widget that is not there, or of another kind,
/// throws.
class Ui {
public:
    Ui(Node& root) : root_(share(root)) {}
    explicit Ui(Ptr<Node> root) : root_(std::move(root)) {}

    Node& root() const { return *root_; }
    bool has(std::string_view name) const { return find(name) != nullptr; }

    Node& node(std::string_view name) const { return get<Node>(name); }
    /// Any box that can show a picture: also a row, column, grid, image or button.
    Panel& panel(std::string_view name) const { return get<Panel>(name); }
    Image& image(std::string_view name) const { return get<Image>(name); }
    Button& button(std::string_view name) const { return get<Button>(name); }
    Label& label(std::string_view name) const { return get<Label>(name); }
    RichText& rich(std::string_view name) const { return get<RichText>(name); }
    BitmapLabel& bitmap(std::string_view name) const { return get<BitmapLabel>(name); }
    CheckBox& check(std::string_view name) const { return get<CheckBox>(name); }
    ProgressBar& progress(std::string_view name) const { return get<ProgressBar>(name); }
    ScrollView& scroll(std::string_view name) const { return get<ScrollView>(name); }
    ListView& list(std::string_view name) const { return get<ListView>(name); }
    EditBox& edit(std::string_view name) const { return get<EditBox>(name); }

    /// The same for the widgets below one widget, where names repeat.
    Ui in(std::string_view name) const { return node(name); }

private:
    Node* find(std::string_view name) const {
        Node* below = root_->find(name);
        return below || root_->name() != name ? below : root_.get();
    }

    template <class T>
    T& get(std::string_view name) const {
        Node* found = find(name);
        auto* widget = dynamic_cast<T*>(found);
        if (!widget) fail(name, found != nullptr);
        return *widget;
    }

    [[noreturn]] void fail(std::string_view name, bool ofAnotherKind) const;

    Ptr<Node> root_;
};

} // namespace ember
