#include "app/core/NotBuilt.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "framework/Debug.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"

namespace {

/// After the tap, whose handler may yet close the popup that it belongs to.
Task ShowNotice() {
    co_await NextFrame();
    CommonPopupManager::ShowSmallPopupMessage(Message::NotAvailableYet, {Message::OK, CommonPopupManager::ClosePopup});
}

int tellers = 0;

}  // namespace

NotBuiltTells::NotBuiltTells() {
    ++tellers;
}

NotBuiltTells::~NotBuiltTells() {
    --tellers;
}

void NotBuilt(std::string_view className) {
    static TaskHandle notice;
    Debug::Log("Not built: " + std::string(className));
    if ((Input::CurrentNode() || tellers > 0) && !notice.IsRunning()) notice = Scene::StartTask(ShowNotice());
}
