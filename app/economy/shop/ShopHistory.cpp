// The shop's history side: the reader's coins, hearts, passes and reading tickets, 9 rows at first and the rest
// behind More. Each sub-tab fetches its list again whenever it is chosen.
#include "app/core/SessionData.h"
#include "app/core/widgets/ListGrid.h"
#include "app/core/widgets/TapAction.h"
#include "app/data/UnlimitedTicketDao.h"
#include "app/economy/shop/HistoryDao.h"
#include "app/economy/shop/ShopHistoryList.h"
#include "app/economy/shop/ShopMessage.h"
#include "app/economy/shop/ShopPopup.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"

using namespace SessionDataKey;
using TAB = ShopPopup::TAB;

namespace {

// Seconds for the marker's slide, the label colours and the fade-in. The fade-out takes half, so
// after its fetch a switch lasts 0.15 + 0.3 = 0.45 seconds.
constexpr float kTabSlide = 0.3f;
const Color kPink = *Color::Parse("#CE5296FF"), kNavy = *Color::Parse("#0E1438");

struct Place {
    TAB tab;
    const char *container, *button;
    Vec2 at;
};

// PlaceOf falls back to index 1 for a tab without an entry, such as POINT, so the HISTORY entry
// has to stay second.
constexpr Place kPlaces[] = {
    {TAB::SUBSCRIBE_HISTORY, "SubscribeHistoryContainer", "SubscribeHistoryTab", {-164, -25}},
    {TAB::HISTORY, "PointHistoryContainer", "PointHistoryTab", {-60, -25}},
    {TAB::HEART_HISTORY, "HeartHistoryContainer", "HeartHistoryTab", {60, -25}},
    {TAB::UNLIMITED_HISTORY, "UnlimitedTicketHistoryContainer", "UnlimitedTicketHistoryTab", {164, -25}}};

const Place& PlaceOf(TAB tab) {
    for (const Place& place : kPlaces) {
        if (place.tab == tab) return place;
    }
    return kPlaces[1];
}

// Pads to five digits, 7 becoming "00007", so that ordering rows by name matches the order of the
// records up to index 99999.
std::string RowName(size_t index) {
    std::string name = std::to_string(index);
    return std::string(name.size() < 5 ? 5 - name.size() : 0, '0') + name;
}

void SetText(Node& row, std::string_view path, const std::string& text) {
    row.Find<Label>(path).SetText(text);
}

Task Fade(Node& content, float from, float to, float seconds) {
    TweenAlpha::Begin(content, to, seconds).Restart(from, to);
    co_await WaitSeconds(seconds);
}

// One row of a list, from its record.
void FillRow(TAB tab, size_t index, Node& row) {
    // The index is used unchecked, so it must be below CountOf for the same tab. Both switches
    // treat every other tab as the unlimited tickets, and they have to agree on which list a tab
    // means.
    switch (tab) {
        case TAB::HISTORY: {
            const PointHistoryDto& record = PointHistoryDao::pointHistoryList[index];
            SetText(row, "DateLabel", record.date);
            SetText(row, "ReasonLabel", record.name);
            const std::string amount =
                ShopPopup::PointAmount(record.type, record.data, record.freePoint, record.chargePoint);
            // The amount is empty for a type that is neither an addition nor a use; the label then
            // keeps the text of the template.
            if (!amount.empty()) SetText(row, "PointLabel", amount);
            break;
        }
        case TAB::HEART_HISTORY: {
            const HeartHistoryDto& record = HeartHistoryDao::heartHistoryList[index];
            SetText(row, "DateLabel", record.date);
            SetText(row, "ReasonLabel", record.name);
            const std::string amount = ShopPopup::HeartAmount(record.type, record.freeHeart, record.chargeHeart);
            if (!amount.empty()) SetText(row, "HeartLabel", amount);
            break;
        }
        case TAB::SUBSCRIBE_HISTORY: {
            const SubscribeHistoryDto& record = SubscribeHistoryDao::subscribeHistoryList[index];
            SetText(row, "DateLabel", record.date);
            SetText(row, "ReasonLabel", record.planname);
            SetText(row, "PointLabel", record.name);
            break;
        }
        default: {
            const UnlimitedTicketHistoryDto& record = UnlimitedTicketHistoryDao::unlimitedTicketHistoryList[index];
            using Type = ShopPopup::UnlimitedTicketType;
            if (record.type != static_cast<int>(Type::Purchase) && record.type != static_cast<int>(Type::Free)) break;
            SetText(row, "DateLabel", record.useDate);
            SetText(row, "NameLabel", record.name);
            SetText(row, "TimeLabel", Format("{0:D2}:00", record.limitTime));
        }
    }
}

size_t CountOf(TAB tab) {
    switch (tab) {
        case TAB::HISTORY: return PointHistoryDao::pointHistoryList.size();
        case TAB::HEART_HISTORY: return HeartHistoryDao::heartHistoryList.size();
        case TAB::SUBSCRIBE_HISTORY: return SubscribeHistoryDao::subscribeHistoryList.size();
        default: return UnlimitedTicketHistoryDao::unlimitedTicketHistoryList.size();
    }
}

}  // namespace

void BuildHistoryList(Node& container, TAB tab) {
    Node& grid = ListGrid::Renew(container);
    auto& table = grid.Get<Table>();
    Node& item = grid.Find("ItemBase");
    const size_t count = CountOf(tab);
    for (size_t i = 0; i < count; ++i) {
        Node& row = item.Clone(grid);
        row.name = RowName(i);
        FillRow(tab, i, row);
        // Every record has its row by now, so More only switches rows on. With 12 records and a
        // limit of 9, indexes 0 to 8 show, 9 to 11 wait hidden and More appears; with exactly 9
        // there is no More.
        row.SetActive(i < ShopPopup::DISPLAY_LIMIT_COUNT);
    }
    // The template goes only after the last clone was taken from it. Left in the grid, it would
    // turn up as an extra row when ShowAllHistoryRows activates every child.
    item.Destroy();
    auto& empty = grid.Find<Label>("Label");
    empty.SetText(Message::NoHistory);
    empty.SetActive(count == 0);
    grid.Find("More").SetActive(count > ShopPopup::DISPLAY_LIMIT_COUNT);
    table.Reposition();
}

void ShowAllHistoryRows(Node& container) {
    Node* grid = container.TryFind("Grid");
    if (!grid) return;
    for (Node* child : grid->Children()) child->SetActive(true);
    // The loop above has switched on the grid's other children too, so the button and the empty
    // text are put away again before the layout.
    grid->Find("More").SetActive(false);
    grid->Find("Label").SetActive(false);
    grid->Get<Table>().Reposition();
}

Task FetchHistoryList(TAB tab) {
    switch (tab) {
        case TAB::HISTORY: co_await PointHistoryDao::Using(); break;
        case TAB::HEART_HISTORY: co_await HeartHistoryDao::Using(); break;
        case TAB::SUBSCRIBE_HISTORY: co_await SubscribeHistoryDao::Using(); break;
        default: co_await UnlimitedTicketHistoryDao::Using();
    }
}

std::string ShopPopup::PointAmount(int type, int data, int freePoint, int chargePoint) {
    // An addition marked DATA_FREE_POINT counts the free part alone: with 50 free and 100 charged
    // it shows 50, and 150 for other data. A use shows the sum of both.
    if (type == TYPE_ADD)
        return Format(Message::ShopPlusPoint, data == DATA_FREE_POINT ? freePoint : freePoint + chargePoint);
    if (type == TYPE_USE) return Format(Message::ShopMinusPoint, freePoint + chargePoint);
    return {};
}

std::string ShopPopup::HeartAmount(int type, int freeHeart, int chargeHeart) {
    if (type == TYPE_ADD) return Format(Message::ShopPlusHeart, freeHeart + chargeHeart);
    if (type == TYPE_USE) return Format(Message::ShopMinusHeart, freeHeart + chargeHeart);
    return {};
}

Task ShopPopup::FetchHistory(TAB tab) {
    return FetchHistoryList(tab);
}

Node& ShopPopup::HistoryContainer(TAB tab) const {
    return Find("ShopMenu/HistoryScroll/ScrollPanel/Lists").Find(PlaceOf(tab).container);
}

Task ShopPopup::ShowHistoryTask() {
    Node& strip = Find("ShopMenu/TabPanel/HistoryTab");
    for (const Place& place : kPlaces) {
        const TAB tab = place.tab;
        TapAction::Set(strip.Find(place.button), Bind([this, tab] { StartTask(ChangeHistoryTab(tab)); }));
    }
    TapAction::Set(Find("ShopMenu/Header/Tab/ShopTab"), Bind(&ShopPopup::OnShopTab));
    TapAction::Set(Find("ShopMenu/Header/Tab/HistoryTab"), Bind(&ShopPopup::OnHistoryTab));
    for (TAB tab : {TAB::HISTORY, TAB::HEART_HISTORY, TAB::UNLIMITED_HISTORY, TAB::SUBSCRIBE_HISTORY}) {
        // One fetch after the other, filling the lists only. Rows are built later in
        // ChangeHistoryTab, which fetches its own list once more.
        co_await FetchHistory(tab);
    }
    // When the popup stands on the shop side, the menu is left to OnHistoryTab and its first
    // display.
    if (NOW_TAB == 1) {
        Find("CloseButton").SetActive(true);
        ShowHistoryMenu();
    }
}

void ShopPopup::ShowHistoryMenu() {
    Node& menu = Find("ShopMenu");
    // Transparent before it is active, so the menu does not flash at full strength before the fade
    // starts.
    menu.Get<Widget>().color.a = 0;
    menu.SetActive(true);
    StartTask(Fade(menu, 0, 1, kTabSlide));
    const TAB asked = SessionData::Get(SHOP_POPUP_TAB, TAB::POINT);
    const bool isNamed =
        asked == TAB::SUBSCRIBE_HISTORY || asked == TAB::HEART_HISTORY || asked == TAB::UNLIMITED_HISTORY;
    const TAB tab = isNamed ? asked : TAB::HISTORY;
    Find("ShopMenu/TabPanel/HistoryTab/TabBar").position = PlaceOf(tab).at;
    StartTask(ChangeHistoryTab(tab));
}

// A tap while a tab of either side is switching is dropped whole, so the first display of the histories is never
// marked done without its list.
void ShopPopup::OnHistoryTab() {
    if (NOW_TAB == 1 || isChanging) return;
    SetChangeTab(MAIN_TAB::HISTORY);
    Find("ShopMenu/ShopScroll").SetActive(false);
    Find("ShopMenu/TabPanel/ShopTab").SetActive(false);
    Find("ShopMenu/HistoryScroll").SetActive(true);
    Find("ShopMenu/TabPanel/HistoryTab").SetActive(true);
    // Later taps only change sides: the sub-tab and its place in the list stay as they were.
    if (!firstHisotryDisplay) {
        firstHisotryDisplay = true;
        ShowHistoryMenu();
    }
}

void ShopPopup::OnShopTab() {
    if (NOW_TAB == 0 || isChanging) return;
    // POINT is not one of the tabs ShowHistoryMenu looks for, so if the histories are first
    // displayed after this, they open on HISTORY.
    SessionData::Set(SHOP_POPUP_TAB, TAB::POINT);
    SetChangeTab(MAIN_TAB::SHOP);
    Find("ShopMenu/HistoryScroll").SetActive(false);
    Find("ShopMenu/TabPanel/HistoryTab").SetActive(false);
    Find("ShopMenu/ShopScroll").SetActive(true);
    Find("ShopMenu/TabPanel/ShopTab").SetActive(true);
    if (!firstShopDisplay) {
        firstShopDisplay = true;
        ShowShopMenu();
    }
}

Task ShopPopup::ChangeHistoryTab(TAB next) {
    // isHistoryFirst lets the first call through even if next equals the starting value of
    // mNowHistoryTab. Later, a tap on the sub-tab already shown does nothing and fetches nothing.
    if (isChanging || (!isHistoryFirst && next == mNowHistoryTab)) co_return;
    // Set before the first wait, so taps during the fetch and the fades are dropped here, in
    // OnHistoryTab and in OnShopTab.
    isChanging = true;
    co_await FetchHistory(next);
    // CreateHistoryList returns early while this flag is set. Clearing it makes the rows follow
    // the new fetch, which also folds a list opened with More back to its first rows.
    isCreatedHistory[next] = false;
    CreateHistoryList(next);

    // The sub-tab chosen turns pink and the one it leaves navy again, as the bar slides.
    Node& strip = Find("ShopMenu/TabPanel/HistoryTab");
    TweenColor::Begin(strip.Find(std::string(PlaceOf(next).button) + "/Label"), kPink, kTabSlide);
    if (!isHistoryFirst) {
        TweenColor::Begin(strip.Find(std::string(PlaceOf(mNowHistoryTab).button) + "/Label"), kNavy, kTabSlide);
    }
    Node& marker = strip.Find("TabBar");
    if (isHistoryFirst) {
        marker.position = PlaceOf(next).at;
    } else {
        // The slide is not waited for: it runs beside the 0.15 second fade-out and ends halfway
        // through the fade-in.
        TweenPosition::Begin(marker, PlaceOf(next).at, kTabSlide);
        Node& shown = HistoryContainer(mNowHistoryTab);
        co_await Fade(shown, 1, 0, kTabSlide / 2);
        shown.SetActive(false);
    }
    Node& content = HistoryContainer(next);
    content.Get<Widget>().color.a = 0;
    content.SetActive(true);
    // The sub-tabs share this scroll view, so without the reset a list would open at the depth the
    // last one was scrolled to.
    Find<ScrollView>("ShopMenu/HistoryScroll/ScrollPanel").ResetPosition();
    co_await Fade(content, 0, 1, kTabSlide);
    isChanging = false;
    isHistoryFirst = false;
    // Changes only now because the recolouring and the fade-out above still need the sub-tab being
    // left.
    mNowHistoryTab = next;
}

void ShopPopup::CreateHistoryList(TAB tab) {
    if (isCreatedHistory[tab]) return;
    BuildHistoryList(HistoryContainer(tab), tab);
    isCreatedHistory[tab] = true;
}

void ShopPopup::ShowAllRows(TAB tab) {
    // Does nothing until the container has a Grid, and lasts until the sub-tab is chosen again and
    // its list rebuilt.
    ShowAllHistoryRows(HistoryContainer(tab));
}

void ShopPopup::OnSubscribeHistoryButton() {
    // Goes through the same guard as the taps bound in ShowHistoryTask, so it is dropped while a
    // switch is running.
    StartTask(ChangeHistoryTab(TAB::SUBSCRIBE_HISTORY));
}

void ShopPopup::OnHistoryButton() {
    StartTask(ChangeHistoryTab(TAB::HISTORY));
}

void ShopPopup::OnHeartHistoryButton() {
    StartTask(ChangeHistoryTab(TAB::HEART_HISTORY));
}

void ShopPopup::OnUnlimitedTicketHistoryButton() {
    StartTask(ChangeHistoryTab(TAB::UNLIMITED_HISTORY));
}

void ShopPopup::OnSubscribeMoreButton() {
    ShowAllRows(TAB::SUBSCRIBE_HISTORY);
}

void ShopPopup::OnMoreButton() {
    ShowAllRows(TAB::HISTORY);
}

void ShopPopup::OnHeartMoreButton() {
    ShowAllRows(TAB::HEART_HISTORY);
}

void ShopPopup::OnUnlimitedTicketMoreButton() {
    // Opens the rows already built in this sub-tab's own container; the other histories stay
    // folded or open as they were.
    ShowAllRows(TAB::UNLIMITED_HISTORY);
}
