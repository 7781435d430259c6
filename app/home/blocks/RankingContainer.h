// The rankings of the week and of the month, of stories, titles and characters, in either of two orders. It shows
// 25 rows, and 25 more each time the reader holds the page at its end, up to 100.
#pragma once

#include "app/core/widgets/IHomeBanner.h"
#include "app/data/home/RankingTabDao.h"

class ScrollBar;
class ScrollView;
class Table;

class RankingContainer : public IHomeBanner {
public:
    enum class SORT { AVERAGE = 1, COUNT };
    enum class SCROLL_STATUS { none, dragStart, apiStart, apiComplete, displayStart, displaying, displayFinish };

    static constexpr int displayLimitCount = 100;
    static constexpr int ScrollMoreReadDelay = 20;
    static constexpr int FirstDisplayCount = 25, MoreDisplayCount = 25;

    void SetHomeBannerHeader(const std::string& displayLabel);
    /// Negative when `a` comes first.
    static int CompareCount(const RankingDto& a, const RankingDto& b);
    static int CompareAverage(const RankingDto& a, const RankingDto& b);

    SCROLL_STATUS MoreStart() const { return moreStart; }
    void SetMoreStart(SCROLL_STATUS status);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { ShowScrollBar(false); }

private:
    struct Ranking {
        int summaryType = 0;
        Rows<RankingDto> list;
        int taken = 0;
        const char* gridPath = "";
    };

    Task SetHomeBanner();
    void SetRanking();
    void SortList();
    void TakeRows(Ranking& ranking, int count);
    void CreateRow(Ranking& ranking, int index, const Row<RankingDto>& entry);
    void ClearGrid();
    Ranking& Selected();

    void OnWeekTab() { ChangeRange(RankingDao::RANGE_WEEK); }
    void OnMonthTab() { ChangeRange(RankingDao::RANGE_MONTH); }
    void ChangeRange(int rangeType);
    void OnTitleTab() { SelectSummary(RankingDao::SUMMARY_TITLE, "RankingTitle"); }
    void OnStoryTab() { SelectSummary(RankingDao::SUMMARY_STORY, "RankingStory"); }
    void OnCharaTab() { SelectSummary(RankingDao::SUMMARY_CHARA, "RankingChara"); }
    void SelectSummary(int summaryType, const char* button);
    void OnChangePullDown();
    void PaintTabs();
    /// A change of range or order: a rebuild still waiting gives way to this one.
    void Rebuild();
    Task RebuildDelay();

    void OnDragStarted();
    void OnDragFinished();
    void OnStoppedMoving();
    /// The page's small scroll bar, which it has while it is scrolled as far as the carousel has gone.
    void ShowScrollBar(bool isShown);
    void ReadMore();
    Task AddRowsLater();

    void ShowPopupStoryDetail(int gstoryId);
    void ShowTitleScene(int titleId);

    Ref<ScrollView> scrollView;
    Ref<ScrollBar> scrollBar;
    bool displayAnnounce = false;
    float announceBannerMoveLimit = 0;
    Ref<Node> mBannerBase;
    Ranking titles_{RankingDao::SUMMARY_TITLE, {}, 0, "StoryBannerTable/BannerPanel/BannerGridPanel/TitleGrid"};
    Ranking charas_{RankingDao::SUMMARY_CHARA, {}, 0, "StoryBannerTable/BannerPanel/BannerGridPanel/CharaGrid"};
    Ranking stories_{RankingDao::SUMMARY_STORY, {}, 0, "StoryBannerTable/BannerPanel/BannerGridPanel/BannerGrid"};
    int selectRangeTab = RankingDao::RANGE_WEEK;
    int selectSummaryTab = RankingDao::SUMMARY_STORY;
    std::string selectColor = "#CE5296FF";
    SORT selectSort = SORT::COUNT;
    SCROLL_STATUS moreStart = SCROLL_STATUS::none;
    int _dragvalueCount = 0;
    bool isReady_ = false;
    TaskHandle rebuild_;
    /// What range changes leave for after the list is built.
    std::vector<Action> afterRebuild_;
    TaskHandle readMore_;  // rows waiting to be added; a rebuild drops them
};
