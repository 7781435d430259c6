// Reports uncaught failures to the server. After a null reference outside a story it leads back to the start scene.
#pragma once

#include "platform/core/Component.h"

class ExceptionCatchController : public Component {
public:
    /// What a feature forgets before a failure leads back to the start scene, such as a reply kept for the run.
    static void AddRestartHook(Action forget);

protected:
    void OnCreate() override;

private:
    void LogCallback(const Failure& failure);
    Task OfferRestart();

    /// While the restart popup is open, further failures are ignored.
    bool isPopup_ = false;
};
