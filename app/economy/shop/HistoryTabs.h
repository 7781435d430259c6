// The reader's four histories (passes, coins, hearts and reading tickets), one sub-tab each, as the shop's History
// side and the history popup both show them. It lies on the scroll area "HistoryScroll", whose "Lists" hold a
// container for each (`ShopHistoryList` in the layouts), and moves the marker of the strip it is given. A sub-tab
// fetches its list again whenever it is chosen and builds it anew: 9 rows, the rest behind More.
//
//     history.Start(GetNode(), Find("ShopMenu/TabPanel/HistoryTab"), {&isChanging, true, IsNewSubscription()});
//     co_await HistoryTabs::FetchAll();
//     StartTask(history.ChangeTab(HistoryTabs::TAB::HISTORY));
#pragma once

#include <string>

#include "app/core/SessionDataKey.h"
#include "platform/core/Binder.h"

class HistoryTabs : public Component {
public:
    using TAB = HistoryPopupTab;
    static constexpr int TYPE_ADD = 0, TYPE_USE = 1, DATA_FREE_POINT = 0, DISPLAY_LIMIT_COUNT = 9;
    enum class UnlimitedTicketType { Purchase = 1, Free = 2 };

    /// Where the two that show the histories differ.
    struct Rules {
        /// Up while a switch runs. The shop shares it with the switch of its catalogue's tabs.
        bool* isChanging = nullptr;
        /// The shop puts the list back at its top on every switch, the first included; the popup only on leaving
        /// another sub-tab, once that one has faded out.
        bool resetsOnEverySwitch = true;
        /// The pass history's caption names the regular pass where the custom one is offered too.
        bool namesRegularPass = false;
    };

    static void Describe(Binder<HistoryTabs>& bind);

    /// Hides the four lists and captions the strip's tabs. `popup` keeps each list's row template, hidden, once the
    /// list's rows are made from it.
    void Start(Node& popup, Node& strip, Rules rules);
    /// Coins, hearts, reading tickets and passes, each after the one before.
    static Task FetchAll();
    static Task Fetch(TAB tab);
    /// Puts the marker under that sub-tab at once, as before its first showing.
    void PlaceMarker(TAB tab);
    /// Fetches the sub-tab's list, builds it, and fades it in for the one shown. Dropped while a switch runs, and for
    /// the sub-tab shown.
    Task ChangeTab(TAB next);

    void OnSubscribeMoreButton() { ShowAllRows(TAB::SUBSCRIBE_HISTORY); }
    void OnMoreButton() { ShowAllRows(TAB::HISTORY); }
    void OnHeartMoreButton() { ShowAllRows(TAB::HEART_HISTORY); }
    void OnUnlimitedTicketMoreButton() { ShowAllRows(TAB::UNLIMITED_HISTORY); }

    /// The amount column of a history row; empty where the row keeps its design's text.
    static std::string PointAmount(int type, int data, int freePoint, int chargePoint);
    static std::string HeartAmount(int type, int freeHeart, int chargeHeart);

    /// A place of the lists' design, in a container's frame.
    static Vec2 InContainer(Vec2 designed);
    /// The list of the last fetch, built anew in its container; the row template goes to `popup`, hidden.
    static void BuildList(Node& container, TAB tab, Node& popup);
    /// More: every row, and no button.
    static void ShowAllRows(Node& container);

    bool isFirst = true;
    TAB mNowTab = TAB::HISTORY;

private:
    Node& Container(TAB tab) const;
    void ShowAllRows(TAB tab) { ShowAllRows(Container(tab)); }

    Ref<Node> popup_, strip_;
    Rules rules_;
    bool ownChanging_ = false;
};
