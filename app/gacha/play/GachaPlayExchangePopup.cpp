/*
 * Confirms a single play, sends it, and goes on by the status that comes back. ShowPopup or
 * ShowCouponUsePopup must run first, because Play sends only what they have stored in the send
 * fields. OnGachaPlayExecute starts Play, which waits for the answer: status 0 opens the draw, or
 * the result if the skip box is ticked, and other statuses go through RefusalOf. The box's state
 * is kept in permanent data, so the next popup opens with the same choice.
 */
#include "app/gacha/play/GachaPlayExchangePopup.h"

#include "app/core/Message.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/UserDao.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaMessage.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/core/Scope.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

using namespace Tarnix;
using namespace CommonPopupManager;

REGISTER_COMPONENT(GachaPlayExchangePopup);

namespace {

/// The first item's pictures, fetched and decoded while the screen fades out: the draw shows its character and its
/// draw picture before it begins, and the result the character and the prize.
void FetchFirstItemAhead(bool isEffectSkipped) {
    // An accepted play may still bring no items, and front() must not be called on an empty list.
    if (GachaPlayDao::getItemInfoList.empty()) return;
    const GetItemInfoDto& first = GachaPlayDao::getItemInfoList.front();
    CommonWebRequest::DecodeAhead(first.CharaImageUrl());
    CommonWebRequest::DecodeAhead(isEffectSkipped ? first.GetItemImageUrl() : first.PerformanceImageUrl());
}

}  // namespace

void GachaPlayExchangePopup::Describe(Binder<GachaPlayExchangePopup>& bind) {
    bind.Handler("OnSkipEffectCheck", &GachaPlayExchangePopup::OnSkipEffectCheck);
    bind.Handler("OnGachaPlayExecute", &GachaPlayExchangePopup::OnGachaPlayExecute);
    bind.Handler("OnCloseButton", &GachaPlayExchangePopup::OnCloseButton);
}

// Statuses 1 and 3 lead back to the event's own page, 2 and 4 to the list of events. A status
// unknown here shares the message of 4 but leads home. Status 0 would land there too, so Play
// handles success before it calls this.
GachaPlayExchangePopup::Refusal GachaPlayExchangePopup::RefusalOf(int playStatus) {
    switch (playStatus) {
        case 1: return {Message::GachaPlayExchangeLackHeart, SceneName::GachaEventTopScene};
        case 2: return {Message::GachaPlayExchangeEventOver, SceneName::GachaEventListScene};
        case 3: return {Message::GachaPlayExchangeAlreadyComplete, SceneName::GachaEventTopScene};
        case 4: return {Message::GachaPlayExchangeImpossible, SceneName::GachaEventListScene};
        default: return {Message::GachaPlayExchangeImpossible, SceneName::HomeScene};
    }
}

void GachaPlayExchangePopup::Keep(int gachaSeriesId, int gachaType, int playNumber) {
    sendGachaSeriesId_ = gachaSeriesId;
    sendGachaType_ = gachaType;
    sendPlayNumber_ = playNumber;
    ShowSkipBox();
    Find<Label>("SkipEffect/SkipEffectLabel").SetText(Message::GachaEventSkipLabel);
    Find<Label>("ExchangeButton/Label").SetText(Message::OK);
}

void GachaPlayExchangePopup::ShowSkipBox() {
    const std::string stored = TXPermanentData::GetData(PrefsDataKey::GACHA_EVENT_SKIP_EFFECT);
    // With nothing stored yet the field keeps its default, off. Text that is no number also counts
    // as off, and a number other than 1 is drawn as an empty box.
    if (!stored.empty()) skipEffectFlag = Text::TryParseInt(stored).value_or(FLAG_OFF);
    Find<Sprite>("SkipEffect/SkipEffectCheck").SetSprite(skipEffectFlag == FLAG_ON ? "btn_check_on" : "btn_check_off");
}

// The label shows the hearts before and after: with 120 hearts and a cost of 50 it says 120 and
// 70. The cost is for display only and is not sent. The caller checks beforehand that the hearts
// suffice, so the second number does not fall below zero.
void GachaPlayExchangePopup::ShowPopup(int gachaSeriesId, int gachaType, int playNumber, int cost) {
    Keep(gachaSeriesId, gachaType, playNumber);
    Find<Label>("MessageLabel").SetText(Message::GachaEventPlayLabel);
    Find<Label>("CostBack/UseHeartLabel")
        .SetText(Format(Message::GachaEventUseHeart, UserDao::Heart(), UserDao::Heart() - cost));
}

void GachaPlayExchangePopup::ShowCouponUsePopup(int gachaSeriesId, int gachaType, int playNumber, int couponMGetItemId,
                                                const std::string& couponName, int couponCount) {
    Keep(gachaSeriesId, gachaType, playNumber);
    // These two fields make it a coupon play. ShowPopup leaves both at 0, which is how Play sends
    // a play for hearts. One coupon goes at a time, so a count of 3 is shown as 3 and 2.
    sendCouponMGetItemId_ = couponMGetItemId;
    sendCouponUseNumber_ = 1;
    auto& message = Find<Label>("MessageLabel");
    message.SetText(Format(Message::GachaEventPlayCouponLabel, couponName));
    message.fontSize = 20;
    Find<Label>("CostBack/UseHeartLabel").SetText(Format(Message::GachaEventUseCoupon, couponCount, couponCount - 1));
}

void GachaPlayExchangePopup::OnSkipEffectCheck() {
    skipEffectFlag = skipEffectFlag == FLAG_ON ? FLAG_OFF : FLAG_ON;
    Find<Sprite>("SkipEffect/SkipEffectCheck").SetSprite(skipEffectFlag == FLAG_ON ? "btn_check_on" : "btn_check_off");
    // The choice is stored at the tap and not at the play, so it lasts even if the popup is closed
    // without a draw.
    TXPermanentData::SetData(PrefsDataKey::GACHA_EVENT_SKIP_EFFECT, skipEffectFlag == FLAG_ON ? "1" : "0");
}

void GachaPlayExchangePopup::OnGachaPlayExecute() {
    // isRoll_ turns taps away while a request is out, and isPlay_ does so for good once an answer
    // has come. After a missing answer both are false, so the same button can send again.
    if (isRoll_ || isPlay_) return;
    GachaPlayDao::Reset();
    StartTask(Play());
}

Task GachaPlayExchangePopup::Play() {
    // The scope holds isRoll_ through the wait and gives it back at each way out, the early
    // co_return included.
    const BusyScope rolling(isRoll_);
    const bool answered = co_await GachaPlayDao::Using(sendGachaSeriesId_, sendGachaType_, sendPlayNumber_,
                                                       sendCouponMGetItemId_, sendCouponUseNumber_);
    // Without an answer the play before is all there is to show, so the reader stays here and may send it again.
    if (!answered) {
        ShowSmallPopupMessage(Message::GachaPlayExchangeNoReply, {}, 20, {Message::OK, ClosePopup});
        co_return;
    }
    isPlay_ = true;
    if (GachaPlayDao::playStatus == 0) {
        FetchFirstItemAhead(skipEffectFlag == FLAG_ON);
        co_await CommonSceneManager::LoadScene(skipEffectFlag == FLAG_ON ? SceneName::GachaEventResultScene
                                                                         : SceneName::GachaEventPlayScene);
        co_return;
    }
    const Refusal refusal = RefusalOf(GachaPlayDao::playStatus);
    // The callback holds only the scene's name and starts the load on Scene, not on this popup,
    // which may be gone when the reader answers. It is passed twice, with the message and with its
    // OK button, so both lead to the same scene.
    const auto next = [scene = refusal.next] { Scene::StartTask(CommonSceneManager::LoadScene(scene)); };
    ShowSmallPopupMessage("[0e1438]" + std::string(refusal.message), next, 20, {Message::OK, next});
}

void GachaPlayExchangePopup::OnCloseButton() {
    // ClosePopup does not say which popup it means, so a second tap must not reach it while this
    // one is closing.
    if (!std::exchange(isClose_, true)) ClosePopup();
}
