/*
 * The clip's callbacks leave only a status, and `TakeStatus` turns it into the report, the
 * screen's own step or the message. It resets what it acts on, so that calling it every frame
 * handles each result once.
 */
#include "app/core/services/RewardedClip.h"

#include "app/core/Message.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/AdjustSettings.h"
#include "app/core/services/IronSourceManager.h"
#include "app/core/services/RewardPlayDao.h"
#include "platform/core/Scene.h"

namespace RewardedClip {

void TellNoClip() {
    CommonWebRequest::GetLoadingPanel().Invisibul();
    CommonPopupManager::ShowSmallPopupMessage(Message::RewardVideoNoMassage, {}, 20, {}, false, false,
                                              KestleConfig::LABEL_COLOR_NAVY);
}

void TakeStatus(IronSourceManager::REWARD_STATUS& status, bool& loadFaild, int rewardType, const char* idKey, int forId,
                const std::function<void()>& onWatched) {
    if (status == IronSourceManager::FAILED) {
        status = IronSourceManager::NONE;
        loadFaild = true;
    } else if (status == IronSourceManager::REWARDED) {
        status = IronSourceManager::NONE;
        // A task of its own, so `onWatched` does not wait for the server's reply.
        Scene::StartTask(ReportEnd(rewardType, idKey, forId));
        onWatched();
        AdjustSettings::TrackEventReward();
    }
    // Outside the branches, so that a flag the screen set itself is told too. The exchange clears
    // it, and the message appears once.
    if (std::exchange(loadFaild, false)) TellNoClip();
}

// The key is taken as a string by value, since the task may still need it after the caller has
// returned.
TaskOf<bool> ReportEnd(int rewardType, std::string idKey, int forId) {
    co_return co_await RewardPlayDao::PlayReward(
        {{"reward_type", rewardType}, {"play_flag", IronSourceManager::REWARD_PLAY_FLAG_END}, {idKey, forId}});
}

}  // namespace RewardedClip
