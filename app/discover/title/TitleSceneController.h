// The page of one title: a header with its movie or banners, three tabs that slide side by side (the top, the main
// stories by character, the special stories), and the star that keeps the title among the reader's favourites.
//
//     SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);  // and TITLE_SCENE_SELECT_TAB_FROM_WEBVIEW for tab 2 or 3
//     StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
#pragma once

#include "app/data/master/MGstoryDao.h"
#include "platform/core/Binder.h"

class ScrollView;

class TitleSceneController : public Component {
public:
    enum class tab { DEFAULT, TOP, MAIN, SUB };

    static constexpr char TUTORIAL_PREFAB_NAME[] = "TitleSelectCharaTutorial";
    static constexpr char TUTORIAL_FAVORITE_PREFAB_NAME[] = "TitleFavoriteTutorial";
    static constexpr float kSwipePixels = 70, kSwipeSlack = 50;

    static void Describe(Binder<TitleSceneController>& bind);
    /// The controller of the running title page, if that is the scene.
    static TitleSceneController* Running();

    void OnTab(tab nextTab) { StartTask(ChangeTab(nextTab)); }
    void OnTabNumber(int nextTab) { OnTab(static_cast<tab>(nextTab)); }
    Task ChangeTab(tab nextTab);
    void OnDragStart();
    void FricChangeTab();
    void OnTopLinkButton() { StartTask(MoveScrollTop()); }
    void OnTutorialTitleFavorite();
    void OnTutorialSelectCharaClose();

    /// `SUB` for a story of the special list (which wins), `MAIN` for one of the main list, else `TOP`.
    static tab getTab(int gstory, const Rows<MGstoryDto>& mainList, const Rows<MGstoryDto>& subList);
    /// 0 when the story is not the title's.
    static int getGstoryCharaId(int titleId, int gstoryId);
    static int TitleId();
    /// Lets a sideways drag on this item of a tab change the tab.
    static void BindSwipe(Node& item);

    tab nowTab = tab::DEFAULT;
    bool subTabValid = true;
    bool isChanging = false;
    bool isScroll = false;
    int tutorialFavoriteCnt = 0;

protected:
    void OnCreate() override;
    void OnStart() override { StartTask(Open()); }

private:
    Task Open();
    /// Starts the change to the first tab.
    void ChooseFirstTab(int titleId, const Rows<MGstoryDto>& mainList, const Rows<MGstoryDto>& subList);
    void Paint(int titleId);
    void ShowTutorialLp(int titleId);
    void ShowTutorialTitle();
    void ShowScrollButton();
    void StartHideScrollButton();
    Task CheckIsScroll();
    Task HideScrollBar();
    Task MoveScrollTop();
    void PinScroll();
    Node& Body(tab which) const;

    Ref<ScrollView> scrollView_;
    Ref<Node> slide_, announce_, tabs_, topLink_;
    float mBeforeX = 0, mBeforeY = 0, mTotalX = 0, mTotalY = 0;
    float scrollBaseY_ = 0;
};
