// `idle "name" [SECONDS]`: the app left alone in a real window, in real time, and the processor time it takes there.
// It prints `name: 1.2%`, in percent of one core, over SECONDS (10 by default) after two to settle the window in, and
// how many of those frames painted something.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "platform/backend/Window.h"
#include "platform/data/Text.h"
#include "platform/draw/Renderer.h"
#include "tools/drive/Journey.h"

namespace {

using Seconds = std::chrono::duration<double>;

/// The window's first paint and the desktop's mapping of it are no part of a screen at rest.
constexpr Seconds kSettling{2};

Seconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return Seconds(time.tv_sec + time.tv_usec / 1e6); };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Idle(Journey& journey, Journey::Arguments words) {
    const Seconds measured{words.size() > 1 ? Text::ParseFloat(words[1].text) : 10.0};
    if (measured.count() <= 0) throw std::runtime_error("give a number of seconds above 0");
    using Wall = std::chrono::steady_clock;
    const Wall::time_point opened = Wall::now();
    std::optional<Wall::time_point> from;
    Seconds processorFrom{};
    double share = -1;
    int frames = 0;
    int paintsFrom = 0;
    Window::Show("Amberwick", [&] {
        journey.RunFrames();
        const Wall::time_point now = Wall::now();
        if (!from && now - opened >= kSettling) {
            from = now;
            processorFrom = ProcessorTime();
            paintsFrom = Renderer::PaintCount();
        } else if (from && now - *from >= measured) {
            share = (ProcessorTime() - processorFrom) / Seconds(now - *from);
            return false;
        }
        frames += from.has_value();
        return true;
    });
    if (share < 0) throw std::runtime_error("the window was closed before the time was up");
    std::printf("%s: %.1f%% (%d of %d frames painted)\n", words[0].text.c_str(), share * 100,
                Renderer::PaintCount() - paintsFrom, frames);
    std::fflush(stdout);
}

const Journey::Command commands[] = {{"idle", 1, 2, Idle}};

}  // namespace
