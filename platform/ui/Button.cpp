/*
 * Works out the button's state from the input and shows it on the face, whose colour, alpha and
 * sprite, like the node's scale, still belong to other code. `Refresh` does this on creation, in
 * each late update and when the button is disabled. Every value it changes goes through a
 * `Borrowed`, which remembers what the button wrote last: a value found to differ was set by
 * somebody else and becomes the new one to return to.
 */
#include "platform/ui/Button.h"

#include "platform/core/Binder.h"
#include "platform/input/Input.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr Color kPressedShade{0.88f, 0.88f, 0.88f, 1};
constexpr float kPressSeconds = 0.08f;
/// A pressed button loses this share of its size, but no more than so many units.
constexpr float kShrinkShare = 0.04f;
constexpr float kMostShrink = 8;

// Shared by all buttons; until the app installs one it is empty, and taps are silent.
Action tapSound;

constexpr std::size_t Index(Button::State state) {
    return static_cast<std::size_t>(state);
}

}  // namespace

REGISTER_COMPONENT(Button);

void Button::Describe(Binder<Button>& bind) {
    bind.Base<TapArea>();
    bind.Field("face", &Button::face);
    bind.Field("tints", &Button::tints);
    bind.Field("shrinks", &Button::shrinks);
    bind.Field("sounds", &Button::sounds);

    const auto describeLook = [&](State state, const char* colorField, const char* spriteField) {
        bind.Field<Color>(colorField, [state](Button& button, Color color) { button.colors_[Index(state)] = color; });
        bind.Field<std::string>(spriteField, [state](Button& button, std::string name) {
            button.sprites_[Index(state)] = std::move(name);
        });
    };
    describeLook(State::Hover, "hoverColor", "hoverSprite");
    describeLook(State::Pressed, "pressedColor", "pressedSprite");
    describeLook(State::Disabled, "disabledColor", "disabledSprite");
}

void Button::SetTapSound(Action play) {
    tapSound = std::move(play);
}

Button::State Button::GetState() const {
    // The order matters: a disabled button reports Disabled even on a hidden node, while an
    // enabled one on a hidden node reports Normal whatever the input still points at.
    if (!IsEnabled()) return State::Disabled;
    if (!GetNode().IsActive()) return State::Normal;
    if (Input::PressedArea() == this) return State::Pressed;
    return Input::HoveredArea() == this ? State::Hover : State::Normal;
}

void Button::SetColor(State state, Color color) {
    if (state != State::Normal) {
        colors_[Index(state)] = color;
    } else if (Widget* widget = Face()) {
        widget->color = color;
        // Forgets what was borrowed. Otherwise a new colour that happens to equal the shade on
        // show would be taken for the button's own work, and the old colour would come back on
        // release.
        color_ = {};
        alpha_ = {};
    }
    // An enabled button picks the change up in its next late update; a disabled one is brought up
    // to date here.
    if (!IsEnabled()) Refresh();
}

void Button::SetColors(Color color) {
    for (State state : {State::Hover, State::Pressed, State::Disabled, State::Normal}) SetColor(state, color);
}

void Button::SetSprite(State state, std::string name) {
    if (state != State::Normal) {
        sprites_[Index(state)] = std::move(name);
    } else if (Sprite* sprite = Face() ? Face()->As<Sprite>() : nullptr) {
        sprite->SetSprite(std::move(name));
        sprite_ = {};
    }
    if (!IsEnabled()) Refresh();
}

std::optional<Color> Button::ColorOf(State state) const {
    if (state != State::Normal) return colors_[Index(state)];
    const Widget* widget = Face();
    if (!widget) return std::nullopt;
    return color_.Own(widget->color.WithAlpha(1)).WithAlpha(widget->color.a);
}

std::string Button::SpriteOf(State state) const {
    const Sprite* sprite = Face() ? Face()->As<Sprite>() : nullptr;
    if (!sprite) return {};
    // Not simply the sprite's present name, which during a press may be the pressed one.
    const std::string own = sprite_.Own(sprite->SpriteName());
    return state == State::Normal ? own : sprites_[Index(state)].value_or(own);
}

void Button::SetEnabled(bool enabled) {
    TapArea::SetEnabled(enabled);
    Refresh();
}

void Button::OnDisable() {
    Refresh();
}

void Button::OnTap() {
    if (sounds && tapSound) tapSound();
}

Widget* Button::Face() const {
    return face ? face.Get() : TryGet<Widget>();
}

void Button::Refresh() {
    const State state = GetState();
    const State before = std::exchange(shownState_, state);
    // At rest the face is left alone. The refresh that returns to Normal still passes, because
    // `before` is then another state, and so do those that follow until the press depth is back at
    // 0.
    if (state == State::Normal && before == State::Normal && pressDepth_ == 0) return;

    if (Widget* widget = Face()) {
        ShowColor(*widget, state);
        ShowSprite(*widget, state);
    }
    ShowPressDepth();
}

void Button::ShowColor(Widget& widget, State state) {
    // Colours are compared with their alpha set to 1, so a fade that writes only the alpha is not
    // mistaken for a new colour.
    const Color opaque = widget.color.WithAlpha(1);
    const std::optional<Color> given = tints ? colors_[Index(state)] : std::nullopt;
    std::optional<Color> wanted;
    if (given) {
        wanted = given->WithAlpha(1);
    } else if (tints && state == State::Pressed) {
        // Shades the owner's colour, not the one on show, so holding the button does not darken it
        // further each frame: a channel of 0.5 stays at 0.44.
        wanted = color_.Own(opaque) * kPressedShade;
    }
    // An opaque colour leaves the alpha to whoever is fading the button.
    const float alpha = alpha_.Show(widget.color.a, given && given->a < 1 ? std::optional(given->a) : std::nullopt);
    widget.color = color_.Show(opaque, wanted).WithAlpha(alpha);
}

void Button::ShowSprite(Widget& widget, State state) {
    Sprite* sprite = widget.As<Sprite>();
    if (!sprite) return;
    std::string name = sprite_.Show(sprite->SpriteName(), sprites_[Index(state)]);
    if (name != sprite->SpriteName()) sprite->SetSprite(std::move(name));
}

void Button::ShowPressDepth() {
    const Rect rect = LocalRect();
    // Scaling would pull a button that is not centred on its node to one side.
    const bool canShrink = shrinks && IsActiveAndEnabled() && !rect.IsEmpty() && rect.Center().Length() < 1;
    const float step = Clock::UnscaledDeltaTime() / kPressSeconds;
    // Unscaled time keeps this moving while the game's time stands still. At 60 frames a second a
    // step is about 0.21, so a press is at full depth after five frames. A button that cannot
    // shrink drops to 0 at once, which gives the scale back below.
    pressDepth_ = canShrink ? Clamp01(pressDepth_ + (shownState_ == State::Pressed ? step : -step)) : 0;

    Vec2& scale = GetNode().scale;
    std::optional<Vec2> wanted;
    if (pressDepth_ > 0) {
        // The longer side decides: at 100 units the share is 0.04, a loss of 4 units, while at 400
        // it is 8 / 400 = 0.02, so the full press scales by 0.98.
        const float share = std::min(kShrinkShare, kMostShrink / std::max(rect.width, rect.height));
        wanted = scale_.Own(scale) * (1 - share * pressDepth_);
    }
    scale = scale_.Show(scale, wanted);
}
