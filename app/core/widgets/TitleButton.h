// A round button in a title's colours, for a screen that gives it its look, text and tap in code. In a layout it is the
// piece `TintedButton`. The look takes effect at the next `TitleTint::Paint`.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class TitleButton : public Component {
public:
    enum class Look { Plain, Accent };

    static void Describe(Binder<TitleButton>& bind);

    /// Replaces whatever it did before. Without `onTap` it is grey and takes no taps.
    void Show(const std::string& text, const std::string& icon, Action onTap);
    void SetLook(Look look);
};

constexpr std::array<const char*, 2> FieldNames(TitleButton::Look) {
    return {"plain", "accent"};
}
