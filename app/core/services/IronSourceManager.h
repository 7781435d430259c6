// The one way to a rewarded video. It tells the server that one begins, plays it and passes on how it ended; the reward
// is the matter of the screen that asked. The start scene makes it, and it lives for the run.
#pragma once

#include "platform/core/Scene.h"
#include "platform/host/RewardedVideo.h"

class IronSourceManager : public Component {
public:
    static constexpr int REWARD_PLAY_FLAG_START = 0, REWARD_PLAY_FLAG_END = 1;
    static constexpr int kRoulette = 1, kRewardStory = 2, kMyRoomCoffee = 4;
    /// How a video went, as a screen that waits for it marks it from the callbacks.
    enum REWARD_STATUS { NONE = 0, OPEND = 1, REWARDED = 2, CLOSED = 3, FAILED = 4 };

    static Ref<IronSourceManager> Singleton() { return Scene::Single<IronSourceManager>(); }

    // Each stays until it is replaced. Make them with `Bind`.
    void SetClosedCallback(Action callback) { closedCallback_ = std::move(callback); }
    void SetRewardedCallback(Action callback) { rewardedCallback_ = std::move(callback); }
    void SetShowFailedCallback(Action callback) { showFailedCallback_ = std::move(callback); }

    /// Hides the loading indicator, which the screen has shown. With no video to play it says so and calls nothing.
    /// `exchangeItemId` counts for a video played for an exchange item only: the roulette and the character in the
    /// room are the current ones, as their features tell (`SetCurrentId`).
    void TapShowReward(int type, int exchangeItemId = 0);

    /// What a video of `type` is played for, given by the feature that keeps it, from a constant in its own file.
    static bool SetCurrentId(int type, int (*currentId)());

    // What the last video was played for; 0 where it does not apply.
    int rewaredRouletteId = 0;
    int rewaredCharaId = 0;
    int rewaredExchangeItemId = 0;

protected:
    void OnCreate() override;
    void OnAppPause() override { RewardedVideo::SetPaused(true); }
    void OnAppResume() override { RewardedVideo::SetPaused(false); }

private:
    Task PlayTask(int type, int exchangeItemId);
    void ReportNoVideo();
    void Raise(Action IronSourceManager::*callback);

    Action closedCallback_, rewardedCallback_, showFailedCallback_;
};
