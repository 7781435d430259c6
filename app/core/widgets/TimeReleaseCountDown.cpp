/*
 * Counts a remaining time down in a label's text and fires onFinished at its end. StartCountDown()
 * parses the time out of one argument and writes the first value; OnUpdate() then carries the
 * count until Reset() drops the label. One way of counting takes steps off left_ as frame time
 * adds up, the other compares endsAt_ with the clock. The flags that choose between them are read
 * anew each frame, so set them before the start and leave them while a count runs.
 */
#include "app/core/widgets/TimeReleaseCountDown.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(TimeReleaseCountDown);

namespace {

constexpr float kInterval = 1;  // seconds a step

}  // namespace

void TimeReleaseCountDown::Describe(Binder<TimeReleaseCountDown>& bind) {
    bind.Field("onFinished", &TimeReleaseCountDown::onFinished);
}

std::string TimeReleaseCountDown::ToText(TimeSpan span) {
    return Format("{0:D2}:{1:D2}:{2:D2}", span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds());
}

std::optional<TimeSpan> TimeReleaseCountDown::ParseText(std::string_view text) {
    const std::vector<std::string> parts = Text::Split(text, ':');
    if (parts.size() != 3) return std::nullopt;
    double seconds = 0;
    for (const std::string& part : parts) {
        const int number = Text::TryParseInt(part).value_or(-1);
        if (number < 0) return std::nullopt;
        // Base 60 from the left: "26:03:04" gives 26, then 1563, then 93784 seconds. Parts above
        // 59 are not refused.
        seconds = seconds * 60 + number;
    }
    return TimeSpan::FromSeconds(seconds);
}

void TimeReleaseCountDown::StartCountDown(Label& label, std::string format, const std::vector<std::string>& args,
                                          int timeIndex) {
    Reset();
    const TimeSpan span = ParseText(args.at(timeIndex)).value_or(TimeSpan());
    if (span <= TimeSpan()) return;
    label_ = label;
    format_ = std::move(format);
    args_.assign(args.begin(), args.end());
    timeIndex_ = timeIndex;
    if (!towardsMoment && !cutsSeconds) {
        left_ = static_cast<std::int64_t>(span.TotalSeconds());
        return WriteLeft();
    }
    endsAt_ = Clock::Time() + span.TotalSeconds();
    Write();
}

void TimeReleaseCountDown::Reset() {
    label_ = {};
    // Write() never arrives at -1, so the first one of a new count is sure to set the text.
    shown_ = -1;
    timer_ = 0;
}

void TimeReleaseCountDown::OnUpdate() {
    if (!label_) return;
    if (!towardsMoment && !cutsSeconds) {
        timer_ += Clock::DeltaTime();
        if (timer_ < kInterval) return;
        timer_ = 0;
        --left_;
        WriteLeft();
        if (left_ > 0) return;
        // Cleared first, so that a handler which starts a new count does not lose it.
        Reset();
        return onFinished();
    }
    Write();
    // When cut, the text already reads zero with 0.4 seconds left, so the clock decides; when
    // rounded up, a written zero is the end.
    if (cutsSeconds ? endsAt_ - Clock::Time() >= 0 : shown_ > 0) return;
    Reset();
    onFinished();
}

void TimeReleaseCountDown::WriteLeft() {
    const TimeSpan left = TimeSpan::FromSeconds(static_cast<double>(left_));
    args_[timeIndex_] = timeText ? timeText(left) : ToText(left);
    label_->SetText(FormatList(format_, args_));
}

void TimeReleaseCountDown::Write() {
    // Whole seconds, rounded up so that the text reads zero only at the end, or cut.
    const double remaining = std::max(0.0, endsAt_ - Clock::Time());
    // The margin absorbs rounding errors: 5.0000001 seconds rounds up to 5, not 6, and 4.9999999
    // is cut to 5, not 4.
    const auto seconds =
        static_cast<std::int64_t>(cutsSeconds ? std::floor(remaining + 1e-6) : std::ceil(remaining - 1e-6));
    if (seconds == shown_) return;
    shown_ = seconds;
    const TimeSpan left = TimeSpan::FromSeconds(static_cast<double>(seconds));
    args_[timeIndex_] = timeText ? timeText(left) : ToText(left);
    label_->SetText(FormatList(format_, args_));
}
