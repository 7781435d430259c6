// The feature tab: the feature groups, carousels and story rows of the server's feature block.
#pragma once

#include "platform/core/Binder.h"

class FeatureTabContainer : public Component {
public:
    void SetHomeLayout();

protected:
    /// What the tab's design holds in its column is a placeholder, and never shows.
    void OnCreate() override;
    void OnStart() override { StartTask(Open()); }

private:
    Task Open();
};
