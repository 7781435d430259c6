#include "framework/device/TXFcm.h"

#include "framework/device/TXPlugin.h"
#include "platform/host/PhoneServices.h"

namespace Tarnix::TXFcm {

std::string GetPushToken(bool isUpdateCache) {
    return TXPlugin::GetPushToken(isUpdateCache);
}

void SetPushToken(const ChannelData& channelData) {
    SetChannel({channelData});
    GetPushToken(true);
}

void SetChannel(const std::vector<ChannelData>& channelDatas) {
    for (const ChannelData& channel : channelDatas) {
        Push::CreateChannel(channel.channelId, channel.channelName, channel.importance);
    }
}

}  // namespace Tarnix::TXFcm
