#include "app/core/widgets/FadingPicture.h"

#include "app/core/utility/LazyLoadTexture.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Picture.h"

void ShowFadingPicture(Node& texture, const std::string& url) {
    Ref<Node> target = texture;
    TweenProperty::Alpha::Write(texture, 0);
    LazyLoadTexture::Show(texture.Get<Picture>(), url, [target](const TexturePtr&) {
        if (!target) return;
        // The mark lies beside the picture, so that it does not fade with it.
        if (Node* loading = target->Parent()->TryFind("Loading")) loading->SetActive(false);
        TweenAlpha::Begin(*target, 1, 0.3f);
    });
}
