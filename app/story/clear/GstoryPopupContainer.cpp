/*
 * Shows the story's next offer and opens the popups that act on it. Show makes the frame visible
 * and starts Fetch, which asks for the offer and calls SetPanel if the call succeeds. The purchase
 * popup and the chapter clip both get Show as their close callback, so a change made in them is
 * fetched and laid out anew. SetPanel can therefore run many times on the same nodes and has to
 * set or undo whatever an earlier run left.
 */
#include "app/story/clear/GstoryPopupContainer.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/TapAction.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/MasterDao.h"
#include "app/data/story/StoryEndNextDetailDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/story/StoryPaths.h"
#include "app/story/clear/BuyNextChapterPopup.h"
#include "app/story/clear/ClearMessage.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(GstoryPopupContainer);

void GstoryPopupContainer::Describe(Binder<GstoryPopupContainer>& bind) {
    bind.Field("changeBackGroundSpriteHeight", &GstoryPopupContainer::changeBackGroundSpriteHeight);
    bind.Field("changeDotTileSpriteHeight", &GstoryPopupContainer::changeDotTileSpriteHeight);
    bind.Field("changeClosePanelTransform", &GstoryPopupContainer::changeClosePanelTransform);
    bind.Handler("Show", &GstoryPopupContainer::Show);
    bind.Handler("OnNextChapterButton", &GstoryPopupContainer::OnNextChapterButton);
}

// The story and the origin are stored before Show, since the request and the message text are
// built from them.
void GstoryPopupContainer::ShowFromFreeEndStory(int gstory) {
    gstoryId_ = gstory;
    from_ = transitionFrom::READ_FREE_END;
    Show();
}

void GstoryPopupContainer::Show() {
    // The background and the close panel lie beside this node, not below it, so activating this
    // node alone would not show them.
    for (Node* shown : {&GetNode(), &Find("../Backgroud"), &Find("../ClosePanel")}) shown->SetActive(true);
    StartTask(Fetch());
}

Task GstoryPopupContainer::Fetch() {
    // The chapter ids are read from the session on each call, so a repeated Show asks with the
    // values of that moment.
    Json post{{"gstory_id", gstoryId_},
              {"chapter_id", SessionData::Get(CHAPTER_ID)},
              {"next_chapter_id", SessionData::Get(NEXT_CHAPTER_ID)}};
    if (from_ == transitionFrom::RECOMMEND) post.Set("recommend_flag", 1);
    const bool hasOffer = co_await StoryEndNextDetailDao::Using(post);
    // A failed call says so instead of laying out what the holder keeps: that is an earlier reply's offer, perhaps of
    // another story, with its name and prices, or an empty one that offers nothing.
    Find("Offer").SetActive(hasOffer);
    Find("Failure").SetActive(!hasOffer);
    if (hasOffer) SetPanel();
}

void GstoryPopupContainer::SetPanel() {
    const StoryEndNextDetailDto& offer = StoryEndNextDetailDao::storyEndNextDetailData;
    const bool offersReward = offer.rewardFlag == 1 || offer.chapterRewardFlag == 1;
    // The two blocks exclude each other and the reward wins. With chapterRewardFlag 1, the
    // exchange block stays hidden even if firstExchangeStoryFlag is 0; with no reward and that
    // flag at 1, neither block shows.
    const bool offersExchange = !offersReward && offer.firstExchangeStoryFlag == 0;
    Find("Offer/FollowItem").SetActive(offersReward);
    Find("Offer/FollowExchange").SetActive(offersExchange);
    if (offersReward) {
        // The clip's picture alone among the block's pictures.
        Node& pictures = Find("Offer/FollowItem/FollowTexture");
        for (Node* picture : pictures.Children()) picture->SetActive(picture->name == "RewardTexture");
        // The clip is passed as playable, and the ids come from the offer just fetched, so each
        // new layout has to set the tap again.
        SetRewardPlayEvent(pictures.Find("RewardTexture"), 1, offer.chapterExchangeItemId, offer.scenarioId,
                           offer.chapterRewardFlag);
    }
    if (offersReward || offersExchange) {
        ChangeFollowBackGroundSize();
    } else if (isChangePanel) {
        ChangeBaseBackGroundsize();
    }

    // From the free end with chapter 4 and next chapter 5, the caption is put into the clear
    // message. With equal ids, or from a recommendation, the caption stands alone.
    const bool hasFinished =
        from_ == transitionFrom::READ_FREE_END && SessionData::Get(CHAPTER_ID) != SessionData::Get(NEXT_CHAPTER_ID);
    const Node& story = Find("Offer/StoryObject");
    story.Find<Label>("TitleLabel").SetText(offer.gstoryName.value_or(""));
    story.Find<Label>("MessageLabel")
        .SetText(hasFinished ? Format(Message::StoryClearPopupMessage2, offer.caption.value_or(""))
                             : offer.caption.value_or(""));
    if (const Row<MGstoryDto> master = MasterDao::mGstoryDao.GetDto(gstoryId_)) {
        LazyLoadTexture::Show(story.Find<Picture>("Cover/Picture"), master->ImgUrl());
    }
    // Kept in a member because OnNextChapterButton hands it to the purchase popup. It may be
    // empty, and then the colours stay as they are.
    mTitleDto_ = MasterDao::mTitleDao.GetDto(offer.titleId);
    if (mTitleDto_) TitleTint::Paint(Find(".."), *mTitleDto_);
}

void GstoryPopupContainer::ChangeFollowBackGroundSize() {
    auto& background = Find<Widget>("../Backgroud");
    auto& dotTile = Find<Widget>("../Backgroud/DotTile");
    Node& closePanel = Find("../ClosePanel");
    // The sizes are saved just while the frame is still its own. On a second call the background
    // would already have the enlarged height, 360 by default, and saving that would lose the real
    // one.
    if (!isChangePanel) {
        BaseBackGroundSpriteHeight = background.Height();
        BaseDotTileSpriteHeight = dotTile.Height();
        BaseClosePanelLocalPosition = closePanel.position;
    }
    background.SetHeight(changeBackGroundSpriteHeight);
    dotTile.SetHeight(changeDotTileSpriteHeight);
    // Moves the panel in height alone; its x stays.
    closePanel.position.y = changeClosePanelTransform;
    isChangePanel = true;
}

// Call it while isChangePanel is true: before the first enlargement the saved heights are 0.
// Lowering the flag lets the next enlargement save the sizes afresh.
void GstoryPopupContainer::ChangeBaseBackGroundsize() {
    Find<Widget>("../Backgroud").SetHeight(BaseBackGroundSpriteHeight);
    Find<Widget>("../Backgroud/DotTile").SetHeight(BaseDotTileSpriteHeight);
    Find("../ClosePanel").position = BaseClosePanelLocalPosition;
    isChangePanel = false;
}

// The purchase popup copies the held offer as it opens, so this relies on a Fetch that has
// succeeded.
void GstoryPopupContainer::OnNextChapterButton() {
    CommonPopupManager::ShowPopup<BuyNextChapterPopup>(KestleConfig::POPUP_GSTORY_BUY_NEXT_CHAPTER,
                                                       Bind(&GstoryPopupContainer::Show))
        .OnNextChapterButton(mTitleDto_, gstoryId_);
}

void GstoryPopupContainer::SetRewardPlayEvent(Node& target, int rewardEnablePlayFlag, int exchangeId, int scenarioId,
                                              int chapterRewardFlag) {
    // The four values are fixed now, while gstoryId_ is read when the tap comes.
    TapAction::Set(target, Bind(&GstoryPopupContainer::OnFollowRewardPlayTexture, rewardEnablePlayFlag, exchangeId,
                                scenarioId, chapterRewardFlag));
}

void GstoryPopupContainer::OnFollowRewardPlayTexture(int rewardEnablePlayFlag, int exchangeId, int scenarioId,
                                                     int chapterRewardFlag) {
    // A flag counts as set just when it is 1; any other number gives false.
    OpenChapterClip({.gstoryId = gstoryId_,
                     .isPlayable = rewardEnablePlayFlag == 1,
                     .isChapterReward = chapterRewardFlag == 1,
                     .exchangeItemId = exchangeId,
                     .scenarioId = scenarioId},
                    Bind(&GstoryPopupContainer::Show));
}
