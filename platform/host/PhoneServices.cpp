#include "platform/host/PhoneServices.h"

#include <set>

#include "platform/data/Text.h"
#include "platform/host/AnswerLater.h"
#include "platform/host/Device.h"
#include "platform/host/HostRecord.h"
#include "platform/io/Settings.h"

namespace {

constexpr char kPricesSetting[] = "STORE_PRICES";

std::set<std::string> requestedPermissions;
bool permissionsGranted = true;
bool storeAnswers = true;
std::function<std::string()> tokenSource;
std::function<std::optional<bool>(const std::string&)> installedAppsSource;

}  // namespace

std::string Push::Token() {
    return tokenSource ? tokenSource() : Device::InstallationId("push");
}

void Push::SetTokenSource(std::function<std::string()> source) {
    tokenSource = std::move(source);
}

void Push::CreateChannel(const std::string& id, const std::string& name, int importance) {
    HostRecord::Add("Push::CreateChannel", id, {{"name", name}, {"importance", std::to_string(importance)}});
}

bool Permissions::IsGranted(const std::string&) {
    return permissionsGranted;
}

void Permissions::SetGranted(bool granted) {
    permissionsGranted = granted;
}

bool Permissions::WasRequested(const std::string& permission) {
    return requestedPermissions.contains(permission);
}

void Permissions::Request(const std::string& permission, std::function<void(bool)> done) {
    HostRecord::Add("Permissions::Request", permission);
    requestedPermissions.insert(permission);
    AnswerLater(std::move(done), true);
}

void AgeCheck::Run(Action onCompleted) {
    HostRecord::Add("AgeCheck::Run");
    AnswerLater(std::move(onCompleted));
}

std::optional<bool> InstalledApps::Has(const std::string& scheme) {
    HostRecord::Add("InstalledApps::Has", scheme);
    return installedAppsSource ? installedAppsSource(scheme) : false;
}

void InstalledApps::SetSource(std::function<std::optional<bool>(const std::string& scheme)> source) {
    installedAppsSource = std::move(source);
}

void StorePrices::Request(const std::vector<std::string>& productIds,
                          std::function<void(bool succeeded, const Prices&)> done) {
    HostRecord::Add("StorePrices::Request", Text::Join(productIds, ","));
    Prices prices;
    if (storeAnswers) {
        for (const std::string& id : productIds) prices.try_emplace(id);
        if (Settings::Has(kPricesSetting)) {
            for (const std::string& entry : Settings::List(kPricesSetting)) {
                for (const std::string& id : productIds) {
                    if (entry.starts_with(id + "=")) prices[id] = entry.substr(id.size() + 1);
                }
            }
        }
    }
    AnswerLater(std::move(done), storeAnswers, std::move(prices));
}

void StorePrices::SetAnswering(bool answering) {
    storeAnswers = answering;
}
