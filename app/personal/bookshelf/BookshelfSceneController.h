// The reader's own shelf, in five tabs: the titles with bought stories, the stories kept to read later, those being
// read, and the favourite titles with their new stories. It keeps its place (tab, order, "See More", scroll, which
// popup was open) in the session across a trip to a story and back.
#pragma once

#include <map>

#include "app/data/master/MGstoryDao.h"
#include "platform/core/Binder.h"
#include "platform/core/Geometry.h"

class PullDownList;
class ScrollView;

class BookshelfSceneController : public Component {
public:
    static constexpr int PURCHASE_TAB = 1, FAVORITE_TAB = 2, READING_TAB = 4, BOOKMARK_TITLE_TAB = 5, NEW_STORY_TAB = 6;
    enum SORT { RELEASE = 0, GET_DATE = 1 };
    static constexpr int displayLimitCount = 30;
    static constexpr char TUTORIAL_BOOKSHELF_PREFAB_PATH[] = "Prefabs/Panel/Tutorial/BookshelfTutorial";
    static constexpr char TUTORIAL_BOOKSHELF_PREFAB_NAME[] = "BookshelfTutorial";
    /// Where the list rests, as the session keeps its place: the list's height and its clip offset in the frame of
    /// the shelf's template, which `ToLayout` turns into this layout's.
    static constexpr float scrollPanelLocalPositionY = 21.0f, scrollPanelClipOffsetY = 0.0f;

    static void Describe(Binder<BookshelfSceneController>& bind);

    void OnTapPurchasedTab() { OnTapTab(PURCHASE_TAB); }
    void OnTapFavoriteTab() { OnTapTab(FAVORITE_TAB); }
    void OnTapReadingTab() { OnTapTab(READING_TAB); }
    void OnTapBookmarkTitleTab() { OnTapTab(BOOKMARK_TITLE_TAB); }
    void OnTapNewStoryTab() { OnTapTab(NEW_STORY_TAB); }
    void OnTapMenuButton();
    void OnTapMenuCancel();
    void OnBookshelfHelp();
    void OnChangePullDown();
    void OnTapTitle(int titleId, bool isTap);
    void OnTutorialBookshelfClose();
    void OnTapAlbum();

    // The story grid.
    void SetFavoriteList(int seeMoreFlag);
    void SetReadingList(int seeMoreFlag);
    void SetNewStoryList(int seeMoreFlag);
    void SeeMoreStory(int seeMoreFlag);
    void OnTapStory(int storyId);
    void OnReadStory(int gstoryId, int continueScenarioId);
    void OnExchangeStory(int gstoryId, std::string index);

    /// Titles by position: the newest release first, or the latest purchase first.
    static std::vector<int> ReleaseOrder(const std::vector<std::pair<int, std::string>>& titleReleaseDates);
    static std::vector<int> PurchaseOrder(const std::vector<std::pair<int, std::string>>& titlePurchaseDates);

    int currentTabId = 0;
    SORT currentSort = RELEASE;
    std::map<int, int> pReleaseSortIndex, pPurchaseSortIndex;
    bool isRoll = false;
    bool isSceneLoadingFlag = false;
    int commonMasterCheckFlag = 1;

protected:
    void OnCreate() override;

private:
    void OnTapTab(int tabId);
    Task StartBookshelf();
    void SelectTab();
    void ScrollReset();
    void SetButtonLayout();
    void SetHeader();
    void SetPopupList();
    void SortTitles();
    Task TitleListTask();
    void SetBookmarkTitleList();
    void CreateTitleButton(int titleId);
    Task OpenBookshelfPopup(int titleId);
    void OpenStoryDetailPopup();
    void OnStoryDetailClosed();
    void SetStoryDetailRouteEvent() const;
    void ShowTutorial();
    struct ScrollPlace {
        float localY = 0, clipY = 0;
    };
    /// The template rests its list at `scrollPanelLocalPositionY` with `scrollPanelClipOffsetY`, this layout where it
    /// lays it out: a place differs from the resting one by as much in either frame.
    ScrollPlace ToLayout(ScrollPlace inTemplate) const;
    ScrollPlace ToTemplate(ScrollPlace inLayout) const;
    void KeepScrollPlace() const;
    void RestoreScrollPlace();
    void ShowEmptyState();

    void CreateStoryGrid(const std::vector<int>& ids, int seeMoreFlag);
    void CreateStoryButton(const MGstoryDto& dto, int index);

    Ref<Node> conditionPanel_;
    Ref<Node> scrollPanel_, titleGrid_, storyGrid_, noImage_, titleButtonBase_, storyButtonBase_, moreStory_;
    Ref<ScrollView> scrollView_;
    Ref<PullDownList> pullDown_;
    std::vector<Ref<Node>> list_storygrid;
    Vec2 restingPosition_;
    Vec2 restingClip_;
    float shelfRest_ = 0, conditionHeight_ = 0;
};
