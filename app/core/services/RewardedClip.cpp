#include "app/core/services/RewardedClip.h"

#include "app/core/Message.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/AdjustSettings.h"
#include "app/core/services/IronSourceManager.h"
#include "app/core/services/RewardPlayDao.h"

namespace RewardedClip {

namespace {

void TellNoClip() {
    CommonWebRequest::GetLoadingPanel().Invisibul();
    CommonPopupManager::ShowSmallPopupMessage(Message::RewardVideoNoMassage, {}, 20, {}, false, false,
                                              KestleConfig::LABEL_COLOR_NAVY);
}

}  // namespace

void Play(Component& owner, Offer offer) {
    CommonWebRequest::GetLoadingPanel().Visible(LoadingPanel::kOverPopups);
    const Ref<IronSourceManager> clips = IronSourceManager::Singleton();
    if (!clips) return TellNoClip();
    Action counted = owner.Bind([onWatched = std::move(offer.onWatched)] {
        AdjustSettings::TrackEventReward();
        if (onWatched) onWatched();
    });
    clips->SetRewardedCallback(offer.countsOnClose ? Action{} : counted);
    clips->SetClosedCallback(offer.countsOnClose ? counted : Action{});
    clips->SetShowFailedCallback(owner.Bind([onShowFailed = std::move(offer.onShowFailed)] {
        if (onShowFailed) onShowFailed();
        TellNoClip();
    }));
    clips->TapShowReward(offer.type, offer.forId);
}

TaskOf<bool> ReportEnd(int rewardType, std::string idKey, int forId) {
    co_return co_await RewardPlayDao::PlayReward(
        {{"reward_type", rewardType}, {"play_flag", IronSourceManager::REWARD_PLAY_FLAG_END}, {idKey, forId}});
}

}  // namespace RewardedClip
