/*
 * Shows the characters one can vote for on a general and a division tab, sorted, filtered by title
 * and added in portions as the reader scrolls. A first load brings the event, its groups and its
 * candidates; later taps on a tab, a sort or a division change the state, store the sort or
 * division and load again. LoadTask leads each time to SetData, which clears the cells, and
 * SetCharaList, which filters, sorts and draws the first portion. `charaListIdx` marks how far the
 * sorted list is drawn, and `isRoll` holds back further sort taps until the new list stands.
 */
#include "app/vote/VoteOfficeSceneController.h"

#include <algorithm>

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/store/PrefsCustomData.h"
#include "app/data/logs/EventLogDao.h"
#include "app/shell/ShellOpeners.h"
#include "app/vote/VoteCharaCell.h"
#include "app/vote/VoteListParts.h"
#include "app/vote/VoteMessage.h"
#include "app/vote/VotePaths.h"
#include "app/vote/VotePopup.h"
#include "app/vote/data/VoteOfficeDao.h"
#include "app/vote/data/VoteTicketDao.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(VoteOfficeSceneController);

using namespace SessionDataKey;
using namespace PrefsDataKey;
using namespace VoteListParts;

namespace {

constexpr char kScroll[] = "ListFrame/List/ScrollPanel";
constexpr double kRestBeforeShown = 0.1;
// Both panels have the same parts under the same names, so one relative path serves either tab.
constexpr char kMulti[] = "ListFrame/List/ScrollPanel/MultiPanel";
constexpr char kGroup[] = "ListFrame/List/ScrollPanel/GroupPanel";

// The tabs keep separate sorts, so a choice made on one leaves the other as it was.
const char* SortKey(VoteOfficeSceneController::TAB tab) {
    return tab == VoteOfficeSceneController::TAB::MULTI ? VOTEOFFICE_SELECT_MENU_SORT_MULTI
                                                        : VOTEOFFICE_SELECT_MENU_SORT_GROUP;
}

const char* SortText(VoteOfficeSceneController::SORT sort) {
    using enum VoteOfficeSceneController::SORT;
    switch (sort) {
        case RELEASE: return Message::VoteReleaseSelectLabel;
        case NEWARRIVAL: return Message::VoteNewArrivalSelectLabel;
        case TITLE: return Message::VoteTitleSelectLabel;
    }
    return "";
}

// The number is checked before the cast, since the store may hold anything: a 7 becomes
// NEWARRIVAL, and a missing or unreadable value is read as 1.
VoteOfficeSceneController::SORT StoredSort(const char* key) {
    const int value = StoredInt(key, 1);
    return value >= 0 && value <= 2 ? static_cast<VoteOfficeSceneController::SORT>(value)
                                    : VoteOfficeSceneController::SORT::NEWARRIVAL;
}

// Turns the reply's groups into the form the shared button code takes, in the order of the
// dictionary's keys. Missing texts become empty ones.
std::vector<Group> Groups() {
    std::vector<Group> groups;
    for (const int id : VoteOfficeDao::MGroupDtoDic.Keys()) {
        const MVoteGroupDto& group = *VoteOfficeDao::MGroupDtoDic.Find(id);
        groups.push_back(
            {id, group.groupName.value_or(""), group.details.value_or(""), group.description.value_or("")});
    }
    return groups;
}

}  // namespace

// Handlers are found by these strings, so renaming a method here needs its string kept or changed
// wherever it is used.
void VoteOfficeSceneController::Describe(Binder<VoteOfficeSceneController>& bind) {
    bind.Handler("OnMultiTab", &VoteOfficeSceneController::OnMultiTab);
    bind.Handler("OnGroupTab", &VoteOfficeSceneController::OnGroupTab);
    bind.Handler("OnTapSortMenuButton", &VoteOfficeSceneController::OnTapSortMenuButton);
    bind.Handler("OnTapCloseSortMenuButton", &VoteOfficeSceneController::OnTapCloseSortMenuButton);
    bind.Handler("OnTapReleaseSortButton", &VoteOfficeSceneController::OnTapReleaseSortButton);
    bind.Handler("OnTapNewArrivalSortButton", &VoteOfficeSceneController::OnTapNewArrivalSortButton);
    bind.Handler("OnTapTitleSortButton", &VoteOfficeSceneController::OnTapTitleSortButton);
    bind.Handler("OnHowToButton", &VoteOfficeSceneController::OnHowToButton);
    bind.Handler("OnBackLinkButton", &VoteOfficeSceneController::OnBackLinkButton);
    bind.Handler("OnTopLinkButton", &VoteOfficeSceneController::OnTopLinkButton);
}

VoteOfficeSceneController* VoteOfficeSceneController::Singleton() {
    return Scene::FindComponent<VoteOfficeSceneController>();
}

// Dates are compared as text, which matches their order in time only while they share a
// fixed-width form with the year first. A missing date sorts before all others, and equal dates
// fall back to the id, so the order does not depend on the reply's.
int VoteOfficeSceneController::CompareRelese(const VoteInfoListDto& a, const VoteInfoListDto& b) {
    if (const int order = a.releaseDate.value_or("").compare(b.releaseDate.value_or("")); order != 0)
        return order < 0 ? -1 : 1;
    return a.voteCharaId < b.voteCharaId ? -1 : (a.voteCharaId > b.voteCharaId ? 1 : 0);
}

// Keeps a character who has at least one of the chosen titles: for titles 4 and 9, one with 2 and
// 9 stays and one with only 2 goes. No chosen titles keep everyone, and the filter applies
// whatever the sort is.
std::vector<VoteInfoListDto> VoteOfficeSceneController::charaListSort(const std::vector<VoteInfoListDto>& source,
                                                                      const std::vector<int>& titles, SORT sort) {
    std::vector<VoteInfoListDto> list;
    for (const VoteInfoListDto& chara : source) {
        const bool matches = titles.empty() || std::ranges::any_of(chara.voteTitleIdList, [&](int id) {
                                 return std::ranges::find(titles, id) != titles.end();
                             });
        if (matches) list.push_back(chara);
    }
    std::ranges::stable_sort(list, [](const auto& a, const auto& b) { return CompareRelese(a, b) < 0; });
    // NEWARRIVAL and TITLE share this order, the latest release first. Reversing also turns the
    // ids round, so of two with the same date the higher id leads.
    if (sort != SORT::RELEASE) std::ranges::reverse(list);
    return list;
}

void VoteOfficeSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::VoteOfficeName, SelectedFooterButtonType::VOTEOFFICE, true);
    StartTask(EventLogDao::DoEventLogAPI(EventLogConfig::ACTION_SCREEN_VIEW, "VoteOfficeScene"));
    // The DAO is shared state outside this scene, so it is reset before OnStart loads and tests
    // it.
    VoteOfficeDao::Reset();
    Find<Label>("Tabs/HowToButton/Label").SetText(Message::VoteInfoLabel);
    currentTab = TAB::MULTI;
    voteId = SessionData::Get(SessionDataKey::VOTE_ID);
    // Without the event's id the choices wait for the reply's.
    if (voteId != 0) RestoreChoices();
    links_ = Find<VoteLinkButtons>("ListFrame/List");
    Find<Label>("BackLink/Label").SetText(Message::VoteBackLinkLabel);
    Find("NotLoaded").SetActive(false);
    Find(kMulti + std::string("/Empty")).SetActive(false);
    Find(kGroup + std::string("/Empty")).SetActive(false);
    for (const char* panel : {kMulti, kGroup}) {
        Node& menu = Find(std::string(panel) + "/SortRow/SortPullDown/MenuList");
        menu.SetActive(false);
    }
    Find(kGroup + std::string("/GroupBlock/GroupButtonBase")).SetActive(false);
    // This hidden node is the template for the cells of both tabs.
    Find(kMulti + std::string("/Grid/CharaBase")).SetActive(false);
}

void VoteOfficeSceneController::RestoreChoices() {
    // Must come before the reads below, or the choices of another event would be taken for this
    // one's.
    DropChoicesOfOtherEvent(voteId);
    currentSort = StoredSort(VOTEOFFICE_SELECT_MENU_SORT_MULTI);
    currentSortGroup = StoredSort(VOTEOFFICE_SELECT_MENU_SORT_GROUP);
    // A 0 means no division chosen yet; SetGroupSortButton then fills in the first one.
    currentGroupSortID = StoredInt(VOTEOFFICE_SELECT_GROUP_SORT, 0);
    // Keeps LoadTask from restoring again and overwriting choices made since.
    hasChoices_ = true;
}

void VoteOfficeSceneController::OnStart() {
    Find<ScrollView>(kScroll).ResetPosition();
    StartTask(LoadTask(true));
}

// Used for the first load and for every later change of tab, sort or division. Only the first
// decides `isLoaded_` and lifts the cover.
Task VoteOfficeSceneController::LoadTask(bool firstFlag) {
    // The general tab asks with group 0, even when a division is remembered for the other tab.
    const int group = currentTab == TAB::GROUP ? currentGroupSortID : 0;
    const bool isRead = co_await VoteOfficeDao::Using({{"m_vote_group_id", group}});
    if (firstFlag) isLoaded_ = isRead && VoteOfficeDao::VoteEventDto && VoteOfficeDao::VoteInfoListDao;
    if (!isLoaded_) {
        // Without its list there is nothing to show or to vote with.
        VoteListParts::ShowNotLoaded(GetNode());
        co_return;
    }
    // Has to happen before SetData, which uses the restored sorts and division for the buttons and
    // the list.
    if (!hasChoices_) {
        voteId = VoteOfficeDao::VoteEventDto->mVoteId;
        RestoreChoices();
    }
    SetData(firstFlag);
    if (firstFlag) {
        // The list stands a tenth of a second before its cover lifts: the screen's own wait, counted as fixed.
        FixedWaits::Note(kRestBeforeShown);
        co_await WaitSeconds(kRestBeforeShown);
        co_await CommonSceneManager::StartScene();
    }
}

Node& VoteOfficeSceneController::Panel() const {
    return Find(currentTab == TAB::MULTI ? kMulti : kGroup);
}

Node& VoteOfficeSceneController::GridOfTab() const {
    return Panel().Find("Grid");
}

// Rebuilds the screen from the DAO and the current choices. Both panels are filled or cleared
// before the visible one is switched, and the scroll position is reset last, once the new content
// is in place.
void VoteOfficeSceneController::SetData(bool firstFlag) {
    if (!isLoaded_) return;
    // The titles are read from the store at each call, so a choice stored since the last one takes
    // effect with the next load.
    if (currentTab == TAB::MULTI) {
        currentTitleList = PrefsCustomData::Get(VOTEOFFICE_POPUP_TITLE_SORT_MULTI);
    } else {
        currentTitleListGroup = PrefsCustomData::Get(VOTEOFFICE_POPUP_TITLE_SORT_GROUP);
    }
    for (const char* panel : {kMulti, kGroup}) {
        // The template stands among the cells it is cloned for, so it is spared by name; without
        // it no later cell could be made.
        for (Node* cell : Find(std::string(panel) + "/Grid").Children())
            if (cell->name != "CharaBase") cell->Destroy();
    }
    // The buttons are built once; after that OnTapGroupSort only recolours them.
    if (firstFlag) SetGroupSortButton();
    // createCharaList goes on from this index, so a value left from the old list would skip the
    // first characters of the new one.
    charaListIdx = 0;
    SetSortButtonLayout();
    SetSelectedTabButton();
    const bool isGroup = currentTab == TAB::GROUP;
    if (isGroup) {
        Find(kGroup + std::string("/GroupBlock/GroupGrid")).Get<Arranger>().Reposition();
        SetCharaList(currentTitleListGroup);
    } else {
        SetCharaList(currentTitleList);
    }
    Find(kGroup).SetActive(isGroup);
    Find(kMulti).SetActive(!isGroup);
    // Reads the background height that BuildGroupButtons set, so it cannot come before
    // SetGroupSortButton.
    LayOutGroupPanel(Find(kGroup));
    Find<ScrollView>(kScroll).ResetPosition();
}

// Works out the whole list at once but draws only its first portion; the rest waits in
// `sortCharaList` for readMoreChara.
void VoteOfficeSceneController::SetCharaList(const std::vector<int>& titles) {
    const bool isGroup = currentTab == TAB::GROUP;
    const ::VoteInfoListDao& candidates = *VoteOfficeDao::VoteInfoListDao;
    const std::vector<VoteInfoListDto> source =
        isGroup ? candidates.GetCharaGroupDtoList(currentGroupSortID) : candidates.GetCharaDtoList();
    // A division that the reply lacks lists no one, rather than everyone.
    const bool isKnownGroup = !isGroup || VoteOfficeDao::MGroupDtoDic.Find(currentGroupSortID);
    sortCharaList = isKnownGroup ? charaListSort(source, titles, SortOfTab()) : std::vector<VoteInfoListDto>{};
    createCharaList(isGroup ? groupCharaFirstDisplayCount : multiCharaFirstDisplayCount);
    // The notice names the titles as the reason, so it stands only where titles were chosen.
    Panel().Find("Empty").SetActive(sortCharaList.empty() && !titles.empty());
    Panel().Find<Label>("Empty/Label").SetText(Message::VoteOfficeEmpty);
    // Releases the lock that ChooseSort took before the load.
    isRoll = false;
}

void VoteOfficeSceneController::createCharaList(int count) {
    Node& grid = GridOfTab();
    // Stops at the end of the list: from index 30, a count of 30 and 45 characters draw 15 cells
    // and leave the index at 45, after which a further call adds none.
    const int end = std::min<int>(charaListIdx + count, static_cast<int>(sortCharaList.size()));
    for (; charaListIdx < end; ++charaListIdx) CreateCharaButton(grid, sortCharaList[charaListIdx]);
    grid.Get<Arranger>().Reposition();
}

// The division tab clones the general panel's template too and changes only the background, so a
// change to the template shows on both tabs.
void VoteOfficeSceneController::CreateCharaButton(Node& grid, const VoteInfoListDto& chara) {
    const bool isGroup = currentTab == TAB::GROUP;
    Node& cell = Find(kMulti + std::string("/Grid/CharaBase")).Clone(grid);
    cell.name = std::to_string(chara.voteCharaId);
    cell.SetActive(true);
    cell.Find<Sprite>("Background").SetSprite(isGroup ? "vote_bg_02" : "vote_bg_01");
    cell.Find<Label>("NameLabel").SetText(chara.charaName.value_or(""));
    // Only the first title is named, though the filter looks at all of them. No title, or one the
    // DAO does not know, leaves the label empty.
    const MVoteTitleDto* title =
        chara.voteTitleIdList.empty() ? nullptr : VoteOfficeDao::GetTitle(chara.voteTitleIdList.front());
    cell.Find<Label>("TitleLabel").SetText(title ? title->titleName.value_or("") : "");
    cell.Find("Ambassador").SetActive(chara.ambassadorFlag == 1);
    VoteCharaCell::ShowPicture(cell.Find<Picture>("Texture"), chara.ImgFileName(), 95, 80);
    // The group is fixed in the action when the cell is made, with 0 for a vote from the general
    // tab, so a later change of tab cannot alter it.
    cell.Get<Button>().onTap.Set(Bind(&VoteOfficeSceneController::OnTapChara, chara.voteCharaId,
                                      isGroup ? currentGroupSortID : 0, chara.ambassadorFlag));
}

// A request for more is closed with Finish in either case: at once when the list is fully drawn,
// or by readMoreChara after its portion.
void VoteOfficeSceneController::OnUpdate() {
    if (!isLoaded_) return;
    if (!more_.Update(Find<ScrollView>(kScroll))) return;
    if (charaListIdx < std::ssize(sortCharaList)) {
        StartTask(readMoreChara());
    } else {
        more_.Finish();
    }
}

Task VoteOfficeSceneController::readMoreChara() {
    // Lives as long as the task, so the loading sign stays through the wait and the drawing and
    // goes on return.
    const LoadingScope loading;
    co_await WaitSeconds(0.5);
    // The tab is read after the wait, so the portion's size follows the tab shown by then.
    createCharaList(currentTab == TAB::GROUP ? groupCharaMoreDisplayCount : multiCharaMoreDisplayCount);
    more_.Finish();
    isRoll = false;
}

void VoteOfficeSceneController::SetSortButtonLayout() {
    // Sets both tabs' menus, since each panel keeps its own label and mark while hidden.
    for (const auto& [panel, sort] : {std::pair{kMulti, currentSort}, std::pair{kGroup, currentSortGroup}}) {
        Node& pullDown = Find(std::string(panel) + "/SortRow/SortPullDown");
        pullDown.Find<Label>("Label").SetText(SortText(sort));
        const std::pair<const char*, SORT> items[] = {
            {"ReleaseItem", SORT::RELEASE}, {"NewArrivalItem", SORT::NEWARRIVAL}, {"TitleItem", SORT::TITLE}};
        for (const auto& [name, itemSort] : items) {
            Node& item = pullDown.Find(std::string("MenuList/") + name);
            item.Find<Label>("Label").SetText(SortText(itemSort));
            item.Find<Label>("Label").color = colorBlue;
            item.Find("Background").SetActive(itemSort == sort);
        }
    }
}

void VoteOfficeSceneController::SetSelectedTabButton() {
    // A reply without groups leaves the general tab as the only one, with its own picture.
    SetTabs(Find("Tabs/MultiTab"), Find("Tabs/GroupTab"), currentTab == TAB::GROUP,
            !VoteOfficeDao::MGroupDtoDic.empty(), multiTabSprite, groupTabSprite, onlyMultiTab);
}

void VoteOfficeSceneController::SetGroupSortButton() {
    // `currentGroupSortID` is passed by reference, so a 0 becomes the first group's id here,
    // before the division tab can ask for its list.
    BuildGroupButtons(Find(kGroup + std::string("/GroupBlock")), Groups(), currentGroupSortID, [this](const Group& g) {
        return Action(Bind(&VoteOfficeSceneController::OnTapGroupSort, g.id));
    });
}

// The button is recoloured and the choice stored at once, without waiting for the load; a tap on
// the division already shown does nothing.
void VoteOfficeSceneController::OnTapGroupSort(int groupId) {
    if (groupId == currentGroupSortID) return;
    currentGroupSortID = groupId;
    charaListIdx = 0;
    ShowChosenGroup(Find(kGroup + std::string("/GroupBlock")), Groups(), groupId);
    StoreInt(VOTEOFFICE_SELECT_GROUP_SORT, groupId);
    StartTask(LoadTask(false));
}

void VoteOfficeSceneController::OnMultiTab() {
    if (currentTab == TAB::MULTI) return;
    // Set before the load starts, because LoadTask takes the group to ask for from the current
    // tab.
    currentTab = TAB::MULTI;
    charaListIdx = 0;
    HideMenus();
    StartTask(LoadTask(false));
}

void VoteOfficeSceneController::OnGroupTab() {
    if (currentTab == TAB::GROUP) return;
    currentTab = TAB::GROUP;
    charaListIdx = 0;
    HideMenus();
    StartTask(LoadTask(false));
}

// Closes both menus, as the tab handlers call this after changing the tab, when Panel() no longer
// leads to the one that was open.
void VoteOfficeSceneController::HideMenus() {
    Find(kMulti + std::string("/SortRow/SortPullDown/MenuList")).SetActive(false);
    Find(kGroup + std::string("/SortRow/SortPullDown/MenuList")).SetActive(false);
}

void VoteOfficeSceneController::OnTapSortMenuButton() {
    Panel().Find("SortRow/SortPullDown/MenuList").SetActive(true);
}

void VoteOfficeSceneController::OnTapCloseSortMenuButton() {
    HideMenus();
}

// A tap on the sort in use only closes the menu. Any other is stored under the current tab's key
// and loads the list again.
void VoteOfficeSceneController::ChooseSort(SORT sort) {
    if (SortOfTab() == sort) {
        Panel().Find("SortRow/SortPullDown/MenuList").SetActive(false);
        return;
    }
    if (isRoll) return;
    // Held until SetCharaList has drawn the new list, so quick taps do not start several loads.
    isRoll = true;
    // SortOfTab gives the tab's own field, not a copy, so this assignment changes the sort that
    // SetCharaList uses.
    SortOfTab() = sort;
    StoreInt(SortKey(currentTab), static_cast<int>(sort));
    HideMenus();
    charaListIdx = 0;
    SetSortButtonLayout();
    StartTask(LoadTask(false));
}

void VoteOfficeSceneController::OnTapReleaseSortButton() {
    ChooseSort(SORT::RELEASE);
}

void VoteOfficeSceneController::OnTapNewArrivalSortButton() {
    ChooseSort(SORT::NEWARRIVAL);
}

// Unlike ChooseSort, it goes on when TITLE is already the sort, so the popup can be opened again
// to change the titles. It stores the sort but starts no load itself.
void VoteOfficeSceneController::OnTapTitleSortButton() {
    if (isRoll) return;
    isRoll = true;
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_VOTE_TITLE_SORT);
    HideMenus();
    SortOfTab() = SORT::TITLE;
    StoreInt(SortKey(currentTab), static_cast<int>(SORT::TITLE));
    isRoll = false;
}

void VoteOfficeSceneController::OnHowToButton() {
    // The reply's event id comes before the one from the session, which is 0 when the scene was
    // entered without it.
    const int eventId = VoteOfficeDao::VoteEventDto ? VoteOfficeDao::VoteEventDto->mVoteId : voteId;
    OpenWebPage(Format(KestleConfig::WEBVIEW_COMMON_VOTE, eventId, KestleConfig::VOTE_HOWTO()));
}

void VoteOfficeSceneController::OnBackLinkButton() {
    StartTask(CommonSceneManager::LoadScene(SceneName::VoteHomeScene));
}

void VoteOfficeSceneController::OnTopLinkButton() {
    // With `false` a list already at its top is set there at once, without the half second of
    // gliding.
    links_->ScrollToTop(false);
}

void VoteOfficeSceneController::OnTapChara(int charaId, int groupId, int ambassadorFlag) {
    StartTask(ShowVotePopup(charaId, groupId, ambassadorFlag));
}

// Passes no pushed popup, so nothing opens until the answer is in, and OpenVote chooses between
// the vote and a message.
Task VoteOfficeSceneController::ShowVotePopup(int charaId, int groupId, int ambassadorFlag) {
    const int eventId = VoteOfficeDao::VoteEventDto ? VoteOfficeDao::VoteEventDto->mVoteId : voteId;
    co_await OpenVote({{"vote_id", eventId}, {"vote_chara_id", charaId}, {"group_id", groupId}}, charaId, eventId,
                      ambassadorFlag);
}
