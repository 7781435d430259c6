// What the system permits the app: `notifications allowed` or `notifications blocked`.
#include "platform/host/LocalNotifications.h"
#include "tools/drive/Journey.h"

namespace {

void Notifications(Journey& journey, Journey::Arguments words) {
    if (!words[0].Is("allowed") && !words[0].Is("blocked")) throw std::runtime_error("say allowed or blocked");
    LocalNotifications::SetEnabled(words[0].Is("allowed"));
    journey.RunFrames(1);
}

const Journey::Command commands[] = {{"notifications", 1, 1, Notifications}};

}  // namespace
