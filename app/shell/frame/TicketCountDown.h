// The header's mark of a running reading ticket, with the time that is left.
#pragma once

#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class Label;

class TicketCountDown : public Component {
public:
    static void Describe(Binder<TicketCountDown>& bind);

    /// Takes the end and the present time from the ticket in use, or hides the mark.
    void SetUnlimitedTicket();

    /// The running estimate of the server's time. The next scene's header counts on from it.
    static inline DateTime nowTimeDelta;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void CountFrom(DateTime now);
    void Hide();

    static inline DateTime limitTime_;

    Ref<Label> label_;
    Ref<Node> couponNewBalloon_;
    DateTime startTime_;
    /// Apart from the date, which would round every frame to whole milliseconds.
    double secondsCounted_ = 0;
    bool isCountDownFlag_ = false;
};
