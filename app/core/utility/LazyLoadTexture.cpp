#include "app/core/utility/LazyLoadTexture.h"

#include "app/core/net/CommonWebRequest.h"
#include "platform/core/Screen.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Placement.h"

void LazyLoadTexture::Show(Picture& picture, std::string url, Callback then) {
    if (auto* earlier = picture.TryGet<LazyLoadTexture>()) earlier->RemoveNow();
    picture.GetNode().Add<LazyLoadTexture>().SetUrl(
        std::move(url),
        [target = Ref(picture), then](const TexturePtr& texture) {
            target->texture = texture;
            // A list may have parked the item meanwhile.
            if (target->GetNode().IsParked()) target->GiveBack();
            if (then) then(texture);
        },
        picture);
}

void LazyLoadTexture::SetUrl(std::string url, Callback callback, Ref<Picture> shownIn) {
    imageUrl_ = std::move(url);
    callback_ = std::move(callback);
    shownIn_ = std::move(shownIn);
}

void LazyLoadTexture::OnEnable() {
    if (!isRequest_) return;
    // A component is first drawn only once, so a new one makes the next attempt.
    isRequest_ = false;
    GetNode().Add<LazyLoadTexture>().SetUrl(std::exchange(imageUrl_, {}), std::move(callback_), shownIn_);
    Remove();
}

namespace {

/// The pixels that a picture of a size of its own covers on screen, but never fewer than its size in design units, so
/// that it stays sharp when the window grows to the size that the screens are drawn for. Nothing for a picture that
/// takes the size of what it shows.
Vec2 CoverOf(const Picture* picture) {
    if (!picture || !picture->HasOwnSize()) return {};
    const Affine toScreen = Placement::Of(picture->GetNode()).toScreen;
    const float scale =
        std::max({1.0f, toScreen.xAxis.Length() * Screen::Density(), toScreen.yAxis.Length() * Screen::Density()});
    return {std::ceil(picture->Size().x * scale), std::ceil(picture->Size().y * scale)};
}

}  // namespace

void LazyLoadTexture::OnFirstDrawn() {
    isRequest_ = true;
    if (!imageUrl_.empty()) StartTask(Load(CoverOf(shownIn_.Get())));
}

Task LazyLoadTexture::Load(Vec2 cover) {
    const TexturePtr texture = co_await CommonWebRequest::Texture(imageUrl_, cover);
    if (!texture) co_return;
    isRequest_ = false;
    Remove();
    if (callback_) callback_(texture);
}
