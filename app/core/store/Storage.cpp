#include "app/core/store/Storage.h"

#include "app/core/Message.h"
#include "app/core/scene/SceneName.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/Prefs.h"

namespace Storage {
namespace {

/// How often a folder that the reader was told of is tried.
constexpr double kProbeSeconds = 3;

bool isTold = false;
double nextProbe = 0;

}  // namespace

bool IsWritable() {
    return Files::CanWrite(Paths::Persistent());
}

Task Tell() {
    isTold = true;
    co_await CommonPopupManager::Tell(Message::StorageError);
}

TaskOf<CommonPopupManager::Answer> AskToRetry() {
    isTold = true;
    co_return co_await CommonPopupManager::Ask(Message::StorageError, Message::ApiErrorButtonRetry,
                                               Message::ApiErrorButtonGiveup);
}

void Watch() {
    if (!isTold) {
        // The start scene tries the folder itself, and asks before it goes on.
        if (Prefs::IsFailing() && !IsRunningScene(SceneName::TopScene)) Scene::StartTask(Tell());
        return;
    }
    if (Clock::RealTime() < nextProbe) return;
    nextProbe = Clock::RealTime() + kProbeSeconds;
    // The settings' own retry may not have come yet.
    if (IsWritable() && !Prefs::IsFailing()) isTold = false;
}

}  // namespace Storage
