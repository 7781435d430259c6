// The home tab: a column with one block for each row that the server laid out.
#pragma once

#include "platform/core/Binder.h"

class HomeTabContainer : public Component {
public:
    void SetHomeLayout();

protected:
    void OnStart() override { StartTask(Open()); }

private:
    Task Open();
};
