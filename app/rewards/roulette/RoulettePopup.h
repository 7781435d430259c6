// The reward roulette: after a rewarded clip the prize board turns, the reader stops it, it slows down onto the prize
// that the server chose, and the header counts the reader's Coins and hearts up by the prize. The server keeps the
// plays left; closing the result loads the roulette again.
//
//     CommonPopupManager::ShowPopup<RoulettePopup>(KestleConfig::POPUP_ROULETTE, close).SetRoulettePopup();
#pragma once

#include <optional>

#include "app/core/services/IronSourceManager.h"
#include "app/rewards/RewardsPaths.h"
#include "app/rewards/roulette/RouletteDao.h"
#include "app/rewards/roulette/RouletteSpin.h"
#include "platform/core/Binder.h"

class RoulettePopup : public Component {
public:
    static constexpr float INITIAL_WAIT_TIME = 1.0f;
    static constexpr int POINT_TYPE = 1, HEART_TYPE = 2, BOAD_COUNT_SIX = 6, BOAD_COUNT_EIGHT = 8;

    static void Describe(Binder<RoulettePopup>& bind);

    /// Loads today's roulette and lays out its board.
    void SetRoulettePopup();

    void OnClickStart();
    void OnClickStop();
    void OnTapSkip();
    void OnTapHelp();
    void OnCloseButton();
    void OnCloseResult();

    /// The angle, in degrees, at which prize `index` of `count` stands under the pointer.
    static float SlotAngle(int index, int count);

    /// How the clip went: its callbacks only mark it, and the next frame acts on the mark.
    IronSourceManager::REWARD_STATUS rewardStatus = IronSourceManager::NONE;
    /// The clip could not be shown; told at the next frame.
    bool loadFaildFlag = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Task ShowTask();
    void InitializeRouletteSetting();
    void SetItemBoard();
    void OnRewardStart();
    void TakeRewardStatus();
    void RewardCallBack();
    Task ResultTask();
    void SetResultContainer();
    Task AddHeaderItem(RouletteResult won);
    void ShowResultWhenDue();
    void SetButtons(bool turning);

    RouletteSpin spin;
    bool isClose = false;
    /// The result task has ended; `result` is empty when the spin failed.
    bool isResultIn = false;
    bool isSkipped = false, isResultShown = false;
    std::optional<RouletteResult> result;
    std::string helpUrl;
};
