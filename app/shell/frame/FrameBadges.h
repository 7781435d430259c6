// The marks on the menu and the footer that tell of something new. They keep no state: every frame compares what the
// server sent with what the reader has seen.
#pragma once

#include "platform/core/Binder.h"

class FrameBadges : public Component {
public:
    static void Describe(Binder<FrameBadges>& bind);

protected:
    void OnUpdate() override;

private:
    void SetInfoBadge();
    void SetChallengeBadge();
    void SetVipBadge();

    Ref<Node> info_, news_, campaign_, survey_, challenge_, challengeClear_;
    Ref<Node> vip_, trial_, compelMessage_, yourBirthday_, hisBirthday_;
};
