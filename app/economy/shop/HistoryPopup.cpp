/*
 * Shows the four histories in a popup with its own balances and the time left on a running ticket.
 * `OnCreate` hides the menu, hands the tab strip to `HistoryTabs` and starts `ShowTask`, which
 * fetches all the lists before the menu fades in on the sub-tab asked for. The tab buttons just
 * pass their tab to `HistoryTabs`, which does the fetching and the switching. `OnUpdate` keeps the
 * popup's clock moving for the ticket display.
 */
#include "app/economy/shop/HistoryPopup.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyKeys.h"
#include "app/economy/shop/ShopMessage.h"
#include "app/economy/shop/ShopPopup.h"
#include "app/shell/ShellOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(HistoryPopup);

using namespace SessionDataKey;
using TAB = HistoryPopup::TAB;

namespace {

constexpr float kTabSlide = 0.3f;

// The wait lasts as long as the tween, so a caller that awaits this goes on when the fade is over,
// while one that only starts it runs beside the fade.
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
    bind.Handler("OnShopButton", &HistoryPopup::OnShopButton);
    bind.Handler("OnCloseButton", &HistoryPopup::OnCloseButton);
}

HistoryTabs& HistoryPopup::Lists() const {
    return Find<HistoryTabs>("ShopMenu/HistoryScroll");
}

void HistoryPopup::OnCreate() {
    Find("ShopMenu").SetActive(false);
    Find("CloseButton").SetActive(true);
    Find("ShopMenu/HistoryScroll").SetActive(true);
    Node& strip = Find("ShopMenu/TabPanel/HistoryTab");
    strip.SetActive(true);
    // Its own switch: the pass history keeps its plain caption, and the list goes back to its top only on leaving
    // another sub-tab.
    Lists().Start(GetNode(), strip, {.isChanging = nullptr, .resetsOnEverySwitch = false, .namesRegularPass = false});
    SetPopupHeaderPoint();

    // The time now is the header's clock where the scene has a header, else the one the ticket came with.
    const auto& ticket = UserDao::unlimitedTicketInfo;
    // The countdown needs status 1 and two readable times. If either time is missing,
    // `hasRunningTicket` stays false and the times keep their defaults.
    if (ticket && ticket->ticketUseStatus == 1) {
        const auto end = DateTime::TryParseExact(ticket->limitTime, "yyyy-MM-dd HH:mm:ss");
        auto now = DateTime::TryParseExact(ticket->nowTime, "yyyy-MM-dd HH:mm:ss");
        // The header's clock wins over the ticket's `nowTime`, and it also stands in for a
        // `nowTime` that could not be parsed.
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
    Find<Label>("ShopMenu/HeartLabel").SetText(Format(Message::HeartUnit, UserDao::Heart()));
    Find<Label>("ShopMenu/FreePointLabel").SetText(ShopPopup::FreePointText());
    Find<Label>("ShopMenu/FreeHeartLabel").SetText(ShopPopup::FreeHeartText());
    const bool isMember = UserDao::IsSubscriptionMember();
    Find<Label>("ShopMenu/SubscribeLabel")
        .SetText(isMember ? Message::ShopHeaderSubscribe : Message::ShopHeaderSubscribeNone);
    Find<Label>("ShopMenu/FreeStoryLabel")
        .SetText(isMember ? Format(Message::ShopHeaderSubscribeStory, UserDao::memberStoryTicket) : "");
}

void HistoryPopup::OnUpdate() {
    // The time is carried forward by the frame's length and not read again. With a limit of
    // 10:30:00 and a start at 10:00:00, 29 minutes are left after 60 seconds of frames.
    nowTime = nowTime.AddSeconds(Clock::DeltaTime());
    ShopPopup::ShowTicketTimeLeft(GetNode(), hasRunningTicket, limitTime - nowTime);
}

Task HistoryPopup::ShowTask() {
    // Nothing of the menu shows until all four fetches have ended, and their results are not
    // looked at here, so a failed one does not keep the popup closed.
    co_await HistoryTabs::FetchAll();
    Node& menu = Find("ShopMenu");
    // The alpha must be 0 before the menu is switched on, or it could show in full before the
    // fade's first step.
    menu.Get<Widget>().color.a = 0;
    menu.SetActive(true);
    // Started and not awaited, so the menu fades in while the first sub-tab is still being
    // prepared.
    StartTask(Fade(menu, 0, 1, kTabSlide));
    const int asked = static_cast<int>(SessionData::Get(HISTORY_POPUP_TAB, TAB::HISTORY));
    // The tab later indexes a table of four, so the stored number is checked before it is used: 4
    // or -1 becomes `HISTORY`.
    const TAB tab = asked >= 0 && asked <= 3 ? static_cast<TAB>(asked) : TAB::HISTORY;
    // `ChangeTab` fetches before it moves the marker, so without this line the marker would stand
    // in its old place during that wait.
    Lists().PlaceMarker(tab);
    co_await Lists().ChangeTab(tab);
}

void HistoryPopup::ChangeTab(TAB next) {
    StartTask(Lists().ChangeTab(next));
}

void HistoryPopup::OnSubscribeHistoryButton() {
    ChangeTab(TAB::SUBSCRIBE_HISTORY);
}

void HistoryPopup::OnHistoryButton() {
    ChangeTab(TAB::HISTORY);
}

void HistoryPopup::OnHeartHistoryButton() {
    ChangeTab(TAB::HEART_HISTORY);
}

void HistoryPopup::OnUnlimitedTicketHistoryButton() {
    ChangeTab(TAB::UNLIMITED_HISTORY);
}

void HistoryPopup::OnShopButton() {
    SessionData::Set(SHOP_POPUP_TAB, ShopPopupTab::POINT);
    Find("ShopMenu/HistoryScroll").SetActive(false);
    Find("ShopMenu/TabPanel/HistoryTab").SetActive(false);
    // This switch keeps the plain words "Shop" and "History", whatever the shop's header says.
    Node& sides = Find("ShopMenu/Header/Tab");
    sides.Find<Label>("ShopTab/Label").SetText(Message::ShopHeaderTabShop);
    sides.Find<Label>("HistoryTab/Label").SetText(Message::ShopHeaderTabHistory);
    ShopPopup::ShowSideLook(sides, true);
    Find("ShopMenu/ShopScroll").SetActive(true);
    Find("ShopMenu/TabPanel/ShopTab").SetActive(true);
}

void HistoryPopup::OnCloseButton() {
    // `exchange` returns the old value, so the first tap gets through and each later one ends
    // here.
    if (std::exchange(isClose, true)) return;
    CommonPopupManager::ClosePopup();
}
