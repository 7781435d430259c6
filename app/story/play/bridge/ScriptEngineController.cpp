/*
 * Fits the shared stage bridge to one presentation: it shows the album popup, passes the reply's
 * coupons to the paid choices and picks the love meter.
 */
#include "app/story/play/bridge/ScriptEngineController.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/story/StoryPaths.h"
#include "app/story/dialogs/NLoveRodDialog.h"
#include "app/story/play/choice/PaidChoices.h"

REGISTER_COMPONENT(ScriptEngineController);

void ScriptEngineController::ShowGetAlbumCG(Action close) {
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_STORY_CLEAR_GET_ALBUM, std::move(close));
}

bool ScriptEngineController::CountsAsReading(const MGstoryDto& story) const {
    // Prologues are left out on top of whatever the base already excludes.
    return StageBridge::CountsAsReading(story) && !IsPrologue(story);
}

void ScriptEngineController::ReadCoupons(const Json& reply) {
    PaidChoices::SetCoupons(reply["hw_coupon_list"]);
}

Task ScriptEngineController::ShowLoveMeter(Record config) {
    // An empty score list falls back to the base meter.
    if (config->ScoreBaseList->empty()) co_return co_await StageBridge::ShowLoveMeter(config);
    const Ref<NLoveRodDialog> meter = NLoveRodDialog::Singleton();
    meter->Show(config->Score, config->BranchScore, *config->ScoreBaseList);
    co_await WaitWhile([&] { return meter->IsShowing(); });
}
