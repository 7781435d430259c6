#include "app/core/utility/LazyLoadTexture.h"

#include "app/core/net/CommonWebRequest.h"
#include "platform/ui/Picture.h"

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

Vec2 LazyLoadTexture::CoverFor(Vec2 size, float scale) {
    return Picture::CoverFor(size, scale);
}

Vec2 LazyLoadTexture::CoverOf(const Picture& picture) {
    return picture.Cover();
}

Vec2 LazyLoadTexture::Cover() const {
    return shownIn_ ? CoverOf(*shownIn_) : Vec2();
}

void LazyLoadTexture::OnStart() {
    // Only a widget of a size of its own: another may be sized by the picture in its callback, which must come later.
    if (imageUrl_.empty() || !shownIn_ || !shownIn_->HasOwnSize()) return;
    if (TexturePtr kept = CommonWebRequest::Kept(imageUrl_, Cover())) Deliver(kept);
}

void LazyLoadTexture::OnFirstDrawn() {
    isRequest_ = true;
    if (!imageUrl_.empty()) StartTask(Load(Cover()));
}

Task LazyLoadTexture::Load(Vec2 cover) {
    const TexturePtr texture = co_await CommonWebRequest::Texture(imageUrl_, cover);
    if (texture) Deliver(texture);
}

void LazyLoadTexture::Deliver(const TexturePtr& texture) {
    isRequest_ = false;
    Remove();
    if (callback_) callback_(texture);
}
