// Starts the marketing service and hands it the device's push token. The start scene's layout places it.
#pragma once

#include "platform/core/Component.h"

class ReproInitializer : public Component {
protected:
    void OnStart() override;

private:
    Task HandOverPushToken();
};
