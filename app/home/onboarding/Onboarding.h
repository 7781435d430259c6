// The first launch: the introduction slides, the first title choice and the title diagnosis.
#pragma once

#include "app/core/services/InstallCheckController.h"
#include "platform/core/Binder.h"
#include "platform/data/Json.h"
#include "platform/data/OrderedMap.h"

class Tween;

/// Picture slides that the reader drags or steps through, ending with a start button; "skip" closes them at once.
class TutorialIntroPanel : public Component {
public:
    static constexpr char kPath[] = "Prefabs/Panel/Tutorial/TutorialIntroPanel";
    enum TutorialIntroType { START, MYROOM, MYROOMEVENT };
    static constexpr float BANNER_CELL = 500;

    static void Describe(Binder<TutorialIntroPanel>& bind);

    void ShowPopup(int type);
    void PlayBannerMoveAnimation(int nextIndex, float duration);
    static int UnsignedMod(int a, int b);

    int popupType = START;
    int mNowIndex = 0;
    int mBannerDotNum = 0;
    bool mIsDrag = false, IsCheckBgm = false, isError = false;
    float mBeforeX = 0, mScreenRate = 1;

protected:
    void OnUpdate() override;

private:
    Task ShowStoryPopupTask();
    void SetBanner(const std::vector<std::string>& urls);
    Node& CreateBanner(int index, const std::string& imgUrl, bool createDotFlag);
    void ShowFirstBanner();
    void ShowNextBanner();
    void RepositionBanner();
    void OnPressBanner();
    void OnReleaseBanner();
    void OnNextButton() { ShowNextBanner(); }
    void OnSkipButton() { NextStep(); }
    void OnStartTitleButton() { NextStep(); }
    void OnBgmCheckButton();
    void NextStep();
    Tween* GetDotGridTween(int index);

    Ref<Node> mBannerBase_, mDotBase_, mBannerGrid_, mDotGrid_;
    std::vector<Ref<Node>> mBannerList_;
};

/// The titles a new reader may begin with: those whose own apps are on the phone, or else the recommended ones.
class SelectStoryTutorialPanel : public Component {
public:
    static constexpr char kPath[] = "Prefabs/Panel/Tutorial/SelectStoryTutorialPanel";
    static void Describe(Binder<SelectStoryTutorialPanel>& bind);

    /// Which titles get a cell, from the answer of the installed-app check: the titles whose apps are missing, or
    /// none when the check failed. Gives whether the reader has apps of them.
    struct Choice {
        bool isPossesion = false;
        std::vector<int> titleIds;
    };
    static Choice Classify(const InstallCheckController::TitleList& titleList, const std::map<int, int>& display,
                           const std::optional<InstallCheckController::TitleList>& answer);

    InstallCheckController::TitleList titleList;
    std::map<int, std::string> titleCaptionList;
    std::map<int, int> tutorialTitleDisp, mDataSortIndex;
    bool isPossesion = false;
    int forcedStoryPlayFlag = 1, forcedStoryTitleId = 6;

protected:
    void OnCreate() override;

private:
    Task GetTutorialTitleList();
    void ReadTitleList(const Json& data);
    void CheckTitleList();
    void OnCheckAnswer(const std::optional<InstallCheckController::TitleList>& missing);
    Task LowerSearch(Ref<Node> grid, std::size_t titles);
    void SetLayout(int titleId);
    void SetMarzieLayout(int titleId);
    Node& AddCell(Node& grid, Node& base, int titleId);
    void OnTapTitle(int titleId);
    void OnTapTitleGuide(int titleId);
    void OnTapPrologue(int titleId);
    void OnTapButton();
    void OnTapTitleChoice();
    void OnTitleRecommendButton();
    void SendLog(const char* action, const char* button);
};

/// The questionnaire that recommends one title: the server's tree of questions chooses it.
class TitleRecommendPopup : public Component {
public:
    static constexpr char kPath[] = "Prefabs/Panel/Tutorial/TitleRecommendPopup";
    static void Describe(Binder<TitleRecommendPopup>& bind);

    void TitleRecommendPop(int nextQuestionId);
    void PopupResult(int titleId, const std::string& titleCaption);

protected:
    void OnCreate() override;

private:
    void Initialize();
    Task ShowPopup(int nextQuestionId);
    void OnTitleRecommendQuestionButton(int index);
    void OnTapTitleGuide(int titleId);
    void OnTapPrologue(int titleId);
    void ShowTutorialInfo();

    Ref<Node> CntentBody_, ResultDisplay_, ContentGrid_, ImageBase_, DispryLabel_, tutorialPanelBase_;
    bool isAsking_ = false;
    /// Where the layout puts the question and how tall it makes an answer, for a count that has no place of its own.
    Vec2 templateLabelPosition_;
    float templateCellHeight_ = 0;
};
