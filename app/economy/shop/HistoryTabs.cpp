/*
 * Runs the four history sub-tabs: it fetches a list, makes its rows from a template and
 * cross-fades the containers while the strip's marker slides. `Start` has to come first, as it
 * sets the strip and the busy flag that `ChangeTab` uses unchecked. `ChangeTab` then goes from
 * `Fetch` to `BuildList`, which reads the records through the static lists of the history DAOs.
 * The busy flag is held across every wait of a switch, so that two switches never overlap.
 */
#include "app/economy/shop/HistoryTabs.h"

#include "app/core/widgets/ListGrid.h"
#include "app/data/UnlimitedTicketDao.h"
#include "app/economy/shop/HistoryDao.h"
#include "app/economy/shop/ShopMessage.h"
#include "app/economy/subscription/SubscribeHistoryDao.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(HistoryTabs);

using TAB = HistoryTabs::TAB;

namespace {

// What a sub-tab needs in the layout: its list's container, its button on the strip, and where the
// marker stands under it.
struct Place {
    const char *container, *button;
    Vec2 at;
};

// In the order of the sub-tabs.
constexpr Place kPlaces[] = {{"SubscribeHistoryContainer", "SubscribeHistoryTab", {-164, -25}},
                             {"PointHistoryContainer", "PointHistoryTab", {-60, -25}},
                             {"HeartHistoryContainer", "HeartHistoryTab", {60, -25}},
                             {"UnlimitedTicketHistoryContainer", "UnlimitedTicketHistoryTab", {164, -25}}};

// The tab's number is the index, so it must lie in 0 to 3 and the table must keep the order of the
// enum.
const Place& PlaceOf(TAB tab) {
    return kPlaces[static_cast<int>(tab)];
}

// The lists' design measures a container from its left edge, 230 left of its centre, and from 20 above the top of its
// list; our containers are measured from their centre and the top of their list.
constexpr Vec2 kContainerOrigin{230, -20};

// Pads to five digits so that names sort as their numbers do: 7 gives "00007" and 12 gives
// "00012". The size is tested first because the subtraction is unsigned and would wrap for a
// longer name.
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
    switch (tab) {
        case TAB::HISTORY: {
            const PointHistoryDto& record = PointHistoryDao::PointHistoryList()[index];
            SetText(row, "DateLabel", record.date);
            SetText(row, "ReasonLabel", record.name);
            const std::string amount =
                HistoryTabs::PointAmount(record.type, record.data, record.freePoint, record.chargePoint);
            // An empty amount means a type that is neither added nor spent; the label then keeps
            // the text of the template.
            if (!amount.empty()) SetText(row, "PointLabel", amount);
            break;
        }
        case TAB::HEART_HISTORY: {
            const HeartHistoryDto& record = HeartHistoryDao::HeartHistoryList()[index];
            SetText(row, "DateLabel", record.date);
            SetText(row, "ReasonLabel", record.name);
            const std::string amount = HistoryTabs::HeartAmount(record.type, record.freeHeart, record.chargeHeart);
            if (!amount.empty()) SetText(row, "HeartLabel", amount);
            break;
        }
        // The texts of a pass record are optional, and a missing one blanks its label instead of
        // leaving the template's text.
        case TAB::SUBSCRIBE_HISTORY: {
            const SubscribeHistoryDto& record = SubscribeHistoryDao::SubscribeHistoryList()[index];
            SetText(row, "DateLabel", record.date.value_or(""));
            SetText(row, "ReasonLabel", record.planname.value_or(""));
            SetText(row, "PointLabel", record.name.value_or(""));
            break;
        }
        default: {
            const UnlimitedTicketHistoryDto& record = UnlimitedTicketHistoryDao::UnlimitedTicketHistoryList()[index];
            using Type = HistoryTabs::UnlimitedTicketType;
            // Leaving before the first label means that a record of another type still has its
            // row, with the template's texts in it.
            if (record.type != static_cast<int>(Type::Purchase) && record.type != static_cast<int>(Type::Free)) break;
            SetText(row, "DateLabel", record.useDate);
            SetText(row, "NameLabel", record.name);
            // The hours are padded to two digits, so 5 reads "05:00".
            SetText(row, "TimeLabel", Format("{0:D2}:00", record.limitTime));
        }
    }
}

size_t CountOf(TAB tab) {
    switch (tab) {
        case TAB::HISTORY: return PointHistoryDao::PointHistoryList().size();
        case TAB::HEART_HISTORY: return HeartHistoryDao::HeartHistoryList().size();
        case TAB::SUBSCRIBE_HISTORY: return SubscribeHistoryDao::SubscribeHistoryList().size();
        default: return UnlimitedTicketHistoryDao::UnlimitedTicketHistoryList().size();
    }
}

}  // namespace

void HistoryTabs::Describe(Binder<HistoryTabs>& bind) {
    bind.Handler("OnSubscribeMoreButton", &HistoryTabs::OnSubscribeMoreButton);
    bind.Handler("OnMoreButton", &HistoryTabs::OnMoreButton);
    bind.Handler("OnHeartMoreButton", &HistoryTabs::OnHeartMoreButton);
    bind.Handler("OnUnlimitedTicketMoreButton", &HistoryTabs::OnUnlimitedTicketMoreButton);
}

void HistoryTabs::Start(Node& popup, Node& strip, Rules rules) {
    popup_ = &popup;
    strip_ = &strip;
    rules_ = rules;
    // Must follow the copy of the rules, which would overwrite it. From here on the pointer is
    // never null: without a shared flag it points to this component's own.
    if (!rules_.isChanging) rules_.isChanging = &ownChanging_;
    for (const Place& place : kPlaces) Find("ScrollPanel/Lists").Find(place.container).SetActive(false);
    SetText(strip, "SubscribeHistoryTab/Label",
            rules_.namesRegularPass ? Message::ShopTabNewSubscribeHistory : Message::ShopTabSubscribeHistory);
    SetText(strip, "PointHistoryTab/Label", Message::ShopTabHistory);
    SetText(strip, "HeartHistoryTab/Label", Message::ShopTabHeartHistory);
    SetText(strip, "UnlimitedTicketHistoryTab/Label", Message::ShopTabUnlimitedTicketHistory);
}

Node& HistoryTabs::Container(TAB tab) const {
    return Find("ScrollPanel/Lists").Find(PlaceOf(tab).container);
}

Task HistoryTabs::Fetch(TAB tab) {
    switch (tab) {
        case TAB::HISTORY: co_await PointHistoryDao::Using(); break;
        case TAB::HEART_HISTORY: co_await HeartHistoryDao::Using(); break;
        case TAB::SUBSCRIBE_HISTORY: co_await SubscribeHistoryDao::Using(); break;
        default: co_await UnlimitedTicketHistoryDao::Using();
    }
}

Task HistoryTabs::FetchAll() {
    // The calls run one after another, and a failed one does not stop those behind it.
    for (TAB tab : {TAB::HISTORY, TAB::HEART_HISTORY, TAB::UNLIMITED_HISTORY, TAB::SUBSCRIBE_HISTORY}) {
        co_await Fetch(tab);
    }
}

void HistoryTabs::PlaceMarker(TAB tab) {
    strip_->Find("TabBar").position = PlaceOf(tab).at;
}

Task HistoryTabs::ChangeTab(TAB next) {
    bool& isChanging = *rules_.isChanging;
    // `isFirst` lets the opening switch through even when it asks for `HISTORY`, which `mNowTab`
    // already holds by default.
    if (isChanging || (!isFirst && next == mNowTab)) co_return;
    // Raised before the first wait, so that a tap during the fetch is dropped too.
    isChanging = true;
    // The result is not tested: when the coin or heart call fails, its list is empty and the
    // sub-tab opens with the no-history note.
    co_await Fetch(next);
    BuildList(Container(next), next, popup_ ? *popup_ : GetNode());

    // The sub-tab chosen plays its look forward, to pink, and the one it leaves plays its look back, as the marker
    // slides; the slide's length paces the fades.
    Node& strip = *strip_;
    strip.Find(std::string(PlaceOf(next).button) + "/Label").Get<TweenColor>().PlayForward();
    Node& marker = strip.Find("TabBar");
    auto& slide = marker.Get<TweenPosition>();
    auto& view = Find<ScrollView>("ScrollPanel");
    // The first time there is no sub-tab to leave, so the marker is set without a slide and
    // nothing fades out.
    if (isFirst) {
        marker.position = PlaceOf(next).at;
    } else {
        slide.Restart(marker.position, PlaceOf(next).at);
        strip.Find(std::string(PlaceOf(mNowTab).button) + "/Label").Get<TweenColor>().PlayReverse();
        Node& shown = Container(mNowTab);
        // The old list fades for half of the slide's length and the new one for all of it. With a
        // slide of 0.4 seconds that is 0.2 out and 0.4 in, so the lists settle 0.2 seconds after
        // the marker.
        co_await Fade(shown, 1, 0, slide.duration / 2);
        shown.SetActive(false);
        // Done once the old list is hidden, so that its jump to the top is not seen.
        if (!rules_.resetsOnEverySwitch) view.ResetPosition();
    }
    Node& content = Container(next);
    content.Get<Widget>().color.a = 0;
    content.SetActive(true);
    if (rules_.resetsOnEverySwitch) view.ResetPosition();
    co_await Fade(content, 0, 1, slide.duration);
    // Released only when the new list is fully in. Until then `mNowTab` still names the sub-tab
    // being left, which the fade-out above relies on.
    isChanging = false;
    isFirst = false;
    mNowTab = next;
}

// Reads whatever the last fetch left, so `Fetch` for the same tab must have ended before this is
// called.
void HistoryTabs::BuildList(Node& container, TAB tab, Node& popup) {
    Node& grid = ListGrid::Renew(container);
    grid.scale = {1, 1};
    grid.position = InContainer({230, -20});
    auto& table = grid.Get<Table>();
    Node& item = grid.Find("ItemBase");
    const size_t count = CountOf(tab);
    for (size_t i = 0; i < count; ++i) {
        Node& row = item.Clone(grid);
        row.name = RowName(i);
        FillRow(tab, i, row);
        // All rows are made now and those past the ninth wait inactive, so More needs no new call.
        // With 12 records, 9 show and 3 wait; with exactly 9 there is no More button.
        row.SetActive(i < DISPLAY_LIMIT_COUNT);
    }
    // The template leaves the list for the popup, hidden, so that the list holds only its rows, its note and More.
    item.SetParent(&popup);
    item.SetActive(false);
    auto& empty = grid.Find<Label>("Label");
    empty.SetText(Message::NoHistory);
    empty.SetActive(count == 0);
    grid.Find("More").SetActive(count > DISPLAY_LIMIT_COUNT);
    table.Reposition();
}

void HistoryTabs::ShowAllRows(Node& container) {
    Node* grid = container.TryFind("Grid");
    if (!grid) return;
    // This switches on the note and the More button as well, so both are hidden again afterwards.
    // It also relies on `BuildList` having moved the template out, which would otherwise appear as
    // a row.
    for (Node* child : grid->Children()) child->SetActive(true);
    grid->Find("More").SetActive(false);
    grid->Find("Label").SetActive(false);
    grid->Get<Table>().Reposition();
}

// Shifts by the origin of the design: {230, -20} becomes {0, 0}, and {240, -40} becomes {10, -20}.
Vec2 HistoryTabs::InContainer(Vec2 designed) {
    return designed - kContainerOrigin;
}

// With 50 free and 100 bought coins, an added record shows 50 if its `data` is 0 and 150
// otherwise, and a spent one shows 150 in the minus form.
std::string HistoryTabs::PointAmount(int type, int data, int freePoint, int chargePoint) {
    if (type == TYPE_ADD)
        return Format(Message::ShopPlusPoint, data == DATA_FREE_POINT ? freePoint : freePoint + chargePoint);
    if (type == TYPE_USE) return Format(Message::ShopMinusPoint, freePoint + chargePoint);
    return {};
}

// Hearts have no split by `data`: free and bought are summed for both types.
std::string HistoryTabs::HeartAmount(int type, int freeHeart, int chargeHeart) {
    if (type == TYPE_ADD) return Format(Message::ShopPlusHeart, freeHeart + chargeHeart);
    if (type == TYPE_USE) return Format(Message::ShopMinusHeart, freeHeart + chargeHeart);
    return {};
}
