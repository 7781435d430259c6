// The shop: the reader's balances over tabs of packs, reading tickets and passes, and (in the full popup) the
// histories of coins, hearts, passes and tickets. An opener sets `SHOP_POPUP_TAB` and shows it:
//
//     OpenShop(ShopPopupTab::HEART, Bind(&Screen::Redraw));
//
// The small popup, for the landscape screens, has the pass, coin and heart tabs and no history.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/core/SessionDataKey.h"
#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"
#include "platform/data/Json.h"

class HistoryTabs;
class ShopPackTab;
class ShopPassTab;
class ShopTicketTab;

/// The frame: the balances over the tab strip, the opening and the switch between tabs and sides. Each tab is a part on
/// its container (`ShopPassTab`, `ShopPackTab` for coins and for hearts, `ShopTicketTab`, and the histories'
/// `HistoryTabs`), which the frame tells when its tab is entered.
class ShopPopup : public Component {
public:
    using TAB = ShopPopupTab;
    enum class ShopPopupType { SHOP_POPUP, SHOP_SMALL_POPUP };
    enum class MAIN_TAB { SHOP, HISTORY };
    enum class SubscribeItemType { OLD = 1, NEW = 2 };

    static void Describe(Binder<ShopPopup>& bind);

    /// The small popup when `isSmall`, or when a clear scene runs.
    static ShopPopup& Open(Action close = {}, bool isSmall = false);

    ShopPopupType shopPopupType = ShopPopupType::SHOP_POPUP;
    bool IsSmall() const { return shopPopupType == ShopPopupType::SHOP_SMALL_POPUP; }
    /// The shop tab shown, once one has been.
    TAB ShownTab() const { return mNowShopTab; }

    // Tabs of the shop side.
    void OnSubscribeButton();
    void OnPointButton();
    void OnHeartButton();
    void OnUnlimitedTicketButton();
    void OnCloseButton();

    // The header's side switch and the history tabs.
    void OnHistoryTab();
    void OnShopTab();
    void OnSubscribeHistoryButton();
    void OnHistoryButton();
    void OnHeartHistoryButton();
    void OnUnlimitedTicketHistoryButton();

    // The header of balances and the first opening's guide, which the show sequence fills and shows.
    void SetPopupHeaderPoint();
    void ShowTutorial();

    // Links and the guides.
    void OnBeginnerHelp();
    void OnPointHelp();
    void OnHeartHelp();
    void OnTorihikiHou();
    void OnKessaiHou();
    void OnHowToUnlimitedTicket();
    void OnTapBonusItem();
    void OnTapInfo(const std::string& url);
    void OnTapLoginBonusSetDetail(const std::string& url);
    void OnTapLoginBonusSetCaption(const std::string& message);
    void OnPolicyButton();
    void OnPrivacyPolicyButton();
    void OnShopDetailButton();
    void OntapTutorialBackground();
    void OnTapUnlimitedTicketTutorialBackground();
    /// A page over the shop; an empty address opens nothing unless `evenEmpty`.
    void OpenPage(const std::string& url, bool evenEmpty = false);

    /// Buying: this version sells nothing, and says so.
    static void TellNotForSale();

    /// The shop's data afresh, with the pass tab's bonus kind and the strip's sale marks.
    Task GetShopInfo();
    /// Builds a built coin or heart tab again from the shop's data and the store's prices, both asked for afresh; the
    /// tab is hidden meanwhile. Nothing for a tab not built yet.
    void UpdatePointContainer();
    void UpdateHeartContainer();
    /// The price label of a product: the store's text, "---" when it gave none, "exc" when its record has no price.
    std::string GetPrice(const std::string& productId) const;
    static std::string PriceIn(const std::map<std::string, Json>& products, const std::string& productId);
    /// The store's records of these products, asked for at most 19 at a time.
    static TaskOf<std::map<std::string, Json>> AskStorePrices(std::vector<std::string> productIds);
    /// The look of the header's Shop and History buttons under "ShopMenu/Header/Tab", for the side shown.
    static void ShowSideLook(Node& sides, bool isShop);
    /// The header's reading ticket under "ShopMenu": its time left while it runs, else that none runs.
    static void ShowTicketTimeLeft(Node& popup, bool isRunning, TimeSpan left);
    /// A date and time as the server writes them; nothing for an empty or unreadable text.
    static std::optional<DateTime> ParseDate(const std::string& text);
    /// The free coins of the header, with their nearest expiry.
    static std::string FreePointText();
    static std::string FreeHeartText();
    /// What of the free coins and hearts lapses first, and when: "On 2/6 3:00 200 Coins will expire."
    static std::string InvalidLabelText();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    TAB OpeningTab() const;
    /// The shop side's strip of tabs, at its place in each popup.
    Node& ShopStrip() const;
    void MakeSubscribeContainer();

    Task ShowTask();
    Task ShowShopTask();
    Task GetStoreInfo();
    void ShowShopMenu();
    Task ChangeTab(TAB nextTab);
    Node& Content(TAB tab) const;
    void EnterTab(TAB tab);
    void CreatePointContainer();
    void CreateHeartContainer();
    void CreatePackContainer(ShopPackTab& packs);
    void UpdatePackContainer(Ref<ShopPackTab> packs, TAB tab);
    Task UpdatePackGrid(Ref<ShopPackTab> packs, TAB tab);
    void SetChangeTab(MAIN_TAB changeTab);
    void SetTabEvent();
    void SetChangeToHistoryTabEvent();

    // Header.
    void SetInvalidLabel();
    void SetUnlimitedTicket();
    void UnlimitedTicketCountDown();
    void UnlimitedTicketFinishPopup();
    void ShowUnlimitedTicketTutorial();
    /// The small shop's guide lies over its list.
    void RaiseTutorialOverList();
    /// The first guide's picture of what the header holds, by popup and by the passes offered.
    const char* TutorialPicture() const;
    void IsLimitedItemCountDown();

    // Histories.
    Task ShowHistoryTask();
    void ShowHistoryMenu();
    void ChangeHistoryTab(HistoryPopupTab next);

    bool isChanging = false, isShopFirst = true, isClose = false;
    TAB mNowShopTab = TAB::POINT;
    int NOW_TAB = 0;
    int tutorialStep = 0, unlimitedTicketTutorialStep = 0;

    // The tabs' parts.
    Ref<ShopPassTab> mSubscribeContainer;
    Ref<ShopPackTab> mPointContainer, mHeartContainer;
    Ref<ShopTicketTab> mUnlimitedTicketContainer;
    Ref<HistoryTabs> mHistory;

    std::map<std::string, Json> mProductMap;
    // The pack tab whose limited offers count down, and the clock they count by.
    Ref<ShopPackTab> uLimitedItemList;
    DateTime nowLimitedItemTime;
    bool insertNowTimeFlag = false;

    // The running ticket of the header.
    DateTime limitTime, nowTime;
    bool hasRunningTicket = false;

    // History side.
    bool firstShopDisplay = false, firstHisotryDisplay = false;
};
