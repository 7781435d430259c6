#include "app/economy/shop/HistoryPopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/UserDao.h"
#include "app/economy/shop/ShopHistoryList.h"
#include "app/economy/shop/ShopMessage.h"
#include "app/shell/ShellOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(HistoryPopup);

using namespace SessionDataKey;
using TAB = HistoryPopup::TAB;

namespace {

constexpr float kTabSlide = 0.3f;
const Color kPink = *Color::Parse("#CE5296FF"), kNavy = *Color::Parse("#0E1438");

struct Place {
    const char *container, *button;
    Vec2 at;
};

constexpr Place kPlaces[] = {{"SubscribeHistoryContainer", "SubscribeHistoryTab", {-164, -25}},
                             {"PointHistoryContainer", "PointHistoryTab", {-60, -25}},
                             {"HeartHistoryContainer", "HeartHistoryTab", {60, -25}},
                             {"UnlimitedTicketHistoryContainer", "UnlimitedTicketHistoryTab", {164, -25}}};

const Place& PlaceOf(TAB tab) {
    return kPlaces[static_cast<int>(tab)];
}

// The shop numbers its history tabs after its four catalogue tabs.
ShopPopupTab ShopTabOf(TAB tab) {
    return static_cast<ShopPopupTab>(static_cast<int>(tab) + static_cast<int>(ShopPopupTab::SUBSCRIBE_HISTORY));
}

Task Fade(Node& node, float from, float to, float seconds) {
    TweenAlpha::Begin(node, to, seconds).Restart(from, to);
    co_await WaitSeconds(seconds);
}

}  // namespace

void HistoryPopup::Describe(Binder<HistoryPopup>& bind) {
    bind.Handler("OnSubscribeHistoryButton", &HistoryPopup::OnSubscribeHistoryButton);
    bind.Handler("OnHistoryButton", &HistoryPopup::OnHistoryButton);
    bind.Handler("OnHeartHistoryButton", &HistoryPopup::OnHeartHistoryButton);
    bind.Handler("OnUnlimitedTicketHistoryButton", &HistoryPopup::OnUnlimitedTicketHistoryButton);
    bind.Handler("OnSubscribeMoreButton", &HistoryPopup::OnSubscribeMoreButton);
    bind.Handler("OnMoreButton", &HistoryPopup::OnMoreButton);
    bind.Handler("OnHeartMoreButton", &HistoryPopup::OnHeartMoreButton);
    bind.Handler("OnUnlimitedTicketMoreButton", &HistoryPopup::OnUnlimitedTicketMoreButton);
    bind.Handler("OnShopButton", &HistoryPopup::OnShopButton);
    bind.Handler("OnCloseButton", &HistoryPopup::OnCloseButton);
}

Node& HistoryPopup::Container(TAB tab) const {
    return Find("ShopMenu/HistoryScroll/ScrollPanel/Lists").Find(PlaceOf(tab).container);
}

void HistoryPopup::OnCreate() {
    Find("ShopMenu").SetActive(false);
    Find("CloseButton").SetActive(true);
    Find("ShopMenu/HistoryScroll").SetActive(true);
    Find("ShopMenu/TabPanel/HistoryTab").SetActive(true);
    for (const Place& place : kPlaces) {
        Find("ShopMenu/HistoryScroll/ScrollPanel/Lists").Find(place.container).SetActive(false);
    }
    Node& strip = Find("ShopMenu/TabPanel/HistoryTab");
    strip.Find<Label>("SubscribeHistoryTab/Label").SetText(Message::ShopTabSubscribeHistory);
    strip.Find<Label>("PointHistoryTab/Label").SetText(Message::ShopTabHistory);
    strip.Find<Label>("HeartHistoryTab/Label").SetText(Message::ShopTabHeartHistory);
    strip.Find<Label>("UnlimitedTicketHistoryTab/Label").SetText(Message::ShopTabUnlimitedTicketHistory);
    SetPopupHeaderPoint();

    // The time now is the header's clock where the scene has a header, else the one the ticket came with.
    const auto& ticket = UserDao::unlimitedTicketInfo;
    if (ticket && ticket->ticketUseStatus == 1) {
        const auto end = DateTime::TryParseExact(ticket->limitTime, "yyyy-MM-dd HH:mm:ss");
        auto now = DateTime::TryParseExact(ticket->nowTime, "yyyy-MM-dd HH:mm:ss");
        if (const std::optional<DateTime> clock = HeaderClock()) now = *clock;
        if (end && now) {
            limitTime = *end;
            nowTime = *now;
            hasRunningTicket = true;
        }
    }
    StartTask(ShowTask());
}

void HistoryPopup::SetPopupHeaderPoint() {
    Find<Label>("ShopMenu/PointLabel").SetText(Format(Message::ShopPt, UserDao::TotalPoint()));
    Find<Label>("ShopMenu/HeartLabel").SetText(std::to_string(UserDao::Heart()) + Message::HeartUnit);
    Find<Label>("ShopMenu/FreePointLabel").SetText(ShopPopup::FreePointText());
    Find<Label>("ShopMenu/FreeHeartLabel").SetText(ShopPopup::FreeHeartText());
    const bool isMember = UserDao::IsSubscriptionMember();
    Find<Label>("ShopMenu/SubscribeLabel")
        .SetText(isMember ? Message::ShopHeaderSubscribe : Message::ShopHeaderSubscribeNone);
    Find<Label>("ShopMenu/FreeStoryLabel")
        .SetText(isMember ? Format(Message::ShopHeaderSubscribeStory, UserDao::memberStoryTicket) : "");
}

void HistoryPopup::OnUpdate() {
    nowTime = nowTime.AddSeconds(Clock::DeltaTime());
    ShopPopup::ShowTicketTimeLeft(GetNode(), hasRunningTicket, limitTime - nowTime);
}

Task HistoryPopup::ShowTask() {
    for (ShopPopupTab tab : {ShopPopupTab::HISTORY, ShopPopupTab::HEART_HISTORY, ShopPopupTab::UNLIMITED_HISTORY,
                             ShopPopupTab::SUBSCRIBE_HISTORY}) {
        co_await FetchHistoryList(tab);
    }
    Node& menu = Find("ShopMenu");
    menu.Get<Widget>().color.a = 0;
    menu.SetActive(true);
    StartTask(Fade(menu, 0, 1, kTabSlide));
    const int asked = static_cast<int>(SessionData::Get(HISTORY_POPUP_TAB, TAB::HISTORY));
    const TAB tab = asked >= 0 && asked <= 3 ? static_cast<TAB>(asked) : TAB::HISTORY;
    Find("ShopMenu/TabPanel/HistoryTab/TabBar").position = PlaceOf(tab).at;
    co_await ChangeTab(tab);
}

Task HistoryPopup::ChangeTab(TAB next) {
    if (isChanging || (!isFirst && next == mNowTab)) co_return;
    isChanging = true;
    co_await FetchHistoryList(ShopTabOf(next));
    BuildHistoryList(Container(next), ShopTabOf(next));
    Node& strip = Find("ShopMenu/TabPanel/HistoryTab");
    TweenColor::Begin(strip.Find(std::string(PlaceOf(next).button) + "/Label"), kPink, kTabSlide);
    if (!isFirst) TweenColor::Begin(strip.Find(std::string(PlaceOf(mNowTab).button) + "/Label"), kNavy, kTabSlide);
    if (isFirst) {
        strip.Find("TabBar").position = PlaceOf(next).at;
    } else {
        TweenPosition::Begin(strip.Find("TabBar"), PlaceOf(next).at, kTabSlide);
        Node& shown = Container(mNowTab);
        co_await Fade(shown, 1, 0, kTabSlide / 2);
        shown.SetActive(false);
        Find<ScrollView>("ShopMenu/HistoryScroll/ScrollPanel").ResetPosition();
    }
    Node& content = Container(next);
    content.Get<Widget>().color.a = 0;
    content.SetActive(true);
    co_await Fade(content, 0, 1, kTabSlide);
    isChanging = false;
    isFirst = false;
    mNowTab = next;
}

void HistoryPopup::OnSubscribeHistoryButton() {
    StartTask(ChangeTab(TAB::SUBSCRIBE_HISTORY));
}

void HistoryPopup::OnHistoryButton() {
    StartTask(ChangeTab(TAB::HISTORY));
}

void HistoryPopup::OnHeartHistoryButton() {
    StartTask(ChangeTab(TAB::HEART_HISTORY));
}

void HistoryPopup::OnUnlimitedTicketHistoryButton() {
    StartTask(ChangeTab(TAB::UNLIMITED_HISTORY));
}

void HistoryPopup::OnSubscribeMoreButton() {
    ShowAllHistoryRows(Container(TAB::SUBSCRIBE_HISTORY));
}

void HistoryPopup::OnMoreButton() {
    ShowAllHistoryRows(Container(TAB::HISTORY));
}

void HistoryPopup::OnHeartMoreButton() {
    ShowAllHistoryRows(Container(TAB::HEART_HISTORY));
}

void HistoryPopup::OnUnlimitedTicketMoreButton() {
    ShowAllHistoryRows(Container(TAB::UNLIMITED_HISTORY));
}

void HistoryPopup::OnShopButton() {
    SessionData::Set(SHOP_POPUP_TAB, ShopPopupTab::POINT);
    Find("ShopMenu/HistoryScroll").SetActive(false);
    Find("ShopMenu/TabPanel/HistoryTab").SetActive(false);
    // The shop's own words for its two sides, as the shop's header has them.
    Node& sides = Find("ShopMenu/Header/Tab");
    sides.Find<Label>("ShopTab/Label").SetText(Message::ShopHeaderTabShop);
    sides.Find<Label>("HistoryTab/Label").SetText(Message::ShopHeaderTabHistory);
    ShopPopup::ShowSideLook(sides, true);
    Find("ShopMenu/ShopScroll").SetActive(true);
    Find("ShopMenu/TabPanel/ShopTab").SetActive(true);
}

void HistoryPopup::OnCloseButton() {
    if (std::exchange(isClose, true)) return;
    CommonPopupManager::ClosePopup();
}
