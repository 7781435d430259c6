// Opens a waiting chapter early for coins, from a story's page or a story list: check, then the consent, the way to
// the shop or a plain message; on consent the chapter is released and read.
#pragma once

#include "platform/core/Binder.h"

class TapArea;

class TimeLimitReleaseConfirm : public Component {
public:
    static Ref<TimeLimitReleaseConfirm> Singleton();
    static TimeLimitReleaseConfirm& Make();

    /// Adds to the button's taps a call of `ShowPopup(nextChapterId)`; 0 takes the chapter of the story's page.
    void SetCallTrigger(TapArea& eTrigger, int nextChapterId);
    /// Where the flow ends without reading, the story's page comes back; a list, which names its chapter, has its
    /// popups closed only.
    void ShowPopup(int nextChapterId);
    void RequestRelease();
    /// Closes the top popup and brings back the page of the story whose details were fetched last.
    void RefreshDetalPopup();

    /// The spend-coins popup, laid out from the last check, with `onExchanged` on its Yes. Every close runs `onClosed`.
    static void ShowExPTConfirmConsent(Action onClosed, Action onExchanged);

private:
    Task RequestTimeReleaseInfo(int nextChapterId);
    Task RequestTimeReleaseStory(int nextChapterId);
    void StartStory(int scenarioId);
    void ShowPlanePopup(const std::string& msg);
    void ShowLackOpPt();
    /// Where the reader goes when the flow ends without reading.
    void Return();

    bool isStoryListButtonFlag = false;
};
