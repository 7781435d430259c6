// A tap area that answers a press: its face darkens, it gives way a little, and a tap makes a sound.
//
// The face's own colour and sprite are the normal ones, so code may set them on the widget at any time.
// `SetEnabled(false)` makes the button take no taps and gives it its disabled look, if it has one.
#pragma once

#include <array>
#include <optional>

#include "platform/core/Color.h"
#include "platform/ui/TapArea.h"

class Widget;

class Button : public TapArea, public TapListener {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    /// The widget that shows the state; by default the node's own.
    Ref<Widget> face;
    /// Off, the button never touches its face's colour.
    bool tints = true;
    bool shrinks = true;
    bool sounds = true;

    /// face, tints, shrinks, sounds, hoverColor, pressedColor, disabledColor, hoverSprite, pressedSprite,
    /// disabledSprite, and those of `TapArea`.
    static void Describe(Binder<Button>& bind);
    /// The app installs what a tap sounds like.
    static void SetTapSound(Action play);

    State GetState() const;
    void SetColor(State state, Color color);
    /// The same colour in every state.
    void SetColors(Color color);
    /// The colour set for that state: the face's own for the normal one, none where another was given none.
    std::optional<Color> ColorOf(State state) const;
    void SetSprite(State state, std::string name);
    /// What the face shows in that state: its own sprite, unless the state has one; empty if the face is no sprite.
    std::string SpriteOf(State state) const;
    void SetEnabled(bool enabled);

protected:
    void OnCreate() override { Refresh(); }
    void OnLateUpdate() override { Refresh(); }
    void OnDisable() override;
    void OnTap() override;

private:
    /// A value of somebody else's that the button changes for a while.
    template <class T>
    class Borrowed {
    public:
        /// The owner's value: `current`, unless that is what the button has put there.
        T Own(const T& current) const { return shown_ == current ? own_ : current; }
        /// What to put there now; without `wanted`, the owner's value.
        T Show(const T& current, const std::optional<T>& wanted) {
            own_ = Own(current);
            shown_ = wanted;
            return wanted.value_or(own_);
        }

    private:
        T own_{};
        std::optional<T> shown_;
    };

    Widget* Face() const;
    void Refresh();
    void ShowColor(Widget& widget, State state);
    void ShowSprite(Widget& widget, State state);
    void ShowPressDepth();

    std::array<std::optional<Color>, 4> colors_;
    std::array<std::optional<std::string>, 4> sprites_;
    /// Apart, since a fade may write the alpha in the middle of a press.
    Borrowed<Color> color_;
    Borrowed<float> alpha_;
    Borrowed<std::string> sprite_;
    Borrowed<Vec2> scale_;
    State shownState_ = State::Normal;
    /// From 0, at rest, to 1.
    float pressDepth_ = 0;
};
