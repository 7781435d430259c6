// The room's small buttons and what they open: the score history, the coffee, his memories and closet, the events,
// the character list, the notices, the pass, and the story that a level-up released. A part of the room's scene.
#pragma once

#include <string>

#include "platform/core/Binder.h"

class MyRoomSceneController;

class MyRoomButtons : public Component {
public:
    static void Describe(Binder<MyRoomButtons>& bind);

    void OnTapOpenWebView(std::string url);
    void OnTapScoreHistory();
    void OnTapCoffee();
    void SetIconAfterLevel();
    void OnStartStory(int gstoryId);
    /// The story that the level-up just closed released; later replies no longer name it.
    void OnTapHistoryPopIcon() { OnStartStory(releasedStoryId_); }
    void OnTapCharaChangeButton();
    void OnTapHistoryButton();
    void OnTapClosetButton();
    void OnTapEventButton();
    void OnTapSubscription();
    void OnTapNoticeButton(int flag);
    void OnTapEntranceNoticeButton();
    void ShowPopupStoryDetail(int gid);
    void OnTapViewItemButton();
    void OnTapFreeGachaButton();

private:
    MyRoomSceneController& Room() const;

    int releasedStoryId_ = 0;
};
