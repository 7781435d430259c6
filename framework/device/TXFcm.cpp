#include "framework/device/TXFcm.h"

#include "platform/host/PhoneServices.h"

// On a phone the maker's Java push plug-in answers. Here the push service's stand-in does (platform/host): its token
// is a stable id of this installation, there at once, to which no message is ever sent; a channel is only recorded.
namespace Tarnix::TXFcm {
namespace {

/// What the phone's plug-in creates when it is given no channel.
const ChannelData kAppChannel{"default", "Notifications", ChannelData::IMPORTANCE_DEFAULT};

/// Kept apart from `TXPlugin::GetPushToken`'s, as the two roads to a token are apart on a phone.
std::string& CachedToken() {
    static std::string token;
    return token;
}

void CreateChannel(const ChannelData& channel) {
    Push::CreateChannel(channel.channelId, channel.channelName, channel.importance);
}

}  // namespace

// An empty token is kept, but counts as none: the next call asks again.
std::string GetPushToken(bool isUpdateCache) {
    if (!isUpdateCache && !CachedToken().empty()) return CachedToken();
    return CachedToken() = Push::Token();
}

void SetPushToken(const std::optional<ChannelData>& channelData) {
    CreateChannel(channelData.value_or(kAppChannel));
    if (std::string token = Push::Token(); !token.empty()) CachedToken() = std::move(token);
}

void SetChannel(const std::string& id, const std::string& name, int importance) {
    CreateChannel({id, name, importance});
}

void SetChannel(const std::optional<std::vector<ChannelData>>& channelDatas) {
    if (!channelDatas) return CreateChannel(kAppChannel);
    for (const ChannelData& channel : *channelDatas) CreateChannel(channel);
}

}  // namespace Tarnix::TXFcm
