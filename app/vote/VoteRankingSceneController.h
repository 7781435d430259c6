// The standings of the election, general and by division, as the service ranks them: each row with the rank, how it
// moved since the last count, the votes and a vote button, the ambassador above the ranks. The tab and division are
// kept for the event, and the rows come in pages as the reader holds the list at its end.
#pragma once

#include <string>
#include <vector>

#include "app/core/scene/SceneName.h"
#include "app/core/widgets/ScrollReadMore.h"
#include "app/vote/data/VoteRecords.h"
#include "platform/core/Binder.h"

class VoteLinkButtons;

class VoteRankingSceneController : public Component {
public:
    enum class TAB { MULTI = 1, GROUP = 2 };
    enum class STATUS { NOTVOTE = 0, SUCCESS = 1, NOTRANKING = 2, NOTPOST = 3, NOTRANKING_NOTPOST = 4 };
    static constexpr int totalRankingFirstDisplayCount = 100, totalRankingMoreDisplayCount = 100,
                         groupRankingFirstDisplayCount = 30, groupRankingMoreDisplayCount = 20;
    static constexpr char multiTabSprite[] = "vote_tab_01_en", groupTabSprite[] = "vote_tab_02_en",
                          onlyMultiTab[] = "1810_event_tab_01_en", rankingVoteButton[] = "vote_ranking_vote_bt_en";

    static void Describe(Binder<VoteRankingSceneController>& bind);

    /// The row's background: the ambassador's, the top three's, or the rest's in either tab.
    static const char* RowBackground(int rank, bool isAmbassador, bool isGroupTab);
    static const char* ArrowSprite(VoteCharaRankingDto::RANK_TYPE type);
    /// "Last Updated：" with the stamp as "MM/dd  HH:mm" when it reads as a date, then how often it changes.
    static std::string UpdateText(const std::string& latestUpdateDate);

    void OnMultiTab();
    void OnGroupTab();
    void OnBackLinkButton();
    void OnTopLinkButton();
    void OnTapGroup(int groupId);
    void OnTapHeartSend(int charaId, int groupId, int ambassadorFlag);
    void ShowMessagePopup(const std::string& message, SceneName nextScene);

    int currentTabId = static_cast<int>(TAB::MULTI);
    int currentGroupId = 0;
    int totalRankingListIdx = 0, groupRankingListIdx = 0;
    bool isRoll = false;
    int voteId = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Task LoadTask(bool firstFlag);
    Task ShowVotePopup(int charaId, int groupId, int ambassadorFlag);
    Task readMore();
    void SetData(bool firstFlag);
    void SetGroupButtons();
    const std::vector<VoteCharaRankingDto>& ListOfTab() const;
    void AddRows(int count);
    void CreateRankingBase(Node& grid, const VoteCharaRankingDto& row);
    bool IsGroupTab() const { return currentTabId == static_cast<int>(TAB::GROUP); }

    ScrollReadMore more_;
    Ref<VoteLinkButtons> links_;
    bool isLoaded_ = false;
};
