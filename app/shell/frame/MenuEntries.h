// What the entries of the slide menu and of its news panel do. Each also notes what the reader has now seen, which puts
// out its badge: see `FrameBadges`.
#pragma once

#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class GeneralPanel;

class MenuEntries : public Component {
public:
    static void Describe(Binder<MenuEntries>& bind);

private:
    void OnNewsButton();
    void OnNewsButtonClose();
    void OnNoticeButton();
    void OnNoticeButtonClose();
    void OnReleaseInfoButton();
    void OnErrorInfoButton();
    void OnFreeButton();
    void OnCampaignButton();
    void OnScheduleButton();
    void OnSurveysButton();
    void OnDiscountSetsButton();
    void OnChallengeButton();
    void OnGiftButton();
    void CloseMenu();

    Ref<GeneralPanel> newsPanel_, noticePanel_;
    /// The missions' start last read from the home data; a home reply without one keeps it.
    DateTime challengeStartDate_;
};
