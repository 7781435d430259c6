/*
 * Counts a waiting time inside a longer text down to zero. StartCountDown reads the time from one
 * of the text's arguments, and OnUpdate takes off a second at a time and has the whole text
 * written anew, then calls onFinished. The label doubles as the running state: while it is empty,
 * updates do nothing.
 */
#include "app/story/release/TimeReleaseCountDown.h"

#include "platform/ui/Label.h"

REGISTER_COMPONENT(TimeReleaseCountDown);

void TimeReleaseCountDown::Describe(Binder<TimeReleaseCountDown>& bind) {
    bind.Field("onFinished", &TimeReleaseCountDown::onFinished);
}

// Days are folded into the hours, so one day and two hours read "26:00:00".
std::string TimeReleaseCountDown::ToText(TimeSpan span) {
    return Format("{0:D2}:{1:D2}:{2:D2}", span.Days() * 24 + span.Hours(), span.Minutes(), span.Seconds());
}

// Each part shifts the sum by 60: "01:02:03" gives 1, then 62, then 3723 seconds. A part that is
// negative or no number voids the whole text.
std::optional<TimeSpan> TimeReleaseCountDown::ParseText(std::string_view text) {
    const std::vector<std::string> parts = Text::Split(text, ':');
    if (parts.size() != 3) return std::nullopt;
    double seconds = 0;
    for (const std::string& part : parts) {
        const int number = Text::TryParseInt(part).value_or(-1);
        if (number < 0) return std::nullopt;
        seconds = seconds * 60 + number;
    }
    return TimeSpan::FromSeconds(seconds);
}

void TimeReleaseCountDown::StartCountDown(Label& label, std::string format, const std::vector<std::string>& args,
                                          int timeIndex) {
    Reset();
    span_ = ParseText(args.at(timeIndex)).value_or(TimeSpan());
    // A time that is zero or unreadable starts nothing: the label keeps its text and onFinished is
    // not called.
    if (span_ == TimeSpan()) return;
    label_ = label;
    format_ = std::move(format);
    args_.assign(args.begin(), args.end());
    timeIndex_ = timeIndex;
    Write();
}

void TimeReleaseCountDown::Reset() {
    label_ = {};
    timer_ = 0;
}

void TimeReleaseCountDown::OnUpdate() {
    if (!label_ || (timer_ += Clock::DeltaTime()) < 1) return;
    timer_ = 0;
    span_ = span_ - TimeSpan::FromSeconds(1);
    Write();
    if (span_ > TimeSpan()) return;
    // Comes before the callback, so that a countdown started from onFinished is not wiped out.
    Reset();
    onFinished();
}

void TimeReleaseCountDown::Write() {
    args_[timeIndex_] = ToText(span_);
    label_->SetText(FormatList(format_, args_));
}
