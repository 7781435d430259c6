#include "app/shell/frame/TicketCountDown.h"

#include "app/core/widgets/TimeReleaseCountDown.h"
#include "app/data/UserDao.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(TicketCountDown);

namespace {

/// Null for none. While both run, it is the beginner's. A beginner's ticket that has ended counts for nothing: its
/// record stays after its hour, and taking its times, or its closed tap, over an unlimited ticket running now would
/// show a time left that is not that ticket's and lock its list away: a plainly wrong result that the reader sees.
const TimedTicketDto* TicketInUse() {
    if (IsInUse(UserDao::usedBeginnerTicketData)) return &*UserDao::usedBeginnerTicketData;
    return IsInUse(UserDao::unlimitedTicketInfo) ? &*UserDao::unlimitedTicketInfo : nullptr;
}

}  // namespace

void TicketCountDown::Describe(Binder<TicketCountDown>& bind) {
    bind.Field("label", &TicketCountDown::label_);
    bind.Field("couponNewBalloon", &TicketCountDown::couponNewBalloon_);
}

void TicketCountDown::OnStart() {
    const TimedTicketDto* ticket = TicketInUse();
    // The count goes on from the scene before only for the same ticket: for one begun since, it would count towards
    // the end of the ticket before it (or, first in the run, towards no end at all), and show a time left that is not
    // this ticket's: a plainly wrong result that the reader sees. The new ticket counts from its own record.
    const bool wasCounting = ticket && DateTime::TryParse(ticket->limitTime) == limitTime_;
    wasCounting ? CountFrom(nowTimeDelta) : SetUnlimitedTicket();
}

void TicketCountDown::SetUnlimitedTicket() {
    const TimedTicketDto* ticket = TicketInUse();
    if (!ticket) return Hide();
    const auto limit = DateTime::TryParse(ticket->limitTime), now = DateTime::TryParse(ticket->nowTime);
    if (!limit || !now) return Hide();
    limitTime_ = *limit;
    CountFrom(*now);
}

void TicketCountDown::CountFrom(DateTime now) {
    startTime_ = nowTimeDelta = now;
    secondsCounted_ = 0;
    isCountDownFlag_ = true;
    label_->SetActive(true);
    // A beginner's ticket opens every story, so there is no list to show.
    label_->Find<Button>("Back").SetEnabled(!IsInUse(UserDao::usedBeginnerTicketData));
    couponNewBalloon_->SetActive(false);
}

void TicketCountDown::Hide() {
    label_->SetActive(false);
    isCountDownFlag_ = false;
}

void TicketCountDown::OnUpdate() {
    if (!isCountDownFlag_) return;
    nowTimeDelta = startTime_.AddSeconds(secondsCounted_ += Clock::DeltaTime());
    isCountDownFlag_ = nowTimeDelta <= limitTime_;
    if (isCountDownFlag_) label_->SetText(TimeReleaseCountDown::ToText(limitTime_ - nowTimeDelta));
}
