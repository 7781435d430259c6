/*
 * Confirms and carries out what can be spent on a random free offer: hearts to open a locked
 * chapter, hearts to draw another story, and coins to buy the story on sale. Each popup is put on
 * the stack by RandomFreePopup, then given its ids and prices by a Show method, and compares the
 * price with the balance from UserDao. Opening and buying call the server from here, while a draw
 * is left to the load of the next offer popup. The ways back close the old offer and open a new
 * one, which asks the server afresh and receives the callbacks kept in `offer`.
 */
#include "app/discover/offers/RandomFreeSpendingPopups.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/offers/OffersMessage.h"
#include "app/discover/offers/RandomFreeDao.h"
#include "app/discover/offers/RandomFreePopup.h"
#include "app/economy/EconomyOpeners.h"
#include "app/home/HomeOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(RandomFreeUnlockConfirmPopup);
REGISTER_COMPONENT(RandomFreeNextStoryComfirmPopup);
REGISTER_COMPONENT(RandomFreeExchangeStoryPopup);

using namespace SessionDataKey;

namespace {

constexpr float kFadeTime = 0.3f;

// The confirming button of a price the balance does not meet. The server still judges.
void Allow(Button& button, bool isAllowed) {
    button.SetEnabled(isAllowed);
    if (!isAllowed) button.SetColors(Color::Gray());
}

void FadeIn(Node& view) {
    // The tween is started before the view is switched on, so the view appears at the beginning of
    // its fade.
    TweenAlpha::Begin(view, 1, kFadeTime).Restart(0, 1);
    view.SetActive(true);
}

void OpenOffer(int randomFreeId, int nextStoryFlag, RandomFreeCallbacks callbacks) {
    RandomFreePopup::Show(randomFreeId, nextStoryFlag, std::move(callbacks));
}

void StartChapter(int randomFreeId, int randomFreeStoryId, int scenarioId) {
    // The story comes from the shared record, which is empty after a load that brought none; the
    // id is then 0.
    const int gstoryId = RandomFreeDao::gStoryinfo ? RandomFreeDao::gStoryinfo->gstoryId : 0;
    SessionData::Set(RANDOM_FREE_POPUP_FLAG, 1);
    SessionData::Set(RANDOM_FREE_ID, randomFreeId);
    SessionData::Set(RANDOM_FREE_STORY_ID, randomFreeStoryId);
    StoryHelper::Open(gstoryId, scenarioId);
}

}  // namespace

// ---- Opening the locked chapter for hearts

void RandomFreeUnlockConfirmPopup::Describe(Binder<RandomFreeUnlockConfirmPopup>& bind) {
    bind.Handler("OnUnlockButton", &RandomFreeUnlockConfirmPopup::OnUnlockButton);
    bind.Handler("OnCloseButton", &RandomFreeUnlockConfirmPopup::OnCloseButton);
    bind.Handler("OnEffectButton", &RandomFreeUnlockConfirmPopup::OnEffectButton);
    bind.Handler("OnStoryStartButton", &RandomFreeUnlockConfirmPopup::OnStoryStartButton);
}

void RandomFreeUnlockConfirmPopup::OnCreate() {
    // Everything starts hidden, so nothing is seen until SetDisplay has chosen a view and filled
    // in its texts.
    for (const char* name : {"Background", "UnlockContainer", "ErrorMessageContainer", "SuccesMessageContainer"}) {
        Find(name).SetActive(false);
    }
}

void RandomFreeUnlockConfirmPopup::ShowPopupRandomFreeUnlock(int randomFreeId, int randomFreeStoryId, int heartNum,
                                                             int scenarioId) {
    mRandomFreeId = randomFreeId;
    mRandomFreeStoryId = randomFreeStoryId;
    unlockHeartNum = heartNum;
    mScenarioId = scenarioId;
    // SetDisplay picks the view by checkStatus, so the status and the price are set before it
    // runs.
    checkStatus = CONFIRM;
    SetDisplay();
}

// Shows exactly one of three views by checkStatus: CONFIRM, SUCCES, and the error view for any
// other value. It runs on opening and again after the server's answer, so it first hides the
// result views and reads the balance anew.
void RandomFreeUnlockConfirmPopup::SetDisplay() {
    userHaveTotalHeart = UserDao::Heart();
    Find("Background").SetActive(true);
    Find("SuccesMessageContainer").SetActive(false);
    Find("ErrorMessageContainer").SetActive(false);
    Node& confirm = Find("UnlockContainer");
    confirm.SetActive(checkStatus == CONFIRM);
    if (checkStatus == CONFIRM) {
        confirm.Find<Label>("ComfirmLabel").SetText(Format(Message::UnlockConfirmLabel, unlockHeartNum));
        confirm.Find<Label>("OwnLabel").SetText(Format(Message::NowHeart, userHaveTotalHeart));
        confirm.Find<Label>("CloseButton/Label").SetText(Message::Back);
        confirm.Find<Label>("ExchangeButton/Label").SetText(Message::Yes);
        // The exact price is enough: at a price of 3, a balance of 3 leaves the button on and a
        // balance of 2 turns it off and grey.
        Allow(confirm.Find<Button>("ExchangeButton"), userHaveTotalHeart >= unlockHeartNum);
    } else if (checkStatus == SUCCES) {
        Node& view = Find("SuccesMessageContainer");
        view.SetActive(true);
        view.Find<Label>("CloseButton/Label").SetText(Message::OK);
        view.Find<Label>("MessageLabel").SetText(Message::UnlockSuccessLabel);
    } else {
        Node& view = Find("ErrorMessageContainer");
        view.SetActive(true);
        view.Find<Label>("CloseButton/Label").SetText(Message::Back);
        view.Find<Label>("MessageLabel").SetText(Message::UnlockFailedLabel);
    }
}

void RandomFreeUnlockConfirmPopup::OnUnlockButton() {
    // A second tap while the call is running is dropped, so one confirmation sends one request.
    if (!isUnlocking_) StartTask(Unlock());
}

Task RandomFreeUnlockConfirmPopup::Unlock() {
    isUnlocking_ = true;
    const auto reply = co_await CommonWebRequest::Api(
        KestleConfig::API_RANDOM_FREE_UNLOCK,
        {{"random_free_id", mRandomFreeId}, {"random_free_story_id", mRandomFreeStoryId}});
    // The result starts as ERROR, so a call that brings no readable reply leads to the error view
    // without a branch of its own.
    int result = ERROR;
    // Without an answer it reads as failed; the offer, loaded afresh on the way back, tells what became of it.
    co_await ReadReplyOrRestart(reply, [&](const Json& data) {
        // The result may come as a boolean or as a number: true becomes 1, false becomes 0, and a
        // number is taken as it is. It goes straight into checkStatus, so the status constants
        // have to agree with the server's numbers.
        result = data.At("result").IsBool() ? (data.At("result").AsBool() ? 1 : 0) : data.Get<int>("result");
    });
    checkStatus = result;
    // Lowered on every outcome, answered or not, so that the button is not left dead after a
    // failed call.
    isUnlocking_ = false;
    SetDisplay();
}

void RandomFreeUnlockConfirmPopup::OnCloseButton() {
    // The id and the callbacks are copied before the popup that holds them is closed.
    const int id = mRandomFreeId;
    RandomFreeCallbacks callbacks = offer;
    CommonPopupManager::ClosePopup();
    CommonPopupManager::ClosePopup();  // the offer beneath, which is loaded anew
    OpenOffer(id, 0, std::move(callbacks));
}

void RandomFreeUnlockConfirmPopup::OnEffectButton() {
    // Raised before the offer is opened again; RandomFreePopup::EffectStep lowers it when it
    // introduces a draw.
    SessionData::Set(RANDOM_FREE_EFFECT_START_FLAG, true);
    OnCloseButton();
}

void RandomFreeUnlockConfirmPopup::OnStoryStartButton() {
    // The scenario is the one the offer passed in when this popup opened, so the chapter that
    // starts is the one the reader confirmed.
    const int id = mRandomFreeId, draw = mRandomFreeStoryId, scenario = mScenarioId;
    CommonPopupManager::ClosePopup();
    StartChapter(id, draw, scenario);
}

// ---- Drawing another story for hearts

void RandomFreeNextStoryComfirmPopup::Describe(Binder<RandomFreeNextStoryComfirmPopup>& bind) {
    bind.Handler("OnExchangeButton", &RandomFreeNextStoryComfirmPopup::OnExchangeButton);
    bind.Handler("OnCloseButton", &RandomFreeNextStoryComfirmPopup::OnCloseButton);
}

void RandomFreeNextStoryComfirmPopup::ShowPopupRandomFreeStoryExchange(int randomFreeId, int randomFreeStoryId,
                                                                       TimeSpan diff, int heartNum) {
    mRandomFreeId = randomFreeId;
    mRandomFreeStoryId = randomFreeStoryId;
    diffTime = diff;
    needHeart = heartNum;
    checkStatus = CONFIRM;

    // The balance is read once, on opening, since this popup has a single view and leaves on
    // either button.
    mTotalHeart = UserDao::Heart();
    Find("Background").SetActive(true);
    Node& view = Find("ExchangeContainer");
    view.SetActive(true);
    view.Find<Label>("MessageLabel").SetText(Format(Message::NextStoryExchangeLabel, needHeart));
    view.Find<Label>("OwnLabel").SetText(Format(Message::UserHaveHearts, mTotalHeart));
    view.Find<Label>("ExchangeButton/Label").SetText(Message::Yes);
    view.Find<Label>("CloseButton/Label").SetText(Message::Back);
    Allow(view.Find<Button>("ExchangeButton"), mTotalHeart >= needHeart);
}

// Both buttons end here and differ only in the flag. No hearts are spent by this popup: with flag
// 1 the new offer's load asks the server for the draw, and with flag 0 it shows the current one
// again.
void RandomFreeNextStoryComfirmPopup::Leave(int nextStoryFlag) {
    const int id = mRandomFreeId;
    RandomFreeCallbacks callbacks = offer;
    CommonPopupManager::ClosePopup();  // and the offer beneath with it
    OpenOffer(id, nextStoryFlag, std::move(callbacks));
}

void RandomFreeNextStoryComfirmPopup::OnExchangeButton() {
    Leave(RandomFreeDao::NEXT_STORY_FLAG_DRAW);
}

void RandomFreeNextStoryComfirmPopup::OnCloseButton() {
    Leave(RandomFreeDao::NEXT_STORY_FLAG_CURRENT);
}

// ---- Buying the story on sale

const std::map<RandomFreeExchangeStoryPopup::DISPLAY_MODE, const char*>& RandomFreeExchangeStoryPopup::MESSAGE() {
    // Holds texts for the two result views only. NORMAL has no entry, so looking it up with at()
    // would throw; SetDisplay writes that view's text itself.
    static const std::map<DISPLAY_MODE, const char*> texts{{COMPLETE, Message::ExchangeComplete},
                                                           {FAILED, Message::ExchangeFailed}};
    return texts;
}

void RandomFreeExchangeStoryPopup::Describe(Binder<RandomFreeExchangeStoryPopup>& bind) {
    bind.Handler("OnExchangeButton", &RandomFreeExchangeStoryPopup::OnExchangeButton);
    bind.Handler("OnCloseButton", &RandomFreeExchangeStoryPopup::OnCloseButton);
    bind.Handler("OnOkStoryButton", &RandomFreeExchangeStoryPopup::OnOkStoryButton);
}

void RandomFreeExchangeStoryPopup::OnCreate() {
    Node& offer = Find("ExchangeContainer");
    // SetDisplay writes this label again for the NORMAL view, with ExchangeLabelItem, so a change
    // of the visible text belongs there.
    offer.Find<Label>("ItemPointLabel").SetText(Message::ExchangeLabelShort);
    offer.Find<Label>("OwnPointLabel").SetText(Message::ExchangeLabelOwn);
    offer.Find<Label>("DiffPointLabel").SetText(Message::ExchangeLabelDiff);
    offer.Find<Label>("ExchangeButton/Label").SetText(Message::Yes);
    offer.Find<Label>("CloseButton/Label").SetText(Message::Close);
    Find<Label>("FailedMessageContainer/CloseButton/Label").SetText(Message::Close);
    Find<Label>("CompleteMessageContainer/OkButton/Label").SetText(Message::Yes);
    for (const char* name : {"ExchangeContainer", "FailedMessageContainer", "CompleteMessageContainer"}) {
        Find(name).SetActive(false);
    }
}

void RandomFreeExchangeStoryPopup::ShowPopupExchangeStory(int randomFreeId, bool isSaleCountDownFlag) {
    // Price and item are copied when the popup opens, so the request later sends the price the
    // reader was shown even if the shared record changes. Without a discount record the members
    // keep their defaults.
    if (RandomFreeDao::discountGstoryinfo) {
        mExchangeItemId = RandomFreeDao::discountGstoryinfo->exchangeGetItemId;
        mExchangePoint = RandomFreeDao::discountGstoryinfo->needPoints;
    }
    if (RandomFreeDao::gStoryinfo) gStoryName = RandomFreeDao::gStoryinfo->gstoryName.value_or("");
    mRandomFreeId = randomFreeId;
    // A sale that has run out is not offered, and nothing is asked.
    if (!isSaleCountDownFlag) mDisplayMode = FAILED;
    SetDisplay();
}

void RandomFreeExchangeStoryPopup::ShowView(const char* name) {
    for (const char* view : {"ExchangeContainer", "FailedMessageContainer", "CompleteMessageContainer"}) {
        // The string_view makes this compare the characters; two plain pointers would compare
        // addresses. The other views are switched off before the chosen one fades in, so two never
        // overlap.
        if (view != std::string_view(name)) Find(view).SetActive(false);
    }
    FadeIn(Find(name));
}

void RandomFreeExchangeStoryPopup::SetDisplay() {
    // Read at each display, so the view after a purchase shows the balance UserDao holds by then
    // and not the one from before.
    mTotalPoint = UserDao::TotalPoint();
    switch (mDisplayMode) {
        case NORMAL: {
            Node& offer = Find("ExchangeContainer");
            auto& message = offer.Find<Label>("MessageLabel");
            message.SetText(Format(Message::ExchangeItemText, gStoryName));
            message.fontSize = 20;
            offer.Find<Label>("ItemPointLabel").SetText(Message::ExchangeLabelItem);
            offer.Find<Label>("OwnPointLabel").SetText(Message::ExchangeLabelOwn);
            offer.Find<Label>("ItemPoint").SetText(Format(Message::ExchangePointText, mExchangePoint));
            offer.Find<Label>("OwnPoint").SetText(Format(Message::ExchangePointText, mTotalPoint));
            // Equality is enough here too: 50 coins buy a story priced at 50, while 49 leave the
            // button grey.
            Allow(offer.Find<Button>("ExchangeButton"), mTotalPoint >= mExchangePoint);
            return ShowView("ExchangeContainer");
        }
        case FAILED: {
            auto& message = Find<Label>("FailedMessageContainer/MessageLabel");
            message.SetText(MESSAGE().at(FAILED));
            message.fontSize = 20;
            return ShowView("FailedMessageContainer");
        }
        case COMPLETE: {
            // The completion flag is raised only if CLEAR_POPUP_EXCHANGE_FLAG was set beforehand,
            // and only here, so a failed purchase never sets it.
            if (SessionData::Get(CLEAR_POPUP_EXCHANGE_FLAG) == 1) SessionData::Set(CLEAR_POPUP_EXCHANGE_COMP_FLAG, 1);
            auto& message = Find<Label>("CompleteMessageContainer/MessageLabel");
            // The completion text is a format that takes the balance, whereas the failure text
            // above is used as it stands.
            message.SetText(Format(MESSAGE().at(COMPLETE), mTotalPoint));
            message.fontSize = 20;
            ShowView("CompleteMessageContainer");
            ResetHomeTab();  // only while the home is the scene
            return;
        }
    }
}

void RandomFreeExchangeStoryPopup::OnExchangeButton() {
    // Two conditions guard the purchase: the popup still offers it, and no request is under way. A
    // tap after the result is shown, or a double tap, starts nothing.
    if (mDisplayMode == NORMAL && !isBuying_) StartTask(Exchange());
}

// Buys the story and moves the popup to its result view. An answer that refuses leads to FAILED;
// no readable answer leaves the popup in NORMAL, so the reader can try again.
Task RandomFreeExchangeStoryPopup::Exchange() {
    isBuying_ = true;
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_POST_EXCHANGE_ITEM, {{"m_exchange_item_id", mExchangeItemId},
                                                                              {"random_free_id", mRandomFreeId},
                                                                              {"exchange_point", mExchangePoint}});
    bool isBought = false;
    const bool isAnswered = co_await ReadReplyOrRestart(reply, [&](const Json& data) {
        isBought = data.At("exchange_result").AsBool();
        // The chapter to open is read only after a purchase went through; OnOkStoryButton, which
        // the completion view leads to, depends on it.
        if (isBought) data.Required("scenario_id", mScenarioId);
    });
    // Lowered before the early return below; otherwise an unanswered call would leave the button
    // ignoring taps.
    isBuying_ = false;
    // Unanswered, the offer stands as it was: asking again cannot charge twice, as what is owned costs nothing.
    if (!isAnswered) co_return;
    mDisplayMode = isBought ? COMPLETE : FAILED;
    if (isBought) {
        // A route of 0 means none was recorded, and then no tap log is sent. The logs are started
        // as tasks of their own and not awaited, so the result view does not wait for them.
        if (const int route = SessionData::Get(TAPLOG_BUY_ROUTE)) {
            StartTask(LogCallDao::DoLogCallPostAPI(
                Format(Message::TapBuyRouteExchangePoint, route, mExchangeItemId, mExchangePoint),
                LogCallDao::LOG_TYPE::TAPLOG, 1.0f));
        }
        StartTask(EventLogDao::SendExchangeEvent(mExchangeItemId, mExchangePoint, gStoryName,
                                                 EventLogDao::EXCHANGE_TYPE::point));
    }
    // Comes after mDisplayMode is set, since the mode decides which view is shown.
    SetDisplay();
}

void RandomFreeExchangeStoryPopup::OnOkStoryButton() {
    // Story and chapter are taken before the popup closes; the session values below are then set
    // before the story opens.
    const int gstoryId = RandomFreeDao::gStoryinfo ? RandomFreeDao::gStoryinfo->gstoryId : 0;
    const int scenario = mScenarioId;
    CommonPopupManager::ClosePopup();  // and the offer beneath with it
    SessionData::Set(STORY_DETAIL_POPUP_FLAG, 1);
    // The page that opens after the chapter is the bought story's, not that of whichever story was opened last.
    SessionData::Set(GSTORY_ID, gstoryId);
    StoryHelper::Open(gstoryId, scenario);
}

void RandomFreeExchangeStoryPopup::OnCloseButton() {
    const int id = mRandomFreeId;
    RandomFreeCallbacks callbacks = offer;
    CommonPopupManager::ClosePopup();  // and the offer beneath with it
    // Flag 0 keeps the current draw. The new offer loads its state from the server, so it also
    // reflects a purchase made here.
    OpenOffer(id, 0, std::move(callbacks));
}
