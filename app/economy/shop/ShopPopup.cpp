/*
 * Runs the shop popup in its full and small forms: loads the shop's data and the store's prices,
 * then fades in the catalogue or the history and switches between the tabs of that side. OnCreate
 * prepares the containers and starts ShowTask, which fetches, wires the taps and uncovers the
 * menu, first for the catalogue and then for the history. NOW_TAB holds the side on show, and
 * isChanging, shared with HistoryTabs, lets one tab switch run at a time. The small form has
 * neither the history nor the unlimited ticket tab, so code that touches their nodes sits behind
 * IsSmall(). OnUpdate drives the count-downs, which start from times in the fetched data and
 * advance by frame time.
 */
#include "app/economy/shop/ShopPopup.h"

#include <algorithm>

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/core/widgets/TapAction.h"
#include "app/data/FunctionDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UnlimitedTicketDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/shop/HistoryDao.h"
#include "app/economy/shop/HistoryTabs.h"
#include "app/economy/shop/ShopAppealPopups.h"
#include "app/economy/shop/ShopDao.h"
#include "app/economy/shop/ShopMessage.h"
#include "app/economy/shop/ShopPackTab.h"
#include "app/economy/shop/ShopPassTab.h"
#include "app/economy/shop/ShopTicketTab.h"
#include "app/economy/ticket/TicketEndNotice.h"
#include "app/personal/PersonalOpeners.h"
#include "app/shell/ShellOpeners.h"
#include "app/vote/VoteOpeners.h"
#include "framework/Debug.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/data/Format.h"
#include "platform/host/PhoneServices.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(ShopPopup);

// The exact pattern is tried first, and the looser parse gets what that pattern refuses. Empty
// text and text that neither can read both give nullopt, so callers have a single check for "no
// date".
std::optional<DateTime> ShopPopup::ParseDate(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (auto date = DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss")) return date;
    return DateTime::TryParse(text);
}

using namespace SessionDataKey;
using TAB = ShopPopup::TAB;

namespace {

// In seconds, shared by the marker's slide, the label tints and the fades. A switch fades the old
// tab out in half of it and the new one in over the whole, 0.15 + 0.3 = 0.45 s, during which
// further taps on tabs are dropped.
constexpr float kTabSlide = 0.3f;
constexpr char kSubscribeContainer[] = "Prefabs/Popup/Shop/SubscribeContainer";

// The parse results are dereferenced unchecked while the program's statics are set up, so these
// texts have to stay valid colours.
const Color kPink = *Color::Parse("#CE5296FF"), kGrey = *Color::Parse("#9B9B9BFF"), kWhite = *Color::Parse("#FFFFFF"),
            kNavy = *Color::Parse("#0E1438");

std::string Digits(int number) {
    return std::to_string(number);
}

std::string Hearts(int number) {
    return Format(Message::HeartUnit, Digits(number));
}

// Days are folded into the hours, as the patterns have no place for them: 1 day, 2 hours, 5
// minutes and 9 seconds gives "26", "05" and "09". From 100 hours on, the first number simply
// grows to three digits.
std::string TimeLeft(const char* pattern, TimeSpan left) {
    return Format(pattern, Format("{0:D2}", left.Days() * 24 + left.Hours()), Format("{0:D2}", left.Minutes()),
                  Format("{0:D2}", left.Seconds()));
}

void SetText(Node& node, std::string_view path, std::string text) {
    node.Find<Label>(path).SetText(std::move(text));
}

void OnTap(Node& node, std::string_view path, Action action) {
    TapAction::Set(node.Find(path), std::move(action));
}

bool IsNewSubscription() {
    return FunctionDao::Singleton().isEnableNewSubscription();
}

// `full` and `small` are where the "TabBar" marker goes when the tab is chosen in that form of the
// shop, not the position of the tab itself.
struct TabPlace {
    TAB tab;
    const char* name;
    Vec2 full, small;
};

// ShowShopMenu and ChangeTab both look the marker's place up here, so a tab without a row would
// leave ChangeTab with no target to slide to. The small place of the unlimited ticket is never
// read, because OpeningTab and ChangeTab turn that tab away in the small shop.
constexpr TabPlace kShopTabs[] = {{TAB::SUBSCRIBE, "SubscribeTab", {-164, -25}, {-150, -25}},
                                  {TAB::POINT, "PointTab", {-60, -25}, {0, -25}},
                                  {TAB::HEART, "HeartTab", {60, -25}, {150, -25}},
                                  {TAB::UNLIMITED_TICKET, "UnlimitedTicketTab", {170, -25}, {0, 0}}};

// On the first display the marker is put straight in its place, since the whole menu is fading in
// and there is no earlier tab to slide from.
void Slide(Node& marker, Vec2 to, bool isAtOnce) {
    if (isAtOnce) {
        marker.position = to;
    } else {
        TweenPosition::Begin(marker, to, kTabSlide);
    }
}

// Restart sets the starting alpha, so the fade doesn't depend on what the node had before. The
// wait is a plain timer beside the tween, which is why both take the same `seconds`. Awaited, it
// holds the caller until the fade is over; given to StartTask, it runs alongside.
Task Fade(Node& content, float from, float to, float seconds) {
    auto& tween = TweenAlpha::Begin(content, to, seconds);
    tween.Restart(from, to);
    co_await WaitSeconds(seconds);
}

void ToTop(Node& scroll) {
    scroll.Find<ScrollView>("ScrollPanel").ResetPosition();
}

// The shop numbers its history tabs after its four catalogue tabs.
HistoryPopupTab HistoryTabOf(TAB tab) {
    // SUBSCRIBE_HISTORY gives 0 and the tabs after it their distance from there. The history
    // members of TAB must therefore keep the order of HistoryPopupTab, and a catalogue tab must
    // not be passed in, as it would give a negative number.
    return static_cast<HistoryPopupTab>(static_cast<int>(tab) - static_cast<int>(TAB::SUBSCRIBE_HISTORY));
}

}  // namespace

void ShopPopup::Describe(Binder<ShopPopup>& bind) {
    // Only the exact text "small" picks the small shop. Anything else, a misspelling included,
    // gives the full one, which then looks for the history and ticket nodes.
    bind.Field<std::string>("shopPopupType", [](ShopPopup& popup, const std::string& type) {
        popup.shopPopupType = type == "small" ? ShopPopupType::SHOP_SMALL_POPUP : ShopPopupType::SHOP_POPUP;
    });
    bind.Handler("OnSubscribeButton", &ShopPopup::OnSubscribeButton);
    bind.Handler("OnPointButton", &ShopPopup::OnPointButton);
    bind.Handler("OnHeartButton", &ShopPopup::OnHeartButton);
    bind.Handler("OnUnlimitedTicketButton", &ShopPopup::OnUnlimitedTicketButton);
    bind.Handler("OnCloseButton", &ShopPopup::OnCloseButton);
    bind.Handler("OnHistoryTab", &ShopPopup::OnHistoryTab);
    bind.Handler("OnShopTab", &ShopPopup::OnShopTab);
    bind.Handler("OnSubscribeHistoryButton", &ShopPopup::OnSubscribeHistoryButton);
    bind.Handler("OnHistoryButton", &ShopPopup::OnHistoryButton);
    bind.Handler("OnHeartHistoryButton", &ShopPopup::OnHeartHistoryButton);
    bind.Handler("OnUnlimitedTicketHistoryButton", &ShopPopup::OnUnlimitedTicketHistoryButton);
    bind.Handler("OnBeginnerHelp", &ShopPopup::OnBeginnerHelp);
    bind.Handler("OnPointHelp", &ShopPopup::OnPointHelp);
    bind.Handler("OnHeartHelp", &ShopPopup::OnHeartHelp);
    bind.Handler("OnTorihikiHou", &ShopPopup::OnTorihikiHou);
    bind.Handler("OnKessaiHou", &ShopPopup::OnKessaiHou);
    bind.Handler("OnHowToUnlimitedTicket", &ShopPopup::OnHowToUnlimitedTicket);
    bind.Handler("OnTapBonusItem", &ShopPopup::OnTapBonusItem);
    bind.Handler("OnPolicyButton", &ShopPopup::OnPolicyButton);
    bind.Handler("OnPrivacyPolicyButton", &ShopPopup::OnPrivacyPolicyButton);
    bind.Handler("OnShopDetailButton", &ShopPopup::OnShopDetailButton);
    bind.Handler("OntapTutorialBackground", &ShopPopup::OntapTutorialBackground);
    bind.Handler("OnTapUnlimitedTicketTutorialBackground", &ShopPopup::OnTapUnlimitedTicketTutorialBackground);
}

// In the two clear popup scenes the shop opens small whatever the caller asks for, so `isSmall`
// set to false is a wish and not a guarantee.
ShopPopup& ShopPopup::Open(Action close, bool isSmall) {
    isSmall =
        isSmall || IsRunningScene(SceneName::ClearPopupScene) || IsRunningScene(SceneName::ClearPopupVerticalScene);
    return CommonPopupManager::ShowPopup<ShopPopup>(isSmall ? KestleConfig::POPUP_SHOP_SMALL : KestleConfig::POPUP_SHOP,
                                                    std::move(close));
}

// The strip hangs at a different path in each form; the tabs below it have the same names in both,
// so callers can work from here without knowing the form.
Node& ShopPopup::ShopStrip() const {
    return Find(IsSmall() ? "ShopMenu/Tab" : "ShopMenu/TabPanel/ShopTab");
}

// The session may hold a value the catalogue can't open: a history tab, or the unlimited ticket in
// the small shop. Those fall back to the coins, so HEART_HISTORY, for instance, gives POINT.
TAB ShopPopup::OpeningTab() const {
    const TAB tab = SessionData::Get(SHOP_POPUP_TAB, TAB::POINT);
    if (tab == TAB::SUBSCRIBE || tab == TAB::HEART || (tab == TAB::UNLIMITED_TICKET && !IsSmall())) return tab;
    return TAB::POINT;
}

// ---- The frame ----

void ShopPopup::OnCreate() {
    // Menu and close button stay hidden until the fetches started below are done. ShowShopTask
    // brings them back for the catalogue, ShowHistoryTask for the history.
    Find("ShopMenu").SetActive(false);
    Find("CloseButton").SetActive(false);
    Node& scroll = Find("ShopMenu/ShopScroll");
    scroll.SetActive(true);
    mPointContainer = &scroll.Find<ShopPackTab>("ScrollPanel/Lists/PointContainer");
    mHeartContainer = &scroll.Find<ShopPackTab>("ScrollPanel/Lists/HeartContainer");
    // Has to come before the loop below, which dereferences mSubscribeContainer. OnStart and
    // OnUpdate rely on it being set as well.
    MakeSubscribeContainer();
    for (Node* content : {&mPointContainer->GetNode(), &mHeartContainer->GetNode(), &mSubscribeContainer->GetNode()}) {
        content->SetActive(false);
    }
    // mUnlimitedTicketContainer, and mHistory further down, stay unset in the small shop.
    // ChangeTab turns the ticket tab away there before EnterTab or Content could touch the first,
    // and ShowTask leaves out ShowHistoryTask, which wires the taps that lead to the second.
    if (!IsSmall()) {
        mUnlimitedTicketContainer = &scroll.Find<ShopTicketTab>("ScrollPanel/Lists/TicketContainer");
        mUnlimitedTicketContainer->GetNode().SetActive(false);
    }

    Node& strip = ShopStrip();
    strip.SetActive(true);
    SetText(strip, "SubscribeTab/Label", Message::ShopTabSubscrive);
    SetText(strip, "PointTab/Label", Message::ShopTabPoint);
    SetText(strip, "HeartTab/Label", Message::ShopTabHeart);
    if (!IsSmall()) {
        SetText(strip, "UnlimitedTicketTab/Label", Message::ShopTabUnlimitedTicket);
        SetText(GetNode(), "ShopMenu/UnlimitedTicketLabel", Message::ShopHeaderNoUnlimitedTicket);
        Node& historyScroll = Find("ShopMenu/HistoryScroll");
        historyScroll.SetActive(true);
        Node& history = Find("ShopMenu/TabPanel/HistoryTab");
        history.SetActive(true);
        mHistory = &historyScroll.Get<HistoryTabs>();
        // One switch at a time, on either side.
        mHistory->Start(
            GetNode(), history,
            {.isChanging = &isChanging, .resetsOnEverySwitch = true, .namesRegularPass = IsNewSubscription()});
        SetUnlimitedTicket();
    }
    const TAB tab = SessionData::Get(SHOP_POPUP_TAB, TAB::POINT);
    StartTask(ShowTask());

    // Only HISTORY itself opens the shop on that side. With another history tab in the session,
    // such as HEART_HISTORY, the shop starts on the catalogue, and ShowHistoryMenu uses the value
    // when the member first crosses over, unless OnShopTab has reset it by then.
    const bool isHistory = !IsSmall() && tab == TAB::HISTORY;
    // ShowShopTask and ShowHistoryTask read this after their fetches to decide which side to
    // uncover, so it has to be settled here, while they are still waiting.
    NOW_TAB = isHistory ? 1 : 0;
    if (!IsSmall()) {
        SetChangeTab(isHistory ? MAIN_TAB::HISTORY : MAIN_TAB::SHOP);
        Find("ShopMenu/ShopScroll").SetActive(!isHistory);
        ShopStrip().SetActive(!isHistory);
        Find("ShopMenu/HistoryScroll").SetActive(isHistory);
        Find("ShopMenu/TabPanel/HistoryTab").SetActive(isHistory);
    }
    SessionData::Set(NO_POPUP_WEBVIW, 0);
    StartResidentTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_POPUP_VIEW, ToString(SessionData::Get(SCENE_NAME)),
                                                 "ShopPopup"));
}

// The pass tab comes from a layout of its own, 460 wide from its top left corner, and hangs on the scroll area's list
// beside the other tabs. The full shop ties it to the scroll area's sides and top, once, at its start: after that it
// scrolls with the other tabs.
void ShopPopup::MakeSubscribeContainer() {
    Node& panel = Find("ShopMenu/ShopScroll/ScrollPanel");
    Node& container = Layout::Instantiate(kSubscribeContainer, &panel);
    container.name = "SubscribeContainer";
    container.scale = {1, 1};
    // The x is half of the 460 width, so the tab spans -230 to 230 and sits centred on the panel.
    // Only the height differs between the two forms.
    container.position = IsSmall() ? Vec2{-230, 50} : Vec2{-230, 105};
    if (!IsSmall()) {
        auto& widget = container.Get<Widget>();
        const Ref<Node> area(&panel);
        // `relative` picks the side of the scroll area, 0 for its left and 1 for its right or top,
        // and `absolute` shifts from there. The 2 and -2 thus leave a margin of 2 units inside
        // either side.
        widget.anchors.Tie(Anchors::Edge::Left, {.target = area, .relative = 0, .absolute = 2});
        widget.anchors.Tie(Anchors::Edge::Right, {.target = area, .relative = 1, .absolute = -2});
        widget.anchors.Tie(Anchors::Edge::Top, {.target = area, .relative = 1, .absolute = 0});
    }
    mSubscribeContainer = &container.Get<ShopPassTab>();
}

void ShopPopup::OnStart() {
    if (IsSmall()) return;
    auto& widget = mSubscribeContainer->Get<Widget>();
    // The order matters: UpdateAnchors moves the widget to where its ties put it, and Clear then
    // drops them. Cleared first, it would keep the position from MakeSubscribeContainer.
    widget.UpdateAnchors();
    widget.anchors.Clear();
}

// The catalogue comes first even when the shop opens on its history, because ShowShopTask also
// fills the header that both sides share. The menu then stays hidden until ShowHistoryTask has its
// lists.
Task ShopPopup::ShowTask() {
    co_await ShowShopTask();
    if (!IsSmall()) co_await ShowHistoryTask();
}

// Used at the opening and again for the rebuild of a pack grid. The pass tab keeps its own copy of
// the member's bonus kind, so it's renewed after the fetch; otherwise it would show the kind from
// the fetch before.
Task ShopPopup::GetShopInfo() {
    co_await ShopDao::Using();
    if (mSubscribeContainer) mSubscribeContainer->mSubscribeSelect = ShopDao::MSubscribeSelect;
    ShopPackTab::SetSaleIcon(ShopStrip(), false);
    ShopPackTab::SetSaleIcon(ShopStrip(), true);
}

Task ShopPopup::ShowShopTask() {
    co_await GetShopInfo();
    // Both flags must be set for the appeal to show. The date stored with it is the one from the
    // shop's data, not the device's clock.
    if (ShopDao::AppliContinueFlag && ShopDao::BuyPriceFlag) {
        Tarnix::TXPermanentData::SetData(PrefsDataKey::APPEAL_POPUP_DATE, ShopDao::NowDatetime);
        CommonPopupManager::ShowPopup<HpAppealPopup>(KestleConfig::POPUP_SHOP_HP_APPEAL)
            .SetHpAppealInfo(ShopDao::SaleLabel, ShopDao::HpUrl, ShopDao::HpUrlLabel, ShopDao::SaleImage);
    }
    // The prices have to be in before ShowShopMenu builds the first tab: until then GetPrice finds
    // no record and answers ShopPriceNo.
    co_await GetStoreInfo();
    if (IsSmall()) {
        // The small shop's header shows its balances too.
        SetPopupHeaderPoint();
    } else {
        SetChangeToHistoryTabEvent();
        SetPopupHeaderPoint();
        SetUnlimitedTicket();
        UnlimitedTicketFinishPopup();
    }
    // When the shop opened on its history, the catalogue is only hidden here and none of its tabs
    // is built. That is left to the first OnShopTab, which runs ShowShopMenu.
    if (NOW_TAB == 1) {
        ShopStrip().SetActive(false);
        Find("ShopMenu/ShopScroll").SetActive(false);
    } else {
        ShowShopMenu();
        Find("CloseButton").SetActive(true);
    }
    // Wired last, so a tap on a tab can't start a switch before the data, the prices and the
    // opening tab are under way.
    SetTabEvent();
    // The general guide gives way to the ticket guide if that is already up, so the two never lie
    // over each other. IsSmall() is tested first, which spares the small shop the look-up of a
    // ticket panel.
    if (IsSmall() || !Find("ShopMenu/UnlimitedTicketTutorialPanel").IsActiveSelf()) ShowTutorial();
}

// Runs at most twice: at an opening on the catalogue, and at the first OnShopTab. By that second
// time OnShopTab has set the session to POINT, so a shop left on hearts changes to coins, while
// one left on coins just fades its menu in again, as ChangeTab returns at once for the tab on
// show.
void ShopPopup::ShowShopMenu() {
    Node& menu = Find("ShopMenu");
    if (IsSmall()) menu.Get<Widget>().color.a = 0;
    menu.SetActive(true);
    StartTask(Fade(menu, 0, 1, kTabSlide));
    const TAB tab = OpeningTab();
    for (const TabPlace& place : kShopTabs) {
        if (place.tab == tab) ShopStrip().Find("TabBar").position = IsSmall() ? place.small : place.full;
    }
    StartTask(ChangeTab(tab));
}

// A tab without a case of its own, POINT among them, gives the coin container. UNLIMITED_TICKET
// may be asked for in the full shop only, where its container exists.
Node& ShopPopup::Content(TAB tab) const {
    switch (tab) {
        case TAB::SUBSCRIBE: return mSubscribeContainer->GetNode();
        case TAB::HEART: return mHeartContainer->GetNode();
        case TAB::UNLIMITED_TICKET: return mUnlimitedTicketContainer->GetNode();
        default: return mPointContainer->GetNode();
    }
}

// Each part builds its tab the first time it is entered.
void ShopPopup::EnterTab(TAB tab) {
    // uLimitedItemList names the pack tab whose limited offers OnUpdate counts down. The pass and
    // ticket tabs have no such list and clear it, or the count-down would go on working on the
    // rows of a hidden tab.
    switch (tab) {
        case TAB::SUBSCRIBE:
            uLimitedItemList = nullptr;
            mSubscribeContainer->CreateSubscribeContainer(*this);
            break;
        case TAB::UNLIMITED_TICKET:
            uLimitedItemList = nullptr;
            mUnlimitedTicketContainer->CreateUnlimitedTicketContainer(*this);
            break;
        case TAB::HEART:
            uLimitedItemList = mHeartContainer;
            CreateHeartContainer();
            break;
        default: uLimitedItemList = mPointContainer; CreatePointContainer();
    }
}

void ShopPopup::CreatePointContainer() {
    CreatePackContainer(*mPointContainer);
}

void ShopPopup::CreateHeartContainer() {
    CreatePackContainer(*mHeartContainer);
}

void ShopPopup::CreatePackContainer(ShopPackTab& packs) {
    packs.Create(*this);
    // The limited offers of both tabs count by the clock of the first one built.
    if (!insertNowTimeFlag && packs.firstNowTime) {
        // Taken once and then moved on by IsLimitedItemCountDown. If the coins are built at
        // 12:00:00 and the hearts are first entered 40 seconds later, the hearts count from
        // 12:00:40, and a rebuilt grid doesn't set the clock back.
        nowLimitedItemTime = *packs.firstNowTime;
        insertNowTimeFlag = true;
    }
}

void ShopPopup::UpdatePointContainer() {
    UpdatePackContainer(mPointContainer, TAB::POINT);
}

void ShopPopup::UpdateHeartContainer() {
    UpdatePackContainer(mHeartContainer, TAB::HEART);
}

void ShopPopup::UpdatePackContainer(Ref<ShopPackTab> packs, TAB tab) {
    // A tab not built yet needs no update: it will be made from the newest data when it is first
    // entered.
    if (!packs || !packs->isCreated) return;
    packs->SetActive(false);
    StartTask(UpdatePackGrid(packs, tab));
}

// The rows are dropped only once the new data and prices are in: the count-down goes on over the old ones meanwhile.
Task ShopPopup::UpdatePackGrid(Ref<ShopPackTab> packs, TAB tab) {
    co_await GetShopInfo();
    co_await GetStoreInfo();
    // The fetches above take several frames, in which the tab may go away. The Ref is therefore
    // tested again before its rows are touched.
    if (!packs) co_return;
    packs->DropRows();
    CreatePackContainer(*packs);
    // Shown again only while its tab is the one on show: a tab left meanwhile would otherwise lay its rows over those
    // of the tab now shown.
    if (tab == mNowShopTab && !isShopFirst) packs->SetActive(true);
}

// isChanging is set before the first wait and cleared after the last, so a second tap in between
// returns at once. mNowShopTab keeps the old tab until the end, because the tint and the fade-out
// need to know what is being left. isShopFirst lets the first display through even if the tab
// asked for equals the initial value of mNowShopTab.
Task ShopPopup::ChangeTab(TAB nextTab) {
    if (isChanging || (!isShopFirst && nextTab == mNowShopTab)) co_return;
    if (nextTab == TAB::UNLIMITED_TICKET && IsSmall()) co_return;
    isChanging = true;
    // Builds the content before anything is faded, so the tab is filled by the time it appears.
    EnterTab(nextTab);
    // The tab chosen turns pink and the one it leaves navy again, as the marker slides.
    Node& strip = ShopStrip();
    Vec2 target;
    for (const TabPlace& place : kShopTabs) {
        Node* tab = strip.TryFind(place.name);
        if (tab && place.tab == nextTab) TweenColor::Begin(tab->Find("Label"), kPink, kTabSlide);
        if (tab && !isShopFirst && place.tab == mNowShopTab) TweenColor::Begin(tab->Find("Label"), kNavy, kTabSlide);
        if (place.tab == nextTab) target = IsSmall() ? place.small : place.full;
    }
    Node& marker = strip.Find("TabBar");
    Slide(marker, target, isShopFirst);
    if (!isShopFirst) {
        Node& shown = Content(mNowShopTab);
        co_await Fade(shown, 1, 0, kTabSlide / 2);
        shown.SetActive(false);
    }
    Node& next = Content(nextTab);
    // Made transparent before it's switched on; otherwise it would flash at full strength for a
    // moment and be seen jumping to the top of the list.
    next.Get<Widget>().color.a = 0;
    next.SetActive(true);
    Node& scroll = Find("ShopMenu/ShopScroll");
    ToTop(scroll);
    co_await Fade(next, 0, 1, kTabSlide);
    isChanging = false;
    isShopFirst = false;
    mNowShopTab = nextTab;
}

void ShopPopup::OnSubscribeButton() {
    StartTask(ChangeTab(TAB::SUBSCRIBE));
}

void ShopPopup::OnPointButton() {
    StartTask(ChangeTab(TAB::POINT));
}

void ShopPopup::OnHeartButton() {
    StartTask(ChangeTab(TAB::HEART));
}

void ShopPopup::OnUnlimitedTicketButton() {
    StartTask(ChangeTab(TAB::UNLIMITED_TICKET));
    // The ticket guide opens only when the general guide isn't covering the shop and there are
    // tickets on sale to explain. Whether the member has already seen it is checked in
    // ShowUnlimitedTicketTutorial.
    if (!Find("ShopMenu/TutorialPanel").IsActiveSelf() && !ShopDao::MUnlimitedTicketItemList().empty()) {
        ShowUnlimitedTicketTutorial();
    }
}

void ShopPopup::SetTabEvent() {
    Node& strip = ShopStrip();
    OnTap(strip, "PointTab", Bind(&ShopPopup::OnPointButton));
    OnTap(strip, "HeartTab", Bind(&ShopPopup::OnHeartButton));
    OnTap(strip, "SubscribeTab", Bind(&ShopPopup::OnSubscribeButton));
    if (!IsSmall()) OnTap(strip, "UnlimitedTicketTab", Bind(&ShopPopup::OnUnlimitedTicketButton));
}

// Sets the header's look and NOW_TAB, 0 for the catalogue and 1 for the history. Scroll areas and
// strips are left as they are: callers have to show and hide those themselves.
void ShopPopup::SetChangeTab(MAIN_TAB changeTab) {
    Node& sides = Find("ShopMenu/Header/Tab");
    SetText(sides, "ShopTab/Label", Message::ShopHeaderTabShop);
    SetText(sides, "HistoryTab/Label", Message::ShopHeaderTabHistory);
    sides.Find<Sprite>("ShopTab").color = kPink;
    sides.Find<Sprite>("HistoryTab").color = kPink;
    if (changeTab != MAIN_TAB::SHOP && changeTab != MAIN_TAB::HISTORY) return;
    ShowSideLook(sides, changeTab == MAIN_TAB::SHOP);
    NOW_TAB = changeTab == MAIN_TAB::SHOP ? 0 : 1;
}

// The side on show gets its "on" picture with white text, the other its "off" picture with pink
// text. The shop's icon is tinted to match, whereas the history's icon changes its picture.
void ShopPopup::ShowSideLook(Node& sides, bool isShop) {
    auto& shop = sides.Find<Sprite>("ShopTab");
    auto& history = sides.Find<Sprite>("HistoryTab");
    shop.color = history.color = kPink;
    shop.SetSprite(isShop ? "tab_rank_on1" : "tab_rank_off1");
    history.SetSprite(isShop ? "tab_rank_off2" : "tab_rank_on2");
    for (auto [label, color] : {std::pair{&shop.GetNode().Find<Label>("Label"), isShop ? kWhite : kPink},
                                std::pair{&history.GetNode().Find<Label>("Label"), isShop ? kPink : kWhite}}) {
        label->color = label->effectColor = color;
    }
    shop.GetNode().Find<Sprite>("Icon").color = isShop ? kWhite : kPink;
    history.GetNode().Find<Sprite>("Icon").SetSprite(isShop ? "ic_history_off" : "info_icon_history");
}

void ShopPopup::OnUpdate() {
    mSubscribeContainer->SetSubscribeTexture();
    if (!IsSmall()) UnlimitedTicketCountDown();
    IsLimitedItemCountDown();
}

void ShopPopup::OnCloseButton() {
    // ClosePopup isn't told which popup to close, so a second tap while this one is going could
    // take down another. isClose lets the first tap through alone.
    if (isClose) return;
    if (!IsSmall()) SessionData::Set(NO_POPUP_WEBVIW, 1);
    CommonPopupManager::ClosePopup();
    isClose = true;
    // Back in the scene, the header may point at a ticket that runs now.
    if (IsSmall()) return;
    ShowUnlimitedTicketHint();
}

void ShopPopup::OnDestroy() {
    // Done here and not in OnCloseButton, so that it also happens when the shop goes another way,
    // as when UnlimitedTicketFinishPopup closes it.
    MarkVoteTicketsChanged();
}

void ShopPopup::IsLimitedItemCountDown() {
    // The clock moves on even while no pack tab is on show, so the time left is right when the
    // member comes back to one from the pass or the tickets.
    nowLimitedItemTime = nowLimitedItemTime.AddSeconds(Clock::DeltaTime());
    if (uLimitedItemList) uLimitedItemList->IsLimitedItemCountDown(nowLimitedItemTime);
}

// ---- History side ----

void ShopPopup::SetChangeToHistoryTabEvent() {
    TapAction::Set(Find("ShopMenu/Header/Tab/HistoryTab"), Bind(&ShopPopup::OnHistoryTab));
}

Task ShopPopup::ShowHistoryTask() {
    Node& strip = Find("ShopMenu/TabPanel/HistoryTab");
    OnTap(strip, "SubscribeHistoryTab", Bind(&ShopPopup::OnSubscribeHistoryButton));
    OnTap(strip, "PointHistoryTab", Bind(&ShopPopup::OnHistoryButton));
    OnTap(strip, "HeartHistoryTab", Bind(&ShopPopup::OnHeartHistoryButton));
    OnTap(strip, "UnlimitedTicketHistoryTab", Bind(&ShopPopup::OnUnlimitedTicketHistoryButton));
    TapAction::Set(Find("ShopMenu/Header/Tab/ShopTab"), Bind(&ShopPopup::OnShopTab));
    co_await HistoryTabs::FetchAll();
    // NOW_TAB is read after the fetch because the member can change sides while it runs. Someone
    // who has gone back to the catalogue meanwhile isn't pulled to the history.
    if (NOW_TAB == 1) {
        Find("CloseButton").SetActive(true);
        ShowHistoryMenu();
    }
}

void ShopPopup::ShowHistoryMenu() {
    Node& menu = Find("ShopMenu");
    menu.Get<Widget>().color.a = 0;
    menu.SetActive(true);
    StartTask(Fade(menu, 0, 1, kTabSlide));
    const TAB asked = SessionData::Get(SHOP_POPUP_TAB, TAB::POINT);
    const bool isNamed =
        asked == TAB::SUBSCRIBE_HISTORY || asked == TAB::HEART_HISTORY || asked == TAB::UNLIMITED_HISTORY;
    // A session value that names none of the other three histories opens the coin history. After
    // OnShopTab has written POINT, for example, the first visit to this side starts there.
    const HistoryPopupTab tab = HistoryTabOf(isNamed ? asked : TAB::HISTORY);
    mHistory->PlaceMarker(tab);
    ChangeHistoryTab(tab);
}

void ShopPopup::ChangeHistoryTab(HistoryPopupTab next) {
    StartTask(mHistory->ChangeTab(next));
}

// A tap while a tab of either side is switching is dropped whole: taken, it would mark the first display of the
// histories done while that switch drops the list the display starts, and the histories would show no list.
// The first tap on either side runs its menu start also when the shop opened on that side.
void ShopPopup::OnHistoryTab() {
    if (isChanging) return;
    SetChangeTab(MAIN_TAB::HISTORY);
    Find("ShopMenu/ShopScroll").SetActive(false);
    ShopStrip().SetActive(false);
    Find("ShopMenu/HistoryScroll").SetActive(true);
    Find("ShopMenu/TabPanel/HistoryTab").SetActive(true);
    // Later taps only change sides: the sub-tab and its place in the list stay as they were.
    if (!firstHisotryDisplay) {
        firstHisotryDisplay = true;
        ShowHistoryMenu();
    }
}

void ShopPopup::OnShopTab() {
    if (isChanging) return;
    SessionData::Set(SHOP_POPUP_TAB, TAB::POINT);
    SetChangeTab(MAIN_TAB::SHOP);
    Find("ShopMenu/HistoryScroll").SetActive(false);
    Find("ShopMenu/TabPanel/HistoryTab").SetActive(false);
    Find("ShopMenu/ShopScroll").SetActive(true);
    ShopStrip().SetActive(true);
    if (!firstShopDisplay) {
        firstShopDisplay = true;
        ShowShopMenu();
    }
}

void ShopPopup::OnSubscribeHistoryButton() {
    ChangeHistoryTab(HistoryPopupTab::SUBSCRIBE_HISTORY);
}

void ShopPopup::OnHistoryButton() {
    ChangeHistoryTab(HistoryPopupTab::HISTORY);
}

void ShopPopup::OnHeartHistoryButton() {
    ChangeHistoryTab(HistoryPopupTab::HEART_HISTORY);
}

void ShopPopup::OnUnlimitedTicketHistoryButton() {
    ChangeHistoryTab(HistoryPopupTab::UNLIMITED_HISTORY);
}

// ---- Store prices ----

Task ShopPopup::GetStoreInfo() {
    std::vector<std::string> itemList;
    const auto collect = [&itemList](const std::vector<Json>& items) {
        for (const Json& item : items) itemList.push_back(ShopDao::ProductId(item));
    };
    collect(ShopDao::MPointItemList());
    collect(ShopDao::MSubscribeItemList());
    collect(ShopDao::MHeartItemList());
    if (!IsSmall()) collect(ShopDao::MUnlimitedTicketItemList());
    // try_emplace keeps a record that is already there, so a price once received stays for the
    // life of the popup, as does the empty record of an unknown product. Products whose request
    // failed were never recorded, so the next call can still fill them in.
    for (auto& [id, record] : co_await AskStorePrices(std::move(itemList))) mProductMap.try_emplace(id, record);
}

TaskOf<std::map<std::string, Json>> ShopPopup::AskStorePrices(std::vector<std::string> productIds) {
    std::map<std::string, Json> products;
    constexpr size_t kBatch = 19;
    // The batches go out one after another, each waiting for the answer to the one before. With 45
    // products they hold 19, 19 and 7, as std::min stops the last at the end of the list; an empty
    // list sends nothing.
    for (size_t first = 0; first < productIds.size(); first += kBatch) {
        const std::vector<std::string> batch(
            productIds.begin() + static_cast<std::ptrdiff_t>(first),
            productIds.begin() + static_cast<std::ptrdiff_t>(std::min(first + kBatch, productIds.size())));
        // Shared with the callback, so both values stay alive if the answer comes after this task
        // has gone. `answer` being filled is also the signal that ends the wait, which is why the
        // callback fills it on failure too.
        auto answer = std::make_shared<std::optional<StorePrices::Prices>>();
        auto failed = std::make_shared<bool>(false);
        StorePrices::Request(batch, /*allowsCached=*/true,
                             [answer, failed](bool succeeded, const StorePrices::Prices& prices) {
                                 *answer = prices;
                                 *failed = !succeeded;
                             });
        while (!*answer) co_await NextFrame();
        // A failed request leaves its products at "---", as does one that the answer leaves out; a product that the
        // store does not know is answered with an empty record, which reads "exc".
        if (*failed) continue;
        for (const auto& [id, price] : **answer) {
            products.try_emplace(id, price ? Json{{"price", *price}} : Json::Object());
        }
    }
    co_return products;
}

std::string ShopPopup::GetPrice(const std::string& productId) const {
    return PriceIn(mProductMap, productId);
}

// Three outcomes: no record gives ShopPriceNo, a record without a price text gives ShopPriceExc,
// and a record such as {"price": "$1.99"} gives "$1.99" just as the store wrote it.
std::string ShopPopup::PriceIn(const std::map<std::string, Json>& products, const std::string& productId) {
    const auto found = products.find(productId);
    if (found == products.end()) return Message::ShopPriceNo;
    const Json& price = found->second["price"];
    return found->second.IsObject() && price.IsString() ? price.AsString() : Message::ShopPriceExc;
}

// ---- Header ----

std::string ShopPopup::FreePointText() {
    // Without an expiry date the amount stands alone. With one, the date is added as the text it
    // arrived in, followed by how many lapse then; InvalidLabelText, by contrast, parses it.
    std::string text = Format(Message::ShopHeaderFree, UserDao::freePoint);
    if (UserDao::freePointInvalidDate.empty()) return text;
    return text + Message::ShopHeaderInvalidDate + UserDao::freePointInvalidDate + " " +
           Format(Message::ShopPt, UserDao::freePointInvalidCount);
}

std::string ShopPopup::FreeHeartText() {
    std::string text = Format(Message::ShopHeaderHeartFree, UserDao::freeHeart);
    if (UserDao::freeHeartInvalidDate.empty()) return text;
    return text + Message::ShopHeaderInvalidDate + UserDao::freeHeartInvalidDate + " " +
           Hearts(UserDao::freeHeartInvalidCount);
}

// Names what lapses next. Coins due on 3 May and hearts on 10 May give the coins with "5/3"; the
// same moment for both gives one line with both. Whole times are compared, though only month and
// day are printed. An amount whose date is empty or unreadable is left out, and with neither the
// text is empty.
std::string ShopPopup::InvalidLabelText() {
    constexpr std::string_view kNavyTag = "[0e1438]";
    struct Part {
        DateTime at;
        std::string text;
    };
    const auto part = [](const std::string& date, std::string text) -> std::optional<Part> {
        const auto at = ParseDate(date);
        return at ? std::optional<Part>(Part{*at, std::move(text)}) : std::nullopt;
    };
    const auto coins =
        part(UserDao::freePointInvalidDate, "[bcaf75]" + Format(Message::ShopPt, UserDao::freePointInvalidCount));
    const auto hearts = part(UserDao::freeHeartInvalidDate,
                             std::string("[ce5396]") + Message::HeartSymbol + Hearts(UserDao::freeHeartInvalidCount));
    if (!coins && !hearts) return {};
    // A colour tag holds until the next one, so navy is put back after each coloured amount;
    // without it the words that follow would take the colour of the coins or hearts.
    const std::string navy(kNavyTag);
    if (coins && hearts && coins->at == hearts->at) {
        return navy +
               Format(Message::ShopInvalidDouble, coins->at.ToString("M/d"), coins->text + navy, hearts->text + navy);
    }
    // The one that lapses first; the hearts when the coins do not lapse sooner.
    const Part& first = coins && (!hearts || coins->at < hearts->at) ? *coins : *hearts;
    return navy + Format(Message::ShopInvalid, first.at.ToString("M/d"), first.text + navy);
}

void ShopPopup::SetInvalidLabel() {
    SetText(GetNode(), "ShopMenu/InvalidLabel", InvalidLabelText());
}

// More than a redraw of labels: both ways out end in UpdateSubscribeContainer, which fetches the
// shop's data again and rebuilds the pass tab once that has been built. During the opening the tab
// doesn't exist yet, so nothing is fetched twice then.
void ShopPopup::SetPopupHeaderPoint() {
    SetText(GetNode(), "ShopMenu/PointLabel", Format(Message::ShopPt, UserDao::TotalPoint()));
    SetText(GetNode(), "ShopMenu/HeartLabel", Hearts(UserDao::Heart()));
    SetText(GetNode(), "ShopMenu/FreePointLabel", FreePointText());
    SetText(GetNode(), "ShopMenu/FreeHeartLabel", FreeHeartText());
    auto& coase = Find<Label>("ShopMenu/SubscribeLabel");
    auto& freeStory = Find<Label>("ShopMenu/FreeStoryLabel");
    // With the custom pass on offer this label is just a heading, and in the full shop the two
    // badges below say which passes the member has. Otherwise the label itself tells, with less
    // than one continued month counting as no pass.
    if (IsNewSubscription()) {
        coase.SetText(Message::ShopHeaderSubscribeStatus);
        freeStory.SetText("");
    } else if (UserDao::subscriptionContinuedMonths < 1) {
        coase.SetText(Message::ShopHeaderSubscribeNone);
        freeStory.SetText("");
    } else {
        coase.SetText(Message::ShopHeaderSubscribe);
        freeStory.SetText(Format(Message::ShopHeaderSubscribeStory, UserDao::memberStoryTicket));
    }
    if (IsSmall()) return mSubscribeContainer->UpdateSubscribeContainer();

    Find("ShopMenu/InvalidLabel").SetActive(false);
    // "ShopMenu" spans the card and is centred on it, so the header's labels take their places as they are given.
    freeStory.GetNode().position = {6, 228};
    Node& endDetail = Find("ShopMenu/EndDetailLabel");
    endDetail.position = {endDetail.position.x, 212};
    if (UserDao::unlimitedTicketInfo) {
        SetText(GetNode(), "ShopMenu/UnlimitedTicketLabel", Message::ShopHeaderUnlimitedTicket);
        SetUnlimitedTicket();
    }
    auto& endDate = Find<Label>("ShopMenu/EndDetailLabel");
    // Filled pink with white text for a member, a grey frame with grey text for others. The passes
    // are judged apart: 0 months of the new one and 3 of the old give a grey and a pink badge.
    const auto badge = [this](const char* path, bool isMember, const char* member, const char* none) {
        Node& node = Find(path);
        node.SetActive(true);
        auto& back = node.Get<Sprite>();
        back.SetSprite(isMember ? "header_num_bg" : "header_num_bg_frame");
        back.color = isMember ? kPink : kGrey;
        auto& label = node.Find<Label>("Label");
        label.color = label.effectColor = isMember ? kWhite : kGrey;
        label.SetText(isMember ? member : none);
    };
    if (IsNewSubscription()) {
        endDate.SetText("");
        badge("ShopMenu/NewSubscriptionStatus", UserDao::newSubscriptionContinuedMonths >= 1,
              Message::ShopSubscriptionNewPlanMember, Message::ShopSubscriptionNewPlanNoMember);
        badge("ShopMenu/OldSubscriptionStatus", UserDao::subscriptionContinuedMonths >= 1,
              Message::ShopSubscriptionOldPlanMember, Message::ShopSubscriptionOldPlanNoMember);
    } else {
        Find("ShopMenu/NewSubscriptionStatus").SetActive(false);
        Find("ShopMenu/OldSubscriptionStatus").SetActive(false);
        if (ShopDao::MSubscriptionEndDate.empty()) {
            endDate.SetText("");
        } else if (const auto end = ParseDate(ShopDao::MSubscriptionEndDate)) {
            endDate.SetText(Format(Message::ShopSubscribeEndDate, end->ToString("yy/MM/dd")));
        }
    }
    RedrawTicket();
    mSubscribeContainer->UpdateSubscribeContainer();
}

// A ticket counts as running when its status is 1 and both its dates can be read. "Now" is taken
// from the ticket's data, so the time left doesn't depend on how the device's clock is set.
void ShopPopup::SetUnlimitedTicket() {
    const auto& ticket = UserDao::unlimitedTicketInfo;
    const auto end = ticket ? ParseDate(ticket->limitTime) : std::nullopt;
    const auto now = ticket ? ParseDate(ticket->nowTime) : std::nullopt;
    if (!ticket || ticket->ticketUseStatus != 1 || !end || !now) {
        SetText(GetNode(), "ShopMenu/UnlimitedTicketLabel", Message::ShopHeaderNoUnlimitedTicket);
        SetText(GetNode(), "ShopMenu/RemainingTime", "");
        return;
    }
    limitTime = *end;
    nowTime = *now;
    hasRunningTicket = true;
}

void ShopPopup::UnlimitedTicketCountDown() {
    // Only frame time is added to the "now" of the ticket. With the limit at 12:00:00 and a start
    // at 11:58:30, 30 seconds of frames leave 00:01:00. While hasRunningTicket is false the two
    // times mean nothing, and ShowTicketTimeLeft ignores them.
    nowTime = nowTime.AddSeconds(Clock::DeltaTime());
    ShowTicketTimeLeft(GetNode(), hasRunningTicket, limitTime - nowTime);
}

void ShopPopup::ShowTicketTimeLeft(Node& popup, bool isRunning, TimeSpan left) {
    // Exactly zero still counts as running and reads 00:00:00; the first frame below it changes
    // the label to "no ticket" and clears the time.
    if (isRunning && left >= TimeSpan()) {
        SetText(popup, "ShopMenu/UnlimitedTicketLabel", Message::ShopHeaderUnlimitedTicket);
        SetText(popup, "ShopMenu/RemainingTime", TimeLeft(Message::ShopHeaderUnlimitedTicketTime, left));
    } else {
        SetText(popup, "ShopMenu/UnlimitedTicketLabel", Message::ShopHeaderNoUnlimitedTicket);
        SetText(popup, "ShopMenu/RemainingTime", "");
    }
}

void ShopPopup::UnlimitedTicketFinishPopup() {
    const auto& ticket = UserDao::unlimitedTicketInfo;
    if (ticket && ticket->ticketUseStatus == 2) {
        CommonPopupManager::ClosePopup();
        TicketEndNotice::ShowUnlimited(*ticket);
    }
    const auto& beginner = UserDao::usedBeginnerTicketData;
    if (beginner && beginner->ticketUseStatus == 2) {
        CommonPopupManager::ClosePopup();
        TicketEndNotice::ShowBeginner(*beginner);
    }
}

// ---- Links and guides ----

void ShopPopup::OpenPage(const std::string& url, bool evenEmpty) {
    // An address missing from the shop's data makes the tap do nothing, unless the caller asks for
    // the page to be opened regardless.
    if (url.empty() && !evenEmpty) return;
    OpenWebPage(url);
}

void ShopPopup::OnBeginnerHelp() {
    OpenPage(ShopDao::MBeginerHelpUrl);
}

void ShopPopup::OnPointHelp() {
    OpenPage(ShopDao::MPointHelpUrl);
}

void ShopPopup::OnHeartHelp() {
    OpenPage(ShopDao::MHeartHelpUrl);
}

void ShopPopup::OnTorihikiHou() {
    OpenPage(ShopDao::MTorihikiHouUrl);
}

void ShopPopup::OnKessaiHou() {
    OpenPage(ShopDao::MKessaiHouUrl);
}

void ShopPopup::OnTapBonusItem() {
    OpenPage(ShopDao::MBonusItemUrl);
}

void ShopPopup::OnHowToUnlimitedTicket() {
    // `true` passes even an empty address on, so this tap reaches OpenWebPage in any case, unlike
    // the other help links.
    OpenPage(ShopDao::MUnlimitedTicketHelpUrl, true);
}

void ShopPopup::OnTapInfo(const std::string& url) {
    OpenPage(url);
}

void ShopPopup::OnTapLoginBonusSetDetail(const std::string& url) {
    OpenPage(url);
}

void ShopPopup::OnTapLoginBonusSetCaption(const std::string& message) {
    if (message.empty()) return;
    CommonPopupManager::ShowSmallPopupMessage(std::string(KestleConfig::LABEL_COLOR_NAVY) + message, {},
                                              MessagePopup::DEFAULT_FONT_SIZE,
                                              {Message::OK, CommonPopupManager::ClosePopup}, true);
}

void ShopPopup::OnPolicyButton() {
    OpenTerms();
}

void ShopPopup::OnPrivacyPolicyButton() {
    OpenPrivacyPolicy();
}

void ShopPopup::OnShopDetailButton() {
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_SHOP_DETAIL);
}

void ShopPopup::RaiseTutorialOverList() {
    if (!IsSmall()) return;
    // A list without a depth of its own draws in the popup's order, under the guide that follows it; a guide at depth
    // 1 would then sort under the whole popup layer and never be seen.
    const Panel* list = Find("ShopMenu/ShopScroll/ScrollPanel").TryGet<Panel>();
    // A list at depth 5 puts the guide at 6. GetOrAdd makes a second call harmless, which matters
    // because both ShowTutorial and the tap on the guide come through here.
    if (list && list->depth != 0) Find("ShopMenu/TutorialPanel").GetOrAdd<Panel>().depth = list->depth + 1;
}

const char* ShopPopup::TutorialPicture() const {
    if (IsSmall()) return IsNewSubscription() ? "tutorial_img_small_new_en" : "tutorial_img_small_en";
    return IsNewSubscription() ? "tutorial_img_new_en" : "tutorial_img_en";
}

void ShopPopup::ShowTutorial() {
    Node& panel = Find("ShopMenu/TutorialPanel");
    RaiseTutorialOverList();
    Find("ShopMenu/TutorialMask").SetActive(false);
    if (!UserDao::GetDtoTutoriaDisplay(TutorialType::PurchasePopupFirstTime, 0)) {
        panel.SetActive(false);
        return;
    }
    panel.SetActive(true);
    auto& picture = panel.Find<Sprite>("TutorialTexture/Texture");
    // The names from TutorialPicture already carry their language ending, so the sprite's own
    // localization is switched off before the name is set.
    picture.isLocalized = false;
    picture.SetSprite(TutorialPicture());
    panel.Find("TutorialTexture").SetActive(true);
    panel.Find("MessageLabel").SetActive(false);
}

// The guide has two pages. The first tap swaps the picture for the message and raises the mask;
// the second closes both. The guide is reported as seen at the first tap, so a member who leaves
// the shop on the message has it recorded all the same.
void ShopPopup::OntapTutorialBackground() {
    Node& panel = Find("ShopMenu/TutorialPanel");
    RaiseTutorialOverList();
    if (tutorialStep != 0) {
        panel.SetActive(false);
        Find("ShopMenu/TutorialMask").SetActive(false);
        return;
    }
    panel.Find("TutorialTexture").SetActive(false);
    panel.Find("MessageLabel").SetActive(true);
    SetText(panel, "MessageLabel/Label", Message::TutorialMessage8);
    tutorialStep = 1;
    StartTask(TutorialUpdateDao::Using(TutorialType::PurchasePopupFirstTime, true, 0));
    Find("ShopMenu/TutorialMask").SetActive(true);
}

// Opens the first of two pages, with everything masked. Called on taps of the ticket tab, it asks
// the member's data first and just keeps the panel hidden when the guide is no longer due.
void ShopPopup::ShowUnlimitedTicketTutorial() {
    Node& panel = Find("ShopMenu/UnlimitedTicketTutorialPanel");
    if (!UserDao::GetDtoTutoriaDisplay(TutorialType::UnlimitedTicketFirstTime, 0)) {
        panel.SetActive(false);
        return;
    }
    panel.SetActive(true);
    Node& mask = Find("ShopMenu/UnlimitedTicketTutorialMask");
    mask.SetActive(true);
    mask.Find("AllMask").SetActive(true);
    mask.Find("FieldMask").SetActive(false);
    panel.Find("AboutMessageLabel").SetActive(true);
    SetText(panel, "AboutMessageLabel/Label", Message::TutorialMessage17);
    panel.Find("DetailsMessageLabel").SetActive(false);
}

// The first tap moves from the general text to the details, trades the full mask for the one over
// the field, and reports the guide as seen. The second hides panel and mask together, so the mask
// swap made just before no longer shows.
void ShopPopup::OnTapUnlimitedTicketTutorialBackground() {
    Node& mask = Find("ShopMenu/UnlimitedTicketTutorialMask");
    mask.Find("AllMask").SetActive(false);
    mask.Find("FieldMask").SetActive(true);
    Node& panel = Find("ShopMenu/UnlimitedTicketTutorialPanel");
    if (unlimitedTicketTutorialStep != 0) {
        panel.SetActive(false);
        mask.SetActive(false);
        return;
    }
    panel.Find("AboutMessageLabel").SetActive(false);
    panel.Find("DetailsMessageLabel").SetActive(true);
    SetText(panel, "DetailsMessageLabel/Label", Message::TutorialMessage18);
    unlimitedTicketTutorialStep = 1;
    StartTask(TutorialUpdateDao::Using(TutorialType::UnlimitedTicketFirstTime, true, 0));
}

// ---- Buying ----

void ShopPopup::TellNotForSale() {
    // It ends with this message: nothing is asked of the store, and OK merely closes the popup.
    CommonPopupManager::ShowSmallPopupMessage(
        std::string(KestleConfig::LABEL_COLOR_NAVY) + Message::ShopPurchaseUnavailable,
        {Message::OK, CommonPopupManager::ClosePopup});
}
