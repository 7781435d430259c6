// Plays the movie that the session names on the whole screen, and then returns to the scene that asked for it.
#pragma once

#include "platform/core/Component.h"

class MovieSceneController : public Component {
protected:
    void OnCreate() override;
    void OnStart() override { StartTask(Play()); }

private:
    Task Play();
};
