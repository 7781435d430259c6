// Reports the start or the end of a rewarded video. What it earns arrives with the reply's user data.
#pragma once

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"

namespace RewardPlayDao {

/// Takes "reward_type", "play_flag" and the id of what the video is played for.
inline TaskOf<bool> PlayReward(Json sendDic) {
    co_return (co_await CommonWebRequest::Api(KestleConfig::API_REWARD_PLAY_HISOTRY, std::move(sendDic))).has_value();
}

}  // namespace RewardPlayDao
