// His affection: the meter that a scoring tap's call fills, the level-up it may bring, and the break that follows,
// counted down here on the reply's time with a reminder for its end. A part of the room's scene.
#pragma once

#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class MyRoomSceneController;

class MyRoomAffection : public Component {
public:
    static void Describe(Binder<MyRoomAffection>& bind);

    /// The meter and the break as the last reply left them, without an effect.
    void ShowAffection();
    void SwitchLimitTimeLabel(bool isEffectFlag);
    Task SetAppealTask();
    void MeterUp(float start, float end);

    bool isCountDownFlag = false;
    TimeSpan breakTime, breakEndTime, diffTime;
    float meterRating = 0;
    bool isCommentScoreUpFlag = false;

protected:
    void OnUpdate() override;

private:
    MyRoomSceneController& Room() const;
    float Ratio() const;
    void RefreshScore();
    void AfterLevelUpPopup();
};
