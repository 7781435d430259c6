/*
 * Two popups take the reader from the price of a past event to its unlock. The first compares the
 * points held with the price: enough of them opens the second, too few offers the shop, which can
 * lead back into the same comparison. The second needs its ShowPopup first, which keeps the series
 * and its title; its OK posts the series alone, without the price. The use_status in the reply
 * then picks the message and the scene that follows.
 */
#include "app/gacha/release/GachaEventReleasePopup.h"

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaMessage.h"
#include "app/gacha/GachaPaths.h"
#include "framework/Debug.h"
#include "platform/core/Scene.h"
#include "platform/core/Scope.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using namespace CommonPopupManager;

REGISTER_COMPONENT(GachaEventReleasePopup);
REGISTER_COMPONENT(GachaReleaseExchangePopup);

namespace {

std::string Navy(const std::string& text) {
    return "[0e1438]" + text;
}

// The load runs as a task of the scene, so a message's callback can start it without holding on to
// the popup that made it.
void Load(SceneName scene) {
    Scene::StartTask(CommonSceneManager::LoadScene(scene));
}

}  // namespace

void GachaEventReleasePopup::Describe(Binder<GachaEventReleasePopup>& bind) {
    bind.Handler("OnCloseButton", &GachaEventReleasePopup::OnCloseButton);
}

void GachaEventReleasePopup::OnCreate() {
    Find<Label>("Panel/PopupLabel/CaptionLabel").SetText(Message::GachaEventReleaseCaption);
    Find<Label>("Panel/PopupLabel/NoteLabel").SetText(Message::GachaEventReleaseNote);
    Find<Label>("Panel/PopupLabel/NoteLabel2").SetText(Message::GachaEventReleaseNote2);
}

void GachaEventReleasePopup::ShowGachaEventReleasePopup(int gachaSeriesId, int backNumberReleasePoint,
                                                        std::string bannerImageUrl, std::string gachaSeriesTitle) {
    Find<Label>("Panel/PopupLabel/PointLabel")
        .SetText(Format(Message::GachaEventReleaseUserPoint, UserDao::TotalPoint()));
    if (!bannerImageUrl.empty()) {
        auto& banner = Find<Picture>("Panel/Banner");
        // The picture may arrive after the popup has closed, so the callback keeps a Ref and tests
        // it before it touches the banner.
        LazyLoadTexture::Show(banner, bannerImageUrl, [banner = Ref(banner)](const TexturePtr&) {
            if (banner) banner->Find("Loading").SetActive(false);
        });
    }
    Find<Label>("Panel/ExchangeReleaseButton/Label")
        .SetText(Format(Message::GachaEventReleasePoint, backNumberReleasePoint));
    // This popup has no fields for the event, so the tap carries its values with it. That is why
    // this button is set here and is not among the handlers in Describe.
    Find<Button>("Panel/ExchangeReleaseButton")
        .onTap.Set(Bind(&GachaEventReleasePopup::OnExchangeReleaseButton, gachaSeriesId, backNumberReleasePoint,
                        gachaSeriesTitle));
}

void GachaEventReleasePopup::OnExchangeReleaseButton(int gachaSeriesId, int backNumberReleasePoint, std::string title) {
    // The points are read again at each call and not taken from the label, so a return from the
    // shop is judged by the new balance. With a price of 300, a balance of 300 goes on to the
    // confirmation and 299 gets the offer.
    if (UserDao::TotalPoint() >= backNumberReleasePoint) {
        CommonPopupManager::ShowPopup<GachaReleaseExchangePopup>(KestleConfig::POPUP_GACHA_RELEASE_EXCAHNGE)
            .ShowPopup(gachaSeriesId, backNumberReleasePoint, title);
        return;
    }
    const auto toShop =
        [again = Bind(&GachaEventReleasePopup::OnExchangeReleaseButton, gachaSeriesId, backNumberReleasePoint, title)] {
            // The message is closed before the shop opens, so that it does not stay beneath it.
            // The shop receives this same method with the same values: called again, it opens the
            // confirmation or repeats the offer.
            ClosePopup();
            OpenShop(ShopPopupTab::POINT, again);
        };
    ShowSmallPopupMessage(
        Navy(Format(Message::GachaEventReleaseLackPoint, backNumberReleasePoint, UserDao::TotalPoint())), {}, 20,
        {Message::Yes, toShop, Message::Close, ClosePopup});
}

void GachaEventReleasePopup::OnCloseButton() {
    ClosePopup();
}

void GachaReleaseExchangePopup::Describe(Binder<GachaReleaseExchangePopup>& bind) {
    bind.Handler("OnGachaPlayExecute", &GachaReleaseExchangePopup::OnGachaPlayExecute);
    bind.Handler("OnCloseButton", &GachaReleaseExchangePopup::OnCloseButton);
}

void GachaReleaseExchangePopup::ShowPopup(int gachaSeriesId, int backNumberReleasePoint, std::string title) {
    // Series ids start at 1. A smaller one is answered at once as impossible, and nothing of it is
    // kept for a post.
    if (gachaSeriesId < 1) return GachaPlayFailure(Impossible);
    sendGachaSeriesId_ = gachaSeriesId;
    gachaEventTitle_ = title;
    Find<Label>("MessageLabel").SetText(Format(Message::GachaReleaseTitleCaption, title));
    // The label shows the points now and after the unlock: 500 with a price of 300 gives 500 and
    // 200. OnExchangeReleaseButton has already checked the balance, so the rest is not negative.
    Find<Label>("CostBack/UseHeartLabel")
        .SetText(
            Format(Message::GachaReleasePoint, UserDao::TotalPoint(), UserDao::TotalPoint() - backNumberReleasePoint));
    Find<Label>("HeaderLabel").SetText(Message::GachaReleaseHeader);
}

// Each OK that reaches the popup posts once; while a post runs, the loading panel keeps taps from it.
void GachaReleaseExchangePopup::OnGachaPlayExecute() {
    StartTask(StartPostGachaRelease());
}

Task GachaReleaseExchangePopup::StartPostGachaRelease() {
    // The status is set to a failure before each post, because Release is 0 and the field may
    // still hold the result of an earlier post. Only a status that was really read can therefore
    // count as success.
    useStatus = Impossible;
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_GACHA_BACK_NUMBER,
                                                      Json{{"m_gacha_series_id", sendGachaSeriesId_}});
    // A reply without its status is logged with where it was read, and is answered as a failed unlock.
    ReadReply(reply, [this](const Json& data) {
        // The error is caught inside the reader so that control still reaches the choice below and
        // the reader of the app gets a message.
        try {
            data.Required("use_status", useStatus);
        } catch (const JsonError& error) {
            Debug::LogError("データ取得失敗（インターフェースが異なる）");
            Debug::LogException(error);
        }
    });
    useStatus == Release ? GachaReleaseSuccess() : GachaPlayFailure(useStatus);
}

void GachaReleaseExchangePopup::GachaReleaseSuccess() {
    const auto top = [] { Load(SceneName::GachaEventTopScene); };
    ShowSmallPopupMessage(Navy(Format(Message::GachaReleaseSuccess, gachaEventTitle_)), {}, 20,
                          {Message::GachaReleaseGoEventTop, top});
}

// Status 1 shows the failed text and leads to the event's page; 2 shows the impossible text and
// leads to the item list. Any other value, such as 5, shows the impossible text and leads to the
// event's page.
void GachaReleaseExchangePopup::GachaPlayFailure(int releaseStatus) {
    const bool impossible = releaseStatus == Impossible;
    // Only the bool is captured, so the callback stays valid after this popup is gone.
    const auto next = [impossible] {
        Load(impossible ? SceneName::GachaEventItemListScene : SceneName::GachaEventTopScene);
    };
    const char* message = releaseStatus == Failed ? Message::GachaReleaseFailed : Message::GachaReleaseImpossible;
    ShowSmallPopupMessage(Navy(message), next, 20, {Message::OK, next});
}

void GachaReleaseExchangePopup::OnCloseButton() {
    // As ClosePopup names no popup, the flag lets one tap through and drops the rest.
    if (!std::exchange(isClose_, true)) ClosePopup();
}
