#include "bench/Frames.h"

#include <iostream>

#include "app/core/scene/FixedWaits.h"
#include "app/core/scene/ScreenPanel.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "bench/Meter.h"
#include "bench/Pictures.h"
#include "bench/Popups.h"
#include "platform/backend/Canvas.h"
#include "platform/backend/MediaProbe.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/draw/Renderer.h"
#include "platform/input/Input.h"
#include "platform/io/Background.h"
#include "platform/io/Memory.h"
#include "platform/media/FullScreenMovie.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TapArea.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Sight.h"

namespace {

using Arguments = Journey::Arguments;

/// Carries both clocks over a relaunch; neither starts anew with the program.
constexpr const char* kLaunchVariable = "AMBERWICK_BENCH_LAUNCH";
constexpr double kSlowFrame = 16;

std::optional<double> firstPaint;
/// What a reader at the app's frame rate would have waited since the program started: the wall time between frames, but
/// at least a frame's period each, so that the app's own clock, which plays movies and fades, counts too.
const double programStart = Meter::WallMilliseconds();
double readerTime = 0;
std::optional<double> lastFrameEnd;
/// The driver waits for a web page to load before the next frame, where a window would go on drawing the page's popup
/// as the page fills in: each such wait, and how much of the reader's clock they took in all.
std::vector<double> pageLoads;
double pagesSettledBefore = 0;
double readerTimeOfPages = 0;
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

/// Frames until the next search for a cover while there is none.
int framesToASearch = 0;
/// A scene that has just loaded makes its cover as it is built: it is looked for at once, so that a change is not
/// taken to be complete before its cover has been seen.
const bool kSearchesAfterALoad = [] {
    Scene::Loaded().Add([](const std::string&) { framesToASearch = 0; });
    return true;
}();

/// The scene's cover, looked for again once it has gone, or every second while there is none: a search of the whole
/// tree in every frame would cost a long list more than its own frame does.
ScreenPanel* Cover() {
    static Ref<ScreenPanel> cover;
    if (!cover && --framesToASearch <= 0) {
        cover = Scene::FindComponent<ScreenPanel>();
        framesToASearch = cover ? 0 : 30;
    }
    return cover && cover->GetNode().IsActive() ? cover.Get() : nullptr;
}

bool IsCovered() {
    const ScreenPanel* cover = Cover();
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

/// Scene changes: the reader's wait at the last release of a finger, at the end of the last change, and at the
/// release that began the change under way.
std::optional<double> lastRelease;
double lastSwitchEnd = 0;
std::optional<double> switchBegan;
/// The same moments on the app's clock, by which the waits that the screens' rules fix are noted.
double lastReleaseOnClock = 0;
double switchBeganOnClock = 0;
/// The frame of the last release, and of the change's beginning, to tell how many frames a change took.
int lastReleaseFrame = 0;
int switchBeganFrame = 0;
/// The most that those waits took of any one change.
double mostFixedOfASwitch = 0;
/// The scene in which the change under way began has gone.
bool hasLeft = false;
std::string sceneBefore;
std::vector<double> switchTimes;
/// Each less what the screens' rules fix of it.
std::vector<double> switchTimesBeyondFixed;
Ref<ScreenPanel> coverBefore;
bool wasCoverUp = false;

/// The scene that only leads to another. The loading card before a chapter is a scene of its own: the reader sees it,
/// with the chapter's name, and the wait through it to the first line is `chapter_open_ms`.
bool IsPassing(const std::string& scene) {
    return scene == "SceneConnectScene";
}

/// The scene's cover has begun to darken since the last frame, taking the taps: a change that no tap began, such as the
/// loading card handing over to the chapter, begins then.
bool IsDarkening() {
    ScreenPanel* cover = Cover();
    const bool isCoverUp = cover && cover->Get<TapArea>().IsEnabled();
    const bool isSame = cover && coverBefore.Get() == cover;
    coverBefore = cover;
    const bool wasUp = std::exchange(wasCoverUp, isCoverUp);
    return isSame && !wasUp && isCoverUp;
}

/// At the tap that began it, or else now.
void BeginSwitch(double frameStart, double frameStartOnClock) {
    if (switchBegan) return;
    const bool isTapped = lastRelease && *lastRelease >= lastSwitchEnd;
    switchBegan = isTapped ? *lastRelease : frameStart;
    switchBeganOnClock = isTapped ? lastReleaseOnClock : frameStartOnClock;
    switchBeganFrame = isTapped ? lastReleaseFrame : frameCount;
    hasLeft = false;
}

/// Built whole and showing: its cover has begun to lift, and no picture is still on its way. A movie that takes the
/// screen, over a cover that waits for its end, shows from its first frame.
bool IsComplete() {
    if (FullScreenMovie::IsShowing()) return true;
    if (IsCovered()) return false;
    for (const LazyLoadTexture* loading : Scene::Root().AllBelow<LazyLoadTexture>()) {
        if (Placement::Of(loading->GetNode()).IsVisible()) return false;
    }
    return true;
}

/// A change of scene runs from the tap that began it (for one that no tap began, from when the cover began to darken)
/// to the first complete frame of the scene it leads to.
void FollowSwitches(double frameStart, double frameStartOnClock) {
    if (Input::WasReleased()) {
        lastRelease = frameStart;
        lastReleaseOnClock = frameStartOnClock;
        lastReleaseFrame = frameCount;
    }
    if (IsDarkening()) BeginSwitch(frameStart, frameStartOnClock);
    if (Scene::Name() != sceneBefore) {
        sceneBefore = Scene::Name();
        if (lastRelease && *lastRelease >= lastSwitchEnd) BeginSwitch(frameStart, frameStartOnClock);
        hasLeft = true;
    }
    if (!switchBegan || !hasLeft || IsPassing(sceneBefore) || !IsComplete()) return;
    switchTimes.push_back(readerTime - *switchBegan);
    const double fixed = FixedWaits::Within(switchBeganOnClock, Clock::RealTime()) * 1000;
    mostFixedOfASwitch = std::max(mostFixedOfASwitch, fixed);
    switchTimesBeyondFixed.push_back(std::max(0.0, switchTimes.back() - fixed));
    if (std::getenv("AMBERWICK_SLOW_FRAMES"))
        std::cerr << "to " << sceneBefore << ": " << switchTimes.back() << " ms, fixed " << fixed << " ms, "
                  << frameCount - switchBeganFrame << " frames\n";
    lastSwitchEnd = readerTime;
    switchBegan.reset();
}

/// The reader's wait at the last tap that a script noted, and the app's clock then.
double notedTap = 0;
double notedTapOnClock = 0;
/// Between a noted tap and the text that it waits for: each frame is listed under `AMBERWICK_SLOW_FRAMES`.
bool isOpening = false;
/// Carry the longest chapter opening, and the most that fixed waits took of one, over restarts.
constexpr const char* kOpensVariable = "AMBERWICK_BENCH_OPENS";
constexpr const char* kFixedOpensVariable = "AMBERWICK_BENCH_FIXED_OPENS";

double Carried(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? Text::ParseDouble(value) : 0;
}

void CarryMost(const char* variable, double value) {
    setenv(variable, std::to_string(std::max(value, Carried(variable))).c_str(), 1);
}

/// Runs frames until one of the texts can be tapped, and reports the wait since the noted tap under
/// "chapter_open_NAME_ms".
void ReportWhenShown(Journey& journey, Arguments words) {
    const auto isShown = [&] {
        return std::any_of(words.begin() + 1, words.end(),
                           [](const Word& text) { return Sight::PointOfText(text.text).has_value(); });
    };
    const bool shown = journey.RunUntil(isShown, 60);
    isOpening = false;
    if (!shown) throw std::runtime_error("it was never shown");
    const double wait = readerTime - notedTap;
    const double fixed = FixedWaits::Within(notedTapOnClock, Clock::RealTime()) * 1000;
    Meter::Report("chapter_open_" + words[0].text + "_ms", wait);
    Meter::Report("chapter_open_" + words[0].text + "_fixed_ms", fixed);
    CarryMost(kOpensVariable, wait);
    CarryMost(kFixedOpensVariable, fixed);
}

/// Runs frames until the node can be tapped, and reports the reader's wait since the start.
void WaitUntilUsable(Journey& journey, Arguments words) {
    if (!journey.RunUntil([&] { return Sight::PointOfNode(words[1].text).has_value(); }, 60))
        throw std::runtime_error("it never answered a tap");
    Meter::Report(words[0].text, readerTime);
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

/// A screen that keeps moving longer than this, such as one left playing a movie, is no screen at rest.
constexpr double kMostSettlingSeconds = 20;

/// Runs frames until the app stands as a reader's does between two taps: no call, download or decoding in flight (the
/// driver finishes those between frames, and what they bring changes the screen), no fade, slide or picture on its
/// way, so that the screen has drawn the same for a while, and what the app hands back at rest handed back.
void Settle(Journey& journey, Arguments) {
    if (!journey.RunUntil(Renderer::IsAtRest, kMostSettlingSeconds))
        throw std::runtime_error("the screen never came to rest");
    Background::Settle();
}

double Read(const Word& gauge) {
    if (gauge.Is("first-paint")) return firstPaint.value() - Launch()["wall"].ToDouble();
    if (gauge.Is("work")) return Meter::ThreadMilliseconds() - Launch()["thread"].ToDouble();
    if (gauge.Is("p99")) return Meter::Percentile(frameTimes, 0.99);
    if (gauge.Is("longest")) return Meter::Percentile(frameTimes, 1);
    if (gauge.Is("peak-memory")) return Meter::Mebibytes("VmHWM");
    if (gauge.Is("memory-growth")) return Meter::Mebibytes("VmRSS") - notedMemory;
    if (gauge.Is("heap-growth")) return HeapMebibytes() - notedHeap;
    if (gauge.Is("longest-open")) return Carried(kOpensVariable);
    if (gauge.Is("most-fixed-of-an-open")) return Carried(kFixedOpensVariable);
    if (gauge.Is("switch-p99")) return Meter::Percentile(switchTimes, 0.99);
    if (gauge.Is("switch-beyond-fixed-p99")) return Meter::Percentile(switchTimesBeyondFixed, 0.99);
    if (gauge.Is("most-fixed-of-a-switch")) return mostFixedOfASwitch;
    if (gauge.Is("longest-page-load")) return Meter::Percentile(pageLoads, 1);
    throw std::runtime_error("that is no gauge");
}

const Journey::Command commands[] = {
    {"relaunch", 0, 0, Relaunch},
    {"watch", 0, 0,
     [](Journey&, Arguments) {
         // Each list's frames by themselves: a second watch leaves out the first list and the way to the second.
         frameTimes.clear();
         isWatching = true;
     }},
    {"unwatch", 0, 0, [](Journey&, Arguments) { isWatching = false; }},
    {"paint-every", 1, 1, [](Journey&, Arguments words) { framesToAPaint = Text::ParseInt(words[0].text); }},
    {"settle", 0, 0, Settle},
    {"note-memory", 0, 0,
     [](Journey&, Arguments) {
         notedMemory = Meter::Mebibytes("VmRSS");
         notedHeap = HeapMebibytes();
     }},
    {"report", 2, 2, [](Journey&, Arguments words) { Meter::Report(words[0].text, Read(words[1])); }},
    {"count-needless-paints", 2, 2, CountNeedlessPaints},
    {"report-when-usable", 2, 2, WaitUntilUsable},
    {"note-tap", 0, 0,
     [](Journey&, Arguments) {
         notedTap = readerTime;
         notedTapOnClock = Clock::RealTime();
         isOpening = true;
     }},
    {"report-when-shown", 2, Journey::kAnyNumber, ReportWhenShown},
};

}  // namespace

void RunTimedFrame() {
    static const bool tellsSlowFrames = std::getenv("AMBERWICK_SLOW_FRAMES");
    const double readerStart = readerTime;
    const double clockStart = Clock::RealTime();
    const double start = Meter::ThreadMilliseconds();
    Runtime::RunFrame();
    const double updated = Meter::ThreadMilliseconds();
    if (frameCount++ % framesToAPaint == 0) Canvas::Paint();
    const double end = Meter::ThreadMilliseconds();
    const double wallEnd = Meter::WallMilliseconds();
    const double period = 1000.0 / Clock::FrameRate();
    const double gap = wallEnd - lastFrameEnd.value_or(programStart);
    readerTime += std::max(period, gap);
    lastFrameEnd = wallEnd;
    const double pageLoad =
        MediaProbe::SettledMilliseconds() - std::exchange(pagesSettledBefore, MediaProbe::SettledMilliseconds());
    if (pageLoad > 0) {
        pageLoads.push_back(pageLoad);
        readerTimeOfPages += std::max(period, gap) - std::max(period, gap - pageLoad);
        if (tellsSlowFrames) std::cerr << Scene::Name() << ", a web page loaded in " << pageLoad << " ms\n";
    }
    FollowSwitches(readerStart, clockStart);
    // Each frame of an opening or a change under way: what it took of the processor, of the wall clock, and how much
    // of the wait so far the screens' rules fix, to tell where the rest goes.
    if (tellsSlowFrames && (isOpening || switchBegan)) {
        const double since = isOpening ? notedTap : *switchBegan;
        const double sinceOnClock = isOpening ? notedTapOnClock : switchBeganOnClock;
        std::cerr << "  " << Scene::Name() << " frame " << frameCount << ": update " << updated - start << " ms, paint "
                  << end - updated << " ms, wall " << gap << " ms; waited " << readerTime - since << " ms, fixed "
                  << FixedWaits::Within(sinceOnClock, Clock::RealTime()) * 1000 << " ms\n";
    }
    FollowPopups(readerStart, readerTime, clockStart, IsCovered(), lastSwitchEnd, readerTimeOfPages);
    CountPicturesAtPeaks();

    if (!firstPaint && Canvas::PaintCount() > 0) firstPaint = Meter::WallMilliseconds();
    if (!isWatching || IsCovered()) return;
    frameTimes.push_back(end - start);
    if (tellsSlowFrames && end - start > kSlowFrame) {
        std::cerr << Scene::Name() << ", frame " << frameCount << ": update " << updated - start << " ms, paint "
                  << end - updated << " ms\n";
    }
}
