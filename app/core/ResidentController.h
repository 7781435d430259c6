// Lives for the whole run. It turns the back key into the question whether to quit, and acts when the app goes to the
// background and comes back.
#pragma once

#include "platform/core/Component.h"
#include "platform/data/DateTime.h"

class ResidentController : public Component {
public:
    /// What a feature does when the reader comes back to a portrait scene, after the app's own checks, such as to
    /// finish what waited for the system's settings. It registers at start.
    static void AddResumeHook(Action hook);

    void OnQuit();
    /// On coming back: tells of what the web shop credited meanwhile, and ends once the reader has closed that.
    static Task CheckXsollaPaymentNotice();

protected:
    void OnUpdate() override;
    void OnAppPause() override;
    void OnAppResume() override;

private:
    Task AskToQuit();

    /// By the calendar, since the program's own clock stands still while the machine sleeps.
    DateTime pauseStartTime_ = DateTime::UtcNow();
    bool isQuitProcess_ = false;
};
