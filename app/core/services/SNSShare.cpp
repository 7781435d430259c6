/*
 * Puts the story's name into the share message and, after a short pause, offers it with the
 * configured link.
 */
#include "app/core/services/SNSShare.h"

#include "app/core/Message.h"
#include "app/core/services/SystemOpener.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/io/Settings.h"

namespace {

// The text is taken by value, as the task goes on after `ShareSNS` has returned.
Task Share(std::string text) {
    co_await WaitSeconds(0.3);
    SystemOpener::Share(text, Settings::Text("SHARE_LINK"));
}

}  // namespace

void SNSShare::ShareSNS(const std::string& gstoryName) {
    Scene::StartTask(Share(Format(Message::ShareMessage, gstoryName)));
}
