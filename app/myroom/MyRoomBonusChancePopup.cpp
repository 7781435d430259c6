#include "app/myroom/MyRoomBonusChancePopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/myroom/BonusChanceMessage.h"
#include "app/myroom/MyRoomBonusChanceDao.h"
#include "app/myroom/MyRoomPaths.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(MyRoomBonusChancePopup);

using namespace SessionDataKey;

void MyRoomBonusChancePopup::Describe(Binder<MyRoomBonusChancePopup>& bind) {
    bind.Handler("OnJoinButton", &MyRoomBonusChancePopup::OnJoinButton);
    bind.Handler("OnCancelButton", &MyRoomBonusChancePopup::OnCancelButton);
    bind.Handler("OnCloseButton", &MyRoomBonusChancePopup::OnCloseButton);
}

void MyRoomBonusChancePopup::ShowPopup(int gachaId) {
    gachaSeriesId = gachaId;
    Component::StartTask(StartTask());
}

// Each offer asks for its own series' figures; without an answer it shows those it has.
Task MyRoomBonusChancePopup::StartTask() {
    MyRoomBonusChanceDao::Reset();
    co_await MyRoomBonusChanceDao::Using(gachaSeriesId);
    Find<Label>("Message1").SetText(Message::MyRoomBonusChanceMessage1);
    Find<Label>("Message2")
        .SetText(Format(Message::MyRoomBonusChanceMessage2, MyRoomBonusChanceDao::bonusFreePlayCount));
    Find<Label>("Box/Label").SetText(Format(Message::MyRoomBonusChanceBox, MyRoomBonusChanceDao::bonusHeartNumber));
}

void MyRoomBonusChancePopup::OnJoinButton() {
    SessionData::Set(SHOP_POPUP_TAB, ShopPopupTab::SUBSCRIBE);
    OpenShopAsSet(Bind(&MyRoomBonusChancePopup::AfterShop));
}

// A reader who joined has no more use for the offer.
void MyRoomBonusChancePopup::AfterShop() {
    if (UserDao::IsSubscriptionMember()) CommonPopupManager::ClosePopup();
}

void MyRoomBonusChancePopup::OnCancelButton() {
    CommonPopupManager::ShowSmallPopupMessage(
        std::string(KestleConfig::LABEL_COLOR_NAVY) + Message::MyRoomBonusChanceRemindMessage,
        MessagePopup::Format{Message::MyRoomBonusChanceRemindBack, CommonPopupManager::ClosePopup,
                             Message::MyRoomBonusChanceRemindClose, Bind(&MyRoomBonusChancePopup::StartRejectTask)});
}

// The series' top screen follows whether or not the service heard the refusal. The offer stays until the scene change
// removes it, so the scene is loaded by a task of the scene's own.
Task MyRoomBonusChancePopup::StartRejectTask() {
    co_await CallRejectApi();
    CommonPopupManager::ClosePopup();
    SessionData::Set(GACHA_EVENT_SCENE_GACHA_ID, gachaSeriesId);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventTopScene));
}

Task MyRoomBonusChancePopup::CallRejectApi() {
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_POST_BONUS_CHANCE_REJECT,
                                                      {{"m_gacha_series_id", gachaSeriesId}});
    if (!reply || !reply->IsObject()) co_return;
    try {
        reply->Optional("reject_flag", rejectFlag);
    } catch (const JsonError&) {
        // Nothing goes by it: a flag that is no number is left as it was.
    }
}

void MyRoomBonusChancePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
