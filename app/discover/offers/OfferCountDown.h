// A time left of an offer, counted on the server's clock: the reply's own time moves on with each frame, and the
// device's clock is never read.
#pragma once

#include <optional>
#include <string>

#include "platform/data/DateTime.h"
#include "platform/data/Format.h"

struct OfferCountDown {
    /// Both are the server's date-times of one reply. An unreadable one counts nothing.
    void Start(const std::string& target, const std::string& now) {
        target_ = DateTime::TryParse(target);
        now_ = DateTime::TryParse(now);
        isRunning = target_ && now_;
    }
    void Stop() { isRunning = false; }

    /// Moves on by `seconds`. The time left while it is not below zero; after that nothing, and it stops.
    std::optional<TimeSpan> Advance(float seconds) {
        if (!isRunning) return std::nullopt;
        *now_ = now_->AddSeconds(seconds);
        left = *target_ - *now_;
        if (left.TotalSeconds() >= 0) return left;
        isRunning = false;
        return std::nullopt;
    }

    /// Hours in all, so that a day and an hour read 25, then minutes and seconds. The hours of the day alone would show
    /// 01:00:00 with a day still to wait, and reach 00:00:00 only to start again at 23:59:59.
    static std::string Write(const char* format, TimeSpan span) {
        const int64_t seconds = std::abs(static_cast<int64_t>(span.TotalSeconds()));
        return Format(format, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                      static_cast<int>(seconds % 60));
    }

    bool isRunning = false;
    TimeSpan left;

private:
    std::optional<DateTime> target_, now_;
};
