/*
 * `TapShowReward` either starts `PlayTask` or tells the reader that there is no video. `PlayTask`
 * notes what the video is for, reports its start to the server and only then shows it. The video's
 * events come back through `Raise` to the callbacks that the screen has set. The current roulette
 * and character come from functions that their features register in one shared map, and these are
 * asked when a video begins, not when they are registered.
 */
#include "app/core/services/IronSourceManager.h"

#include <map>

#include "app/core/Message.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/services/RewardPlayDao.h"
#include "app/data/logs/ErrorCallDao.h"
#include "framework/device/TXPlugin.h"
#include "platform/data/Format.h"
#include "platform/host/RewardedVideo.h"
#include "platform/io/Settings.h"

namespace {

// A local static, since `SetCurrentId` is called from constants in other files, which may be set
// up before this file's own globals.
std::map<int, int (*)()>& CurrentIds() {
    static std::map<int, int (*)()> ids;
    return ids;
}

// A type that no feature has registered gives 0, the same as "does not apply".
int CurrentId(int type) {
    const auto id = CurrentIds().find(type);
    return id == CurrentIds().end() ? 0 : id->second();
}

}  // namespace

bool IronSourceManager::SetCurrentId(int type, int (*currentId)()) {
    CurrentIds()[type] = currentId;
    // The result carries no news: it lets the call initialise a constant.
    return true;
}

void IronSourceManager::OnCreate() {
    RewardedVideo::Start(Settings::Text("REWARDED_VIDEO_APP_KEY"));
}

void IronSourceManager::TapShowReward(int type, int exchangeItemId) {
    // Cleared first, so that a tap without a video does not leave the ids of the one before.
    rewaredRouletteId = rewaredCharaId = rewaredExchangeItemId = 0;
    if (type != 0 && RewardedVideo::IsAvailable()) {
        Scene::StartTask(PlayTask(type, exchangeItemId));
    } else {
        ReportNoVideo();
    }
}

Task IronSourceManager::PlayTask(int type, int exchangeItemId) {
    // At most one of the three ids is set. Type 2 with item 7 gives 0, 0 and 7; type 1 ignores the
    // item and asks for the current roulette.
    rewaredRouletteId = type == kRoulette ? CurrentId(kRoulette) : 0;
    rewaredCharaId = type == kMyRoomCoffee ? CurrentId(kMyRoomCoffee) : 0;
    rewaredExchangeItemId = type == kRewardStory ? exchangeItemId : 0;
    co_await RewardPlayDao::PlayReward({{"reward_type", type},
                                        {"play_flag", REWARD_PLAY_FLAG_START},
                                        {"m_roulette_id", rewaredRouletteId},
                                        {"m_exchange_item_id", rewaredExchangeItemId},
                                        {"m_chara_id", rewaredCharaId}});
    CommonWebRequest::GetLoadingPanel().Invisibul();
    using Self = IronSourceManager;
    // The handlers hold the address of each callback member, not its present value, so a callback
    // replaced while the video plays is the one that runs.
    RewardedVideo::Show(std::to_string(type), {.onRewarded = Bind(&Self::Raise, &Self::rewardedCallback_),
                                               .onClosed = Bind(&Self::Raise, &Self::closedCallback_),
                                               .onFailed = Bind(&Self::Raise, &Self::showFailedCallback_)});
}

void IronSourceManager::ReportNoVideo() {
    using namespace Tarnix::TXPlugin;
    CommonWebRequest::GetLoadingPanel().Invisibul();
    CommonPopupManager::ShowSmallPopupMessage(Message::RewardVideoNoMassage);
    StartTask(ErrorCallDao::DoErrorCallPostAPI(
        Format("REWARD_VIDEO_NOT_AVAILABLE pid={0}, appliVer={1}, deviceName={2}, osVer={3}", GetPlatformID(),
               GetAppliVersion(), GetModel(), GetOSVersion()),
        ErrorCallDao::ERROR_TYPE::ERROR));
}

void IronSourceManager::Raise(Action IronSourceManager::*callback) {
    // A copy, since the screen may set another from inside it.
    if (const Action action = this->*callback) action();
}
