// Invites the reader to go on with the story just read. It asks for the offer again whenever one of its popups closes.
#pragma once

#include "app/data/master/MTitleDao.h"
#include "platform/core/Binder.h"

class GstoryPopupContainer : public Component {
public:
    enum class transitionFrom { RECOMMEND, READ_FREE_END };

    /// The frame's sizes and the close button's height above the popup's middle with a block below the story.
    int changeBackGroundSpriteHeight = 360, changeDotTileSpriteHeight = 330;
    float changeClosePanelTransform = 205;

    static void Describe(Binder<GstoryPopupContainer>& bind);

    void ShowFromFreeEndStory(int gstory);
    void Show();
    /// Makes room for the block below the story, keeping the frame's own sizes the first time.
    void ChangeFollowBackGroundSize();
    /// Gives the frame back the sizes it had before it first made room.
    void ChangeBaseBackGroundsize();
    /// A tap on `target` opens the clip that unlocks the chapter, with these values alone.
    void SetRewardPlayEvent(Node& target, int rewardEnablePlayFlag, int exchangeId, int scenarioId,
                            int chapterRewardFlag);

private:
    Task Fetch();
    void SetPanel();
    void OnNextChapterButton();
    void OnFollowRewardPlayTexture(int rewardEnablePlayFlag, int exchangeId, int scenarioId, int chapterRewardFlag);

    int gstoryId_ = 0;
    transitionFrom from_ = transitionFrom::RECOMMEND;
    Row<MTitleDto> mTitleDto_;
    int BaseBackGroundSpriteHeight = 0, BaseDotTileSpriteHeight = 0;
    Vec2 BaseClosePanelLocalPosition;
    bool isChangePanel = false;
};
