// The token by which the push service addresses this device, and the channels that its messages arrive on.
#pragma once

#include <string>
#include <vector>

namespace Tarnix::TXFcm {

struct ChannelData {
    static constexpr int IMPORTANCE_NONE = 0, IMPORTANCE_MIN = 1, IMPORTANCE_LOW = 2, IMPORTANCE_DEFAULT = 3;

    std::string channelId = "default";
    std::string channelName = "Notifications";
    int importance = IMPORTANCE_DEFAULT;
};

/// Empty while the service has issued none. Once there is one it is kept; `isUpdateCache` asks again.
std::string GetPushToken(bool isUpdateCache = false);
/// Creates the channel, then fetches the token.
void SetPushToken(const ChannelData& channelData = {});
void SetChannel(const std::vector<ChannelData>& channelDatas);

}  // namespace Tarnix::TXFcm
