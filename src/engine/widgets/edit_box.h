#pragma once

#include "engine/graphics/text_block.h"
#include "engine/widgets/panel.h"

namespace ember {

/// A field that takes the keyboard when it is tapped.
class EditBox : public NodeKind<EditBox, Panel> {
public:
    enum class Keyboard { Text, Url, Phone, Number };

    struct Options {
        std::string placeholder;
        /// Without one, the placeholder is the text's colour, faded.
        std::optional<Color> placeholderColor;
        /// In characters; 0 for no limit.
        std::size_t maxLength = 0;
        bool password = false;
        bool multiline = false;
        Keyboard keyboard = Keyboard::Text;
        TextStyle style;
    };

    EditBox(Stage& stage, Options options);

    const Options& options() const { return options_; }
    std::string text() const;
    /// Calls no handler.
    void setText(const std::string& text);
    void setPlaceholder(std::string placeholder);
    /// In characters; 0 for no limit. Text already there stays.
    void setMaxLength(std::size_t maxLength) { options_.maxLength = maxLength; }
    void setTextColor(Color color);
    /// After every change that the player makes.
    void onChange(Callback handler) { onChange_ = std::move(handler); }
    /// When the box gives up the keyboard.
    void onEditEnd(Callback handler) { onEditEnd_ = std::move(handler); }

    void beginEditing();
    void endEditing();
    /// Typed or pasted text, which goes in at the caret.
    void insert(const std::string& text);
    /// What the input method shows while a word is not yet chosen.
    void compose(const std::string& text);
    void press(Key key);

    std::optional<ShownText> shownText() const override;

protected:
    void paint(Painter& painter, const Brush& brush) override;
    void arrangeContent() override;
    void clicked() override;

private:
    bool isEditing() const;
    bool accepts(char32_t code) const;
    void edited();
    std::u32string displayed() const;
    Rect textArea() const;
    Rect caretBox() const;
    Vec2 topLeft() const;

    Options options_;
    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    bool caretLit_ = false;
    TextBlock block_;
    Callback onChange_;
    Callback onEditEnd_;
};

} // namespace ember
