// The character's closet: his outfits, dialogue packs, room backgrounds and room music in four tabs, all or only the
// reader's, which of them are in his room, the choice of others she owns, and the way to buy one for Coins. A tab's
// rows are built when it is first shown; only the tabs built under the filter in force send their choice. The closet
// opens again on the tab it last showed.
//
//     MyRoomClosetPopup::Show(MyRoomDao::charaId, MyRoomClosetPopup::TAB::DEFAULT);
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/SessionDataKey.h"
#include "app/myroom/MyRoomClosetDao.h"
#include "platform/core/Binder.h"

class MyRoomClosetPopup : public Component {
public:
    using TAB = MyRoomClosetTab;
    enum class FILTER { ALL, OWN };
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;
    static constexpr int CLOSET_ITEM_TYPE_DRESS = 1, CLOSET_ITEM_TYPE_COMMENT = 2, CLOSET_ITEM_TYPE_BG = 3,
                         CLOSET_ITEM_TYPE_BGM = 4;
    static constexpr int kColumns = 3;

    static void Describe(Binder<MyRoomClosetPopup>& bind);
    /// Pushes the closet and opens it.
    static MyRoomClosetPopup& Show(int charaId, TAB closetTab);

    /// A zero `charaId` opens the closet last opened; `DEFAULT` opens on the tab last shown.
    void ShowClosetPopup(int charaId, TAB closetTab);

    void OnDressTab() { StartTask(ChangeTab(TAB::DRESS_TAB)); }
    void OnCommentPackTab() { StartTask(ChangeTab(TAB::COMMENT_PACK_TAB)); }
    void OnBackGroundTab() { StartTask(ChangeTab(TAB::BACKGROUND_TAB)); }
    void OnBackGroundMusicTab() { StartTask(ChangeTab(TAB::BACKGROUNDMUSIC_TAB)); }
    void OnAllButton() { ChangeFilter(FILTER::ALL); }
    void OnOwnButton() { ChangeFilter(FILTER::OWN); }
    void onComfirmPopup();
    void OnCloseButton();
    /// A tap on the owned row of that index in that tab's list.
    void OnSelectItem(TAB tab, int index);
    void OpenExchangePopup(int point, int exchangeGetItemId, std::string itemName, std::string imageUrl, TAB tab,
                           int bundleId);
    void OnItemInfoIcon(TAB tab, int index);

    /// The lines of the confirmation, without its trailing line breaks; empty when nothing changes.
    std::string ConfirmText() const;
    /// The setting call's `setting_type` and `setting_id`, pair by pair.
    std::pair<std::vector<int>, std::vector<int>> SettingLists() const;

    int closetCharaId = 0;
    TAB nowSelectTab = TAB::DRESS_TAB;
    TAB nowCreateTab = TAB::DEFAULT;
    FILTER nowFilterButton = FILTER::ALL;
    bool isCreatedDressTab = false, isCreatedCommentPackTab = false, isCreatedBackgroundTab = false,
         isCreatedBackGroundMusicTab = false;
    bool isChanging = false, isShowPopupFirst = true, isFilterChanging = false;
    int nowSelectItemDress = 0;
    std::vector<int> nowSelectItemCommentPack;
    int nowSelectItemBgImage = 0;
    int nowSelectItemBgm = 0;
    std::string nowSelectItemDressName, nowSelectItemBgImageName, nowSelectItemBgmName;
    std::vector<std::string> nowSelectItemCommentPackName;

protected:
    void OnCreate() override;

private:
    struct TabParts {
        const char* container;
        const char* tab;
        std::vector<ClosetItemDto>* list;
        bool* isCreated;
        int itemType;
        float barX;
    };
    TabParts PartsOf(TAB tab);

    Task Opening();
    Task ChangeTab(TAB nextTab);
    void CreateTab(const TabParts& parts);
    void CreateRow(Node& grid, Node& base, const ClosetItemDto& item, int index);
    void SwitchSelect(Node& row, bool on);
    Node* RowOf(TAB tab, int index);
    void ChangeFilter(FILTER filterType);
    void RestyleFilterButtons();
    void ShowCounter(int itemType);
    void ResetScroll();
    void OnDecideButton();
    Task SetTask(Json sendDic);
};
