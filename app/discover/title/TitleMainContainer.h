// The main stories of a title: a ring of its characters, the centred one selected, and under it the list of that
// character's stories with the title's stories that belong to no one.
#pragma once

#include "app/data/logs/EventLogDao.h"
#include "app/data/master/MCharaDao.h"
#include "app/discover/title/TitleStoryTab.h"

class TitleMainContainer : public TitleStoryTab {
public:
    static constexpr float CHARA_CELL = 110, kSettleSpeed = 5, kDecide = 10;
    static constexpr int TITLE_BREWMOSS = 45;

    TitleMainContainer()
        : TitleStoryTab({"MAIN", EventLogDao::ROUTE_TITLE_MAIN_CONTAINER, StoryCouponCaller::TITLELIST, false}) {}
    static void Describe(Binder<TitleMainContainer>& bind);

    void ShowGstory(int charaIndex);
    void OnLeftCharaButton() { Step(-1); }
    void OnRightCharaButton() { Step(1); }
    void OnPressChara();
    void OnReleaseChara();
    void OnIntroductionButton();
    /// Where each cell stands on the ring for an offset `moveTotalX` of the current one.
    void RepositionChara(float moveTotalX);

    /// The stories listed for a character, in the order of their genres' sort numbers.
    static Rows<MGstoryDto> StoriesOf(int titleId, int charaId);

    /// A row of the story list: its place in the list, and the number its badge carries where it has one.
    struct StoryRow {
        int index = 0;
        int number = 0;
        bool hasBadge = false;
    };
    /// The rows that the refine tab lets through. A badge counts every first story before it, also those the tab
    /// leaves out, so that a story keeps its number under every tab.
    std::vector<StoryRow> RowsOf(const Rows<MGstoryDto>& stories) const;

    Rows<MCharaDto> mMCharaDtoList;
    std::vector<Ref<Node>> mCharaImgList;
    int mCenterCharaIndex = 0;
    int mCenterCharaIndexTmp = 0;
    bool mIsDragChara = false, mIsCheckScroll = false, mIsCentering = false;
    float mTotalX = 0, mTotalY = 0, mCenteringX = 0;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void Rebuild() override { ShowGstory(mCenterCharaIndex); }

private:
    void Build();
    void CreateChara(int index, const MCharaDto& dto);
    void Step(int way);
    Task ShowGstoryTask(int charaIndex);
    void FinishSettle();

    bool isBuilt_ = false;
    Ref<Node> mCharaBase;
    float screenRate_ = 1;
    float mBeforeX = 0, mBeforeY = 0;
    TaskHandle mShowGstoryTask;
};

/// One cell of the ring: the nearer the middle, the larger and brighter.
class TitleMainChara : public Component {
public:
    static constexpr float CHARA_CELL = 110;

    static void Describe(Binder<TitleMainChara>& bind);
    void ChangePosition();

    bool isCommingSoon = false;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Vec2 beforePosition{1e9f, 1e9f};
};
