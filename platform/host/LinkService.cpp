/*
 * Gives each id an installation id with a purpose of its own, and records user reports and store
 * links with the user's three ids as fields.
 */
#include "platform/host/LinkService.h"

#include "platform/host/Desktop.h"
#include "platform/host/Device.h"
#include "platform/host/HostRecord.h"

namespace LinkService {
namespace {

HostRecord::Fields FieldsOf(const User& user) {
    return {{"platformId", user.platformId}, {"contentId", user.contentId}, {"userId", user.userId}};
}

}  // namespace

std::string UniqueId() {
    // The purpose text selects the id: another text here would give every installation a new one.
    return Device::InstallationId("unique");
}

std::string DeviceId() {
    return Device::InstallationId("device");
}

std::string LegacyDeviceId() {
    return Device::InstallationId("legacy device");
}

std::string AdvertisingId() {
    return Device::InstallationId("advertising");
}

void ReportUser(const User& user) {
    HostRecord::Add("LinkService::ReportUser", user.userId, FieldsOf(user));
}

bool OpenStoreLink(const std::string& url, const User& user) {
    // Recorded before the attempt, so the entry stands whatever `OpenUrl` answers.
    HostRecord::Add("LinkService::OpenStoreLink", url, FieldsOf(user));
    return Desktop::OpenUrl(url);
}

}  // namespace LinkService
