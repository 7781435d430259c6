// The daily free character: his picture and profile, his sample story chapter by chapter, and the time until the next
// one comes. The first time he is met he is revealed with the meet-him effect, and a reminder is set for the next.
//
//     DailyFreePopup::Show(dailyFreeId);
#pragma once

#include "app/discover/offers/OfferCountDown.h"
#include "app/discover/offers/OfferViews.h"
#include "platform/core/Binder.h"

class DailyFreePopup : public Component {
public:
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;
    static constexpr int CHAPTER_TYPE_FREE = 1;
    static constexpr int CHAPTER_CLEAR_TYPE_NOT_CLEARED = 0, CHAPTER_CLEAR_TYPE_CLEAR = 1;
    static constexpr int LOCALPUSH_DAILY_FREE = 50;  // a reminder's tag is the id plus this

    static void Describe(Binder<DailyFreePopup>& bind);

    /// Puts a new popup on the stack. Raise `DAILY_FREE_EFFECT_START_FLAG` first for the meet-him effect. `met` runs
    /// when the effect begins, for the opener to show the character as met.
    static DailyFreePopup& Show(int dailyFreeId, Action met = {});

    void ShowDailyFreePopup(int dailyFreeId);
    void Redisplay(int dailyFreeId);

    void StartStory(int scenarioId);
    void OnTapNextCharaGacha();
    void OnTapTitleGuide();
    void OnTapCharaGuide();
    void OnTapStoryDetail();
    void OnCloseButton();
    void OntapTutorialBackground();
    void RedisplayAnimation(bool erase, int dailyFreeId);
    void PopupPanelFinish();

    /// The chapters' card: so many lines of buttons and a margin.
    static int TabHeight(int buttons, int perLine, float cellHeight);

    int dailyFree = 0;
    /// What `Show` was given, passed on to the popups that open this one again.
    Action met;
    int tutorialCnt = 0;
    int titleId = 0, gstoryId = 0, charaId = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task LoadTask(int dailyFreeId);
    void SetInformation();
    void SetStoryTab();
    void PlaceNextCharaButton(float tabBottom);
    void CreateEpisodeButton(Node& grid, const struct OfferChapterDto& chapter);
    void EffectStep();
    void EffectEnd();
    void TutorialStep();
    void ShowTutorialStep(int step, bool shown);
    void FitToCard();

    static constexpr Vec2 kStoryTabPosition{0, -587}, kStoryGridPosition{-150, -33};
    static constexpr float kNextCharaGap = 16;

    float fittedGain_ = 0;
    OfferPopupSteps steps_{*this};
    OfferCountDown countDown_;
};
