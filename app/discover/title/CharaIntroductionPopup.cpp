/*
 * Downloads the faces of a character card and turns the card over when tapped. Show opens the
 * popup and hands it the addresses; LoadPictures then fetches the front and after it the back, and
 * allows turning once both are in place. From then on a tap starts Turn, which moves the shared
 * angle frame by frame, while OnUpdate reads that angle and draws the matching face.
 */
#include "app/discover/title/CharaIntroductionPopup.h"

#include <numbers>

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/title/ImgPopup.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/data/Text.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(CharaIntroductionPopup);

void CharaIntroductionPopup::Describe(Binder<CharaIntroductionPopup>& bind) {
    bind.Handler("OnAction", &CharaIntroductionPopup::OnAction);
    bind.Handler("OnCloseButton", &CharaIntroductionPopup::OnCloseButton);
}

CharaIntroductionPopup& CharaIntroductionPopup::Show(const std::string& url1, const std::string& url2) {
    auto& popup = CommonPopupManager::ShowPopup<CharaIntroductionPopup>(KestleConfig::POPUP_CHARA_INTRODUCTION);
    popup.SetUrl(url1, url2);
    return popup;
}

void CharaIntroductionPopup::SetUrl(std::string url1, std::string url2) {
    if (Text::Contains(url2, "UNKNOWN")) url2.clear();
    // The coroutine takes its strings by value, so they live on in its own frame while it waits
    // for the downloads.
    StartTask(LoadPictures(std::move(url1), std::move(url2)));
}

Task CharaIntroductionPopup::LoadPictures(std::string url1, std::string url2) {
    // Both faces are drawn within the frame of the first, each as wide as it.
    const Vec2 cover = LazyLoadTexture::CoverOf(Find<Picture>("ImgContainer/Img1"));
    const TexturePtr front = co_await CommonWebRequest::Texture(url1, cover);
    // Without a front the back is not requested either, and the card stays unturnable.
    if (!front) co_return;
    Find("ImgContainer/Loading").SetActive(false);
    Reveal("ImgContainer/Img1", front);
    if (url2.empty()) co_return;
    const TexturePtr back = co_await CommonWebRequest::Texture(url2, cover);
    if (!back) co_return;
    Reveal("ImgContainer/Img2", back);
    isRotationEnable = true;
}

void CharaIntroductionPopup::Reveal(const char* face, const TexturePtr& texture) {
    const Vec2 size = FitToWidth(*texture, kWidth);
    Find<Picture>(face).texture = texture;
    Find<Widget>(face).SetSize(size.x, size.y);
    Find<TweenAlpha>(face).Restart();
}

void CharaIntroductionPopup::OnAction() {
    if (!isRotationEnable) return;
    isRotationFront = !isRotationFront;
    // The turn in progress ends first, since two running turns would both write the angle. The new
    // one starts from where the card stands, so a tap at 120 degrees goes back from 120, still
    // over the full 0.75 seconds.
    turning_.Stop();
    turning_ = StartTask(Turn(angle, isRotationFront ? 0.0f : 180.0f));
}

Task CharaIntroductionPopup::Turn(float from, float to) {
    for (float passed = 0; passed < kTurnSeconds; passed += Clock::DeltaTime()) {
        angle = from + (to - from) * passed / kTurnSeconds;
        co_await NextFrame();
    }
    // The loop ends on the frame that passes the duration, short of the goal, so the exact end
    // angle is set here.
    angle = to;
}

void CharaIntroductionPopup::OnUpdate() {
    if (!isRotationEnable) return;
    // The card turns about its upright axis, which shows as a squeeze of its width. The face turned towards the
    // reader is drawn; they swap as the card passes edge-on.
    const bool frontFaces = angle >= 270 || angle <= 90;
    // At 60 and at 120 degrees the width is half; near 90 it is almost nothing, which hides the
    // swap of the faces.
    const float squeeze = std::abs(std::cos(angle * std::numbers::pi_v<float> / 180));
    for (const auto& [face, isFront] : {std::pair("ImgContainer/Img1", true), std::pair("ImgContainer/Img2", false)}) {
        Node& node = Find(face);
        const bool isFacing = isFront == frontFaces;
        node.SetActive(isFacing);
        node.Get<Picture>().depth = isFacing ? frontDepth : backDepth;
        node.scale.x = squeeze;
    }
}

void CharaIntroductionPopup::OnCloseButton() {
    if (std::exchange(isClose_, true)) return;
    CommonPopupManager::ClosePopup();
}
