// The home tab: a column with one block for each row that the server laid out.
#pragma once

#include "platform/core/Binder.h"

class HomeTabContainer : public Component {
public:
    void SetHomeLayout();

protected:
    /// What the tab's design holds in its column is a placeholder, and never shows.
    void OnCreate() override;
    void OnStart() override { StartTask(Open()); }

private:
    Task Open();
};
