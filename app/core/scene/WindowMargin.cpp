#include "app/core/scene/WindowMargin.h"

#include "app/core/scene/Overlay.h"
#include "app/core/widgets/Skin.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"

REGISTER_COMPONENT(WindowMargin);

namespace {

int EvenThickness(int surplus) {
    return (std::abs(surplus) + 1) / 2 * 2;
}

void Place(Picture& mask, bool isShown, Vec2 position, int thickness, int length) {
    mask.SetActive(isShown);
    mask.GetNode().position = position;
    mask.SetSize(thickness, length);
}

}  // namespace

WindowMargin& WindowMargin::Create() {
    if (auto* existing = Scene::FindComponent<WindowMargin>()) return *existing;
    return Overlay::Add("Prefabs/WindowMargin", Overlay::UiRoot()).Get<WindowMargin>();
}

void WindowMargin::OnStart() {
    ResizeWindowMask();
    SetMaskTexture();
}

void WindowMargin::SetMaskTexture() {
    for (Node* mask : GetNode().Children()) mask->Get<Picture>().texture = Skin::Background();
}

// A search of the whole scene in every frame would cost a long list more than the rest of its frame, so the frame once
// found is kept, and one that is not there is looked for again after a second, or at once when the window changes.
bool WindowMargin::FindFullHeightFrame() {
    const Vec2 screen(Screen::Width(), Screen::Height());
    if (!fullHeightFrame_ && (--framesToASearch_ <= 0 || screen != searchedScreen_)) {
        fullHeightFrame_ = Scene::FindByTag("FillsHeight");
        framesToASearch_ = kFramesBetweenSearches;
        searchedScreen_ = screen;
    }
    return fullHeightFrame_ && fullHeightFrame_->IsActive();
}

void WindowMargin::ResizeWindowMask() {
    const Root* root = GetNode().FindAbove<Root>();
    if (!root || Screen::Width() <= 0 || Screen::Height() <= 0) return;
    const int width = root->DesignSize().x;
    const int height = root->DesignSize().y;
    // A frame that reaches the screen's top and bottom edges fills those bands itself.
    const bool fitsWidth =
        (root->GetFit() == Root::Fit::Width || root->GetFit() == Root::Fit::Contain) && !FindFullHeightFrame();
    const bool fitsHeight = root->GetFit() == Root::Fit::Height || root->GetFit() == Root::Fit::Contain;

    const int above = EvenThickness(width * Screen::Height() / Screen::Width() - height);
    Place(Find<Picture>("MaskTop"), fitsWidth, {0, (height + above) / 2.0f}, above, width);
    Place(Find<Picture>("MaskBottom"), fitsWidth, {0, -(height + above) / 2.0f}, above, width);

    const int beside = EvenThickness(height * Screen::Width() / Screen::Height() - width);
    Place(Find<Picture>("MaskLeft"), fitsHeight, {-(width + beside) / 2.0f, 0}, beside, height);
    Place(Find<Picture>("MaskRight"), fitsHeight, {(width + beside) / 2.0f, 0}, beside, height);
}
