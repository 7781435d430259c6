// The front to the publisher's link service: ids of the device, and banners for the publisher's other apps.
#pragma once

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

}  // namespace Tarnix::TXSkeinUtility
