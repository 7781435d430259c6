#include "framework/device/TXFcm.h"

#include <map>

#include "platform/host/PhoneServices.h"

namespace Tarnix::FcmAndroidPlugin {
namespace {

/// Kept apart from `TXPlugin`'s, as the two roads to a token are apart on a phone.
std::map<CACHE_KEY, std::string>& CacheDic() {
    static std::map<CACHE_KEY, std::string> cacheDic;
    return cacheDic;
}

}  // namespace

bool GetCache(CACHE_KEY key, std::optional<std::string>& value) {
    const auto found = CacheDic().find(key);
    value = found == CacheDic().end() ? std::nullopt : std::optional(found->second);
    return value && !value->empty();
}

void SetCache(CACHE_KEY key, std::string value) {
    CacheDic()[key] = std::move(value);
}

}  // namespace Tarnix::FcmAndroidPlugin

// On a phone the maker's Java push plug-in answers. Here the push service's stand-in does (platform/host): its token
// is a stable id of this installation, there at once, to which no message is ever sent; a channel is only recorded.
namespace Tarnix::TXFcm {
namespace {

/// What the phone's plug-in creates when it is given no channel.
const ChannelData kAppChannel{"default", "Notifications", ChannelData::IMPORTANCE_DEFAULT};

void CreateChannel(const ChannelData& channel) {
    Push::CreateChannel(channel.channelId, channel.channelName, channel.importance);
}

}  // namespace

using FcmAndroidPlugin::CACHE_KEY;

// An empty token is kept, but counts as none: the next call asks again.
std::string GetPushToken(bool isUpdateCache) {
    if (std::optional<std::string> cached; !isUpdateCache && FcmAndroidPlugin::GetCache(CACHE_KEY::PushToken, cached)) {
        return *cached;
    }
    std::string token = Push::Token();
    FcmAndroidPlugin::SetCache(CACHE_KEY::PushToken, token);
    return token;
}

void SetPushToken(const std::optional<ChannelData>& channelData) {
    CreateChannel(channelData.value_or(kAppChannel));
    if (std::string token = Push::Token(); !token.empty()) FcmAndroidPlugin::SetCache(CACHE_KEY::PushToken, token);
}

void SetChannel(const std::string& id, const std::string& name, int importance) {
    CreateChannel({id, name, importance});
}

void SetChannel(const std::optional<std::vector<ChannelData>>& channelDatas) {
    if (!channelDatas) return CreateChannel(kAppChannel);
    for (const ChannelData& channel : *channelDatas) CreateChannel(channel);
}

}  // namespace Tarnix::TXFcm
