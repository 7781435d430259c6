/*
 * Fills a button's text, icon and tap from code, and picks the title colours its parts take.
 * SetLook() only changes the roles held by the TitleTint parts, so the colours on screen stay
 * until those are painted.
 */
#include "app/core/widgets/TitleButton.h"

#include "app/core/widgets/TitleTint.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(TitleButton);

void TitleButton::Describe(Binder<TitleButton>& bind) {
    bind.Field("look", &TitleButton::SetLook);
}

void TitleButton::Show(const std::string& text, const std::string& icon, Action onTap) {
    SetActive(true);
    Find<Label>("Label").SetText(text);
    Find<Sprite>("MarkSprite").SetSprite(icon);
    // Must come before the move below, after which onTap can no longer be tested.
    Get<Button>().SetEnabled(onTap != nullptr);
    Get<Button>().onTap.Set(std::move(onTap));
}

void TitleButton::SetLook(Look look) {
    using enum TitleTint::Role;
    const bool isAccent = look == Look::Accent;
    Get<TitleTint>().tint = isAccent ? Bg4 : Bg3;
    Find<TitleTint>("Label").tint = isAccent ? Text2 : Text1;
    // The icon is "MarkSprite", or "DefaultSprite" on a button that shows a mark of its own in its place.
    for (const char* icon : {"MarkSprite", "DefaultSprite"}) {
        // A button may lack either icon, so a missing one is passed over.
        if (auto* tint = TryFind<TitleTint>(icon)) tint->tint = isAccent ? Text2 : Text4;
    }
}
