// His candies. One ends his break, and so does a clip (a few a day); more are bought for Coins, as many as the reader
// types. Both ways end in the same call, whose reply brings the room's new state.
//
//     MyRoomCoffeePopup::Show();
#pragma once

#include <string>

#include "app/core/services/IronSourceManager.h"
#include "platform/core/Binder.h"

class MyRoomCoffeePopup : public Component {
public:
    static constexpr int RECOVERY_TYPE_CANDY = 1, RECOVERY_TYPE_REWARD = 2, CANDY_TYPE = 4;
    static constexpr char MYROOM_COFFEE_COLOR_PINK[] = "#CE5296", MYROOM_COFFEE_COLOR_GREY[] = "#9B9B9BFF";
    static constexpr char MYROOM_COFFEE_DEFALT_TIME[] = "00:00:00";
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;

    static void Describe(Binder<MyRoomCoffeePopup>& bind);
    /// Pushes the popup, which checks his candies. `onBreakEnded` runs once a candy or a clip has ended his break and
    /// the reader has closed the message, for the room to redraw its break; make it with `Bind`.
    static MyRoomCoffeePopup& Show(Action onBreakEnded = {});
    /// Checks his candies afresh and lays them out.
    void ShowPopup() { StartTask(ShowTask()); }

    void OnTapUseButton();
    void OnTapBuyButton();
    void OnTapRewardButton();
    void OnCloseButton();
    /// Ends the break for a clip watched.
    void RewardCallBack();

    /// The last clip's answer: 1 when it ended the break. Only that call's own reply sets it.
    static inline int RESULT_REWARD = 0;

protected:
    void OnCreate() override;
    /// Acts on what the clip's callbacks left in `rewardStatus`, once a frame.
    void OnUpdate() override;

private:
    Task ShowTask();
    void SetLayout();
    Task UseTask();
    Task RecoveryTask();
    void AfterUse(const char* message);
    void Tint(const char* button, bool enabled);

    bool isBusy_ = false;
    Action onBreakEnded_;
    /// Set by the clip's callbacks only; the frame's check acts on it.
    IronSourceManager::REWARD_STATUS rewardStatus = IronSourceManager::NONE;
    bool loadFaildFlag = false;
};

class MyRoomCoffeeExchangePopup : public Component {
public:
    static constexpr int FIRST_VALUE = 1, MAX_CHAR_CAPITAL = 3;

    static void Describe(Binder<MyRoomCoffeeExchangePopup>& bind);
    /// A count of candies: one to three digits, nothing else, above 0.
    static bool Validation(const std::string& text);

    /// Handed on to the candies popup that is shown again after a purchase.
    Action onBreakEnded;

    void OnExchangeButton();
    void OnCloseButton();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void UpdateAfter();
    int Count() const;
};
