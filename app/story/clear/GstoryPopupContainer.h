// Invites the reader to go on with the story just read. It asks for the offer again whenever one of its popups closes.
#pragma once

#include "app/data/master/MTitleDao.h"
#include "platform/core/Binder.h"

class GstoryPopupContainer : public Component {
public:
    enum class transitionFrom { RECOMMEND, READ_FREE_END };

    /// The frame's sizes and the close button's height with a block below the story, in the design's frame.
    int changeBackGroundSpriteHeight = 360, changeDotTileSpriteHeight = 330;
    float changeClosePanelTransform = 205;

    /// The design stands the close button across the frame's top edge; ours sits within its corner, this much lower.
    static constexpr Vec2 kDesignToOurs{0, -57};
    static Vec2 InOurFrame(Vec2 designed) { return designed + kDesignToOurs; }

    static void Describe(Binder<GstoryPopupContainer>& bind);

    void ShowFromFreeEndStory(int gstory);
    void Show();
    /// Makes room for the block below the story, keeping the frame's own sizes the first time.
    void ChangeFollowBackGroundSize();
    /// Gives the frame back the sizes it had before it first made room.
    void ChangeBaseBackGroundsize();

private:
    Task Fetch();
    void SetPanel();
    void OnNextChapterButton();
    void OnFollowRewardPlayTexture();

    int gstoryId_ = 0;
    transitionFrom from_ = transitionFrom::RECOMMEND;
    Row<MTitleDto> mTitleDto_;
    int BaseBackGroundSpriteHeight = 0, BaseDotTileSpriteHeight = 0;
    Vec2 BaseClosePanelLocalPosition;
    bool isChangePanel = false;
};
