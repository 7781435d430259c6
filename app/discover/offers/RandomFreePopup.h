// The story of the random free offer, in one of three states: its chapter can be read now for free; it is locked
// for a while, which hearts can cut short; or the free chapters are over and the story is on sale for a time. Hearts
// also draw another story. A new draw is introduced with the meet-him effect.
//
//     RandomFreePopup::Show(randomFreeId);
#pragma once

#include "app/discover/DiscoverOpeners.h"
#include "app/discover/offers/OfferCountDown.h"
#include "app/discover/offers/OfferViews.h"
#include "platform/core/Binder.h"

class RandomFreePopup : public Component {
public:
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;

    static void Describe(Binder<RandomFreePopup>& bind);

    /// Puts a new popup on the stack and loads it. `nextFlag` 1 draws another story first.
    static RandomFreePopup& Show(int randomFreeId, int nextFlag = 0, RandomFreeCallbacks callbacks = {},
                                 Action close = {});

    RandomFreeCallbacks callbacks;

    void ShowRandomFreePopup(int randomFreeId, int nextFlag);
    /// Lays a new popup out from what the last load brought, without asking again.
    void AfterHaveStoryPopup(int randomFreeId, int randomFreeStoryId);
    void Redisplay(int randomFreeId);

    void StartStory(int scenarioId);
    void UnlockPopup();
    void BuyStory();
    void OnTapNextStory();
    void OnCloseButton();
    void RedisplayAnimation(bool erase, int id);
    void PopupPanelFinish();

    int randomFree = 0, randomFreeStory = 0;
    int titleId = 0, gstoryId = 0, charaId = 0;
    int nextStoryFlag = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task LoadTask(int randomFreeId);
    void SetInformation();
    void EffectStep();

    OfferPopupSteps steps_{*this};
    OfferCountDown chapterCountDown_, saleCountDown_;
};

// Tells that the drawn story is one the reader has already, and leads back to the offer to draw again.
class RandomFreeHaveStoryMessagePopup : public Component {
public:
    static void Describe(Binder<RandomFreeHaveStoryMessagePopup>& bind);

    void ShowHaveStoryMessagePopup(int randomFreeId, int randomFreeStoryId);
    void OnCloseButton();

    int mRandomFreeId = 0, mRandomFreeStoryId = 0;
    /// Given to the offer that this opens again.
    RandomFreeCallbacks offer;
};
