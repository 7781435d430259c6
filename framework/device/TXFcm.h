// The token by which the push service addresses this device, and the channels that its messages arrive on.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tarnix::TXFcm {

struct ChannelData {
    static constexpr int IMPORTANCE_NONE = 0, IMPORTANCE_MIN = 1, IMPORTANCE_LOW = 2, IMPORTANCE_DEFAULT = 3;

    ChannelData(std::string _channelId, std::string _channelName, int _importance)
        : channelId(std::move(_channelId)), channelName(std::move(_channelName)), importance(_importance) {}

    std::string channelId;
    std::string channelName;
    int importance = IMPORTANCE_DEFAULT;
};

/// Empty while the service has issued none. Once there is one it is kept; `isUpdateCache` asks again.
std::string GetPushToken(bool isUpdateCache = false);
/// Creates the channel, or without one the app's own, then fetches the token and keeps it if there is one.
void SetPushToken(const std::optional<ChannelData>& channelData = std::nullopt);
void SetChannel(const std::string& id, const std::string& name, int importance);
/// One after another; without a list, the app's own channel.
void SetChannel(const std::optional<std::vector<ChannelData>>& channelDatas);

}  // namespace Tarnix::TXFcm

/// What the push plug-in answered in this run.
namespace Tarnix::FcmAndroidPlugin {

enum class CACHE_KEY { PushToken };

/// True only when the key is kept with a text that is not empty. `value` gets the kept text, none when there is none.
bool GetCache(CACHE_KEY key, std::optional<std::string>& value);
void SetCache(CACHE_KEY key, std::string value);

}  // namespace Tarnix::FcmAndroidPlugin
