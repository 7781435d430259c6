/*
 * Leads a choice from the engine's selector to the reader's answer. OnShowSelector waits until the
 * script's start is through, keeps the selector with its handler, and shows them; OnChoiceSelected
 * then calls the handler or, for a paid selector, may ask about coupons and sends the pick through
 * UsingchoiceAnswerApi. Success ends in OnSelectChoiced, while a lack of hearts, an error or a
 * dismissed question leads back to ReDisplaySelector, which uses the kept pair again.
 * _SelectorShowing spans the way from the showing to the call of the handler.
 */
#include "app/story/play/choice/PaidChoices.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/story/StoryKeys.h"
#include "app/story/play/PersonalConfig.h"
#include "app/story/play/PlayMessage.h"
#include "app/story/play/choice/CounterPulse.h"
#include "app/story/play/choice/SelectPayTutorialController.h"
#include "app/story/play/choice/StorySelectPayDao.h"
#include "engine/player/dialogs/NSelectorController.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"

REGISTER_COMPONENT(PaidChoices);

using namespace ScriptEngine;
using namespace SessionDataKey;
using Status = StorySelectPayDto::Status;
using Tutorial = SelectPayTutorialController;

namespace {

std::string ScoreMessage(const SelectPayData& prices, int missingScore) {
    return Format(Message::SelectPay_HeartEnd_Message, prices.scenario_choice_story_end_name, missingScore);
}

}  // namespace

void PaidChoices::Describe(Binder<PaidChoices>& bind) {
    bind.Field("heartRoot", &PaidChoices::_UserHeartPtRoot);
    bind.Field("scoreRoot", &PaidChoices::_UserScorePtRoot);
    bind.Field("heartLabel", &PaidChoices::_UserHeartPtLabel);
    bind.Field("scoreLabel", &PaidChoices::_HeartEndMessageLabel);
    bind.Field("shopButton", &PaidChoices::shopButton_);
    bind.Handler("Button_ShowShopDialog", &PaidChoices::Button_ShowShopDialog);
}

void PaidChoices::SetCoupons(const Json& list) {
    CouponInfoList.clear();
    // The flag tells that the reply held an object, even when no row in it could be read.
    SessionData::Set(SELECT_PAY_COUPON_AVAILABLE_FLAG, list.IsObject());
    if (!list.IsObject()) return;
    // One that cannot be read is left out, and the others are offered.
    for (const auto& [key, row] : list.Members()) {
        if (row.IsObject())
            ReadReply(row, [](const Json& data) { CouponInfoList.push_back(data.To<HWCouponInfoDto>()); });
    }
}

Task PaidChoices::OnShowSelector(std::shared_ptr<ArticleSelector> selector, SelectChoiceHandler handler) {
    co_await WaitWhile([this] { return _OnBusyStartApi; });
    // Tested after the wait, so that of two calls that waited together only the first goes on.
    // ReDisplaySelector has to lower the flag to get past here.
    if (std::exchange(_SelectorShowing, true)) co_return;
    _currentSelectArticle = selector;
    _OnSelectChoice = handler;
    const auto config = PersonalConfig::Current();
    _IsPaidSelector = config->GetCurrentChoiceData().has_value();
    NSelectorController::Singleton()->Show(selector, handler);
    if (!_IsPaidSelector) co_return;
    // Must follow the raising of _SelectorShowing, by which the counters are shown or hidden.
    SetSelectPayUI(*config);
    co_await OnShowingPaidSelector();
}

Task PaidChoices::OnShowingPaidSelector() {
    shopButton_->SetEnabled(!Tutorial::IsAnyTutorial());
    // When both tutorials are due, this one goes first and passes on to the score's by itself.
    if (Tutorial::IsTutorial()) {
        co_await Tutorial::Singleton()->PlayStart();
    } else if (Tutorial::IsScoreTutorial()) {
        co_await Tutorial::Singleton()->StartScoreTutorial();
    }
}

void PaidChoices::ReDisplaySelector() {
    if (NSelectorController::Singleton()->IsShown()) return;
    _SelectorShowing = false;
    StartTask(OnShowSelector(_currentSelectArticle, _OnSelectChoice));
}

void PaidChoices::SetSelectPayUI(const PersonalConfig& config) {
    _UserHeartPtRoot->SetActive(_SelectorShowing);
    _UserScorePtRoot->SetActive(_SelectorShowing && config.SelectPay->scenario_choice_score_flag);
    _UserHeartPtLabel->SetText(std::to_string(UserDao::Heart()));
    _HeartEndMessageLabel->SetText(ScoreMessage(*config.SelectPay, config.SelectPay->scenario_choice_score));
}

void PaidChoices::OnChoiceSelected(int index) {
    if (!_IsPaidSelector) return OnSelectChoiced(index);
    StartTask(OnChoicedPaidSelect(index));
}

// The flag goes down first, since the engine may come straight to the next selector.
void PaidChoices::OnSelectChoiced(int index) {
    _SelectorShowing = false;
    // A copy, because a new selector may replace _OnSelectChoice while this call still runs.
    const SelectChoiceHandler handler = _OnSelectChoice;
    handler(index);
}

Task PaidChoices::OnChoicedPaidSelect(int index) {
    if (Tutorial::IsTutorial()) co_await Tutorial::Singleton()->Selected();
    const auto selector = PersonalConfig::Current()->GetCurrentChoiceData();
    // Picks count from 0 and prices from 1: the third choice, index 2, is looked up as 3. A paid
    // selector may also hold choices without a price.
    const auto price = selector ? selector->GetChoice(index + 1) : std::nullopt;
    ChoiceAPIAccess = price.has_value();
    if (price) {
        _couponFlag = !price->IsBought();
        if (_couponFlag) _heartNumber = price->heart_number;
        // Zero counts as a sale price too; a negative number stands for none.
        _hwSaleFlag = price->after_sale_heart_number >= 0;
    }
    // A pick already bought, or one made during a tutorial, skips the question. Yes opens the
    // list, dismissing brings the choices back, and No falls through to the request below, where
    // coupon id 0 means that none is used.
    if (price && _couponFlag && !CouponInfoList.empty() && !Tutorial::IsAnyTutorial()) {
        using enum CommonPopupManager::Answer;
        const auto answer = co_await CommonPopupManager::Ask(Message::CouponExchangeMessage, Message::Yes, Message::No);
        if (answer == Left) co_return setCouponListPopup(index, _heartNumber, _hwSaleFlag);
        if (answer == Dismissed) co_return ReDisplaySelector();
    }
    co_await UsingchoiceAnswerApi(index, 0);
}

void PaidChoices::setCouponListPopup(int index, int heart_number, bool isSale) {
    SessionData::Set(SELECT_PAY_CHOICED_INDEX, index);
    // The coupon list has two ways out: the request with a coupon's id, or the choices again.
    OpenHeartCoupons(heart_number, isSale, CouponInfoList, Bind(&PaidChoices::UsingchoiceAnswerApi),
                     Bind(&PaidChoices::ReDisplaySelector));
}

Task PaidChoices::UsingchoiceAnswerApi(int index, int coupon_id) {
    const bool isAnswered = co_await StorySelectPayDao::Using(index, coupon_id);
    // After a failure the tutorial comes again, and its gift with it.
    if (isAnswered && Tutorial::IsTutorial()) co_await TutorialUpdateDao::Using(TutorialType::SelectPay);
    // A pick without a price goes on whatever came of the request, so that a failure does not hold
    // up the story.
    if (!ChoiceAPIAccess) co_return OnSelectChoiced(index);
    switch (StorySelectPayDao::_StorySelectPay().pay_result) {
        case Status::LackOfPoint: OnLackOfHeartPt(); break;
        case Status::Success:
            OnSelectChoiced(index);
            UpdateUI();
            break;
        case Status::Error: ShowUnKnownError(); break;
    }
}

void PaidChoices::OnLackOfHeartPt() {
    const StorySelectPayDto& answer = StorySelectPayDao::_StorySelectPay();
    const Action toShop = Bind([this] {
        // Raised before the popup closes, so that onClose returns early; the choices then come
        // back when the shop closes.
        _isShowShopPopup = true;
        CommonPopupManager::ClosePopup();
        Button_ShowShopDialog();
    });
    const Action onClose = Bind([this] {
        if (_isShowShopPopup) return;
        UpdateUI();
        ReDisplaySelector();
    });
    CommonPopupManager::ShowSmallPopupMessage(
        Format(Message::SelectPay_Error_LackPt, answer.exchangeHeart, UserDao::Heart()), onClose,
        MessagePopup::DEFAULT_FONT_SIZE, {Message::Shop, toShop, Message::Close, CommonPopupManager::ClosePopup}, false,
        answer.beginnerSetHeartStatusFlag);
}

void PaidChoices::ShowUnKnownError() {
    CommonPopupManager::ShowSmallPopupMessage(Message::ApiErrorUnknown,
                                              {Message::Close, CommonPopupManager::ClosePopup},
                                              Bind(&PaidChoices::ReDisplaySelector));
}

void PaidChoices::Button_ShowShopDialog() {
    // The tab is set for this one visit; OnCloseShopDialog deletes it.
    SessionData::Set(SHOP_POPUP_TAB, ShopPopupTab::HEART);
    OpenShopAsSet(Bind(&PaidChoices::OnCloseShopDialog), true);
}

void PaidChoices::OnCloseShopDialog() {
    UpdateUI();
    // Opened from the counter, the shop may close while a pick is still being charged.
    if (std::exchange(_isShowShopPopup, false)) ReDisplaySelector();
    SessionData::Delete(SHOP_POPUP_TAB);
}

void PaidChoices::UpdateUI() {
    const std::string hearts = std::to_string(UserDao::Heart());
    if (_UserHeartPtLabel->Text() != hearts) StartTask(PulseCounter(_UserHeartPtLabel, hearts));

    const StorySelectPayDto& answer = StorySelectPayDao::_StorySelectPay();
    const SelectPayData& prices = *PersonalConfig::Current()->SelectPay;
    // The prices hold the missing score that the script came with, so the counter moves only on a
    // change: 30 there and 20 in the answer pulse to 20, while 30 and 30 do nothing. After a pick
    // without a price, or an error, the answer's score is not used.
    if (ChoiceAPIAccess && answer.pay_result != Status::Error && prices.scenario_choice_score != answer.score) {
        StartTask(PulseCounter(_HeartEndMessageLabel, ScoreMessage(prices, answer.score)));
    }
}
