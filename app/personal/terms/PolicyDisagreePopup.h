// The terms with a button that revokes the agreement. That wipes the device; the account on the server stays.
#pragma once

#include "app/personal/terms/PolicyPopup.h"

class PolicyDisagreePopup : public PolicyPopup {
public:
    static void Describe(Binder<PolicyDisagreePopup>& bind);

    void OnDisagreeBotton();

protected:
    void OnCreate() override;

private:
    Task Withdraw();
};
