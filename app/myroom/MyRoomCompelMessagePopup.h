// A message story that the room's character has sent: read it now, or leave it for the memories. Either answer is
// sent, the room is asked again, and the next waiting message, if any, is offered in a fresh popup.
#pragma once

#include "platform/core/Binder.h"

class MyRoomCompelMessagePopup : public Component {
public:
    static constexpr int COMPEL_MESSAGE_ACTION_TYPE_POPUP_PLAY = 0, COMPEL_MESSAGE_ACTION_TYPE_CANCEL = 1,
                         COMPEL_MESSAGE_ACTION_TYPE_MEMORY_PLAY = 2;

    static void Describe(Binder<MyRoomCompelMessagePopup>& bind);

    void SetLayout();
    void OnPlayButton();
    void OnSkipButton();
    void OnCloseButton();
    /// Outlives the popup: it runs on the scene.
    static Task ShowTask(int action_type, int gstoryId);

    int action_type = COMPEL_MESSAGE_ACTION_TYPE_CANCEL;

private:
    bool isAnswered_ = false;
};
