/*
 * The controller installs itself as the failure hook when it is created, and posts a report of
 * each failure it takes. A null reference outside the play scenes also starts `OfferRestart`,
 * which tells the reader, drops the loaded data and loads the start scene. `isPopup_` links the
 * two: it is held while the message is open and keeps `LogCallback` from starting a second one.
 */
#include "app/core/services/ExceptionCatchController.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/DeviceInfo.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/ErrorCallDao.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"

using namespace Tarnix;

namespace {

std::vector<Action>& RestartHooks() {
    // Built on first use, so that a hook can be added while other files' globals are still being
    // set up, in whatever order that happens.
    static std::vector<Action> hooks;
    return hooks;
}

}  // namespace

void ExceptionCatchController::AddRestartHook(Action forget) {
    RestartHooks().push_back(std::move(forget));
}

void ExceptionCatchController::OnCreate() {
    SetFailureHook(Bind(&ExceptionCatchController::LogCallback));
}

void ExceptionCatchController::LogCallback(const Failure& failure) {
    // This comes before the report, so failures during the popup are not posted either.
    if (isPopup_) return;
    const std::string report =
        Format("ExceptionSceneName={0} | {1} | {2} | DeviceSaveMaterialSize={3} | encrypt_uid={4}", Scene::Name(),
               failure.text, failure.trace, DeviceInfo::GetDeviceSaveMaterialSize(TXPlugin::GetPersistentDataPath()),
               TXPermanentData::GetData(TXPermanentData::KEY::UID));
    StartTask(ErrorCallDao::DoErrorCallPostAPI(report, ErrorCallDao::ERROR_TYPE::ERROR));

    using enum SceneName;
    const bool isReading =
        IsRunningScene(PlayScene) || IsRunningScene(PlaySceneNovelMode) || IsRunningScene(PlaySceneChatMode);
    // A task of the scene, so that the flag is cleared when the popup goes with its scene.
    if (failure.isNullReference && !isReading) Scene::StartTask(OfferRestart());
}

Task ExceptionCatchController::OfferRestart() {
    {
        // The inner block ends the scope once the message is closed, so a failure in the steps
        // after it is handled like a first one.
        BusyScope busy(isPopup_);
        // The failure may have come in the middle of a walk over the tree.
        co_await NextFrame();
        co_await CommonPopupManager::Tell(Message::DataFileError);
    }
    MasterDao::Reset();
    for (const Action& forget : RestartHooks()) forget();
    co_await CommonSceneManager::LoadScene(SceneName::TopScene);
}
