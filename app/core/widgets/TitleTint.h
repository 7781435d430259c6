// Gives a widget one of a title's eight colours. The layout says which, and the screen says whose:
//
//     <Label style="storyName" component="TitleTint" tint="text1"/>
//     TitleTint::Paint(GetNode(), *title);
//
// The widget keeps its own opacity. A part that is disabled keeps the colour the screen gave it.
#pragma once

#include "app/data/master/MTitleDao.h"
#include "platform/core/Binder.h"

class TitleTint : public Component {
public:
    /// Page, secondary fill, plain button, accent; text on the page, text on the accent, quiet text, icons.
    enum class Role { Bg1, Bg2, Bg3, Bg4, Text1, Text2, Text3, Text4 };

    Role tint = Role::Text1;

    static void Describe(Binder<TitleTint>& bind);

    /// Colours all at and below `top`, hidden or not.
    static void Paint(const Node& top, const MTitleDto& title);
    /// Gives the node's widget a colour of its own, which no title's colours replace.
    static void Keep(Node& node, Color color);
};

constexpr std::array<const char*, 8> FieldNames(TitleTint::Role) {
    return {"bg1", "bg2", "bg3", "bg4", "text1", "text2", "text3", "text4"};
}
