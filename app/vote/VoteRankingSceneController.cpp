/*
 * Runs the standings screen from the first load to the vote popup. OnCreate restores the tab and
 * division, then LoadTask fetches the ranking and hands over to SetData, which throws the old rows
 * away and draws the first page. A tap on a tab or division changes the stored choice and goes
 * through LoadTask again, so the rows follow the data held in VoteRankingMasterDao. AddRows makes
 * the rows and moves the shown tab's index on; OnUpdate compares that index with the list to
 * decide whether another page is due.
 */
#include "app/vote/VoteRankingSceneController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/FixedWaits.h"
#include "app/data/logs/EventLogDao.h"
#include "app/vote/VoteCharaCell.h"
#include "app/vote/VoteKeys.h"
#include "app/vote/VoteListParts.h"
#include "app/vote/VoteMessage.h"
#include "app/vote/VotePopup.h"
#include "app/vote/data/VoteOfficeDao.h"
#include "app/vote/data/VoteTicketDao.h"
#include "platform/core/Scene.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(VoteRankingSceneController);

using namespace SessionDataKey;
using namespace PrefsDataKey;
using namespace VoteListParts;

namespace {

// The rank stands a little right of its place in the row, in world units.
constexpr float kRankNudge = 0.04f;

constexpr char kScroll[] = "ListFrame/List/ScrollPanel";
constexpr double kRestBeforeShown = 0.1;
constexpr char kMulti[] = "ListFrame/List/ScrollPanel/MultiPanel";
constexpr char kGroup[] = "ListFrame/List/ScrollPanel/GroupPanel";
constexpr char kRowBase[] = "ListFrame/List/ScrollPanel/MultiPanel/Grid/RankingBase";

// Copies the divisions in the order of the dictionary's keys, with an empty text wherever a field
// is null. The ids come from the dictionary itself, which is why the result of Find is used
// without a check.
std::vector<Group> Groups() {
    std::vector<Group> groups;
    for (const int id : VoteRankingMasterDao::MVoteGroupDtoDic.Keys()) {
        const VoteRankingGroupDto& group = *VoteRankingMasterDao::MVoteGroupDtoDic.Find(id);
        groups.push_back({id, group.name.value_or(""), group.details.value_or(""), group.description.value_or("")});
    }
    return groups;
}

// ListOfTab returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<VoteCharaRankingDto> kNoRows;

}  // namespace

void VoteRankingSceneController::Describe(Binder<VoteRankingSceneController>& bind) {
    bind.Handler("OnMultiTab", &VoteRankingSceneController::OnMultiTab);
    bind.Handler("OnGroupTab", &VoteRankingSceneController::OnGroupTab);
    bind.Handler("OnBackLinkButton", &VoteRankingSceneController::OnBackLinkButton);
    bind.Handler("OnTopLinkButton", &VoteRankingSceneController::OnTopLinkButton);
}

// The ambassador is tested before the rank, so an ambassador ranked 1 gets background 06 and not
// 01. Rank 4 gets 05 in the division tab and 04 in the general one.
const char* VoteRankingSceneController::RowBackground(int rank, bool isAmbassador, bool isGroupTab) {
    if (isAmbassador) return "vote_ranking_bg_06_en";
    switch (rank) {
        case 1: return "vote_ranking_bg_01_en";
        case 2: return "vote_ranking_bg_02_en";
        case 3: return "vote_ranking_bg_03_en";
        default: return isGroupTab ? "vote_ranking_bg_05_en" : "vote_ranking_bg_04_en";
    }
}

const char* VoteRankingSceneController::ArrowSprite(VoteCharaRankingDto::RANK_TYPE type) {
    switch (type) {
        case VoteCharaRankingDto::RANK_TYPE::UP: return "vote_ranking_arrow_01";
        case VoteCharaRankingDto::RANK_TYPE::DOWN: return "vote_ranking_arrow_02";
        case VoteCharaRankingDto::RANK_TYPE::KEEP: return "vote_ranking_arrow_03";
    }
    // Reached only by a value outside the three cases, which then names no sprite.
    return "";
}

// A stamp read as 3 May, 14:07 puts "05/03  14:07" between the two fixed texts. One that does not
// parse leaves the two texts joined without a date.
std::string VoteRankingSceneController::UpdateText(const std::string& latestUpdateDate) {
    std::string text = Message::VoteRankingUpdateLabel;
    if (const std::optional<DateTime> date = DateTime::TryParse(latestUpdateDate))
        text += date->ToString("MM/dd  HH:mm");
    return text + Message::VoteRankingUpdateDate;
}

void VoteRankingSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::VoteRankingName, SelectedFooterButtonType::VOTEOFFICE, true);
    StartTask(EventLogDao::DoEventLogAPI(EventLogConfig::ACTION_SCREEN_VIEW, "VoteRankingScene"));
    VoteRankingMasterDao::Reset();
    voteId = SessionData::Get(SessionDataKey::VOTE_ID);
    // Choices kept for another event have to go before the two StoredInt calls below read them.
    // With no event id in the session this waits until LoadTask has the id from the reply.
    if (voteId != 0) DropChoicesOfOtherEvent(voteId);
    currentTabId = StoredInt(VOTERANKING_SELECT_TAB, static_cast<int>(TAB::MULTI));
    currentGroupId = StoredInt(VOTERANKING_SELECT_GROUP_SORT, 0);
    links_ = Find<VoteLinkButtons>("ListFrame/List");
    Find<Label>("BackLink/Label").SetText(Message::VoteBackLinkLabel);
    Find("NotLoaded").SetActive(false);
    Find(kGroup + std::string("/GroupBlock/GroupButtonBase")).SetActive(false);
    // The row base is only a pattern: CreateRankingBase clones it and switches each clone on.
    Find(kRowBase).SetActive(false);
}

void VoteRankingSceneController::OnStart() {
    Find<ScrollView>(kScroll).ResetPosition();
    StartTask(LoadTask(true));
}

Task VoteRankingSceneController::LoadTask(bool firstFlag) {
    const bool isRead = co_await VoteRankingMasterDao::Using(
        {{"latest_update_date", SessionData::Get(VOTE_RANKING_LATEST_UPDATE_DATE)}});
    // A ranking that could not be read is not an ended event.
    if (firstFlag) isLoaded_ = isRead && VoteRankingMasterDao::VoteId != 0;
    if (!isLoaded_) {
        // Without its list there is nothing to show or to vote with.
        VoteListParts::ShowNotLoaded(GetNode());
        co_return;
    }
    // OnCreate read the tab and division before the event was known, so both are read again once
    // the other event's choices are dropped.
    if (voteId == 0) {
        voteId = VoteRankingMasterDao::VoteId;
        DropChoicesOfOtherEvent(voteId);
        currentTabId = StoredInt(VOTERANKING_SELECT_TAB, static_cast<int>(TAB::MULTI));
        currentGroupId = StoredInt(VOTERANKING_SELECT_GROUP_SORT, 0);
    }
    // The numbers match STATUS in the header. 0 leads to the home scene, 2 and 4 to the vote home,
    // and both ways leave before a stamp is stored or a row is drawn.
    switch (VoteRankingMasterDao::ActiveStatus) {
        case 0: ShowMessagePopup(Message::VoteStatusNotVote, SceneName::HomeScene); co_return;
        case 2:
        case 4: ShowMessagePopup(Message::VoteStatusNotRanking, SceneName::VoteHomeScene); co_return;
        default: break;
    }
    // A null stamp is kept as the empty text, which the next request sends as the first one does.
    const std::string stamp = VoteRankingMasterDao::LatestUpdateDate.value_or("");
    Find<Label>("Tabs/UpdateLabel").SetText(UpdateText(stamp));
    // The next LoadTask sends this stamp back as latest_update_date, also when only the tab has
    // changed.
    SessionData::Set(VOTE_RANKING_LATEST_UPDATE_DATE, stamp);
    SetData(firstFlag);
    // Reloads after a tap redraw the list in place, so the wait and StartScene belong to the first
    // load alone.
    if (firstFlag) {
        // The list stands a tenth of a second before its cover lifts: the screen's own wait, counted as fixed.
        FixedWaits::Note(kRestBeforeShown);
        co_await WaitSeconds(kRestBeforeShown);
        co_await CommonSceneManager::StartScene();
    }
}

void VoteRankingSceneController::SetData(bool firstFlag) {
    // Both grids are emptied, not just the shown one, because AddRows starts again from index 0
    // and would double any rows left. The row base lives in the general grid and must survive,
    // hence the check by name.
    for (const char* panel : {kMulti, kGroup}) {
        for (Node* row : Find(std::string(panel) + "/Grid").Children())
            if (row->name != "RankingBase") row->Destroy();
    }
    // The buttons are built once; afterwards OnTapGroup only changes which one is marked.
    if (firstFlag) SetGroupButtons();
    SetTabs(Find("Tabs/MultiTab"), Find("Tabs/GroupTab"), IsGroupTab(), !VoteRankingMasterDao::MVoteGroupDtoDic.empty(),
            multiTabSprite, groupTabSprite, onlyMultiTab);
    const bool isMulti = currentTabId == static_cast<int>(TAB::MULTI);
    if (IsGroupTab()) {
        Find(kGroup + std::string("/GroupBlock/GroupGrid")).Get<Arranger>().Reposition();
        // AddRows carries on from the index, so it must be 0 before a first page. A division of 70
        // is then drawn as 30, 50 and 70 rows.
        groupRankingListIdx = 0;
        AddRows(groupRankingFirstDisplayCount);
    } else if (isMulti) {
        totalRankingListIdx = 0;
        AddRows(totalRankingFirstDisplayCount);
    }
    Find(kGroup).SetActive(IsGroupTab());
    Find(kMulti).SetActive(isMulti);
    LayOutGroupPanel(Find(kGroup));
    Find<ScrollView>(kScroll).ResetPosition();
    // A reload while the links already stand does not fade them in again.
    if (links_->isShowScrollButton && !links_->AreShown()) links_->FadeIn();
}

void VoteRankingSceneController::SetGroupButtons() {
    // Each button keeps only the id of its division, as the list from Groups() is gone after this
    // call.
    BuildGroupButtons(Find(kGroup + std::string("/GroupBlock")), Groups(), currentGroupId,
                      [this](const Group& g) { return Action(Bind(&VoteRankingSceneController::OnTapGroup, g.id)); });
}

// The result refers to the Dao's own list, so do not hold it across a load. A division without an
// entry gives the empty list.
const std::vector<VoteCharaRankingDto>& VoteRankingSceneController::ListOfTab() const {
    if (!IsGroupTab()) return VoteRankingMasterDao::TotalRankingList;
    const auto* list = VoteRankingMasterDao::GroupRankingDic.Find(currentGroupId);
    return list ? *list : kNoRows;
}

void VoteRankingSceneController::AddRows(int count) {
    const std::vector<VoteCharaRankingDto>& list = ListOfTab();
    // A reference, so the loop below moves the member itself on and the next page starts where
    // this one ended.
    int& index = IsGroupTab() ? groupRankingListIdx : totalRankingListIdx;
    Node& grid = Find(std::string(IsGroupTab() ? kGroup : kMulti) + "/Grid");
    // Cut off at the list's end: with 130 general rows the first call draws 0 to 99 and the
    // second, asked for 100 more, stops at 130. An index already at the end adds nothing.
    const int end = std::min<int>(index + count, static_cast<int>(list.size()));
    for (; index < end; ++index) CreateRankingBase(grid, list[index]);
    grid.Get<Arranger>().Reposition();
    Find(std::string(IsGroupTab() ? kGroup : kMulti) + "/Empty").SetActive(list.empty());
    isRoll = false;
}

void VoteRankingSceneController::CreateRankingBase(Node& grid, const VoteCharaRankingDto& ranking) {
    Node& row = Find(kRowBase).Clone(grid);
    // The name must differ from "RankingBase", or SetData would take the row for the pattern and
    // leave it standing.
    row.name = std::to_string(ranking.currentRank);
    row.SetActive(true);
    // Either lookup may come back null; the row is still drawn, with an empty name or title.
    const VoteRankingCharaDto* chara = VoteRankingMasterDao::GetVoteCharaDto(ranking.mVoteCharaId);
    const VoteRankingTitleDto* title = VoteRankingMasterDao::GetVoteTitleDto(ranking.mVoteTitleId);
    const bool isAmbassador = ranking.ambassadorFlag == 1;
    Node& rank = row.Find("RankLabel");
    rank.Get<Label>().SetText(std::to_string(ranking.currentRank));
    // The clone is moved and not the pattern, so the nudge does not add up from row to row.
    rank.SetWorldPosition(rank.WorldPosition() + Vec2{kRankNudge, 0});
    rank.SetActive(!isAmbassador);
    Node& arrow = row.Find("Arrow");
    arrow.SetActive(!isAmbassador);
    if (!isAmbassador) arrow.Get<Sprite>().SetSprite(ArrowSprite(ranking.RankType()));
    row.Find("AmbassadorMark").SetActive(isAmbassador);
    row.Find<Sprite>("Background").SetSprite(RowBackground(ranking.currentRank, isAmbassador, IsGroupTab()));
    row.Find<Label>("NameLabel").SetText(chara ? chara->name.value_or("") : "");
    row.Find<Label>("TitleLabel").SetText(title ? title->name.value_or("") : "");
    if (chara) VoteCharaCell::ShowPicture(row.Find<Picture>("Texture"), chara->ImgUrl(), 95, 80);
    // The inner Format groups the thousands, 1234567 becoming "1,234,567", and the outer one sets
    // that text into the message.
    row.Find<Label>("VotesLabel")
        .SetText(Format(Message::VoteCommonRankingTicket, Format("{0:#,0}", ranking.summaryTotalCount)));
    Node& button = row.Find("VoteButton");
    button.Get<Sprite>().SetSprite(rankingVoteButton);
    // A row whose character the reply lacks has no one to vote for.
    if (chara) {
        // The division id goes along only from the division tab; 0 asks for a vote in the general
        // ranking.
        button.Get<Button>().onTap.Set(Bind(&VoteRankingSceneController::OnTapHeartSend, chara->voteCharaId,
                                            IsGroupTab() ? currentGroupId : 0, chara->ambassadorFlag));
    } else {
        VoteCharaCell::Close(button, true);
    }
}

void VoteRankingSceneController::OnUpdate() {
    if (!isLoaded_) return;
    // Once Update answers true, Finish has to follow: here at once when the list is used up,
    // otherwise at the end of readMore.
    if (!more_.Update(Find<ScrollView>(kScroll))) return;
    const int index = IsGroupTab() ? groupRankingListIdx : totalRankingListIdx;
    if (index < std::ssize(ListOfTab())) {
        StartTask(readMore());
    } else {
        more_.Finish();
    }
}

// No request is made: the rows are already in the Dao and only the drawing was put off. The
// loading sign lasts as long as the coroutine, and the tab is looked at after the wait, so the
// page goes to the tab shown by then.
Task VoteRankingSceneController::readMore() {
    const LoadingScope loading;
    co_await WaitSeconds(0.5);
    AddRows(IsGroupTab() ? groupRankingMoreDisplayCount : totalRankingMoreDisplayCount);
    more_.Finish();
}

// Tapping the division already shown does nothing, which spares a request. The choice is stored
// before the reload, and OnCreate reads it on the next visit.
void VoteRankingSceneController::OnTapGroup(int groupId) {
    if (groupId == currentGroupId) return;
    currentGroupId = groupId;
    groupRankingListIdx = 0;
    ShowChosenGroup(Find(kGroup + std::string("/GroupBlock")), Groups(), groupId);
    StoreInt(VOTERANKING_SELECT_GROUP_SORT, groupId);
    StartTask(LoadTask(false));
}

void VoteRankingSceneController::OnMultiTab() {
    if (currentTabId == static_cast<int>(TAB::MULTI)) return;
    totalRankingListIdx = 0;
    currentTabId = static_cast<int>(TAB::MULTI);
    StoreInt(VOTERANKING_SELECT_TAB, currentTabId);
    StartTask(LoadTask(false));
}

// The same steps as OnMultiTab; the new tab must be set before LoadTask starts, because SetData
// picks the panel and list by it.
void VoteRankingSceneController::OnGroupTab() {
    if (IsGroupTab()) return;
    groupRankingListIdx = 0;
    currentTabId = static_cast<int>(TAB::GROUP);
    StoreInt(VOTERANKING_SELECT_TAB, currentTabId);
    StartTask(LoadTask(false));
}

void VoteRankingSceneController::OnBackLinkButton() {
    StartTask(CommonSceneManager::LoadScene(SceneName::VoteHomeScene));
}

void VoteRankingSceneController::OnTopLinkButton() {
    links_->ScrollToTop(true);
}

void VoteRankingSceneController::OnTapHeartSend(int charaId, int groupId, int ambassadorFlag) {
    StartTask(ShowVotePopup(charaId, groupId, ambassadorFlag));
}

Task VoteRankingSceneController::ShowVotePopup(int charaId, int groupId, int ambassadorFlag) {
    // The event of the loaded ranking, where voteId may still be the one taken from the session.
    const int eventId = VoteRankingMasterDao::VoteId;
    co_await OpenVote(
        {{"vote_id", eventId}, {"vote_chara_id", charaId}, {"group_id", groupId}, {"ambassador_flag", ambassadorFlag}},
        charaId, eventId, ambassadorFlag);
}

void VoteRankingSceneController::ShowMessagePopup(const std::string& message, SceneName nextScene) {
    // The qualifier is needed: without it the name would find this method and call it without end.
    VoteListParts::ShowMessagePopup(message, nextScene);
}
