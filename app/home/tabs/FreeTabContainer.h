// The free tab: the daily free stories, the stories free to read whole, the stories read by choice and the like.
#pragma once

#include "platform/core/Binder.h"

class FreeTabContainer : public Component {
public:
    /// Empty outside a scene with a free tab.
    static Ref<FreeTabContainer> Singleton();

    void SetHomeFreeLayout();
    /// Builds the tab again, as after the daily free offer has changed.
    void RemakeHomeFreeLayout();

protected:
    void OnStart() override { StartTask(Open()); }

private:
    Task Open();
};
