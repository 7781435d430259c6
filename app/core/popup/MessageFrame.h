// The card that all message popups share: a text over a row of buttons. It grows with the text as far as the screen
// allows, and then the text shrinks.
#pragma once

#include <string>

#include "platform/core/Component.h"

class MessageFrame : public Component {
public:
    /// The text as it comes; with a colour tag the label is white, so that the tag alone colours it.
    void SetText(const std::string& message, int fontsize = 20);
    /// `name` is that of a child of "Buttons".
    void ShowButton(const std::string& name, const std::string& text);
    /// A choice of its own row under the buttons, for which the card grows.
    void ShowLesserButton(const std::string& name, const std::string& text);
};
