/*
 * Lays pictures side by side in one row and moves the row so that a single page is in view.
 * SetTextures makes an item for each address and places the row; after that the buttons and the
 * swipes both go through ShowNext and ShowBack, which keep the index within the list and let Glide
 * move the row. Drags are summed between press and release, and the sum decides the direction.
 */
#include "app/discover/title/ImgPopup.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/discover/DiscoverPaths.h"
#include "framework/Debug.h"
#include "platform/animation/Tween.h"
#include "platform/core/Screen.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(ImgPopup);

Vec2 FitToWidth(const Texture& texture, float width) {
    // By the picture's own size, which a picture decoded smaller for its widget keeps.
    const Vec2 own = texture.OwnSize();
    if (own.x == width) return own;
    // A picture of 784 by 1001 becomes 392 by 500: half of 1001 is 500.5, and the fraction is
    // dropped.
    return {width, std::floor(own.y * width / own.x)};
}

void ImgPopup::Describe(Binder<ImgPopup>& bind) {
    bind.Handler("ShowNext", &ImgPopup::ShowNext);
    bind.Handler("ShowBack", &ImgPopup::ShowBack);
    bind.Handler("OnCloseButton", &ImgPopup::OnCloseButton);
}

ImgPopup& ImgPopup::Show(const std::vector<std::string>& urls, int showIndex) {
    auto& popup = CommonPopupManager::ShowPopup<ImgPopup>(KestleConfig::POPUP_IMG);
    popup.SetTextures(urls, showIndex);
    return popup;
}

void ImgPopup::OnCreate() {
    Find("ImgContainer/ImgBase").SetActive(false);
    // Turns screen pixels into units of a view 854 high, so a swipe needs the same share of the
    // screen on any display. At 1708 pixels the rate is 0.5, and a drag of 200 pixels counts as
    // 100.
    screenRate_ = 854.0f / static_cast<float>(Screen::Height());
    auto& area = Find<TapArea>("SwipeArea");
    area.onPress.Add(Bind(&ImgPopup::OnPress));
    area.onDrag.Add(Bind(&ImgPopup::OnDrag));
    area.onRelease.Add(Bind(&ImgPopup::OnRelease));
}

void ImgPopup::SetTextures(const std::vector<std::string>& urlList, int showIndex) {
    mMaxIndex = static_cast<int>(urlList.size()) - 1;
    // An empty list gives a last index of -1, so a start of 0 is refused as well.
    if (showIndex > mMaxIndex) return Debug::LogError("The picture to show first is not in the list");
    mNowIndex = showIndex;
    Node& row = Find("ImgContainer");
    for (int index = 0; index < std::ssize(urlList); ++index) {
        Node& item = row.Find("ImgBase").Clone(row);
        item.name = std::to_string(index);
        item.position.x = index * kPage;
        item.SetActive(true);
        LazyLoadTexture::Show(item.Find<Picture>("Picture"), urlList[index],
                              [item = Ref(item)](const TexturePtr& texture) {
                                  // The item may be gone by the time the download ends, and a
                                  // failed one brings no texture; its loading sign then stays.
                                  if (!item || !texture) return;
                                  item->Find("Loading").SetActive(false);
                                  const Vec2 size = FitToWidth(*texture, kWidth);
                                  item->Find<Widget>("Picture").SetSize(size.x, size.y);
                                  item->Find<TweenAlpha>("Picture").Restart();
                              });
    }
    // Item 2 stands at 960, so the row goes to -960 to show it. The first page is placed at once,
    // without a glide.
    row.position.x = mNowIndex * -kPage;
    Find("Back").SetActive(mNowIndex > 0);
    Find("Next").SetActive(mNowIndex < mMaxIndex);
}

void ImgPopup::ShowNext() {
    if (mNowIndex >= mMaxIndex) return;
    ++mNowIndex;
    Glide();
}

void ImgPopup::ShowBack() {
    if (mNowIndex <= 0) return;
    --mNowIndex;
    Glide();
}

void ImgPopup::Glide() {
    TweenPosition::Begin(Find("ImgContainer"), {mNowIndex * -kPage, 0}, 0.3f);
    Find("Back").SetActive(mNowIndex > 0);
    Find("Next").SetActive(mNowIndex < mMaxIndex);
}

void ImgPopup::OnPress() {
    mTotalX = 0;
}

void ImgPopup::OnDrag(Vec2 pixels) {
    mTotalX += pixels.x * screenRate_;
}

void ImgPopup::OnRelease() {
    // Dragging right brings the page on the left. The sum must go beyond 100 either way, so a drag
    // of exactly 100 turns nothing, and one release turns at most one page.
    if (mTotalX > kSwipe) ShowBack();
    if (mTotalX < -kSwipe) ShowNext();
    mTotalX = 0;
}

void ImgPopup::OnCloseButton() {
    if (std::exchange(isClose_, true)) return;
    CommonPopupManager::ClosePopup();
}
