/*
 * Starts the marketing service and its push at the start, then polls in a task for the push token,
 * which may not be there yet.
 */
#include "app/core/services/ReproInitializer.h"

#include "framework/Debug.h"
#include "framework/device/TXFcm.h"
#include "platform/core/Binder.h"
#include "platform/host/Tracking.h"
#include "platform/io/Settings.h"

REGISTER_COMPONENT(ReproInitializer);

void ReproInitializer::OnStart() {
    Marketing::Start(Settings::Text("MARKETING_APP_TOKEN"));
    Marketing::EnablePush();
    StartTask(HandOverPushToken());
}

Task ReproInitializer::HandOverPushToken() {
    constexpr int kTries = 10;
    // Ten tries with 0.2 seconds after each give the token about two seconds to arrive before the
    // error is logged.
    for (int tries = 0; tries < kTries; ++tries) {
        if (const std::string token = Tarnix::TXFcm::GetPushToken(true); !token.empty()) {
            Marketing::SetPushToken(token);
            co_return;
        }
        co_await WaitSeconds(0.2);
    }
    Debug::LogError("The push service has issued no token");
}
