// The front to the publisher's link service: ids of the device, and banners for the publisher's other apps.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/device/TXSkeinBanner.h"

namespace Tarnix::TXSkeinUtility {

/// Reports the registered reader to the service.
void Start();
/// Opens an address on behalf of the registered reader. False when it was not opened, also before registration.
bool OpenStoreLink(const std::string& url);

std::string GetQID();
std::string GetQdaqQID();
std::string GetAdID();

/// Nothing before registration, when the request fails, and when a record is malformed.
TaskOf<std::optional<std::vector<TXSkeinBanner>>> GetBanner(Json getParam = {});
/// The same list, handed to `callback` once when the task ends, and not at all when it answers nothing. Without a
/// callback it logs and asks nothing.
Task GetBanner(Json getParam, std::function<void(std::vector<TXSkeinBanner>)> callback);

}  // namespace Tarnix::TXSkeinUtility
