// Counts a remaining time down inside a label's text: frame by frame, a second off each time the frames have added up
// to one, the rest of that frame dropped. A count in a list item counts towards a moment instead (`towardsMoment`): a
// parked item gets no frames, and counted by frames it would come back showing the time it had when it left.
//
//     countDown.StartCountDown(label, "{0} opens in {1}", {name, TimeReleaseCountDown::ToText(left)}, 1);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Binder.h"
#include "platform/data/Format.h"

class Label;

class TimeReleaseCountDown : public Component {
public:
    /// Once, when zero is reached.
    Event<> onFinished;
    /// How the time left is written into the text; `ToText` when empty.
    std::function<std::string(TimeSpan)> timeText;
    /// Writes the whole seconds left as they stand, cut, and ends once the time left is below zero, for a count
    /// that shows its full time when it starts and one second fewer a second later. Rounded up when false.
    bool cutsSeconds = false;
    /// Counts towards the moment at which the time runs out rather than by frames; `cutsSeconds` counts so too.
    bool towardsMoment = false;

    static void Describe(Binder<TimeReleaseCountDown>& bind);

    /// "26:03:04": a day counts as 24 hours.
    static std::string ToText(TimeSpan span);
    static std::optional<TimeSpan> ParseText(std::string_view text);

    /// `args[timeIndex]` is the time. When that is zero or unreadable the label keeps its text and nothing counts.
    void StartCountDown(Label& label, std::string format, const std::vector<std::string>& args, int timeIndex);
    void Reset();

protected:
    void OnUpdate() override;

private:
    void Write();
    void WriteLeft();

    Ref<Label> label_;
    std::string format_;
    std::vector<FormatArgument> args_;
    int timeIndex_ = 0;
    double endsAt_ = 0;        // on `Clock::Time`
    std::int64_t shown_ = -1;  // the whole seconds written last
    // Counted by frames.
    std::int64_t left_ = 0;  // whole seconds
    float timer_ = 0;
};
