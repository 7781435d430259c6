// Plain controls for developer overlays, drawn above everything else. Call these from an update hook in every frame
// in which the control should be there. Rectangles are pixels from the top left of the screen.
#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace ImmediateGui {

enum class Alignment { UpperLeft, MiddleLeft, LowerLeft, MiddleCenter };

struct Style {
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    Color color = Color::White();
};

void Label(Rect place, const std::string& text, const Style& style = {});
/// True in the frame in which it is tapped.
bool Button(Rect place, const std::string& text);
/// Gives back `text`, or what the developer has just made of it.
std::string TextField(Rect place, const std::string& text);

}  // namespace ImmediateGui
