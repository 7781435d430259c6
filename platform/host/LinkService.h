// The publisher's link service: ids of the device, and links to its other apps. Here it sends nothing anywhere.
#pragma once

#include <string>

namespace LinkService {

struct User {
    std::string platformId;
    std::string contentId;
    std::string userId;
};

// Stable for an installation, and derived from nothing personal.
std::string UniqueId();
std::string DeviceId();
std::string LegacyDeviceId();
std::string AdvertisingId();

void ReportUser(const User& user);
/// Opens the address with `Desktop::OpenUrl`, and gives its answer.
bool OpenStoreLink(const std::string& url, const User& user);

}  // namespace LinkService
