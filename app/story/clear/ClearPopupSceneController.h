// The scene after a chapter. It shows, one after another, the popups whose flags the story's end raised in
// `SessionData`, and then returns to where the reader came from.
#pragma once

#include "app/story/clear/StoryClearPopup.h"

class ClearPopupSceneController : public Component {
public:
    /// Drops the popups that are still due, but for hearts, a serial's offer and a wait.
    static void ClearPopupSession(bool includingSecretStory = true);
    /// Fetches the picture behind the screen of the story that the session names, while the chapter's wipe closes.
    static void FetchBackdropAhead();
    /// The "Read Now!" of a secret chapter's unlock: opens that chapter of the story just read.
    static void ReadSecretStory();

protected:
    /// The vertical scene has layouts of its own, and does not announce secret stories.
    virtual bool IsVertical() const { return false; }

    void OnCreate() override;

private:
    void StartSequence();
    Task ShowPopup();
    /// False once nothing is left to show.
    TaskOf<bool> ShowNext();
    Task ShowClearPopup(StoryClearPopup::CLEAR_POPUP_TYPE mode);
    /// Every way out of these leaves the scene. False if no ticket has ended.
    bool ShowFinishUnlimitedTicketPopup();

    bool isHandedOver_ = false;
    /// The ticket-end popups have been shown in this scene.
    bool isFinishUnlimitedTicket = false;
};

class ClearPopupVerticalSceneController : public ClearPopupSceneController {
    bool IsVertical() const override { return true; }
};
