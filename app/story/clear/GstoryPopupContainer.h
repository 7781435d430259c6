// Invites the reader to go on with the story just read. It asks for the offer again whenever one of its popups closes.
#pragma once

#include "app/data/master/MTitleDao.h"
#include "platform/core/Binder.h"

class GstoryPopupContainer : public Component {
public:
    enum class transitionFrom { RECOMMEND, READ_FREE_END };

    /// The frame's height without a block below the story, and with one.
    int baseHeight = 0, changeBackGroundSpriteHeight = 360;

    static void Describe(Binder<GstoryPopupContainer>& bind);

    void ShowFromFreeEndStory(int gstory);
    void Show();

private:
    Task Fetch();
    void SetPanel();
    void OnNextChapterButton();
    void OnFollowRewardPlayTexture();

    int gstoryId_ = 0;
    transitionFrom from_ = transitionFrom::RECOMMEND;
    Row<MTitleDto> mTitleDto_;
};
