/*
 * Shows a character's closet as four tabs of item rows and sends the chosen items as the room's
 * setting. Show leads through ShowClosetPopup to Opening, which loads the lists into the Dao and
 * hands over to ChangeTab; that builds a tab on its first visit and fades it in. PartsOf ties a
 * tab to its nodes, its list and its created flag, and a row finds its item by its index in the
 * whole list. Taps change the pending ids and, beside them, the text lines that announce the
 * change. ConfirmText reads the lines and SettingLists the ids, so both must be kept in step.
 * ChangeFilter drops both and has the rows built again.
 */
#include "app/myroom/MyRoomClosetPopup.h"

#include <algorithm>

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/gacha/GachaOpeners.h"
#include "app/myroom/ClosetMessage.h"
#include "app/myroom/MyRoomCharaDao.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomExchangePopup.h"
#include "app/myroom/MyRoomKeys.h"
#include "app/myroom/MyRoomPaths.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(MyRoomClosetPopup);

using namespace SessionDataKey;
using TAB = MyRoomClosetPopup::TAB;
using Dao = MyRoomClosetDao;

namespace {

// kFadeTime is both the length of the fades and the wait after each in ChangeTab, so the two
// cannot drift apart.
constexpr float kFadeTime = 0.2f, kSlideTime = 0.2f;
constexpr float kTabBarY = -18;  // under the tab labels, at each tab's own x
// Where a built tab's grid goes: from the list's left edge and 12 below its top.
constexpr Vec2 GRID_POSITION{75, -90};
constexpr char kPink[] = "#CE5296FF", kWhite[] = "#FFFFFF";
const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The index padded with zeros to five digits, so 7 gives "00007". CreateRow names the row with it
// and RowOf looks the row up by it, so both must go through here.
std::string RowName(int index) {
    return Format("{0:00000}", index);
}

// Takes out the first equal line and does nothing when there is none. Two packs of the same name
// have equal lines, and one call removes just one of them.
void RemoveLine(std::vector<std::string>& lines, const std::string& line) {
    if (const auto found = std::ranges::find(lines, line); found != lines.end()) lines.erase(found);
}

}  // namespace

void MyRoomClosetPopup::Describe(Binder<MyRoomClosetPopup>& bind) {
    bind.Handler("OnDressTab", &MyRoomClosetPopup::OnDressTab);
    bind.Handler("OnCommentPackTab", &MyRoomClosetPopup::OnCommentPackTab);
    bind.Handler("OnBackGroundTab", &MyRoomClosetPopup::OnBackGroundTab);
    bind.Handler("OnBackGroundMusicTab", &MyRoomClosetPopup::OnBackGroundMusicTab);
    bind.Handler("OnAllButton", &MyRoomClosetPopup::OnAllButton);
    bind.Handler("OnOwnButton", &MyRoomClosetPopup::OnOwnButton);
    bind.Handler("onComfirmPopup", &MyRoomClosetPopup::onComfirmPopup);
    bind.Handler("OnCloseButton", &MyRoomClosetPopup::OnCloseButton);
}

// Returns the popup at once; the lists are loaded by a task, so a caller must not count on rows
// being there yet.
MyRoomClosetPopup& MyRoomClosetPopup::Show(int charaId, TAB closetTab) {
    auto& popup = CommonPopupManager::ShowPopup<MyRoomClosetPopup>(KestleConfig::POPUP_MYROOM_CLOSET);
    popup.ShowClosetPopup(charaId, closetTab);
    return popup;
}

void MyRoomClosetPopup::OnCreate() {
    Find<Label>("Header/Label").SetText(Message::ClosetPopupHeaderLabel);
    Find<Label>("FilterButtonPanel/AllButton/Label").SetText(Message::ClosetPopupItemAll);
    Find<Label>("FilterButtonPanel/OwnButton/Label").SetText(Message::ClosetPopupItemGet);
}

void MyRoomClosetPopup::ShowClosetPopup(int charaId, TAB closetTab) {
    // A nonzero id is remembered in the session and zero reads it back, which lets the closet be
    // opened again without knowing whose it was. OnCloseButton stores 0 there, so the id does not
    // outlive a close by that button.
    if (charaId != 0) {
        SessionData::Set(MYROOM_CLOSET_CHARA_ID, charaId);
    } else {
        charaId = SessionData::Get(MYROOM_CLOSET_CHARA_ID);
    }
    closetCharaId = charaId;
    nowSelectTab = closetTab;
    StartTask(Opening());
}

// Fills in the texts, loads the lists, then shows the first tab. The loading sign stays until the
// load has returned.
Task MyRoomClosetPopup::Opening() {
    Find<Label>("PointInfo/PointIcon/PointLabel")
        .SetText(Format(Message::LoveCharaClosetPopupPointText, UserDao::TotalPoint()));
    Find<Label>("PointInfo/HeartIcon/HeartLabel")
        .SetText(Format(Message::LoveCharaClosetPopupHeartText, UserDao::Heart()));
    Find<Label>("TabPanel/DressTab/Label").SetText(Message::ClosetPopupDressTab);
    Find<Label>("TabPanel/CommentPackTab/Label").SetText(Message::ClosetPopupCommentPackTab);
    Find<Label>("TabPanel/BackGroundTab/Label").SetText(Message::ClosetPopupBackGroundTab);
    Find<Label>("TabPanel/BackGroundMusicTab/Label").SetText(Message::ClosetPopupBackGroundMusicTab);
    Find<Label>("SettingButton/Button/Label").SetText(Message::ClosetPopupDecideButton);
    Dao::Reset();
    // ChangeTab reads the Dao's lists, so the load is awaited first. Run earlier, CreateTab would
    // build from lists not yet filled and still mark the tab as created, and its rows would stay
    // missing until a filter change.
    co_await Dao::Using({{"chara_id", closetCharaId}});
    Find("Loading").SetActive(false);
    // DEFAULT is replaced by a real tab before ChangeTab sees it, since ChangeTab stores its
    // argument in the session as the tab last shown. With nothing stored, the dress tab is taken.
    if (nowSelectTab == TAB::DEFAULT) nowSelectTab = SessionData::Get(MYROOM_CLOSET_SELECT_TAB, TAB::DRESS_TAB);
    co_await ChangeTab(nowSelectTab);
}

// Gives what differs between the tabs, so that the other methods need no switch for it. The list
// and the created flag are pointers to the live data: CreateTab sets the flag through one.
// DRESS_TAB and DEFAULT both take the last branch. The last value is the bar's x under the tab,
// from -162 on the left to 162 on the right.
MyRoomClosetPopup::TabParts MyRoomClosetPopup::PartsOf(TAB tab) {
    switch (tab) {
        case TAB::COMMENT_PACK_TAB:
            return {"ScrollPanel/CommentPackContainer", "TabPanel/CommentPackTab", &Dao::commentPackList,
                    &isCreatedCommentPackTab,           CLOSET_ITEM_TYPE_COMMENT,  -55};
        case TAB::BACKGROUND_TAB:
            return {"ScrollPanel/BackGroundContainer", "TabPanel/BackGroundTab", &Dao::bgImageList,
                    &isCreatedBackgroundTab,           CLOSET_ITEM_TYPE_BG,      55};
        case TAB::BACKGROUNDMUSIC_TAB:
            return {"ScrollPanel/BackGroundMusicContainer", "TabPanel/BackGroundMusicTab", &Dao::bgmList,
                    &isCreatedBackGroundMusicTab,           CLOSET_ITEM_TYPE_BGM,          162};
        default:
            return {"ScrollPanel/DressContainer", "TabPanel/DressTab",    &Dao::dressList,
                    &isCreatedDressTab,           CLOSET_ITEM_TYPE_DRESS, -162};
    }
}

// Brings a tab in, in two ways. An ordinary change slides the bar, fades the old container out and
// then the new one in. The first showing, and the one after a filter change, has no tab to fade
// out, so it places the bar directly and hides the other containers.
Task MyRoomClosetPopup::ChangeTab(TAB nextTab) {
    // A call during a change is dropped, not queued.
    if (isChanging) co_return;
    // A tap on the tab already shown does nothing. isShowPopupFirst lifts this rule for the
    // opening and for a filter change, which both ask for the tab that nowSelectTab already names.
    if (!isShowPopupFirst && nextTab == nowSelectTab) co_return;
    // CreateRow reads this to tie its rows to their tab, so it is set before CreateTab.
    // nowSelectTab cannot serve, as it names the old tab until the end.
    nowCreateTab = nextTab;
    // Set before the first wait, so that taps and filter changes arriving during the fades are
    // turned away. It is cleared at the very end, together with the other two flags.
    isChanging = true;
    const TabParts picked = PartsOf(nextTab);
    CreateTab(picked);
    Find(picked.tab).Find<TweenColor>("Label").PlayForward();
    Node& bar = Find("TabPanel/TabBar");
    const Vec2 barAt{picked.barX, kTabBarY};
    Node& container = Find(picked.container);
    if (!isShowPopupFirst) {
        TweenPosition::Begin(bar, barAt, kSlideTime);
        // nowSelectTab still names the tab that is going out here.
        const TabParts left = PartsOf(nowSelectTab);
        Find(left.tab).Find<TweenColor>("Label").PlayReverse();
        Node& leaving = Find(left.container);
        TweenAlpha::Begin(leaving, 0, kFadeTime);
        // The wait matches the fade, so the old container is switched off once it has faded. The
        // scroll position is shared by the tabs and is put back between the two fades, so the new
        // list starts at its top without the old one jumping.
        co_await WaitSeconds(kFadeTime);
        leaving.SetActive(false);
        ResetScroll();
    } else {
        bar.position = barAt;
        // Every other container stays out of sight, also after a filter change.
        for (const TAB other : {TAB::DRESS_TAB, TAB::COMMENT_PACK_TAB, TAB::BACKGROUND_TAB, TAB::BACKGROUNDMUSIC_TAB})
            if (other != nextTab) Find(PartsOf(other).container).SetActive(false);
    }
    container.SetActive(true);
    // Restarted from 0, whatever alpha the container kept from its last fade.
    TweenAlpha::Begin(container, 1, kFadeTime).Restart(0, 1);
    co_await WaitSeconds(kFadeTime);
    // The change is taken over only now that the fade is done. Opening reads the stored tab when
    // it is asked for DEFAULT.
    nowSelectTab = nextTab;
    SessionData::Set(MYROOM_CLOSET_SELECT_TAB, nextTab);
    // isFilterChanging is set by ChangeFilter and cleared here, so a further filter change waits
    // until the rows have been built and faded in.
    isChanging = isShowPopupFirst = isFilterChanging = false;
    ShowCounter(picked.itemType);
}

// Builds a tab's rows from the templates in its container, once for each filter. Each template is
// switched on just while it is copied, so that the copies are shown and the template itself is
// not.
void MyRoomClosetPopup::CreateTab(const TabParts& parts) {
    // The flag, not the presence of a table, decides. After a filter change an old table may still
    // stand here with the flag cleared, and it is replaced below.
    if (*parts.isCreated) return;
    Node& container = Find(parts.container);
    // The old table leaves its name at once because its removal takes until the end of the frame.
    // With two nodes called "Table", RowOf could find the old one and mark rows that are about to
    // vanish.
    if (Node* old = container.TryFind("Table")) {
        old->name = "Gone";  // before the end of the frame, which takes it away
        old->Destroy();
    }
    Node& tableBase = container.Find("TableBase");
    tableBase.SetActive(true);
    Node& table = tableBase.Clone(container);
    table.name = "Table";
    tableBase.SetActive(false);
    Node& gridBase = container.Find("GridBase");
    gridBase.SetActive(true);
    Node& grid = gridBase.Clone(table);
    grid.name = "Grid";
    grid.scale = {1, 1};
    grid.position = GRID_POSITION;
    gridBase.SetActive(false);
    Node& base = container.Find("ItemBase");
    base.Find<Label>("NoLabel/Label").SetText(Message::MyRoomClosetPopupNoAcquired);
    base.SetActive(true);

    int count = 0;
    const std::vector<ClosetItemDto>& list = *parts.list;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // Skipped items still use up their index. With items 0, 1 and 2 and item 1 not owned, the
        // rows are "00000" and "00002", and OnSelectItem still finds the right item in the
        // unfiltered list.
        if (nowFilterButton == FILTER::OWN && list[i].releaseFlag == FLAG_OFF) continue;
        CreateRow(grid, base, list[i], i);
        ++count;
    }
    base.SetActive(false);
    // Fills the last line of the grid up to kColumns. With 7 rows, 7 % 3 is 1, so the loop runs
    // for 1 and 2 and adds two fillers, making 9 cells. With 6 rows, or none, nothing is added.
    if (count % kColumns != 0) {
        Node& dummy = Find("ScrollPanel/DummySprite");
        dummy.SetActive(true);
        for (int filler = count % kColumns; filler < kColumns; ++filler) dummy.Clone(grid).name = "Dummy";
        dummy.SetActive(false);
    }
    // Arranged once, after the rows and fillers are all in the grid.
    grid.Get<Arranger>().Reposition();
    *parts.isCreated = true;
}

// One row of the grid, found again by its index in the whole list.
void MyRoomClosetPopup::CreateRow(Node& grid, Node& base, const ClosetItemDto& item, int index) {
    Node& row = base.Clone(grid);
    row.name = RowName(index);
    // Copied here so that the row's handlers keep the tab they were built for; nowCreateTab
    // changes with the next tab.
    const TAB tab = nowCreateTab;
    auto& button = row.Get<Button>();
    Node& plate = row.Find("NoLabel");
    // A row has one of three states. An owned item can be chosen. One not owned but for exchange
    // shows its price and opens the purchase. Any other shows the no-price text on a grey plate
    // and its button is off, so OnSelectItem is bound to owned rows alone.
    if (item.releaseFlag == FLAG_ON) {
        plate.SetActive(false);
        button.onTap.Set(Bind(&MyRoomClosetPopup::OnSelectItem, tab, index));
    } else {
        plate.SetActive(true);
        if (item.exchangeFlag == FLAG_ON) {
            plate.Find<Label>("Price/Label").SetText(std::to_string(item.point));
            button.onTap.Set(Bind(&MyRoomClosetPopup::OpenExchangePopup, item.point, item.exchangeGetItemId,
                                  item.name.value_or(""), item.ImageFilePath(), tab, item.bundleId));
        } else {
            plate.Find<Label>("Price/Label").SetText(Message::ShopPriceNo);
            plate.Find<Sprite>("Price").color = kGrey;
            button.SetEnabled(false);
        }
    }
    if (const std::string url = item.ImageFilePath(); !url.empty()) {
        // The picture may arrive after the row is gone, for instance when a filter change has
        // rebuilt the grid. The callback therefore holds a Ref and tests it before touching the
        // row.
        LazyLoadTexture::Show(row.Find<Picture>("Texture"), url, [row = Ref<Node>(row)](auto&) {
            if (!row) return;
            row->Find("Loading").SetActive(false);
            row->Find<TweenAlpha>("Texture").Restart(0, 1);
        });
    } else {
        // Without a picture no callback will come to take the loading sign away, so it is hidden
        // here.
        row.Find("Loading").SetActive(false);
    }
    if (item.newFlag == FLAG_ON) {
        row.Find("NewIcon").SetActive(true);
    } else {
        // Removed rather than hidden, because SwitchSelect turns "NewIcon" on whenever a row is
        // not chosen. The new name keeps it from being found before the removal takes effect;
        // otherwise an item that is not new would show the badge.
        Node& badge = row.Find("NewIcon");
        badge.name = "Gone";
        badge.Destroy();
    }
    Node& info = row.Find("InfoIcon");
    info.SetActive(item.infoFlag == FLAG_ON);
    if (item.infoFlag == FLAG_ON) info.Get<Button>().onTap.Set(Bind(&MyRoomClosetPopup::OnItemInfoIcon, tab, index));
    row.Find<Label>("Score/Label").SetText(Format(Message::MyRoomClosetPopupScoreNum, item.score));
    // A score of 0 is not shown at all.
    row.Find("Score").SetActive(item.score != 0);
    row.Find<Label>("ItemName").SetText(item.name.value_or(""));
    row.Find("VoiceIcon").SetActive(tab == TAB::COMMENT_PACK_TAB && item.voicePackFlag == FLAG_ON);
    // Comes after the badge is settled, since SwitchSelect shows whatever node is still named
    // "NewIcon".
    SwitchSelect(row, false);
    // Items already in the room become the starting choice. Only their ids are recorded, not their
    // lines, so ConfirmText stays empty until a tap changes something. Pack ids are appended,
    // which is why ChangeFilter empties that list before the rows are built again: otherwise each
    // pack in the room would be sent twice.
    if (item.activeFlag == FLAG_ON) {
        SwitchSelect(row, true);
        switch (tab) {
            case TAB::COMMENT_PACK_TAB: nowSelectItemCommentPack.push_back(item.id); break;
            case TAB::BACKGROUND_TAB: nowSelectItemBgImage = item.id; break;
            case TAB::BACKGROUNDMUSIC_TAB: nowSelectItemBgm = item.id; break;
            default: nowSelectItemDress = item.id;
        }
    }
}

// The frame's active state is the record of whether a row is chosen; OnSelectItem reads it back.
// The new badge, where there is one, gives way while the frame is on.
void MyRoomClosetPopup::SwitchSelect(Node& row, bool on) {
    row.Find("Frame").SetActive(on);
    if (Node* badge = row.TryFind("NewIcon")) badge->SetActive(!on);
}

// Null when the tab has no table yet or when the filter left the item out. Callers must test for
// it.
Node* MyRoomClosetPopup::RowOf(TAB tab, int index) {
    Node* table = Find(PartsOf(tab).container).TryFind("Table");
    return table ? table->Find("Grid").TryFind(RowName(index)) : nullptr;
}

// By the row's own tab: a tap while the tabs change belongs to the one coming in. Read by the tab still marked as
// shown, its index would pick an item of the tab going out, a choice that sets another item than the one tapped.
void MyRoomClosetPopup::OnSelectItem(TAB tab, int index) {
    const TabParts parts = PartsOf(tab);
    // The index refers to the whole list, not to the position in the grid.
    if (index < 0 || index >= static_cast<int>(parts.list->size())) return;
    Node* row = RowOf(tab, index);
    if (!row) return;
    const ClosetItemDto& item = (*parts.list)[index];
    // isActive tells whether the item was in the room when the lists were loaded, isSelected
    // whether it is chosen now. Comparing the two decides whether a line is needed: a choice that
    // matches the room announces nothing.
    const bool isActive = item.activeFlag == FLAG_ON;
    const bool isSelected = row->Find("Frame").IsActiveSelf();
    Node& grid = *row->Parent();
    // For the tabs with a single choice: every row is unmarked, then this one is set. The grid
    // also holds fillers, so children without a "Frame" are passed over.
    const auto onlyThis = [&](bool on) {
        for (const auto& child : grid.RawChildren())
            if (child->TryFind("Frame")) SwitchSelect(*child, false);
        SwitchSelect(*row, on);
    };
    const std::string name = item.name.value_or("");
    // Single choices keep their line break with them. Packs are stored without one, because
    // ConfirmText adds it.
    const std::string line = name + "\n";
    const std::string removal = name + Message::MyRoomClosetPopupRemoveItem;
    switch (tab) {
        case TAB::COMMENT_PACK_TAB:
            // Packs are switched one by one, and a second tap undoes the first. For a pack in the
            // room, the first tap drops its id and adds a removal line; the next restores the id
            // and takes that line out. For a pack not in the room, the first tap adds its id and
            // its name, and the next removes both.
            if (isSelected) {
                std::erase(nowSelectItemCommentPack, item.id);
                if (isActive) {
                    nowSelectItemCommentPackName.push_back(removal);
                } else {
                    RemoveLine(nowSelectItemCommentPackName, name);
                }
            } else {
                nowSelectItemCommentPack.push_back(item.id);
                if (isActive) {
                    RemoveLine(nowSelectItemCommentPackName, removal);
                } else {
                    nowSelectItemCommentPackName.push_back(name);
                }
            }
            SwitchSelect(*row, !isSelected);
            break;
        case TAB::BACKGROUND_TAB:
            // One background is always kept: a tap on the chosen one chooses it again. Going back
            // to the one in the room empties the line, as nothing would change.
            nowSelectItemBgImage = item.id;
            nowSelectItemBgImageName = isActive ? "" : line;
            onlyThis(true);
            break;
        case TAB::BACKGROUNDMUSIC_TAB:
            // Music, unlike dress and background, can be unchosen. An id of 0 then stands for no
            // music, and SettingLists sends it.
            if (isSelected) {
                // No music: the line names the track that leaves the room, if there is one. Left empty when the row
                // unchosen is not the room's own track, the confirmation would say nothing of the music while the set
                // takes it out of the room: a change made unannounced, a plainly wrong result that a reader sees.
                nowSelectItemBgm = 0;
                nowSelectItemBgmName.clear();
                for (const ClosetItemDto& track : Dao::bgmList) {
                    if (track.activeFlag == FLAG_ON)
                        nowSelectItemBgmName = track.name.value_or("") + Message::MyRoomClosetPopupRemoveItem + "\n";
                }
                onlyThis(false);
            } else {
                nowSelectItemBgm = item.id;
                nowSelectItemBgmName = isActive ? "" : line;
                onlyThis(true);
            }
            break;
        default:
            // Works as for the background: another outfit replaces this one, but none cannot be
            // chosen.
            nowSelectItemDress = item.id;
            nowSelectItemDressName = isActive ? "" : line;
            onlyThis(true);
    }
}

// Not while the tabs change: the tab coming in would keep the rows of the filter before, and send none of its choice,
// a choice the reader made lost.
void MyRoomClosetPopup::ChangeFilter(FILTER filterType) {
    if (filterType == nowFilterButton || isFilterChanging || isChanging) return;
    // ChangeTab clears this flag when the rebuilt tab has faded in.
    isFilterChanging = true;
    // Needed here because ChangeTab puts the scroll back only when it fades an old tab out, which
    // it does not do after a filter change.
    ResetScroll();
    // Set before the buttons are restyled and before any row is built, since both read it.
    nowFilterButton = filterType;
    RestyleFilterButtons();
    // Every pending choice goes: the rows are built again and the items in the room chosen again. The ids go with
    // their lines: one kept (music chosen where the room has none) would be sent with no line to announce it, a plainly
    // wrong result that a reader sees.
    isCreatedDressTab = isCreatedCommentPackTab = isCreatedBackgroundTab = isCreatedBackGroundMusicTab = false;
    // Lets ChangeTab accept the tab already shown and skip the fade-out. The other tabs are
    // rebuilt when they are next visited; until then SettingLists leaves them out.
    isShowPopupFirst = true;
    nowSelectItemDressName.clear();
    nowSelectItemBgImageName.clear();
    nowSelectItemBgmName.clear();
    nowSelectItemCommentPackName = {};
    nowSelectItemCommentPack.clear();
    nowSelectItemDress = nowSelectItemBgImage = nowSelectItemBgm = 0;
    StartTask(ChangeTab(nowSelectTab));
}

void MyRoomClosetPopup::RestyleFilterButtons() {
    // The parse result is used without a test, so both constants must stay strings that
    // Color::Parse accepts.
    const Color pink = *Color::Parse(kPink), white = *Color::Parse(kWhite);
    const bool isAll = nowFilterButton == FILTER::ALL;
    // Both buttons take the same tint; the chosen one differs by its sprite and its white label.
    // The label's effect takes the label's own colour.
    const auto style = [&](const char* path, bool chosen, const char* on, const char* off) {
        Node& button = Find("FilterButtonPanel").Find(path);
        auto& sprite = button.Get<Sprite>();
        sprite.color = pink;
        sprite.SetSprite(chosen ? on : off);
        auto& label = button.Find<Label>("Label");
        label.color = label.effectColor = chosen ? white : pink;
    };
    style("AllButton", isAll, "tab_rank_on1", "tab_rank_off1");
    style("OwnButton", !isAll, "tab_rank_on2", "tab_rank_off2");
}

// The numbers come from the Dao's counts and not from the rows, so the filter does not change
// them. An unknown type shows 0 of 0.
void MyRoomClosetPopup::ShowCounter(int itemType) {
    const auto [owned, all] =
        itemType == CLOSET_ITEM_TYPE_DRESS     ? std::pair{Dao::dressReleaseCount, Dao::dressAllCount}
        : itemType == CLOSET_ITEM_TYPE_COMMENT ? std::pair{Dao::commentPackReleaseCount, Dao::commentPackAllCount}
        : itemType == CLOSET_ITEM_TYPE_BG      ? std::pair{Dao::bgImageReleaseCount, Dao::bgImageAllCount}
        : itemType == CLOSET_ITEM_TYPE_BGM     ? std::pair{Dao::bgmReleaseCount, Dao::bgmAllCount}
                                               : std::pair{0, 0};
    Find<Label>("PossessionNumber").SetText(Format(Message::ClosetPopupItemCounter, owned, all));
}

void MyRoomClosetPopup::ResetScroll() {
    auto& view = Find<ScrollView>("ScrollPanel");
    // Movement is stopped first, or a list still gliding would leave the top again. The node's
    // position and the panel's clip offset are reset together, because content and visible window
    // have to stay in step.
    view.StopMoving();
    view.GetNode().position.y = 0;
    view.Get<Panel>().clipOffset = {};
}

// Joins the lines in a fixed order: outfit, packs, background, music. An outfit line "A\n" and a
// pack "B" first give "A\nB\n", and the trailing break is then cut, leaving "A\nB". An empty
// result means that no line is pending.
std::string MyRoomClosetPopup::ConfirmText() const {
    std::string text = nowSelectItemDressName;
    for (const std::string& pack : nowSelectItemCommentPackName) text += pack + "\n";
    text += nowSelectItemBgImageName + nowSelectItemBgmName;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

void MyRoomClosetPopup::onComfirmPopup() {
    const std::string text = ConfirmText();
    // With no line there is nothing to announce, so nothing is sent, even though the ids of the
    // items now in the room are set.
    if (text.empty()) {
        CommonPopupManager::ShowSmallPopupMessage(Message::MyRoomClosetPopupNoChangeItem, {}, 20);
        return;
    }
    // Only Yes sends the choice. The closet itself is closed later, by SetTask, once the setting
    // has been accepted.
    const Action onYes = Bind([this] {
        OnDecideButton();
        CommonPopupManager::ClosePopup();
    });
    CommonPopupManager::ShowSmallPopupMessage(Format(Message::MyRoomClosetPopupChangeItem, text), {}, 20,
                                              {.buttonLabel1 = Message::Yes, .buttonClick1 = onYes}, true);
}

// The two lists run side by side, so entry n of one belongs to entry n of the other. With outfit
// 12, packs 5 and 7 and the other two tabs not built, the result is {1, 2, 2} and {12, 5, 7}. A
// tab not built is left out: its ids are empty because its rows were not read, not because the
// reader chose nothing.
std::pair<std::vector<int>, std::vector<int>> MyRoomClosetPopup::SettingLists() const {
    std::vector<int> types, ids;
    const auto add = [&](int type, int id) {
        types.push_back(type);
        ids.push_back(id);
    };
    // No outfit id means that no row was marked, and the outfit is then left out. The background
    // follows the same rule.
    if (isCreatedDressTab && nowSelectItemDress != 0) add(CLOSET_ITEM_TYPE_DRESS, nowSelectItemDress);
    if (isCreatedCommentPackTab) {
        for (const int pack : nowSelectItemCommentPack) add(CLOSET_ITEM_TYPE_COMMENT, pack);
        // A built tab with no pack chosen sends one pair with id 0, so that taking out the last
        // pack still reaches the server.
        if (nowSelectItemCommentPack.empty()) add(CLOSET_ITEM_TYPE_COMMENT, 0);
    }
    if (isCreatedBackgroundTab && nowSelectItemBgImage != 0) add(CLOSET_ITEM_TYPE_BG, nowSelectItemBgImage);
    // Sent even when it is 0, since that is how the music is taken out.
    if (isCreatedBackGroundMusicTab) add(CLOSET_ITEM_TYPE_BGM, nowSelectItemBgm);
    return {types, ids};
}

void MyRoomClosetPopup::OnDecideButton() {
    const auto [types, ids] = SettingLists();
    // An empty choice is answered with the message and no call is made.
    if (types.empty() || types.size() != ids.size()) {
        CommonPopupManager::ShowSmallPopupMessage(Message::MyRoomClosetPopupNoChangeItem, {}, 20);
        return;
    }
    Json typeList = Json::Array(), idList = Json::Array();
    for (const int type : types) typeList.Add(type);
    for (const int id : ids) idList.Add(id);
    StartTask(SetTask({{"chara_id", closetCharaId}, {"setting_type", typeList}, {"setting_id", idList}}));
}

// Only this call's own answer counts: one that did not store the choice leaves the closet open with it, as it was.
Task MyRoomClosetPopup::SetTask(Json sendDic) {
    if (!co_await MyRoomSettingDao::Using(KestleConfig::API_MYROOM_SETTING, std::move(sendDic))) co_return;
    // Closing comes before the room is loaded again and also clears the closet's session marks.
    // The load runs as a task of Scene, not of this popup, which has just been closed.
    OnCloseButton();
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::MyRoomScene));
}

void MyRoomClosetPopup::OpenExchangePopup(int point, int exchangeGetItemId, std::string itemName, std::string imageUrl,
                                          TAB tab, int bundleId) {
    // Marks that the purchase began in the closet. OnCloseButton deletes the mark again.
    SessionData::Set(MYROOM_CLOSET_OPEN_FLAG, true);
    CommonPopupManager::ShowPopup<MyRoomExchangePopup>(KestleConfig::POPUP_MYROOM_EXCHANGE)
        .ShowMyRoomClosetExchangePopup(point, exchangeGetItemId, itemName, imageUrl, tab, bundleId);
}

void MyRoomClosetPopup::OnItemInfoIcon(TAB tab, int index) {
    // Looks the item up by the row's own tab and whole-list index, as OnSelectItem does.
    const std::vector<ClosetItemDto>& list = *PartsOf(tab).list;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const ClosetItemDto& item = list[index];
    const bool isMusic = tab == TAB::BACKGROUNDMUSIC_TAB;
    // Music is passed as released in every case, and the third argument tells whether it is not
    // owned. A track not owned gives FLAG_ON and true, an owned one FLAG_ON and false; an outfit
    // not owned gives FLAG_OFF and false.
    OpenItemDetail(item.getItemId, isMusic ? FLAG_ON : item.releaseFlag, isMusic && item.releaseFlag == FLAG_OFF,
                   MyRoomDao::bgm);
}

// A purchase begun here and left unmade ends with the closet, so that no later purchase elsewhere comes back to it:
// the mark left set would open this closet after a purchase made elsewhere, a plainly wrong result that a reader sees.
void MyRoomClosetPopup::OnCloseButton() {
    // The remembered tab goes back to the dress tab, so a tab is remembered only while the closet
    // is left in some other way than this.
    SessionData::Set(MYROOM_CLOSET_SELECT_TAB, TAB::DRESS_TAB);
    SessionData::Set(MYROOM_CLOSET_CHARA_ID, 0);
    SessionData::Delete(MYROOM_CLOSET_OPEN_FLAG);
    CommonPopupManager::ClosePopup();
}
