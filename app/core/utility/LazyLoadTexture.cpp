#include "app/core/utility/LazyLoadTexture.h"

#include "app/core/net/CommonWebRequest.h"
#include "platform/ui/Picture.h"

void LazyLoadTexture::Show(Picture& picture, std::string url, Callback then) {
    if (auto* earlier = picture.TryGet<LazyLoadTexture>()) earlier->RemoveNow();
    picture.GetNode().Add<LazyLoadTexture>().SetUrl(std::move(url),
                                                    [target = Ref(picture), then](const TexturePtr& texture) {
                                                        target->texture = texture;
                                                        // A list may have parked the item meanwhile.
                                                        if (target->GetNode().IsParked()) target->GiveBack();
                                                        if (then) then(texture);
                                                    });
}

void LazyLoadTexture::SetUrl(std::string url, Callback callback) {
    imageUrl_ = std::move(url);
    callback_ = std::move(callback);
}

void LazyLoadTexture::OnEnable() {
    if (!isRequest_) return;
    // A component is first drawn only once, so a new one makes the next attempt.
    isRequest_ = false;
    GetNode().Add<LazyLoadTexture>().SetUrl(std::exchange(imageUrl_, {}), std::move(callback_));
    Remove();
}

void LazyLoadTexture::OnFirstDrawn() {
    isRequest_ = true;
    if (!imageUrl_.empty()) StartTask(Load());
}

Task LazyLoadTexture::Load() {
    const TexturePtr texture = co_await CommonWebRequest::Texture(imageUrl_);
    if (!texture) co_return;
    isRequest_ = false;
    Remove();
    if (callback_) callback_(texture);
}
