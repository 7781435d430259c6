/*
 * Offers a story's paid choices for hearts, takes the reader's Yes and shows the outcome, all in
 * one popup that swaps between three panels. The display mode drives everything: handlers set it
 * and then call `SetDisplay`, which fills the matching panel and hides the others. With coupons
 * the popup starts in `QTY`, and confirming a count leads on to the `NORMAL` offer. `Exchange`
 * posts that offer and turns the answer into a result mode. The chosen coupon's id comes from the
 * permanent store, not from `Show`, so whoever picks a coupon must store it before the reader says
 * Yes.
 */
#include "app/economy/unlock/ExchangeAllChoicePopup.h"

#include <charconv>

#include "app/core/Message.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/story/StoryDetailDao.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/unlock/UnlockMessage.h"
#include "app/story/StoryOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"

REGISTER_COMPONENT(ExchangeAllChoicePopup);

using enum ExchangeAllChoicePopup::DISPLAY_MODE;
namespace Store = Tarnix::TXPermanentData;

namespace {

constexpr float kFadeTime = 0.3f;
constexpr int kFontSize = 20;
// A count with any of these is no count, nor with an ideographic space.
constexpr std::string_view PATTERN_SPECIAL = "\\ ^.$*?|()[]{}+-,:;_&#'\"";
// Searched for as a whole string, because in UTF-8 it is several bytes and `find_first_of` would
// match each of them alone.
constexpr std::string_view IDEOGRAPHIC_SPACE = "\u3000";

}  // namespace

void ExchangeAllChoicePopup::Describe(Binder<ExchangeAllChoicePopup>& bind) {
    bind.Handler("OnExchangeButton", &ExchangeAllChoicePopup::OnExchangeButton);
    bind.Handler("OnCouponCountConfirmButton", &ExchangeAllChoicePopup::OnCouponCountConfirmButton);
    bind.Handler("OnCloseButton", &ExchangeAllChoicePopup::OnCloseButton);
    bind.Handler("OnResultCloseButton", &ExchangeAllChoicePopup::OnResultCloseButton);
}

ExchangeAllChoicePopup& ExchangeAllChoicePopup::Show(int heartCount, int detailGstoryId, int allChoiceCount,
                                                     DISPLAY_MODE mode, int couponCount, int discount, Action close) {
    auto& popup = CommonPopupManager::ShowPopup<ExchangeAllChoicePopup>(KestleConfig::POPUP_EXCHANGE_ALL_CHOICE,
                                                                        std::move(close));
    popup.ShowPopupExchangeAllChoice(heartCount, detailGstoryId, allChoiceCount, mode, couponCount, discount);
    return popup;
}

void ExchangeAllChoicePopup::OnCreate() {
    mExchangeContainer_ = &Find("ExchangeContainer");
    mMessageContainer_ = &Find("MessageContainer");
    mConsumeCouponNumContainer_ = &Find("ConsumeCouponNumContainer");
    couponNumInput_ = &mConsumeCouponNumContainer_->Find<TextInput>("ConsumeCouponNum");
    // The message panel is left out here: it only reports a result, so it gets a Close label and
    // no Yes.
    for (Node* panel : {mExchangeContainer_, mConsumeCouponNumContainer_}) {
        panel->Find<Button>("ExchangeButton").Find<Label>("Label").SetText(Message::Yes);
    }
    for (Node* panel : {mExchangeContainer_, mMessageContainer_, mConsumeCouponNumContainer_}) {
        panel->Find<Button>("CloseButton").Find<Label>("Label").SetText(Message::Close);
    }
}

void ExchangeAllChoicePopup::ShowPopupExchangeAllChoice(int heartCount, int detailGstoryId, int allChoiceCount,
                                                        DISPLAY_MODE mode, int couponCount, int discount) {
    // The mode and coupon figures must be in place before `SetDisplay`, which reads them to choose
    // the panel and work out the price.
    mDisplayMode_ = mode;
    haveCouponCount_ = couponCount;
    selectCouponDiscount_ = discount;
    SetDisplay(heartCount, detailGstoryId, allChoiceCount);
}

void ExchangeAllChoicePopup::SetDisplay(int heartCount, int detailGstoryId, int allChoiceCount) {
    userHeart_ = UserDao::Heart();
    storyDetailGstoyId_ = detailGstoryId;
    // Kept before any discount. The offer and the post each subtract the coupons from it
    // themselves, so storing a reduced price here would take the discount twice.
    consumeHeartCount_ = heartCount;
    maxChoiceCount_ = allChoiceCount;
    switch (mDisplayMode_) {
        case QTY: {
            mConsumeCouponNumContainer_->Find<Label>("MessageLabel")
                .SetText(Format(Message::ExchangeCouponCountMessage, maxChoiceCount_, haveCouponCount_));
            couponNumInput_->limit = MAX_CHAR_CAPITAL;
            couponNumInput_->kind = TextInput::Kind::Digits;
            // Starts at the most coupons that can be used: with 5 choices and 3 coupons the field
            // opens with 3. `Notify::No` keeps this from counting as typing.
            couponNumInput_->SetValue(std::to_string(std::min(maxChoiceCount_, haveCouponCount_)), Notify::No);
            couponNumInput_->onChange.Set(Bind(&ExchangeAllChoicePopup::SetExchangeAfter));
            return ShowOnly(*mConsumeCouponNumContainer_);
        }
        case COMPLETE:
            mMessageContainer_->Find<Label>("MessageLabel")
                .SetText(Format(Message::ExchangeAllCoiceComplete, userHeart_));
            return ShowOnly(*mMessageContainer_);
        case SHORT:
        case FAILED:
            mMessageContainer_->Find<Label>("MessageLabel")
                .SetText(mDisplayMode_ == SHORT ? Message::ExchangeHeartShort : Message::ExchangeFailed);
            return ShowOnly(*mMessageContainer_);
        case NORMAL: {
            // At 100 hearts with 2 coupons of 30 the offer reads 40; with 4 coupons the sum is -20
            // and the text shows 0. The coupon count is 0 until one is confirmed, so an offer
            // opened directly shows the full price.
            const int price = heartCount - selectCouponDiscount_ * consumeCouponCount_;
            mExchangeContainer_->Find<Label>("MessageLabel")
                .SetText(Format(Message::ExchangeAllChoiceMessage, std::max(price, 0)));
            auto& detail = mExchangeContainer_->Find<Label>("DetailLabel");
            detail.fontSize = kFontSize;  // the note shrinks to its box from there
            detail.SetText(Message::ExchangeAllChoiceDetailMessage);
            return ShowOnly(*mExchangeContainer_);
        }
    }
}

void ExchangeAllChoicePopup::ShowOnly(Node& panel) {
    // Compares addresses, so exactly the given panel ends up active, whichever was showing before.
    for (Node* each : {mExchangeContainer_, mMessageContainer_, mConsumeCouponNumContainer_}) {
        each->SetActive(each == &panel);
    }
    TweenAlpha::Begin(panel, 1, kFadeTime).Restart(0, 1);
}

// "12" passes. "1234" is too long, "-5" holds a listed sign, and "1a" fails because the parse
// stops before the end of the text.
bool ExchangeAllChoicePopup::Validation(const std::string& text) {
    if (text.empty() || text.size() > MAX_CHAR_CAPITAL) return false;
    if (text.find(IDEOGRAPHIC_SPACE) != std::string::npos) return false;
    if (text.find_first_of(PATTERN_SPECIAL) != std::string::npos) return false;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Text that is no valid count is taken as 0. Validating first also means `stoi` gets at most three
// digits and cannot throw.
int ExchangeAllChoicePopup::TypedCount() const {
    const std::string& text = couponNumInput_->Value();
    return Validation(text) ? std::stoi(text) : 0;
}

// Runs on each change of the field and corrects only a count above what the reader holds: owning 3
// with 5 choices, a typed 8 becomes 3. A count above the number of choices but within her coupons
// stays in the field until the confirm button cuts it down.
void ExchangeAllChoicePopup::SetExchangeAfter() {
    if (TypedCount() > haveCouponCount_) {
        couponNumInput_->SetValue(std::to_string(std::min(haveCouponCount_, maxChoiceCount_)), Notify::No);
    }
}

// No more coupons are used than there are choices: with 2 choices, a typed 4 counts as 2. The
// undiscounted heart price is passed on again, and the `NORMAL` panel applies the discount.
void ExchangeAllChoicePopup::OnCouponCountConfirmButton() {
    const int typed = TypedCount();
    mDisplayMode_ = NORMAL;
    consumeCouponCount_ = std::min(maxChoiceCount_, typed);
    SetDisplay(consumeHeartCount_, storyDetailGstoyId_, maxChoiceCount_);
}

void ExchangeAllChoicePopup::OnExchangeButton() {
    // A second tap while a post is still out is ignored, so one Yes cannot be sent twice at once.
    if (mDisplayMode_ == NORMAL && !isPosting_) StartTask(Exchange());
}

Task ExchangeAllChoicePopup::Exchange() {
    // Price and discount travel as separate fields: 100 hearts with 2 coupons of 30 are sent as 40
    // and 60, and without coupons as 100 and 0.
    const int discount = selectCouponDiscount_ * consumeCouponCount_;
    Json post{{"all_choice_heart_number", consumeHeartCount_ - discount},
              {"discount_heart", discount},
              {"m_gstory_id", storyDetailGstoyId_}};
    if (Store::HasKeyAndNullOrEmptyCheck(PrefsDataKey::SELECT_COUPON_ITEM_ID)) {
        mCouponGetItemId_ = Store::GetData(PrefsDataKey::SELECT_COUPON_ITEM_ID);
        post.Set("coupon_m_get_item_id", mCouponGetItemId_);
        post.Set("consume_coupon_count", consumeCouponCount_);
    }
    // The coupon stays stored until the service has answered, so that a Yes after a failed call sends it again: dropped
    // before, the second Yes would charge the whole price for the coupon the reader chose.
    isPosting_ = true;
    const auto reply = co_await CommonWebRequest::Api(KestleConfig::API_POST_EXCHANGE_ALL_CHOICE, post);
    isPosting_ = false;
    // Without a reply the mode is still `NORMAL`, so the offer stays on screen and Yes works
    // again.
    if (!reply) co_return;
    Store::Delete(PrefsDataKey::SELECT_COUPON_ITEM_ID);
    int result = -1;
    ReadReply(reply, [&](const Json& data) { data.Required("exchange_result", result); });
    if (result == RESULT_FAILED) mDisplayMode_ = SHORT;
    if (result == RESULT_SUCCESS) mDisplayMode_ = COMPLETE;
    if (result == RESULT_ERROR) mDisplayMode_ = FAILED;
    // The result panels show no price, so these arguments only renew the kept fields.
    SetDisplay(StoryDetailDao::allChoiceHeartNumber, storyDetailGstoyId_, 0);
}

// A coupon chosen for this exchange is for this exchange only: closing forgets it.
void ExchangeAllChoicePopup::OnCloseButton() {
    mDisplayMode_ = NORMAL;
    Store::Delete(PrefsDataKey::SELECT_COUPON_ITEM_ID);
    CommonPopupManager::ClosePopup();
}

void ExchangeAllChoicePopup::OnResultCloseButton() {
    // The mode has to be looked at first, since `OnCloseButton` sets it back to `NORMAL`. Only a
    // completed exchange redraws the story; the other results just close this popup.
    if (mDisplayMode_ == COMPLETE) return OnClosePopupButton();
    OnCloseButton();
}

// The story detail beneath is drawn afresh, with the choices unlocked.
void ExchangeAllChoicePopup::OnClosePopupButton() {
    // Copied before the popups close, so that reopening the story needs nothing from this one. The
    // first close takes away this popup, the second the one beneath it.
    const int gstoryId = storyDetailGstoyId_;
    Store::Delete(PrefsDataKey::SELECT_COUPON_ITEM_ID);
    CommonPopupManager::ClosePopup();
    CommonPopupManager::ClosePopup();
    OpenStoryDetail(gstoryId);
}
