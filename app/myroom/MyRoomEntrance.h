// What greets the reader as the room opens: the entrance that offers a character or the pass, his welcome story,
// the first-time hint, the entrance notices, the level-up and new-story popups that a visit may owe, the message
// stories he sends, the badges, the trial's notice line and the banners. A part of the room's scene.
#pragma once

#include "platform/core/Binder.h"

class MyRoomSceneController;

class MyRoomEntrance : public Component {
public:
    static void Describe(Binder<MyRoomEntrance>& bind);

    Task TranslateLevel();
    Task OnStartWelcomeStory();
    void SetEntrance(int myroomStatus);
    void ShowTutorial();
    void SetStatusMessagePopup();
    void OnStatusMessagePopup();
    void OpenLevelUpPopup(Action close);
    void OpenFirstLevelUpPopup();
    void OpenAddStoryPopup();
    /// A reader who has become a member meanwhile finds the room itself.
    void ReloadIfMember();
    void SetFooterBadge();
    void SetCompelMessage();
    void checkCompelMessage();
    void HideTrialBadge();
    void SetNoticeInfo();
    void SetBanner();

    /// The first-time hint is still to be seen: the music and the popups after it wait for it.
    bool isMyRoomTutorial = false;

private:
    MyRoomSceneController& Room() const;
    void OnTutorialClosed();
    void OnStatusMessageClosed();
};
