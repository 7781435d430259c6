/*
 * Downloads one help picture, sizes its widget to the texture and takes the loading sign away; the
 * close button closes the popup.
 */
#include "app/discover/title/EndHelpPopup.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(EndHelpPopup);

void EndHelpPopup::Describe(Binder<EndHelpPopup>& bind) {
    bind.Handler("OnCloseButton", &EndHelpPopup::OnCloseButton);
}

void EndHelpPopup::SetTexture(std::string textureUrl) {
    StartTask(Load(std::move(textureUrl)));
}

Task EndHelpPopup::Load(std::string url) {
    const TexturePtr texture = co_await CommonWebRequest::Texture(url);
    // A failed download leaves the loading sign up and the picture untouched, and the popup can
    // still be closed.
    if (!texture) co_return;
    auto& picture = Find<Picture>("ScrollPanel/InfoTexture");
    picture.texture = texture;
    picture.Get<Widget>().SetSize(texture->Width(), texture->Height());
    Find("Loading").SetActive(false);
}

void EndHelpPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
