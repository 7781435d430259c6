#include "app/core/popup/CommonPopupManager.h"
#include "app/personal/terms/PolicyAgreePopup.h"
#include "framework/device/TXPermissionUtility.h"
#include "framework/device/TXPlugin.h"
#include "platform/host/HostRecord.h"
#include "platform/host/PhoneServices.h"
#include "tests/app/core/CoreTest.h"

using namespace Tarnix;

class TermsPermissionTest : public CoreTest {
protected:
    void Agree() {
        auto& popup = CommonPopupManager::ShowPopup<PolicyAgreePopup>("Prefabs/Popup/PolicyAgreePopup");
        RunSeconds(1);
        Await(popup.OnAgreeButton());
    }
    static size_t Requests() { return HostRecord::SubjectsOf("Permissions::Request").size(); }
};

// Agreeing to the terms asks for the notification permission once an installation, whatever the answer, and not at
// all when it is granted already; either way the installation is marked as asked.
TEST_F(TermsPermissionTest, NotificationsAreAskedForOnceAnInstallationAndOnlyWhenNotGranted) {
    const struct {
        bool isGranted;
        size_t requests;
    } rounds[] = {{true, 0}, {false, 0}};
    for (const auto& round : rounds) {
        Permissions::SetGranted(round.isGranted);
        Agree();
        EXPECT_TRUE(TXPermissionUtility::GetPermissionChecked("POST_NOTIFICATIONS"));
        EXPECT_EQ(Requests(), round.requests) << "a marked installation is not asked again";
    }
    TXPermissionUtility::SetPermissionChecked("POST_NOTIFICATIONS", false);
    Agree();
    EXPECT_EQ(Requests(), 1u);
    EXPECT_TRUE(TXPlugin::IsPermissionDisplayed(TXPlugin::AndroidPermission::POST_NOTIFICATIONS));
    Agree();
    EXPECT_EQ(Requests(), 1u);
    Permissions::SetGranted(true);
    TakeFailures();
}
