#include "app/story/clear/ClearPopupSceneController.h"

#include "app/core/Message.h"
#include "app/core/NotBuilt.h"
#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/FirebaseAnalyticsManager.h"
#include "app/core/services/StoreReviewManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/coupon/CouponGetPopup.h"
#include "app/economy/ticket/TicketEndNotice.h"
#include "app/economy/ticket/TicketMessage.h"
#include "app/story/clear/ClearMessage.h"
#include "app/story/clear/ReadOn.h"
#include "app/story/play/PersonalConfig.h"
#include "platform/core/Scene.h"
#include "platform/ui/Picture.h"

using namespace SessionDataKey;
using CommonPopupManager::ShowSmallPopupMessage;

REGISTER_COMPONENT(ClearPopupSceneController);
REGISTER_COMPONENT(ClearPopupVerticalSceneController);

namespace {

/// Lowers the flag, and tells whether it was raised.
bool Take(SessionKey<int> flag) {
    const bool wasRaised = SessionData::Get(flag) != 0;
    SessionData::Set(flag, 0);
    return wasRaised;
}

void Leave() {
    Scene::StartTask(CommonSceneManager::LoadScene(SessionData::Get(SCENE_NAME, SceneName::HomeScene)));
}

void LeaveForShop() {
    SessionData::Set(SHOP_POPUP_TAB, ShopPopupTab::UNLIMITED_TICKET);
    SessionData::Set(FINISH_UNLIMITED_TICKET, 1);
    Leave();
}

void ThankAndLeave() {
    ShowSmallPopupMessage(Message::UnlimitedTicketFinishMessage, {Message::OK, Leave});
}

void ReadSecretStory() {
    const Json chapter = UserDao::secretChapterInfo;
    const int gstoryId = SessionData::Get(GSTORY_ID);
    ClearPopupSceneController::ClearPopupSession();
    SessionData::Set(STORY_GSTORY_ID, gstoryId);
    ReadOn(gstoryId, chapter.Get("m_scenario_id", 0), chapter.Get("chapter_story_type", 0));
}

}  // namespace

void ClearPopupSceneController::ClearPopupSession(bool includingSecretStory) {
    for (const SessionKey<int> flag :
         {STORE_REVIEW_POPUP_FLAG, REVIEW_POPUP_FLAG, GSTORY_POPUP_FLAG, RECOMMEND_POPUP_FLAG, NEXT_POPUP_FLAG,
          FREE_GSTORY_POPUP_FLAG, GET_ALBUM_CG_POPUP_FLAG, GET_COUPON_POPUP_FLAG}) {
        SessionData::Set(flag, 0);
    }
    if (includingSecretStory) SessionData::Set(DISPLAY_SECRET_CHAPTER_POPUP_AFTER_CLEAR_FLAG, false);
}

void ClearPopupSceneController::OnCreate() {
    FirebaseAnalyticsManager::AnalyticsLoadScene(Scene::Name());
    if (const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(SessionData::Get(GSTORY_ID))) {
        LazyLoadTexture::Show(Find<Picture>("MainCamera/Backdrop"), story->ImgUrl());
    }
    if (ShowFinishUnlimitedTicketPopup()) return;
    if (UserDao::beginnerTicketData) NotBuilt("BeginnerTicketUsePopup");  // the sequence starts when it closes
    StartTask(ShowPopup());
}

Task ClearPopupSceneController::ShowPopup() {
    while (co_await ShowNext()) {
    }
    if (ShowFinishUnlimitedTicketPopup()) co_return;
    if (Take(FREE_GSTORY_POPUP_FLAG)) {
        co_await ShowClearPopup(StoryClearPopup::FREEGSTORYRECOMMEND);
        co_return co_await ShowPopup();
    }
    ClearPopupSession(!IsVertical());
    UserDao::beginnerTicketData = nullptr;
    Leave();
}

TaskOf<bool> ClearPopupSceneController::ShowNext() {
    using namespace KestleConfig;
    if (!IsVertical() && SessionData::Get(DISPLAY_SECRET_CHAPTER_POPUP_AFTER_CLEAR_FLAG)) {
        co_await ShowReleaseSecretStoryPopup();
    } else if (Take(GET_COUPON_POPUP_FLAG)) {
        CouponGetPopup::ShowReceived(Opening());
    } else if (SessionData::Get(GET_HEART_POPUP_NUMBER) != 0) {
        CommonPopupManager::ShowPopup(IsVertical() ? POPUP_VERTICAL_STORY_CLEAR_GET_HEART : POPUP_STORY_CLEAR_GET_HEART,
                                      Opening());
    } else if (SessionData::Get(GET_ALBUM_CG_POPUP_FLAG) == 1) {
        CommonPopupManager::ShowPopup(IsVertical() ? POPUP_VERTICAL_STORY_CLEAR_GET_ALBUM : POPUP_STORY_CLEAR_GET_ALBUM,
                                      Opening());
    } else if (Take(STORE_REVIEW_POPUP_FLAG)) {
        co_await StoreReviewManager::RequestReview();
    } else if (Take(PLAY_LIMIT_POPUP_FLAG)) {
        ClearPopupSession(!IsVertical());
        NotBuilt("TimeReleasePopupController");  // it takes the reader on, and the sequence ends
    } else if (Take(REVIEW_POPUP_FLAG)) {
        co_await ShowClearPopup(StoryClearPopup::REVIEW);
    } else if (Take(SERIAL_STORY_FLAG)) {
        ClearPopupSession(!IsVertical());
        co_await ShowClearPopup(StoryClearPopup::NEXTSTORYPURCHASE);
    } else if (Take(NEXT_POPUP_FLAG)) {
        const bool isPaying = PersonalConfig::checkPaymentUser();
        if (!isPaying) SessionData::Set(FREE_GSTORY_POPUP_FLAG, 1);
        co_await ShowClearPopup(isPaying ? StoryClearPopup::GSTORYRECOMMEND : StoryClearPopup::NEXTGSTORYFREE);
    } else if (Take(GSTORY_POPUP_FLAG)) {
        co_await ShowClearPopup(StoryClearPopup::GSTORY);
    } else if (Take(RECOMMEND_POPUP_FLAG)) {
        co_await ShowClearPopup(StoryClearPopup::RECCOMNED);
    } else {
        co_return false;
    }
    co_await Closed();
    co_return true;
}

Task ClearPopupSceneController::ShowReleaseSecretStoryPopup() {
    ShowSmallPopupMessage(Message::ReleaseSecretStory, Opening(), MessagePopup::DEFAULT_FONT_SIZE,
                          {Message::ReadReleaseStory, ReadSecretStory}, true);
    co_await Closed();
    SessionData::Set(DISPLAY_SECRET_CHAPTER_POPUP_AFTER_CLEAR_FLAG, false);
}

Task ClearPopupSceneController::ShowClearPopup(StoryClearPopup::CLEAR_POPUP_TYPE mode) {
    const char* layout = IsVertical() ? KestleConfig::POPUP_VERTICAL_STORY_CLEAR : KestleConfig::POPUP_STORY_CLEAR;
    CommonPopupManager::ShowPopup<StoryClearPopup>(layout, Opening()).ShowClearPopup(mode);
    co_await Closed();
}

bool ClearPopupSceneController::ShowFinishUnlimitedTicketPopup() {
    const auto hasEnded = [](const auto& ticket) {
        return ticket && ticket->ticketUseStatus == TimedTicketDto::kEnded;
    };
    const auto unlimited = UserDao::unlimitedTicketInfo;
    const auto beginner = UserDao::usedBeginnerTicketData;
    if (hasEnded(unlimited)) {
        ShowSmallPopupMessage(TicketEndNotice::TimeOverText(*unlimited),
                              {Message::MoreRead, LeaveForShop, Message::Finish, ThankAndLeave});
    }
    if (hasEnded(beginner))
        ShowSmallPopupMessage(TicketEndNotice::TimeOverText(*beginner), {Message::OK, ThankAndLeave});
    return hasEnded(unlimited) || hasEnded(beginner);
}

Action ClearPopupSceneController::Opening() {
    isPopupOpen_ = true;
    return Bind([this] { isPopupOpen_ = false; });
}

Wait ClearPopupSceneController::Closed() {
    return WaitWhile([this] { return isPopupOpen_; });
}
