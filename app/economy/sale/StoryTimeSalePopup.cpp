#include "app/economy/sale/StoryTimeSalePopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/TimeReleaseCountDown.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/sale/SaleMessage.h"
#include "app/economy/sale/TimeSaleDao.h"
#include "app/economy/unlock/ExchangePopup.h"
#include "app/economy/unlock/GstoryExchangeCouponPopup.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(StoryTimeSalePopup);

using namespace SessionDataKey;

namespace {

/// Whole days count as hours, so that the sale of a day and two hours reads 26:00:00: a clock of the hours within the
/// day would pass 00:00:00 a day before the sale ends.
std::string ClockText(TimeSpan left) {
    return TimeReleaseCountDown::ToText(std::max(left, TimeSpan()));
}

constexpr Color kSalePink{0.81f, 0.32f, 0.59f, 1};

void Paint(Node& node, Color color) {
    node.Get<Widget>().color = color;
}

}  // namespace

void StoryTimeSalePopup::Describe(Binder<StoryTimeSalePopup>& bind) {
    bind.Handler("OnStoryPurchaseButton", &StoryTimeSalePopup::OnStoryPurchaseButton);
    bind.Handler("OnCloseButton", &StoryTimeSalePopup::OnCloseButton);
}

StoryTimeSalePopup& StoryTimeSalePopup::Open() {
    auto& popup = CommonPopupManager::ShowPopup<StoryTimeSalePopup>(KestleConfig::POPUP_STORY_TIME_SALE);
    popup.ShowStoryTimeSale(0);
    return popup;
}

void StoryTimeSalePopup::ShowStoryTimeSale(int gstory) {
    gstoryId_ = gstory;
    TimeSaleDao::Reset();
    StartTask(ShowTask());
}

void StoryTimeSalePopup::Show() {
    StartTask(ShowTask());
}

Task StoryTimeSalePopup::ShowTask() {
    Find("SalePopup").SetActive(false);
    co_await TimeSaleDao::Using();
    gstoryId_ = TimeSaleDao::timeSalaData.gstoryId;
    SetPanel(gstoryId_);
}

void StoryTimeSalePopup::OneShowTimeSale() {
    gstoryId_ = TimeSaleDao::timeSalaData.gstoryId;
    SetPanel(gstoryId_);
}

void StoryTimeSalePopup::SetPanel(int gstoryId) {
    SetClosePanel();
    const TimeSaleDto& sale = TimeSaleDao::timeSalaData;
    const auto limit = DateTime::TryParse(sale.timeSaleLimit), now = DateTime::TryParse(sale.nowTime);
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    // A sale without its story has timed out. So has one whose deadline or clock cannot be read: taken as it came, a
    // text that is no date would stop the layout halfway (a crash of the popup), with no countdown to run.
    if (gstoryId < 1 || !limit || !now) {
        Find("SalePopup").SetActive(false);
        Find("ClosePopup").SetActive(true);
        return;
    }
    Node& panel = Find("SalePopup");
    panel.SetActive(true);
    Find("ClosePopup").SetActive(false);

    Node& button = panel.Find("StoryPurchaseButton");
    if (const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(sale.titleId)) {
        Paint(panel.Find("TitleBackground"), title->bgColor1);
        Paint(panel.Find("TitleLabel"), title->textColor1);
        Paint(panel.Find("MessageLabel"), title->textColor1);
        Paint(button.Find("Label"), title->textColor2);
    }
    for (const char* path : {"TimeLimitLabel", "Caution-1", "Caution-2", "TitleMainLabel"})
        Paint(panel.Find(path), Color::Black());
    Paint(panel.Find("TimeText"), kSalePink);
    Paint(button, kSalePink);

    button.Find<Label>("Label").SetText(Message::TimeSaleLabelPurchase);
    if (!TimeSaleDao::couponInfoList.empty()) {
        button.Find<Label>("CouponBallon/Label").SetText(Message::CouponStoryBalloon);
        button.Find("CouponBallon").SetActive(true);
    }
    Node& image = panel.Find("StoryImageBase");
    auto& picture = image.Find<Picture>("StoryImage");
    picture.texture = nullptr;
    // A story the masters do not know has no picture to fetch; its texts come with the sale.
    if (story) {
        LazyLoadTexture::Show(picture, story->ImgUrl(),
                              [&image](const TexturePtr&) { image.Find("Loading").SetActive(false); });
    }

    limitTime_ = *limit;
    nowTime_ = *now;
    isStartTimeLimit_ = false;

    panel.Find<Label>("TitleLabel").SetText(sale.gstoryName);
    panel.Find<Label>("MessageLabel").SetText(Format(Message::StoryClearPopupMessage2, sale.chapterName));
    panel.Find<Label>("TimeLimitLabel").SetText(Message::TimeSaleEndLabel);
    panel.Find<Label>("Caution-1").SetText(Message::TimeSaleCautionLabel1st);
    panel.Find<Label>("Caution-2").SetText(Message::TimeSaleCautionLabel2nd);
    panel.Find<Label>("TitleMainLabel").SetText(Message::TimeSaleTitleLabel);
    WriteTime();
}

void StoryTimeSalePopup::SetClosePanel() {
    Node& panel = Find("ClosePopup");
    for (auto [path, text] : {std::pair{"MessageLabel", Message::TimedOutSaleLabel},
                              {"CautionLabel1st", Message::TimeSaleCautionLabel1st},
                              {"CautionLabel3rd", Message::TimeSaleCautionLabel3rd}}) {
        auto& label = panel.Find<Label>(path);
        label.SetText(text);
        label.color = Color::Black();
    }
}

void StoryTimeSalePopup::WriteTime() {
    Find<Label>("SalePopup/TimeText").SetText(ClockText(limitTime_ - nowTime_));
}

void StoryTimeSalePopup::OnUpdate() {
    if (isTimeOut_ || isStartTimeLimit_) return;
    nowTime_ = nowTime_.AddSeconds(Clock::DeltaTime());
    if (limitTime_ - nowTime_ < TimeSpan()) return SetTimeOut();
    WriteTime();
}

void StoryTimeSalePopup::SetTimeOut() {
    isTimeOut_ = true;
    if (!isOpenPopup_) {
        // The close button comes once the panel has faded in.
        Node& closePanel = Find("ClosePopup/ClosePanel");
        closePanel.SetActive(false);
        TweenAlpha& fade = TweenAlpha::Begin(GetNode(), 1, 0.7f);
        fade.onFinished.Set(Bind([this] { Find("ClosePopup/ClosePanel").SetActive(true); }));
        fade.Restart(0, 1);
    }
    Find("SalePopup").SetActive(false);
    Find("ClosePopup").SetActive(true);
}

Task StoryTimeSalePopup::OnStoryPurchaseButton() {
    isOpenPopup_ = true;
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 1);
    const auto reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_EXCHANGE_ITEM_ID, {{"m_gstory_id", gstoryId_}});
    int item = 0;
    // A reply that names no item to exchange is damaged.
    const bool isRead = co_await ReadReplyOrRestart(reply, [&item](const Json& data) {
        item = data.Get<int>("m_gstory_id");
        if (item <= 0) throw JsonError("The story's exchange item is not named");
    });
    if (!isRead) co_return;
    EventLogDao::SetExchageRoute(EventLogDao::ROUTE_STORY_TIME_SALE_POPUP);
    if (TimeSaleDao::couponInfoList.empty()) co_return OnExchangePopup(item);
    // Closed without a coupon, it comes back here for coins, so the sale must still be open then.
    GstoryExchangeCouponPopup::Show({.itemId = item,
                                     .storyId = gstoryId_,
                                     .modeFlag = GstoryExchangeCouponPopup::USER_SALE,
                                     .declined = Bind(&StoryTimeSalePopup::OnExchangePopup, item)},
                                    Bind(&StoryTimeSalePopup::CloseCheck));
}

void StoryTimeSalePopup::OnExchangePopup(int exchangeItemId) {
    ExchangePopup::Show(exchangeItemId, Bind(&StoryTimeSalePopup::CloseCheck));
}

/// Bought: the story's page follows. Not bought: the sale stays as it was.
Task StoryTimeSalePopup::CloseCheck() {
    if (!UserDao::isGstoryPurchase(gstoryId_)) co_return;
    const int gstoryId = gstoryId_;
    OnCloseButton();
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_STORY_TIME_SALE_POPUP);
    const Action bought = this->bought;
    OpenStoryDetail(gstoryId);
    if (bought) bought();
}

void StoryTimeSalePopup::OnCloseButton() {
    SessionData::Set(CLEAR_POPUP_EXCHANGE_FLAG, 0);
    SessionData::Set(CLEAR_POPUP_EXCHANGE_COMP_FLAG, 0);
    CommonPopupManager::ClosePopup();
}
