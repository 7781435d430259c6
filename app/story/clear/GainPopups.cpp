// The popups that tell what the end of a story gave. Each takes what it shows out of `SessionData` as it opens.
#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/story/StoryKeys.h"
#include "app/story/clear/ClearMessage.h"
#include "platform/core/Binder.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using namespace SessionDataKey;

namespace {

class GainPopup : public Component {
public:
    static void Describe(Binder<GainPopup>& bind) { bind.Handler("OnCloseButton", &GainPopup::OnCloseButton); }

private:
    void OnCloseButton() { CommonPopupManager::ClosePopup(); }
};

class StoryClearGetHeartPopup : public GainPopup {
    void OnCreate() override {
        Find<Label>("TopLabel")
            .SetText(Format(Message::GetHeartPopupMessage, SessionData::Take(GET_HEART_POPUP_NUMBER)));
    }
};
REGISTER_COMPONENT(StoryClearGetHeartPopup);

class StoryClearGetAlbumPopup : public GainPopup {
    void OnCreate() override {
        Find<Label>("TopLabel").SetText(Message::GetAlbumPopupMessage);
        StartTask(ShowPicture());
    }

    // The picture is given once its fetch has ended, got or not; a popup closed before that comes again.
    Task ShowPicture() {
        Picture& picture = Find<Picture>("AlbumTexture");
        if (TexturePtr texture = co_await CommonWebRequest::Texture(SessionData::Get(GET_ALBUM_CG_URL),
                                                                    LazyLoadTexture::CoverOf(picture))) {
            picture.texture = std::move(texture);
        }
        SessionData::Set(GET_ALBUM_CG_POPUP_FLAG, 0);
        SessionData::Set(GET_ALBUM_CG_URL, "");
    }
};
REGISTER_COMPONENT(StoryClearGetAlbumPopup);

}  // namespace
