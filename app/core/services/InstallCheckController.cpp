/*
 * Checks each title's scheme once at the start, and hands the titles whose app is missing to the
 * callback.
 */
#include "app/core/services/InstallCheckController.h"

#include "framework/Debug.h"
#include "platform/host/PhoneServices.h"

void InstallCheckController::OnStart() {
    TitleList missing;
    for (const auto& [titleId, scheme] : SendTitleList) {
        const std::optional<bool> isInstalled = InstalledApps::Has(scheme);
        if (!isInstalled) {
            Debug::LogWarning("The installed apps could not be checked");
            // One check without an answer ends the search and drops the titles found so far.
            if (Callback) Callback(std::nullopt);
            return;
        }
        if (!*isInstalled) missing.Set(titleId, scheme);
    }
    if (Callback) Callback(missing);
}
