// What the random free offer sells: its locked chapter at once for hearts, another draw for hearts, and the story for
// coins while it is on sale. The server charges and decides; these show the price, the balance and the outcome, and
// every way back reloads the offer, so that what was spent shows at once.
#pragma once

#include <map>
#include <string>

#include "app/discover/offers/RandomFreePopup.h"
#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class RandomFreeUnlockConfirmPopup : public Component {
public:
    enum DISPLAY_MODE { ERROR = 0, SUCCES = 1, CONFIRM = 2 };

    static void Describe(Binder<RandomFreeUnlockConfirmPopup>& bind);

    void ShowPopupRandomFreeUnlock(int randomFreeId, int randomFreeStoryId, int heartNum, int scenarioId);
    void OnUnlockButton();
    void OnCloseButton();
    void OnEffectButton();
    void OnStoryStartButton();

    int userHaveTotalHeart = 0, checkStatus = CONFIRM;
    int mRandomFreeId = 0, mRandomFreeStoryId = 0, mScenarioId = 0, unlockHeartNum = 0;
    /// Given to the offer that this opens again.
    RandomFreeCallbacks offer;

protected:
    void OnCreate() override;

private:
    void SetDisplay();
    Task Unlock();

    bool isUnlocking_ = false;
};

class RandomFreeNextStoryComfirmPopup : public Component {
public:
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;
    enum DISPLAY_MODE { ERROR = 0, SUCCES = 1, CONFIRM = 2 };

    static void Describe(Binder<RandomFreeNextStoryComfirmPopup>& bind);

    void ShowPopupRandomFreeStoryExchange(int randomFreeId, int randomFreeStoryId, TimeSpan diff, int heartNum);
    void OnExchangeButton();
    void OnCloseButton();

    TimeSpan diffTime;
    int mRandomFreeId = 0, mRandomFreeStoryId = 0, needHeart = 0, checkStatus = CONFIRM, mTotalHeart = 0;
    /// Given to the offer that this opens again.
    RandomFreeCallbacks offer;

private:
    void Leave(int nextStoryFlag);
};

class RandomFreeExchangeStoryPopup : public Component {
public:
    enum DISPLAY_MODE { NORMAL = 0, COMPLETE = 1, FAILED = 2 };

    static void Describe(Binder<RandomFreeExchangeStoryPopup>& bind);

    void ShowPopupExchangeStory(int randomFreeId, bool isSaleCountDownFlag);
    void OnExchangeButton();
    void OnCloseButton();
    void OnOkStoryButton();

    DISPLAY_MODE mDisplayMode = NORMAL;
    int mRandomFreeId = 0, mExchangeItemId = 0, mExchangePoint = 0, mTotalPoint = 0, mScenarioId = 0;
    /// Given to the offer that this opens again.
    RandomFreeCallbacks offer;
    std::string gStoryName;

protected:
    void OnCreate() override;

private:
    static const std::map<DISPLAY_MODE, const char*>& MESSAGE();
    void SetDisplay();
    void ShowView(const char* name);
    Task Exchange();

    bool isBuying_ = false;
};
