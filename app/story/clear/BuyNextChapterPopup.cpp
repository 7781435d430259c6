/*
 * Draws the purchase buttons from the story's current offer and takes the reader on to the
 * chapter. OnNextChapterButton copies the held offer into offer_, which the other methods then
 * read, and starts a task if a time sale is on. The two coin purchases share one frame:
 * BeginExchange leaves its notes in SessionData, the exchange opens, and EndExchange, run as its
 * close callback, clears the notes and looks for the mark of a completed exchange. The monthly
 * pass goes through the shop instead, with IsSubscriptionMember as the callback.
 */
#include "app/story/clear/BuyNextChapterPopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/store/PrefsCustomData.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/story/clear/ClearMessage.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(BuyNextChapterPopup);

namespace {

constexpr const char* kStoryButton = "ButtonObject/StoryPurchaseButton";
constexpr const char* kChapterButton = "ButtonObject/ChapterPurchaseButton";
constexpr const char* kMonthButton = "ButtonObject/MonthPurchaseButton";
constexpr float kSaleEndFade = 0.7f;
constexpr Color kSalePink{0.81f, 0.32f, 0.59f, 1};

// Turning off the tap area is what stops the purchase; the grey colour and the hidden shadow just
// show it.
void Disable(Node& button) {
    button.Get<TapArea>().SetEnabled(false);
    button.Get<Widget>().color = Color::Gray();
    button.Find("Shadow").SetActive(false);
}

}  // namespace

void BuyNextChapterPopup::Describe(Binder<BuyNextChapterPopup>& bind) {
    bind.Handler("OnStoryPurchaseButton", &BuyNextChapterPopup::OnStoryPurchaseButton);
    bind.Handler("OnChapterPurchaseButton", &BuyNextChapterPopup::OnChapterPurchaseButton);
    bind.Handler("OnMonthPurchaseButton", &BuyNextChapterPopup::OnMonthPurchaseButton);
    bind.Handler("OnCloseButton", &BuyNextChapterPopup::OnCloseButton);
}

void BuyNextChapterPopup::OnNextChapterButton(Row<MTitleDto> titleDto, int storyId) {
    // A copy, so that a later reply stored in the holder cannot change the prices or ids of a
    // popup that is already open.
    offer_ = StoryEndNextDetailDao::storyEndNextDetailData;
    mTitleDto_ = titleDto;
    gstoryId_ = storyId;
    Node& story = Find(kStoryButton);
    if (titleDto) TitleTint::Paint(GetNode(), *titleDto);
    story.Find<Label>("SaleObject/DiscountLabel").color = kSalePink;
    story.Find<Label>("CouponBallon/Label").SetText(Message::CouponStoryBalloon);
    // The plain price comes first as the base state. The sale branches below draw over it when
    // they apply.
    ShowPrice(offer_.point);
    story.Find("CouponBallon").SetActive(!offer_.couponInfoList.empty());

    const bool sellsChapter = offer_.chapterExchangeFlag != 0;
    Find(kChapterButton)
        .Find<Label>("Label")
        .SetText(Format(sellsChapter ? Message::ChapterPurchaseLabel : Message::ChapterNoPurchaseLabel,
                        offer_.chapterNo.value_or(""), offer_.chapterPoint));
    // The chapter button needs both flags, while its text depends on the chapter's flag alone.
    if (!sellsChapter || offer_.storyExchangeFlag == 0) Disable(Find(kChapterButton));
    if (offer_.storyExchangeFlag == 0) Disable(story);

    // With beforePoint 100 and point 80, the struck-out price is 100 and the mark is formatted
    // with the difference, 20. A beforePoint of 0 means no discount.
    if (offer_.beforePoint >= 1)
        ShowSale(offer_.beforePoint, Format(Message::SaleDiscountPoint, offer_.beforePoint - offer_.point));
    // Comes after the point discount because both write the same labels: a time sale replaces that
    // price and mark with its own.
    if (offer_.timeSaleFlag) StartTask(RunTimeSale());
}

// Swaps the sale block for the plain label. The button's pink is left as it is, so a caller that
// ends a sale has to repaint the button itself.
void BuyNextChapterPopup::ShowPrice(int point) {
    const Node& button = Find(kStoryButton);
    button.Find("SaleObject").SetActive(false);
    button.Find("Label").SetActive(true);
    button.Find<Label>("Label").SetText(Format(Message::AllPurchaseLabel, point));
}

void BuyNextChapterPopup::ShowSale(int beforePoint, const std::string& mark) {
    const Node& button = Find(kStoryButton);
    button.Find("Label").SetActive(false);
    button.Find("SaleObject").SetActive(true);
    button.Get<Widget>().color = kSalePink;
    auto& before = button.Find<Label>("SaleObject/BeforePointLabel");
    before.SetText(Format(Message::TimeSaleBeforePoint, beforePoint));
    // The line through the old price is sized from the printed text, so it must follow SetText. A
    // text 57.6 wide gives 57 + 4 = 61.
    button.Find<Sprite>("SaleObject/LineSprite").SetWidth(static_cast<int>(before.Printed().size.x) + 4);
    button.Find<Label>("SaleObject/AfterPointLabel").SetText(Format(Message::TimeSaleAfterPoint, offer_.point));
    button.Find<Label>("SaleObject/DiscountLabel").SetText(mark);
}

Task BuyNextChapterPopup::RunTimeSale() {
    ShowSale(offer_.saleBeforePoint, Message::TimeSaleLabel);
    // Both times come from the offer, so a wrong clock on the device does not matter: just their
    // difference is laid on the running clock. With now 12:00:00, limit 12:05:00 and RealTime at
    // 40, the end is 340. If either time is missing or unreadable, the sale stays drawn without a
    // countdown.
    const auto now = DateTime::TryParse(offer_.timeSaleLimitNow.value_or(""));
    const auto limit = DateTime::TryParse(offer_.timeSaleLimit.value_or(""));
    if (!now || !limit) co_return;
    // The sale holds while the time left is zero or more, and ends in the first frame past its end.
    const double end = Clock::RealTime() + (*limit - *now).TotalSeconds();
    co_await WaitUntil([end] { return Clock::RealTime() > end; });

    // Its end brings back the price from before it, which is the story's price again. The sale's own price, shown on
    // as the story's price once the sale is over, would tell the reader a price the story no longer has.
    ShowPrice(offer_.saleBeforePoint);
    if (mTitleDto_) TitleTint::Paint(Find(kStoryButton), *mTitleDto_);
    // Taps are off during the fade, so a purchase cannot start while the price is changing.
    Find<TapArea>(kStoryButton).SetEnabled(false);
    TweenAlpha& fade = TweenAlpha::Begin(Find(kStoryButton), 1, kSaleEndFade);
    fade.Restart(0, 1);
    co_await fade.Finished();
    // A story that the offer does not sell keeps its button off: given its taps back here, it would sell what the
    // offer refuses.
    Find<TapArea>(kStoryButton).SetEnabled(offer_.storyExchangeFlag != 0);
}

// Runs when the shop closes. A reader who is now a member no longer needs the pass button, and if
// the offer is free to members the chapter opens right away.
void BuyNextChapterPopup::IsSubscriptionMember() {
    if (UserDao::IsSubscriptionMember()) {
        Find(kMonthButton).SetActive(false);
        if (offer_.memberFreeFlag == 1) OnFreeChapterButton();
    } else if (offer_.noSubscriptionExchangeFlag == 1) {
        Node& month = Find(kMonthButton);
        month.SetActive(true);
        month.Get<Widget>().color = Color::Gray();
    }
}

void BuyNextChapterPopup::OnStoryPurchaseButton() {
    BeginExchange();
    const Action close = Bind(&BuyNextChapterPopup::EndExchange, true);
    // With coupons at hand, the reader goes to the exchange that can use them; otherwise the plain
    // story exchange opens. Both get the same close callback.
    if (offer_.couponInfoList.empty()) {
        OpenStoryExchange(offer_.gstoryId, close);
    } else {
        OpenStoryCouponExchange({.itemId = offer_.exchangeItemId,
                                 .storyId = offer_.gstoryId,
                                 .modeFlag = StoryCouponCaller::NEXT_STORY,
                                 .saleFlag = offer_.beforePoint > 0},
                                close);
    }
}

void BuyNextChapterPopup::OnChapterPurchaseButton() {
    BeginExchange();
    OpenExchange(offer_.chapterExchangeItemId, Bind(&BuyNextChapterPopup::EndExchange, false));
}

void BuyNextChapterPopup::OnMonthPurchaseButton() {
    if (offer_.noSubscriptionExchangeFlag != 1)
        return OpenShop(ShopPopupTab::SUBSCRIBE, Bind(&BuyNextChapterPopup::IsSubscriptionMember));
    CommonPopupManager::ShowSmallPopupMessage(Message::ShopNoSubscriptionExchange,
                                              {Message::OK, CommonPopupManager::ClosePopup});
}

void BuyNextChapterPopup::OnCloseButton() {
    // The first tap sets the flag and closes. ClosePopup is not told which popup to close, so a
    // second tap must not reach it.
    if (!std::exchange(isClose_, true)) CommonPopupManager::ClosePopup();
}

// Called before either exchange opens, so that the notes are in place by then. EndExchange deletes
// the same three keys, whether or not anything was bought.
void BuyNextChapterPopup::BeginExchange() {
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    SessionData::Set(CLEAR_POPUP_MEMBER_FREE_STORY_FLAG, offer_.memberFreeFlag);
    SessionData::Set(CLEAR_POPUP_MEMBER_FREE_SCENARIO_ID, offer_.scenarioId);
    EventLogDao::SetExchageRoute(EventLogDao::ROUTE_GSTORY_POPUP_CONTAINER);
}

void BuyNextChapterPopup::EndExchange(bool isWholeStory) {
    // The member's free chapter goes too, or it would be offered in place of whatever is bought next.
    SessionData::Delete(CLEAR_POPUP_EXCHANGE_FLAG, CLEAR_POPUP_MEMBER_FREE_STORY_FLAG,
                        CLEAR_POPUP_MEMBER_FREE_SCENARIO_ID);
    // Taking the mark also removes it, so an exchange that is cancelled later cannot pass for a
    // completed one. Without the mark, the popup simply stays open with its offer.
    if (SessionData::Take(CLEAR_POPUP_EXCHANGE_COMP_FLAG) != 1) return;
    // Buying one chapter keeps this entry, since the rest of the story is still unbought.
    if (isWholeStory) PrefsCustomData::Remove(PrefsDataKey::RECCOMEND_NOT_BUY_DATA, gstoryId_);
    OnFreeChapterButton();
}

// Shared by a completed purchase and by a member's free chapter; both open the scenario that the
// offer names.
void BuyNextChapterPopup::OnFreeChapterButton() {
    StoryHelper::Open(gstoryId_, offer_.scenarioId);
}
