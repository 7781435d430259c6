#include "app/core/services/InstallCheckController.h"

#include "platform/host/PhoneServices.h"

void InstallCheckController::OnStart() {
    TitleList missing;
    for (const auto& [titleId, scheme] : SendTitleList) {
        if (!InstalledApps::Has(scheme)) missing.Set(titleId, scheme);
    }
    if (Callback) Callback(missing);
}
