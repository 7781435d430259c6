// The ranking tab: it fetches the rankings and then places the ranking block.
#pragma once

#include "platform/core/Binder.h"

class RankingTabController : public Component {
protected:
    void OnStart() override { StartTask(Open()); }

private:
    Task Open();
    void CreateLayout();
};
