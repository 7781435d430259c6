/*
 * Reads the stored skin choice from Prefs at each call and applies it to tagged widgets, then to
 * buttons. Nothing is remembered between calls, so a changed choice shows only after Paint runs
 * again.
 */
#include "app/core/widgets/Skin.h"

#include "platform/io/Prefs.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

TexturePtr Skin::Background() {
    const std::string stem = "Common/header_footer_bg_";
    const TexturePtr chosen = Texture::TryLoad(stem + std::to_string(Prefs::GetInt("skin_bg_name", 1)));
    return chosen ? chosen : Texture::Load(stem + "1");
}

void Skin::Paint(const Node& top) {
    const Color color = Color::Parse(Prefs::GetString("skin_color")).value_or(Theme::GetColor("gold"));
    for (Widget* widget : top.AllBelow<Widget>(Node::Search::All)) {
        if (widget->GetNode().tag != "Skin") continue;
        if (auto* picture = widget->As<Picture>()) {
            picture->texture = Background();
        } else {
            // The widget's own alpha is kept, so a half-transparent one stays so in the new
            // colour.
            widget->color = color.WithAlpha(widget->color.a);
        }
    }
    // A button whose face wears the skin keeps its colour when hovered, pressed or disabled.
    for (Button* button : top.AllBelow<Button>(Node::Search::All)) {
        // A button without an explicit face is judged by the widget on its own node, if there is
        // one.
        const Widget* face = button->face ? button->face.Get() : button->TryGet<Widget>();
        if (!face || face->GetNode().tag != "Skin") continue;
        for (const Button::State state : {Button::State::Hover, Button::State::Disabled, Button::State::Pressed}) {
            button->SetColor(state, color);
        }
        button->SetColor(Button::State::Normal, color.WithAlpha(face->color.a));
    }
}
