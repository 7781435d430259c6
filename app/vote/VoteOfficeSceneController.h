// The office: every candidate of the election, in the general list or in a division's, sorted by release or newest
// first and narrowed to the titles the reader picked, from which she opens the vote for one of them. Her sort, her
// division and her titles are kept for the event. The list comes in pages as she holds it at its end.
#pragma once

#include <string>
#include <vector>

#include "app/core/scene/SceneName.h"
#include "app/core/widgets/ScrollReadMore.h"
#include "app/vote/data/VoteRecords.h"
#include "platform/core/Binder.h"

class VoteLinkButtons;

class VoteOfficeSceneController : public Component {
public:
    enum class TAB { MULTI = 1, GROUP = 2 };
    enum class SORT { RELEASE = 0, NEWARRIVAL = 1, TITLE = 2 };
    enum class STATUS { NOTVOTE = 0, SUCCESS = 1, NOTRANKING = 2, NOTPOST = 3, NOTRANKING_NOTPOST = 4 };
    static constexpr int multiCharaFirstDisplayCount = 200, multiCharaMoreDisplayCount = 200,
                         groupCharaFirstDisplayCount = 100, groupCharaMoreDisplayCount = 200;
    static constexpr char multiTabSprite[] = "vote_tab_03_en", groupTabSprite[] = "vote_tab_04_en",
                          onlyMultiTab[] = "1810_event_tab_03_en";

    static void Describe(Binder<VoteOfficeSceneController>& bind);
    static VoteOfficeSceneController* Singleton();

    /// The candidates to list: those with one of `titles` (all when it is empty), in `sort`'s order.
    static std::vector<VoteInfoListDto> charaListSort(const std::vector<VoteInfoListDto>& source,
                                                      const std::vector<int>& titles, SORT sort);
    /// Oldest release first, then the smaller id.
    static int CompareRelese(const VoteInfoListDto& a, const VoteInfoListDto& b);

    void OnMultiTab();
    void OnGroupTab();
    void OnTapSortMenuButton();
    void OnTapCloseSortMenuButton();
    void OnTapReleaseSortButton();
    void OnTapNewArrivalSortButton();
    void OnTapTitleSortButton();
    void OnHowToButton();
    void OnBackLinkButton();
    void OnTopLinkButton();
    void OnTapChara(int charaId, int groupId, int ambassadorFlag);
    void OnTapGroupSort(int groupId);
    /// Rebuilds the list of the tab on show, reading its titles from the store.
    void SetData(bool firstFlag);

    TAB currentTab = TAB::MULTI;
    SORT currentSort = SORT::NEWARRIVAL, currentSortGroup = SORT::NEWARRIVAL;
    int currentGroupSortID = 0;
    std::vector<int> currentTitleList, currentTitleListGroup;
    std::vector<VoteInfoListDto> sortCharaList;
    int charaListIdx = 0;
    bool isRoll = false;
    int voteId = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    /// Loads once a visit, then builds the list.
    Task LoadTask(bool firstFlag);
    Task ShowVotePopup(int charaId, int groupId, int ambassadorFlag);
    Task readMoreChara();
    void RestoreChoices();
    /// Into the grid of the tab on show.
    void SetCharaList(const std::vector<int>& titles);
    void CreateCharaButton(Node& grid, const VoteInfoListDto& chara);
    void createCharaList(int count);
    void SetSortButtonLayout();
    void SetSelectedTabButton();
    void SetGroupSortButton();
    void ChooseSort(SORT sort);
    void HideMenus();
    SORT& SortOfTab() { return currentTab == TAB::MULTI ? currentSort : currentSortGroup; }
    Node& Panel() const;
    Node& GridOfTab() const;

    ScrollReadMore more_{0.999f};
    Ref<VoteLinkButtons> links_;
    bool isLoaded_ = false, hasChoices_ = false;
};
