#include "bench/Popups.h"

#include <iostream>

#include "app/core/popup/PopupPanel.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "bench/Meter.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/input/Input.h"
#include "platform/ui/Placement.h"
#include "tools/drive/Journey.h"

namespace {

using Arguments = Journey::Arguments;

/// The popup panel's own children, which are no popups.
bool IsPanelPart(const Node& child) {
    return child.name == "Screen" || child.name == "PopupGuardPanel" || child.name == "AlertPanel";
}

/// The scene's popup panel, which the first popup makes under the main camera (or the root of the interface). It is
/// looked for along that path alone in every frame: a search of the whole tree would cost a long list more than its
/// own frame does.
PopupPanel* Panel() {
    static Ref<PopupPanel> panel;
    if (panel) return panel.Get();
    for (const Node* top : Scene::Root().Children()) {
        if (top->name != "UIRoot") continue;
        for (const char* path : {"MainCamera/PopupPanel", "PopupPanel"}) {
            if (PopupPanel* found = top->TryFind<PopupPanel>(path)) {
                panel = found;
                return found;
            }
        }
    }
    return nullptr;
}

struct Opening {
    Ref<Node> popup;
    double began = 0;
    double beganOnClock = 0;
    /// It came under the scene's cover, and counts from when that begins to lift.
    bool isUnderCover = false;
    /// The reader's clock that was the driver's wait for web pages, when it came.
    double pagesWaited = 0;
};

/// Every popup seen so far that still stands, so that one is timed once however long it stays.
std::vector<Ref<Node>> seen;
std::vector<Opening> openings;
std::optional<double> lastRelease;
double lastReleaseOnClock = 0;
/// When the last popup was complete, and when the scene's cover last lifted.
double lastOpenEnd = 0;
double uncoveredAt = 0;
double uncoveredAtOnClock = 0;
bool wasCovered = false;
std::vector<double> openTimes;
/// Each wait less what the screens' rules fix of it: the fade of the popup below.
std::vector<double> openTimesBeyondFixed;

bool IsSeen(const Node& child) {
    return std::ranges::any_of(seen, [&](const Ref<Node>& known) { return known && known.Get() == &child; });
}

/// Showing, its fade begun, and no picture of it still on its way.
bool IsComplete(const Node& popup) {
    if (!Placement::Of(popup).IsVisible()) return false;
    return std::ranges::none_of(popup.AllBelow<LazyLoadTexture>(), [](const LazyLoadTexture* loading) {
        return Placement::Of(loading->GetNode()).IsVisible();
    });
}

void NoteNewPopups(double frameStart, double frameStartOnClock, bool isCovered, double shownAt, double pagesWaited) {
    std::erase_if(seen, [](const Ref<Node>& known) { return !known; });
    const PopupPanel* panel = Panel();
    if (!panel) return;
    for (Node* child : panel->GetNode().Children()) {
        if (IsPanelPart(*child) || IsSeen(*child)) continue;
        seen.emplace_back(*child);
        // One that another covers before it was complete is not waited for: the reader waits for the one on top.
        openings.clear();
        // From the tap that asked for it; one that no tap asked for, from when it came or the scene showed.
        // A tap that began a change of scene asked for the scene, whose wait is the change's own.
        const bool isTapped = lastRelease && *lastRelease >= lastOpenEnd && *lastRelease >= shownAt;
        const double asked = isTapped ? *lastRelease : frameStart;
        const double askedOnClock = isTapped ? lastReleaseOnClock : frameStartOnClock;
        // One that comes with its scene, under the cover, waits for the scene, whose change is timed by itself.
        if (isCovered) {
            openings.push_back({*child, frameStart, frameStartOnClock, true, pagesWaited});
        } else if (asked >= uncoveredAt) {
            openings.push_back({*child, asked, askedOnClock, false, pagesWaited});
        } else {
            openings.push_back({*child, uncoveredAt, uncoveredAtOnClock, false, pagesWaited});
        }
    }
}

double OpenP99() {
    return Meter::Percentile(openTimes, 0.99);
}

const Journey::Command commands[] = {
    /// The p99 of the waits under the first key, and how many popups opened under the second; with a third, the p99 of
    /// the waits beyond what the screens' rules fix of them.
    {"report-popups", 2, 3,
     [](Journey&, Arguments words) {
         Meter::Report(words[0].text, OpenP99());
         Meter::Report(words[1].text, double(openTimes.size()));
         if (words.size() > 2) Meter::Report(words[2].text, Meter::Percentile(openTimesBeyondFixed, 0.99));
     }},
};

}  // namespace

void FollowPopups(double frameStart, double frameEnd, double frameStartOnClock, bool isCovered, double shownAt,
                  double pagesWaited) {
    static const bool tellsOpenings = std::getenv("AMBERWICK_SLOW_FRAMES");
    if (Input::WasReleased()) {
        lastRelease = frameStart;
        lastReleaseOnClock = frameStartOnClock;
    }
    if (wasCovered && !isCovered) {
        uncoveredAt = frameStart;
        uncoveredAtOnClock = frameStartOnClock;
        for (Opening& opening : openings) {
            if (!std::exchange(opening.isUnderCover, false)) continue;
            opening.began = frameStart;
            opening.beganOnClock = frameStartOnClock;
            opening.pagesWaited = pagesWaited;
        }
    }
    wasCovered = isCovered;
    NoteNewPopups(frameStart, frameStartOnClock, isCovered, shownAt, pagesWaited);
    std::erase_if(openings, [&](const Opening& opening) {
        if (!opening.popup) return true;
        if (isCovered || !IsComplete(*opening.popup)) return false;
        // A window shows the popup while its page loads, and goes on drawing; the driver waits for the page first.
        openTimes.push_back(frameEnd - opening.began - (pagesWaited - opening.pagesWaited));
        const double fixed = FixedWaits::Within(opening.beganOnClock, Clock::RealTime()) * 1000;
        openTimesBeyondFixed.push_back(std::max(0.0, openTimes.back() - fixed));
        lastOpenEnd = frameEnd;
        if (tellsOpenings) {
            std::cerr << Scene::Name() << ", popup " << Text::Replace(opening.popup->name, "(Clone)", "") << ": "
                      << openTimes.back() << " ms, " << openTimes.back() - openTimesBeyondFixed.back() << " fixed\n";
        }
        return true;
    });
}
