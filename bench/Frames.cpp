#include "bench/Frames.h"

#include <iostream>

#include "app/core/scene/ScreenPanel.h"
#include "bench/Meter.h"
#include "platform/backend/Canvas.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/io/Memory.h"
#include "platform/ui/Placement.h"
#include "tools/drive/Journey.h"

namespace {

using Arguments = Journey::Arguments;

/// Carries both clocks over a relaunch; neither starts anew with the program.
constexpr const char* kLaunchVariable = "AMBERWICK_BENCH_LAUNCH";
constexpr double kSlowFrame = 16;

std::optional<double> firstPaint;
/// Of the frames since `watch`, but for those under the cover.
std::vector<double> frameTimes;
bool isWatching = false;
int framesToAPaint = 1;
int frameCount = 0;
double notedMemory = 0;
double notedHeap = 0;

double HeapMebibytes() {
    return double(Memory::Measure().heapUsed) / (1 << 20);
}

bool IsCovered() {
    const ScreenPanel* cover = Scene::FindComponent<ScreenPanel>();
    return cover && Placement::Of(cover->Find("Screen")).alpha > 0.99f;
}

Json Launch() {
    const char* launch = std::getenv(kLaunchVariable);
    if (!launch) throw std::runtime_error("there was no relaunch");
    return Json::Parse(launch);
}

void Relaunch(Journey& journey, Arguments) {
    journey.Restart([] {
        const Json launch{{"wall", Meter::WallMilliseconds()}, {"thread", Meter::ThreadMilliseconds()}};
        setenv(kLaunchVariable, launch.Dump().c_str(), 1);
    });
}

void CountNeedlessPaints(Journey& journey, Arguments words) {
    int count = 0;
    for (const double end = Clock::RealTime() + Text::ParseDouble(words[1].text); Clock::RealTime() < end;) {
        const QImage before = Canvas::Image().copy();
        const int paintsBefore = Canvas::PaintCount();
        journey.RunFrames();
        if (Canvas::PaintCount() != paintsBefore && Canvas::Image() == before) ++count;
    }
    Meter::Report(words[0].text, count);
}

double Read(const Word& gauge) {
    if (gauge.Is("first-paint")) return firstPaint.value() - Launch()["wall"].ToDouble();
    if (gauge.Is("work")) return Meter::ThreadMilliseconds() - Launch()["thread"].ToDouble();
    if (gauge.Is("p99")) return Meter::Percentile(frameTimes, 0.99);
    if (gauge.Is("longest")) return Meter::Percentile(frameTimes, 1);
    if (gauge.Is("peak-memory")) return Meter::Mebibytes("VmHWM");
    if (gauge.Is("memory-growth")) return Meter::Mebibytes("VmRSS") - notedMemory;
    if (gauge.Is("heap-growth")) return HeapMebibytes() - notedHeap;
    throw std::runtime_error("that is no gauge");
}

const Journey::Command commands[] = {
    {"relaunch", 0, 0, Relaunch},
    {"watch", 0, 0, [](Journey&, Arguments) { isWatching = true; }},
    {"unwatch", 0, 0, [](Journey&, Arguments) { isWatching = false; }},
    {"paint-every", 1, 1, [](Journey&, Arguments words) { framesToAPaint = Text::ParseInt(words[0].text); }},
    {"note-memory", 0, 0,
     [](Journey&, Arguments) {
         notedMemory = Meter::Mebibytes("VmRSS");
         notedHeap = HeapMebibytes();
     }},
    {"report", 2, 2, [](Journey&, Arguments words) { Meter::Report(words[0].text, Read(words[1])); }},
    {"count-needless-paints", 2, 2, CountNeedlessPaints},
};

}  // namespace

void RunTimedFrame() {
    static const bool tellsSlowFrames = std::getenv("AMBERWICK_SLOW_FRAMES");
    const double start = Meter::ThreadMilliseconds();
    Runtime::RunFrame();
    const double updated = Meter::ThreadMilliseconds();
    if (frameCount++ % framesToAPaint == 0) Canvas::Paint();
    const double end = Meter::ThreadMilliseconds();

    if (!firstPaint && Canvas::PaintCount() > 0) firstPaint = Meter::WallMilliseconds();
    if (!isWatching || IsCovered()) return;
    frameTimes.push_back(end - start);
    if (tellsSlowFrames && end - start > kSlowFrame) {
        std::cerr << Scene::Name() << ", frame " << frameCount << ": update " << updated - start << " ms, paint "
                  << end - updated << " ms\n";
    }
}
