/*
 * Plays the popups due after a chapter in a fixed order and then leaves the scene. OnCreate first
 * deals with ended tickets and a beginner ticket, then StartSequence runs ShowPopup, which calls
 * ShowNext until it finds nothing more to show. The state they share is the set of flags in
 * SessionData: each popup shown has to use up its flag, here or in the popup itself, or the loop
 * would bring it back. The sequence ends by loading the return scene, unless a ticket's end or a
 * chapter's wait has taken over.
 */
#include "app/story/clear/ClearPopupSceneController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/FirebaseAnalyticsManager.h"
#include "app/core/services/StoreReviewManager.h"
#include "app/core/utility/CoverAhead.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/story/StoryKeys.h"
#include "app/story/StoryPaths.h"
#include "app/story/clear/ClearMessage.h"
#include "app/story/play/PersonalConfig.h"
#include "app/story/release/TimeReleasePopupController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Picture.h"

using namespace SessionDataKey;
using CommonPopupManager::ShowSmallPopupMessage;
using CommonPopupManager::UntilClosed;

REGISTER_COMPONENT(ClearPopupSceneController);
REGISTER_COMPONENT(ClearPopupVerticalSceneController);

namespace {

void Leave() {
    Scene::StartTask(CommonSceneManager::LoadReturnScene());
}

// Both keys are set before the scene change begins, so they are already in the session when the
// next scene loads.
void LeaveForShop() {
    SessionData::Set(SHOP_POPUP_TAB, ShopPopupTab::UNLIMITED_TICKET);
    SessionData::Set(FINISH_UNLIMITED_TICKET, 1);
    Leave();
}

void ThankAndLeave() {
    ShowSmallPopupMessage(Message::UnlimitedTicketFinishMessage, {Message::OK, Leave});
}

Task ShowReleaseSecretStoryPopup() {
    co_await UntilClosed([](Action close) {
        ShowSmallPopupMessage(Message::ReleaseSecretStory, close, MessagePopup::DEFAULT_FONT_SIZE,
                              {Message::ReadReleaseStory, ClearPopupSceneController::ReadSecretStory}, true);
    });
    // ShowNext just reads this flag, so without lowering it here the loop would show the same
    // popup again.
    SessionData::Set(DISPLAY_SECRET_CHAPTER_POPUP_AFTER_CLEAR_FLAG, false);
}

// Leaves the flags alone: the heart and album popups use up their own values once open. The layout
// pointer is captured by value because the task can outlast this call.
Task ShowGain(const char* layout) {
    return UntilClosed([=](Action close) { CommonPopupManager::ShowPopup(layout, close); });
}

}  // namespace

void ClearPopupSceneController::ReadSecretStory() {
    const Json chapter = UserDao::secretChapterInfo;
    const int scenarioId = chapter.Get("m_scenario_id", 0);
    // The unlock names the chapter it opens. Without it (absent, null or not a chapter's id) the reply was damaged,
    // and what would open is a chapter 0 that does not exist.
    if (scenarioId <= 0) {
        Scene::StartTask(CommonSceneManager::ErrorScene());
        return;
    }
    // The story just read, whose secret chapter this is: the last story page opened may be another's, and its id
    // would open this chapter as a chapter of that story.
    const int gstoryId = SessionData::Get(GSTORY_ID);
    // Drops the rest of this ending's popups, the secret story's own flag among them, so that they
    // do not turn up after the secret chapter.
    ClearPopupSceneController::ClearPopupSession();
    SessionData::Set(STORY_GSTORY_ID, gstoryId);
    StoryHelper::Open(gstoryId, scenarioId, chapter.Get("chapter_story_type", 0));
}

void ClearPopupSceneController::ClearPopupSession(bool includingSecretStory) {
    for (const SessionKey<int> flag :
         {STORE_REVIEW_POPUP_FLAG, REVIEW_POPUP_FLAG, GSTORY_POPUP_FLAG, RECOMMEND_POPUP_FLAG, NEXT_POPUP_FLAG,
          FREE_GSTORY_POPUP_FLAG, GET_ALBUM_CG_POPUP_FLAG, GET_COUPON_POPUP_FLAG}) {
        SessionData::Set(flag, 0);
    }
    // The vertical scene passes false. It does not announce secret stories, so the flag stays
    // raised for a scene that does.
    if (includingSecretStory) SessionData::Set(DISPLAY_SECRET_CHAPTER_POPUP_AFTER_CLEAR_FLAG, false);
}

void ClearPopupSceneController::FetchBackdropAhead() {
    if (const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(SessionData::Get(GSTORY_ID))) {
        CommonWebRequest::DecodeAhead(story->ImgUrl());
    }
    // The album's notice is among the first popups of the end screen, its picture with it, at the size of its frame.
    if (SessionData::Get(GET_ALBUM_CG_POPUP_FLAG) == 1) {
        // Static, so the layout is searched for its frame once, on first use, and later calls
        // reuse the size.
        static const Vec2 frame =
            CoverAhead::SizeIn(KestleConfig::POPUP_STORY_CLEAR_GET_ALBUM, ".//*[@name='AlbumTexture']");
        CommonWebRequest::Prefetch({{SessionData::Get(GET_ALBUM_CG_URL), CoverAhead::Of(frame)}});
    }
}

void ClearPopupSceneController::OnCreate() {
    FirebaseAnalyticsManager::AnalyticsLoadScene(Scene::Name());
    if (const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(SessionData::Get(GSTORY_ID))) {
        LazyLoadTexture::Show(Find<Picture>("MainCamera/Backdrop"), story->ImgUrl());
    }
    // Checked before everything else. When it returns true, its buttons lead out of the scene, so
    // the sequence must not start beside them.
    if (ShowFinishUnlimitedTicketPopup()) return;
    if (UserDao::beginnerTicketData) {
        // The sequence is handed over as the callback instead of being started here, so the popups
        // do not open on top of the beginner ticket's.
        OpenBeginnerTicketUse(Bind(&ClearPopupSceneController::StartSequence));
        return;
    }
    StartSequence();
}

void ClearPopupSceneController::StartSequence() {
    StartTask(ShowPopup());
}

// A reader who does not pay and has just NEXT_POPUP_FLAG raised sees two popups: ShowNext takes
// the flag, raises FREE_GSTORY_POPUP_FLAG and shows NEXTGSTORYFREE, then the next call returns
// false. The free flag is taken below, FREEGSTORYRECOMMEND is shown, and the second run finds
// nothing and leaves.
Task ClearPopupSceneController::ShowPopup() {
    while (co_await ShowNext()) {
    }
    if (isHandedOver_) co_return;
    // Asked again because a ticket can run out while the popups are being read.
    if (ShowFinishUnlimitedTicketPopup()) co_return;
    if (SessionData::Take(FREE_GSTORY_POPUP_FLAG)) {
        co_await ShowClearPopup(StoryClearPopup::FREEGSTORYRECOMMEND);
        co_return co_await ShowPopup();
    }
    ClearPopupSession(!IsVertical());
    // OnCreate offers the ticket whenever this is set, so it is emptied before the next ending.
    UserDao::beginnerTicketData = nullptr;
    Leave();
}

// Shows at most one popup per call. The order of the branches is the order of the popups, since
// the first flag that is raised wins and the others wait for the next call.
TaskOf<bool> ClearPopupSceneController::ShowNext() {
    using namespace KestleConfig;
    if (!IsVertical() && SessionData::Get(DISPLAY_SECRET_CHAPTER_POPUP_AFTER_CLEAR_FLAG)) {
        co_await ShowReleaseSecretStoryPopup();
    } else if (SessionData::Take(GET_COUPON_POPUP_FLAG)) {
        co_await UntilClosed([](Action close) { ShowReceivedCoupons(close); });
    } else if (SessionData::Get(GET_HEART_POPUP_NUMBER) != 0) {
        // The number is read here and not taken, because the popup itself takes it for its text.
        // Taking it here would leave the popup without its count.
        co_await ShowGain(IsVertical() ? POPUP_VERTICAL_STORY_CLEAR_GET_HEART : POPUP_STORY_CLEAR_GET_HEART);
    } else if (SessionData::Get(GET_ALBUM_CG_POPUP_FLAG) == 1) {
        co_await ShowGain(IsVertical() ? POPUP_VERTICAL_STORY_CLEAR_GET_ALBUM : POPUP_STORY_CLEAR_GET_ALBUM);
    } else if (SessionData::Take(STORE_REVIEW_POPUP_FLAG)) {
        co_await StoreReviewManager::RequestReview();
    } else if (SessionData::Take(PLAY_LIMIT_POPUP_FLAG)) {
        // Taken, not only read: the novel, chat and comic endings never write this flag, and one left standing would
        // hand the next such ending over to a wait for another story's chapter, in place of its own popups.
        const Ref<TimeReleasePopupController> release = TimeReleasePopupController::Singleton();
        release->SetOption(true);
        ClearPopupSession(!IsVertical());
        release->SetRequestRelease(false);
        release->ShowPopup();
        isHandedOver_ = true;  // the release takes the reader on, and the sequence ends
        co_return false;
    } else if (SessionData::Take(REVIEW_POPUP_FLAG)) {
        co_await ShowClearPopup(StoryClearPopup::REVIEW);
    } else if (SessionData::Take(SERIAL_STORY_FLAG)) {
        // The serial's offer stands in for what is still due: if NEXT_POPUP_FLAG was raised as
        // well, it is set to 0 here and its popup does not follow.
        ClearPopupSession(!IsVertical());
        co_await ShowClearPopup(StoryClearPopup::NEXTSTORYPURCHASE);
    } else if (SessionData::Take(NEXT_POPUP_FLAG)) {
        const bool isPaying = PersonalConfig::checkPaymentUser();
        // Raised before the popup opens and read by ShowPopup after the loop, which is how the
        // second, free recommendation comes last.
        if (!isPaying) SessionData::Set(FREE_GSTORY_POPUP_FLAG, 1);
        co_await ShowClearPopup(isPaying ? StoryClearPopup::GSTORYRECOMMEND : StoryClearPopup::NEXTGSTORYFREE);
    } else if (SessionData::Take(GSTORY_POPUP_FLAG)) {
        co_await ShowClearPopup(StoryClearPopup::GSTORY);
    } else if (SessionData::Take(RECOMMEND_POPUP_FLAG)) {
        co_await ShowClearPopup(StoryClearPopup::RECCOMNED);
    } else {
        co_return false;
    }
    co_return true;
}

Task ClearPopupSceneController::ShowClearPopup(StoryClearPopup::CLEAR_POPUP_TYPE mode) {
    const char* layout = IsVertical() ? KestleConfig::POPUP_VERTICAL_STORY_CLEAR : KestleConfig::POPUP_STORY_CLEAR;
    return UntilClosed(
        [=](Action close) { CommonPopupManager::ShowPopup<StoryClearPopup>(layout, close).ShowClearPopup(mode); });
}

// True means that the messages have taken over and the caller must stop.
bool ClearPopupSceneController::ShowFinishUnlimitedTicketPopup() {
    const auto unlimited = UserDao::unlimitedTicketInfo;
    const auto beginner = UserDao::usedBeginnerTicketData;
    if (isFinishUnlimitedTicket || (!HasEnded(unlimited) && !HasEnded(beginner))) return false;
    isFinishUnlimitedTicket = true;

    // Gains can wait for the next ending, but these would then speak of another story's chapter.
    SessionData::Delete(GSTORY_POPUP_FLAG, NEXT_POPUP_FLAG, FREE_GSTORY_POPUP_FLAG, SERIAL_STORY_FLAG,
                        PLAY_LIMIT_POPUP_FLAG);
    if (HasEnded(unlimited)) {
        // An ended unlimited ticket offers the way to the shop or a closing message. The
        // beginner's message has just the closing one.
        ShowSmallPopupMessage(TicketTimeOverText(*unlimited),
                              {Message::MoreRead, LeaveForShop, Message::Finish, ThankAndLeave});
    }
    if (HasEnded(beginner)) ShowSmallPopupMessage(TicketTimeOverText(*beginner), {Message::OK, ThankAndLeave});
    return true;
}
