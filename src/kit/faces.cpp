/*
 * Dresses a button, starting from its current title style so that only the colour and outline of
 * that style change.
 */
#include "kit/faces.h"

namespace ember {

void dress(Button& button, const Face& look, std::string title) {
    TextStyle style = button.titleStyle();
    style.color = look.title;
    style.outline = look.outline;
    button.setTitleStyle(style);
    button.setPicture(look.picture);
    button.setTitle(std::move(title));
}

} // namespace ember
