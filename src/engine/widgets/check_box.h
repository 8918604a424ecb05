/*
 * Keeps a tick and the picture that shows it in step, by changing both in setSelected().
 */
#pragma once

#include "engine/widgets/panel.h"

namespace ember {

/// A box that a tap ticks and unticks, before its click handler runs.
class CheckBox : public NodeKind<CheckBox, Image> {
public:
    CheckBox(Stage& stage, std::string emptyPicture, std::string tickedPicture)
        : NodeKind(stage, emptyPicture),
          emptyPicture_(std::move(emptyPicture)),
          tickedPicture_(std::move(tickedPicture)) {
        setTouchable(true);
    }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) {
        // No click handler runs from here; only a tap reaches Image::clicked().
        selected_ = selected;
        setPicture(selected ? tickedPicture_ : emptyPicture_);
    }

protected:
    void clicked() override {
        setSelected(!selected_);
        Image::clicked();
    }

private:
    std::string emptyPicture_;
    std::string tickedPicture_;
    bool selected_ = false;
};

} // namespace ember
