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

class Label;
class Picture;

class ShopPopup : public Component {
public:
    using TAB = ShopPopupTab;
    enum class ShopPopupType { SHOP_POPUP, SHOP_SMALL_POPUP };
    enum class MAIN_TAB { SHOP, HISTORY };
    enum class UnlimitedTicketType { Purchase = 1, Free = 2 };
    enum class SubscribeItemType { OLD = 1, NEW = 2 };
    static constexpr int TYPE_ADD = 0, TYPE_USE = 1, DATA_FREE_POINT = 0, DISPLAY_LIMIT_COUNT = 9;

    static void Describe(Binder<ShopPopup>& bind);

    /// The small popup when `isSmall`, or when a clear scene runs.
    static ShopPopup& Open(Action close = {}, bool isSmall = false);

    ShopPopupType shopPopupType = ShopPopupType::SHOP_POPUP;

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
    void OnSubscribeMoreButton();
    void OnMoreButton();
    void OnHeartMoreButton();
    void OnUnlimitedTicketMoreButton();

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

    // Buying: this version sells nothing, and says so.
    static void TellNotForSale();
    void OnTapPoint(const std::string& productId);
    void OnTapHeart(const std::string& productId);
    void OnTapUnlimitedTicket(const std::string& productId);
    void OnTapSubscribe(const std::string& productId);

    // The pass tab: its pages, the custom pass's bonus choice, and a member's change of bonus.
    void OnWhatSubscribe();
    void OnGuideSubscribe();
    void OnHowToSubscribe();
    void OnOldSubscribeGuide();
    void OnSubscribeHelp();
    void OnTapNewSubscribe(const std::string& productId, const std::vector<Json>& subscriptionSelectInfo);
    void OnTapSubscriptionSelect(int subscriptionSelectId, int beforeSelectBonusType, int afterSelectBonusType);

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
    /// The text of a limited offer's time left.
    static std::string SetEndLimitedItemTime(const DateTime& now, const DateTime& end);
    /// The amount column of a history row; empty where the row keeps its design's text.
    static std::string PointAmount(int type, int data, int freePoint, int chargePoint);
    static std::string HeartAmount(int type, int freeHeart, int chargeHeart);
    /// The free coins of the header, with their nearest expiry.
    static std::string FreePointText();
    static std::string FreeHeartText();
    /// What of the free coins and hearts lapses first, and when: "On 2/6 3:00 200 Coins will expire."
    static std::string InvalidLabelText();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool IsSmall() const { return shopPopupType == ShopPopupType::SHOP_SMALL_POPUP; }
    TAB OpeningTab() const;

    Task ShowTask();
    Task ShowShopTask();
    Task GetShopInfo();
    Task GetStoreInfo();
    void ShowShopMenu();
    Task ChangeTab(TAB nextTab);
    Node& Content(TAB tab) const;
    void SetChangeTab(MAIN_TAB changeTab);
    void SetTabEvent();

    // Header.
    void SetPopupHeaderPoint();
    void SetInvalidLabel();
    void SetUnlimitedTicket();
    void UnlimitedTicketCountDown();
    void UnlimitedTicketFinishPopup();
    void ShowTutorial();
    void ShowUnlimitedTicketTutorial();
    void OpenPage(const std::string& url, bool evenEmpty = false);

    // Coin and heart packs.
    void CreatePointContainer() { CreatePackContainer(false); }
    void CreateHeartContainer() { CreatePackContainer(true); }
    void CreatePackContainer(bool isHeart);
    void CreatePackRow(bool isHeart, Node& row, const Json& item, int index);
    void CreateLimiteditemContainer(bool isHeart, const Json& item, int index);
    void CreateLoginBonusSaleContainer(bool isHeart, const Json& item, int index);
    static void SetFreeLabel(bool isHeart, const Json& item, Node& row);
    void SetBonusItemLabel(const Json& item, Node& row);
    Task ShowBonusItemPicture(Ref<Picture> picture, std::string url);
    void SetBonusItemNote(Node& table);
    void SetSaleIcon(bool isHeart);
    void IsLimitedItemCountDown();
    void CreateSubscribeContainer();
    void UpdateSubscribeContainer();
    Task UpdateSubscribe();
    void CreateNewSubscribeLayout();
    void CreateOldSubscribeLayout();
    void SetSubscriptionSelectButton(Node& labelParent, Node& buttonParent);
    void SetSelectButton(Node& buttonObject, int subscriptionSelectId, const std::string& displayName,
                         const std::string& detail, bool userSelectedType, int type);
    void SetSubscriptionPurchaseButton(Node& buyOldPlan, Node& buyNewPlan);
    void SetSubscribeTexture();
    void AfterSubscriptionSelect(int selectTypeBefore);
    Node& SubscribeRow(std::string_view name) const;
    void CreateUnlimitedTicketContainer();

    // Histories.
    Task ShowHistoryTask();
    void ShowHistoryMenu();
    Task ChangeHistoryTab(TAB nextTab);
    void CreateHistoryList(TAB tab);
    Node& HistoryContainer(TAB tab) const;
    void ShowAllRows(TAB tab);
    static Task FetchHistory(TAB tab);

    bool isChanging = false, isShopFirst = true, isClose = false;
    TAB mNowShopTab = TAB::POINT;
    int NOW_TAB = 0;
    int tutorialStep = 0, unlimitedTicketTutorialStep = 0;
    int mSubscribeSelect = 0;
    bool isSubscribeTextureLoaded = false, isResizeSubscribeTexture = false;
    bool isCreatedSubscribe = false, isCreatedPoint = false, isCreatedHeart = false, isCreatedUnlimitedTicket = false;

    std::map<std::string, Json> mProductMap;
    std::map<std::string, Ref<Node>> mPointCreateContainer, mHeartCreateContainer;
    bool bonusItemNoteFlag = false;
    struct LimitedItem {
        std::string limitTime;
        Ref<Label> label;
    };
    std::map<std::string, bool> isLimitedItemCount;
    std::map<std::string, LimitedItem> uLimitedItemPointList, uLimitedItemHeartList;
    std::map<std::string, LimitedItem>* uLimitedItemList = nullptr;
    DateTime nowLimitedItemTime;
    bool insertNowTimeFlag = false;

    // The running ticket of the header.
    DateTime limitTime, nowTime;
    bool hasRunningTicket = false;

    // History side.
    bool isHistoryFirst = true, firstShopDisplay = false, firstHisotryDisplay = false;
    TAB mNowHistoryTab = TAB::HISTORY;
    std::map<TAB, bool> isCreatedHistory;
};
