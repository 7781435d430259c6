// The services that measure the app's use. Here they send nothing anywhere: each call is only recorded.
#pragma once

#include <functional>
#include <string>

#include "platform/host/HostRecord.h"

namespace Analytics {

/// `done` is told, in the next frame, whether the service can be used.
void Start(std::function<void(bool)> done);
void LogEvent(const std::string& name);
/// What `Start` tells. A desktop's stand-in can always be used, unless a test says otherwise.
void SetAvailable(bool available);

}  // namespace Analytics

namespace Attribution {

void Start(const std::string& appToken);
void TrackEvent(const std::string& eventToken, HostRecord::Fields parameters);

}  // namespace Attribution

/// Tokens are left out of the record.
namespace Marketing {

void Start(const std::string& appToken);
void EnablePush();
void SetPushToken(const std::string& token);
/// The registration id last handed over, which the service keeps to reach this installation; empty before one.
std::string PushToken();
void SetUserId(const std::string& userId);

}  // namespace Marketing
