// After a chapter whose successor is still waiting: the wait counting down with an offer to open it now for coins,
// the way to the shop when coins are short, and the choice to read on without being asked. A reminder is set for the
// moment the chapter opens by itself.
#pragma once

#include "app/core/SessionDataKey.h"
#include "platform/core/Binder.h"
#include "platform/data/Json.h"

class TimeReleaseCountDown;

class TimeReleasePopupController : public Component {
public:
    using SkipPopupStatus = ::SkipPopupStatus;

    static constexpr int NOTIFICATION_ID_BASE = 100000;
    static constexpr int PUSH_TYPE_PLAY_LIMIT = 7;

    static Ref<TimeReleasePopupController> Singleton();
    static TimeReleasePopupController& Make();

    void SetOption(bool reFreshWhenResume) { _isReFreshWhenResume = reFreshWhenResume; }
    bool IsRequestRelease() const { return isRequestRelease; }
    void SetRequestRelease(bool value) { isRequestRelease = value; }

    /// Checks the chapter of `NEXT_CHAPTER_ID` and shows what fits.
    void ShowPopup();
    void RequestRelease();
    void onSkipExPopupButton(int scenario_id, SkipPopupStatus status);

    /// The delay of the reminder for a wait written hours:minutes:seconds: its seconds are dropped and 59 added, so
    /// that it never comes before the chapter opens. Nothing for a text that cannot be read.
    static std::optional<int> NotificationDelay(const std::string& releaseTime);

private:
    Task RequestTimeReleaseInfo(int chapterId);
    Task RequestTimeReleaseStory(int chapterId);
    void ShowTimeRelase();
    static void SetHeartwovenNotification(const std::string& releaseTime, int gstoryId);
    void ShowLackOfPt();
    void ShowError();
    void ShowLastConfirmPtExchange();
    void CheckTimeRelease();
    void ShowSkipExchanged(int scenarioId);
    /// Opens the released chapter straight on the landscape stage.
    Task GetScriptTask(Json post);
    static void GotoStoryPlay(int scenario_id);
    static void GotoBackScene();
    static SkipPopupStatus Skip();

    bool isRequestRelease = false;
    bool _isReFreshWhenResume = false;
    Ref<TimeReleaseCountDown> _CountDownController;
};
