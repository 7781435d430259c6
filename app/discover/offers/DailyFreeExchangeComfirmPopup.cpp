/*
 * Asks the server what meeting the next character costs, shows the confirmation, and on a tap asks
 * for the exchange. CheckTask fills the price and the state that decide which view is shown, and
 * UseTask then replaces the confirmation with a success or a message. Closing opens the daily free
 * popup again with the same id and the same `met`; the effect button also raises a session flag
 * first, which makes that popup play its reveal.
 */
#include "app/discover/offers/DailyFreeExchangeComfirmPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/offers/DailyFreePopup.h"
#include "app/discover/offers/OffersMessage.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(DailyFreeExchangeComfirmPopup);

using namespace SessionDataKey;

namespace {

constexpr char kExchange[] = "ExchangeContainer", kMessage[] = "MessageContainer",
               kSuccess[] = "SuccesMessageContainer";

}  // namespace

void DailyFreeExchangeComfirmPopup::Describe(Binder<DailyFreeExchangeComfirmPopup>& bind) {
    bind.Handler("OnExchangeButton", &DailyFreeExchangeComfirmPopup::OnExchangeButton);
    bind.Handler("OnCloseButton", &DailyFreeExchangeComfirmPopup::OnCloseButton);
    bind.Handler("OnEffectButton", &DailyFreeExchangeComfirmPopup::OnEffectButton);
    bind.Handler("OntapTutorialBackground", &DailyFreeExchangeComfirmPopup::OntapTutorialBackground);
}

void DailyFreeExchangeComfirmPopup::OnCreate() {
    // Everything stays hidden until CheckTask has its answer, so no view appears with the layout's
    // placeholder texts.
    for (const char* name : {"Background", kExchange, kMessage, kSuccess}) Find(name).SetActive(false);
}

void DailyFreeExchangeComfirmPopup::ShowPopupDailyFreeExchange(int dailyFreeId, TimeSpan diff) {
    // The id and the time left are stored before the task starts, because the request and the
    // confirmation read them from the members.
    mdailyFreeId = dailyFreeId;
    diffTime = diff;
    StartTask(CheckTask());
}

Task DailyFreeExchangeComfirmPopup::CheckTask() {
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_DAILY_FREE_GET_EXCHANGE, {{"daily_free_id", mdailyFreeId}});
    const bool isRead = co_await ReadReplyOrRestart(reply, [this](const Json& data) {
        data.Required("check_heart_count", needHeart);
        data.Required("check_result", checkResultStatus);
        data.Required("check_hour", checkHour);
        data.Required("heart_time", heartTime);
    });
    mTotalHeart = UserDao::Heart();
    Find("Background").SetActive(true);
    Find(kSuccess).SetActive(false);
    // Checked before the switch: after a failed read checkResultStatus may still hold its default
    // or only part of the answer.
    if (!isRead) co_return ShowMessage(Message::OfferCallFailed);
    switch (checkResultStatus) {
        case OUTSERVICE: co_return ShowMessage(Message::NextCharaWaiting);
        // Too few hearts still leads to the confirmation, so that the reader sees the price and
        // the hearts owned; ShowConfirmation then disables the exchange button.
        case NOHEART:
        case SUCCES: ShowConfirmation(); co_return ShowTutorial();
        // Takes in ERROR, which is 0 and the member's starting value, as well as codes that the
        // enum does not know.
        default: co_return ShowMessage(Message::DailyFreeErrorMessage);
    }
}

void DailyFreeExchangeComfirmPopup::ShowConfirmation() {
    Node& view = Find(kExchange);
    view.SetActive(true);
    Find(kMessage).SetActive(false);
    auto& exchange = view.Find<Button>("ExchangeButton");
    Node& release = view.Find("ReleaseButton");
    exchange.GetNode().Find<Label>("Label").SetText(Format(Message::SkipNextChara, needHeart));
    // At a price of 0 the release button takes the place of the exchange button. With a price, or
    // when the state is not SUCCES, the exchange button is the one shown.
    const bool isFree = checkResultStatus == SUCCES && needHeart == 0;
    exchange.SetActive(!isFree);
    release.SetActive(isFree);
    release.Find<Label>("Label").SetText(Message::NextChara);
    exchange.SetEnabled(checkResultStatus == SUCCES);
    if (checkResultStatus != SUCCES) exchange.SetColors(Color::Gray());

    // While the exchange is possible, a wait that has already run out is shown as 0 hours 0
    // minutes. A wait of 93784 seconds gives 93784 / 3600 = 26 hours and 1563 % 60 = 3 minutes;
    // the 4 seconds left over are dropped.
    TimeSpan shown = diffTime;
    if (checkResultStatus == SUCCES && shown.TotalSeconds() < 0) shown = {};
    // Hours in all: a wait of a day and more is not cut to its last hours.
    const auto seconds = std::abs(static_cast<int64_t>(shown.TotalSeconds()));
    view.Find<Label>("MessageLabel").SetText(Message::NextCharaCheckMessage);
    view.Find<Label>("DetailLabel")
        .SetText(
            Format(Message::ChoiceUseHaert, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60)));
    view.Find<Label>("ComfirmLabel").SetText(Format(Message::HeartReductionTime, heartTime));
    view.Find<Label>("OwnLabel").SetText(Format(Message::NowHeart, mTotalHeart));
    view.Find<Label>("CloseButton/Label").SetText(Message::Back);
}

void DailyFreeExchangeComfirmPopup::ShowTutorial() {
    Node& panel = Find("TutorialPanel");
    // True while the hint has not been seen; the tap on its background records it as seen.
    const bool isDue = UserDao::GetDtoTutoriaDisplay(TutorialType::DailyFreePopupFirstHeartChange);
    panel.SetActive(isDue);
    if (!isDue) return;
    panel.Find<Label>("MessageLabel1/Label").SetText(Format(Message::DailyFreeTutorialMessage5, checkHour));
}

void DailyFreeExchangeComfirmPopup::OntapTutorialBackground() {
    Find("TutorialPanel").SetActive(false);
    StartTask(TutorialUpdateDao::Using(TutorialType::DailyFreePopupFirstHeartChange, true, 0));
}

void DailyFreeExchangeComfirmPopup::ShowMessage(const std::string& message) {
    Find(kExchange).SetActive(false);
    Find(kSuccess).SetActive(false);
    Node& view = Find(kMessage);
    view.SetActive(true);
    view.Find<Label>("MessageLabel").SetText(message);
}

void DailyFreeExchangeComfirmPopup::OnExchangeButton() {
    // isUsing_ is raised by UseTask and not lowered again, so one popup sends at most one
    // exchange, however often the button is tapped. Until the check has answered, the state is
    // ERROR and a tap does nothing.
    if (isUsing_ || checkResultStatus != SUCCES) return;
    StartTask(UseTask());
}

Task DailyFreeExchangeComfirmPopup::UseTask() {
    isUsing_ = true;
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_DAILY_FREE_USE_EXCHANGE, {{"daily_free_id", mdailyFreeId}});
    const bool isRead = co_await ReadReplyOrRestart(reply, [this](const Json& data) {
        data.Required("exchange_heart_count", exchangeHeart);
        data.Required("exchange_result", exchangeResultStatus);
    });
    mTotalHeart = UserDao::Heart();
    // The confirmation goes away whatever the outcome, which leaves closing the popup as the way
    // on and keeps a second exchange for a freshly loaded one.
    Find(kExchange).SetActive(false);
    // Without an answer the hearts may or may not have gone; the daily free popup, loaded afresh, tells which.
    if (!isRead) co_return ShowMessage(Message::OfferCallFailed);
    switch (exchangeResultStatus) {
        case OUTSERVICE: co_return ShowMessage(Message::NextCharaWaiting);
        case NOHEART: co_return ShowMessage(Message::HeartLack);
        case SUCCES: {
            Find(kMessage).SetActive(false);
            Node& view = Find(kSuccess);
            view.SetActive(true);
            // The number shown is the price that the check named and the reader agreed to.
            view.Find<Label>("MessageLabel").SetText(Format(Message::ExchangeHeart, needHeart));
            co_return;
        }
        default: co_return ShowMessage(Message::DailyFreeErrorMessage);
    }
}

void DailyFreeExchangeComfirmPopup::OnCloseButton() {
    // The id and the callback are copied before ClosePopup, so that nothing afterwards reads
    // members of a popup that has been closed.
    const int id = mdailyFreeId;
    Action reopenedMet = met;
    CommonPopupManager::ClosePopup();
    DailyFreePopup::Show(id, std::move(reopenedMet));
}

void DailyFreeExchangeComfirmPopup::OnEffectButton() {
    // The flag has to be raised before the daily free popup opens again, since its EffectStep
    // reads and lowers it. Closing by the other button leaves the flag as it is.
    SessionData::Set(DAILY_FREE_EFFECT_START_FLAG, true);
    OnCloseButton();
}
