#pragma once

#include "engine/graphics/text_block.h"
#include "engine/widgets/panel.h"

namespace ember {

/// An image with a title that dips while it is pressed.
class Button : public NodeKind<Button, Image> {
public:
    explicit Button(Stage& stage, const std::string& picture = "");

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const TextStyle& titleStyle() const { return titleStyle_; }
    void setTitleStyle(const TextStyle& style);

    bool isEnabled() const { return enabled_; }
    /// A disabled button looks it, and swallows taps without answering them.
    void setEnabled(bool enabled) { change(enabled_, enabled); }
    /// Without one, the disabled button is dimmed.
    void setDisabledPicture(const std::string& path);

    bool isSelected() const { return selected_; }
    /// For tabs: shows the selected picture and title colour.
    void setSelected(bool selected);
    void setSelectedLook(const std::string& picture, Color titleColor);
    /// The picture drawn now: the disabled or selected one where it applies.
    const std::string& shownPicture() const;
    Color shownTitleColor() const { return selected_ ? selectedColor_ : titleStyle_.color; }

    std::optional<ShownText> shownText() const override;

protected:
    void paintTree(Painter& painter, const Brush& brush, std::vector<Node*>& lifted) override;
    void paint(Painter& painter, const Brush& brush) override;
    /// Its picture and its title; a pressed button shrinks within them.
    std::optional<Rect> ownInk() const override;
    void arrangeContent() override;
    void pressChanged(bool down) override { change(pressed_, down && enabled_); }
    void clicked() override;

private:
    const Ptr<Texture>& specialPicture() const;
    void titleChanged();
    double titleRoom() const;
    Vec2 titleCorner() const;

    std::string title_;
    TextStyle titleStyle_;
    TextBlock block_;
    std::optional<double> laidOutFor_;
    Ptr<Texture> disabledPicture_;
    Ptr<Texture> selectedPicture_;
    Color selectedColor_ = color::white;
    bool enabled_ = true;
    bool selected_ = false;
    bool pressed_ = false;
};

} // namespace ember
