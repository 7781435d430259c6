#include "app/core/scene/WindowMargin.h"

#include <optional>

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

// Only the mask's place across its band is set: it keeps the other coordinate that its layout gives it.
void Place(Picture& mask, std::optional<float> x, std::optional<float> y, int thickness, int length) {
    Node& node = mask.GetNode();
    node.position = {x.value_or(node.position.x), y.value_or(node.position.y)};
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
bool WindowMargin::FindFullFrames() {
    const Vec2 screen(Screen::Width(), Screen::Height());
    if ((!fullHeightFrame_ || !fullWidthFrame_) && (--framesToASearch_ <= 0 || screen != searchedScreen_)) {
        if (!fullHeightFrame_) fullHeightFrame_ = Scene::FindByTag("FillsHeight");
        if (!fullWidthFrame_) fullWidthFrame_ = Scene::FindByTag("FillsWidth");
        framesToASearch_ = kFramesBetweenSearches;
        searchedScreen_ = screen;
    }
    return fullHeightFrame_ && fullHeightFrame_->IsActive();
}

bool WindowMargin::IsFullWidthFrameShown() const {
    // The tag comes and goes with the frame's shape.
    return fullWidthFrame_ && fullWidthFrame_->IsActive() && fullWidthFrame_->tag == "FillsWidth";
}

void WindowMargin::ResizeWindowMask() {
    const Root* root = GetNode().FindAbove<Root>();
    if (!root || Screen::Width() <= 0 || Screen::Height() <= 0) return;
    // Margins that lack one of their masks are left as they are, rather than failing in every frame.
    for (const char* mask : {"MaskTop", "MaskBottom", "MaskLeft", "MaskRight"}) {
        if (!GetNode().TryFind<Picture>(mask)) return;
    }
    const int width = root->DesignSize().x;
    const int height = root->DesignSize().y;
    // A frame that reaches the screen's top and bottom edges fills those bands itself. Masks over it would cover the
    // header's and footer's buttons on a tall screen and take their taps, so they stay hidden while it shows.
    const bool isHeightFilled = FindFullFrames();
    const bool fitsWidth =
        (root->GetFit() == Root::Fit::Width || root->GetFit() == Root::Fit::Contain) && !isHeightFilled;
    // And one that reaches its sides, such as a story's stage on a long landscape screen, fills the bands there, which
    // masks would cut off.
    const bool fitsHeight =
        (root->GetFit() == Root::Fit::Height || root->GetFit() == Root::Fit::Contain) && !IsFullWidthFrameShown();

    Find("MaskTop").SetActive(fitsWidth);
    Find("MaskBottom").SetActive(fitsWidth);
    Find("MaskLeft").SetActive(fitsHeight);
    Find("MaskRight").SetActive(fitsHeight);

    // The masks are turned in their layout so that their width runs across the band. The one named for the top
    // stands below the design area and the one named for the bottom above it; their layout turns each picture the
    // way its band needs. Only the bands of a side that the root fits are placed.
    if (fitsWidth) {
        const int across = EvenThickness(width * Screen::Height() / Screen::Width() - height);
        const float alongHeight = height / 2.0f + across / 2;
        Place(Find<Picture>("MaskTop"), {}, -alongHeight, across, width);
        Place(Find<Picture>("MaskBottom"), {}, alongHeight, across, width);
    }
    if (fitsHeight) {
        const int beside = EvenThickness(height * Screen::Width() / Screen::Height() - width);
        const float alongWidth = width / 2.0f + beside / 2;
        Place(Find<Picture>("MaskLeft"), -alongWidth, {}, beside, height);
        Place(Find<Picture>("MaskRight"), alongWidth, {}, beside, height);
    }
}
