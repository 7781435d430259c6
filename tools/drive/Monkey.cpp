// Random use: taps, drags, typing and the back key. An app that is made to quit is started again.
//
// A place is a scene, with the popup that takes the foremost tap. One where many actions in a row have fallen is left
// on purpose, by the back key or by each of its targets in turn, and the run fails if none of them leads elsewhere. At
// the end the monkey prints how many actions fell in each place, so that a run shows what it reached, and how often it
// left a place on purpose. Whenever it stops on a scene without a popup, the scene must come to rest with no busy flag
// left up, since a flag that stays up leaves its control dead. A run that fails prints its last actions first, so that
// the road to the fault can be walked again by hand. A scene only passed through counts with 0, also one that gives way
// before an action falls in it, as the one between two scenes often does. A third word is a text that the monkey types
// too, now and then, such as another reader's support id.
#include <algorithm>
#include <climits>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "app/core/popup/PopupPanel.h"
#include "platform/backend/MediaProbe.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Scope.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/input/Input.h"
#include "platform/ui/TapArea.h"
#include "tools/drive/Journey.h"

namespace {

constexpr double kLongestDeadScreen = 60;
constexpr int kMostRepeats = 20;
/// After so many actions in one place, the monkey makes sure that it can be left.
constexpr int kLongestStay = 300;
constexpr int kLeavingRounds = 3;
constexpr double kLeavingWait = 2;
constexpr std::string_view kPopupGuard = "PopupGuardPanel";
/// Time enough for any call to end, retries and all.
constexpr double kRest = 30;
/// How many letters go before the monkey's own text.
constexpr int kMostErased = 64;
/// How many of the latest actions a failed run prints.
constexpr std::size_t kActionsTold = 40;

/// The guard that swallows taps while a popup fades belongs to no place: the one behind it is meant.
std::string Place(const std::vector<Input::Tappable>& targets) {
    const std::string scene = Scene::Name();
    for (const Input::Tappable& target : targets) {
        const Node* popup = nullptr;
        const PopupPanel* panel = nullptr;
        for (const Node* node = &target.area->GetNode(); node->Parent() && !popup; node = node->Parent()) {
            if ((panel = node->Parent()->TryGet<PopupPanel>())) popup = node;
        }
        if (popup && popup->name == kPopupGuard) continue;
        if (!popup) return scene;
        // By its layout, since a popup that is another's with a change keeps that one's name.
        const std::string layout = panel->LayoutOf(*popup);
        return scene + ' ' +
               (layout.empty() ? Text::Replace(popup->name, "(Clone)", "") : layout.substr(layout.rfind('/') + 1));
    }
    return scene;
}

std::string PlaceNow() {
    return Runtime::IsQuitRequested() ? "quit" : Place(Input::TappableAreas());
}

/// A target's node, by its names, and by its place among its siblings where they share its name, as the items of a
/// list do; so a control that every scene has, such as the footer's, is the same target in all of them.
std::string TargetName(const Node& node) {
    std::string name;
    for (const Node* above = &node; above; above = above->Parent()) {
        const Node* parent = above->Parent();
        const bool isShared = parent && std::ranges::count_if(parent->RawChildren(), [above](const auto& child) {
                                            return child->name == above->name;
                                        }) > 1;
        name.insert(0, '/' + above->name + (isShared ? '#' + std::to_string(above->SiblingIndex()) : ""));
    }
    return name;
}

struct Monkey {
    std::mt19937 dice;
    /// Typed beside the monkey's own texts, when given.
    std::string ownText;
    /// The own text was typed last, so that the next action does something with it rather than type on.
    bool hasPasted = false;
    /// How often each target has been tapped, so that those never tried come first at times.
    std::map<std::string, int> tapped;
    /// The targets on screen when a target was last picked.
    std::set<std::string> onScreen;
    /// The latest actions, each as its place and what it did.
    std::deque<std::string> latest;
    /// The scenes passed through between two actions, such as a movie's or the one between two scenes.
    std::set<std::string> passed;

    void Tell(const std::string& place, const std::string& action) {
        latest.push_back(place + ": " + action);
        if (latest.size() > kActionsTold) latest.pop_front();
    }

    std::size_t Roll(std::size_t sides) { return dice() % sides; }

    /// Frame by frame, so that a scene that lasts only a few frames is seen too.
    void RunFrames(Journey& journey, int count) {
        for (int frame = 0; frame < count; ++frame) {
            journey.RunFrames(1);
            passed.insert(Scene::Name());
        }
    }
    Vec2 Anywhere() { return {Roll(Screen::Width()), Roll(Screen::Height())}; }

    /// Half the time any target. Else one that the last action brought on screen and that was never tapped, so
    /// that the walk goes deeper into what it opens; failing that, one of those tapped least, so that it goes on to
    /// controls that it has not tried rather than back to those it knows.
    Vec2 PickTarget(const std::vector<Input::Tappable>& targets, std::string& told) {
        std::vector<std::pair<std::string, Vec2>> named;
        std::set<std::string> names;
        for (const Input::Tappable& target : targets) {
            named.emplace_back(TargetName(target.area->GetNode()), target.point);
            names.insert(named.back().first);
        }
        const auto timesTapped = [this](const std::string& name) {
            const auto found = tapped.find(name);
            return found == tapped.end() ? 0 : found->second;
        };
        std::vector<std::pair<std::string, Vec2>> chosen;
        if (Roll(2)) {
            chosen.push_back(named[Roll(named.size())]);
        } else {
            for (const auto& target : named) {
                if (!onScreen.contains(target.first) && timesTapped(target.first) == 0) chosen.push_back(target);
            }
            // A screen that is all new has nothing that the last action brought.
            if (chosen.size() == named.size()) chosen.clear();
        }
        if (chosen.empty()) {
            int fewest = INT_MAX;
            for (const auto& target : named) {
                const int times = timesTapped(target.first);
                if (times < fewest) chosen.clear();
                fewest = std::min(fewest, times);
                if (times == fewest) chosen.push_back(target);
            }
        }
        onScreen = std::move(names);
        const auto [name, point] = chosen[Roll(chosen.size())];
        ++tapped[name];
        told = name;
        return point;
    }

    /// Acts once at random, and tells where. A tap or a drag may come several times over, as a reader taps through
    /// lines or flings a long list.
    std::string ActOnce(Journey& journey) {
        std::vector<Input::Tappable> targets;
        const auto canGoOn = [&] {
            if (!(targets = Input::TappableAreas()).empty() || Runtime::IsQuitRequested()) return true;
            passed.insert(Scene::Name());
            return false;
        };
        if (!journey.RunUntil(canGoOn, kLongestDeadScreen))
            throw std::runtime_error("nothing has taken a tap for a minute");
        if (targets.empty()) return "quit";
        const std::string place = Place(targets);

        const std::size_t kind = Roll(100);
        const int times = Roll(4) ? 1 : 2 + static_cast<int>(Roll(kMostRepeats - 1));
        if (Input::TextCaret() && kind < 50 && !std::exchange(hasPasted, false)) {
            if (kind < 40) {
                if (!ownText.empty() && kind % 4 == 0) {
                    // In place of what the field holds, as a pasted id would be.
                    for (int key = 0; key < kMostErased; ++key) Input::PressKey(Input::Key::Backspace);
                    Input::TypeText(ownText);
                    hasPasted = true;
                } else {
                    Input::TypeText(kind % 2 ? "Ada" : "[b]\"/../♥");
                }
                Tell(place, "typed");
            } else {
                Input::PressKey(kind < 46 ? Input::Key::Backspace : Input::Key::Enter);
                Tell(place, kind < 46 ? "backspace" : "enter");
            }
        } else if (kind < 78) {
            // A web page's links are no targets of the app's, so while a page covers the middle of the screen more
            // of the taps go anywhere, and a tap where a page lies is the page's.
            const auto isOnPage = [](Vec2 point) {
                return MediaProbe::IsPageAt(static_cast<int>(point.x), Screen::Height() - static_cast<int>(point.y));
            };
            const Vec2 middle(static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2);
            const bool isAnywhere = kind >= (isOnPage(middle) ? 55 : 70);
            std::string told;
            const Vec2 point = isAnywhere ? Anywhere() : PickTarget(targets, told);
            const bool isPage = isAnywhere && isOnPage(point);
            Tell(place, Format("tap {0} {1} x{2} {3}", point.x, point.y, times, isPage ? "page" : told));
            for (int time = 0; time < times && !Runtime::IsQuitRequested(); ++time) {
                if (isPage) {
                    MediaProbe::ClickPageAt(static_cast<int>(point.x), Screen::Height() - static_cast<int>(point.y));
                } else {
                    journey.Tap(point);
                }
                RunFrames(journey, 1 + static_cast<int>(Roll(12)));
            }
        } else if (kind < 97) {
            const Vec2 from = Anywhere();
            const Vec2 to = Anywhere();
            Tell(place, Format("drag {0} {1} {2} {3} x{4}", from.x, from.y, to.x, to.y, times));
            for (int time = 0; time < times && !Runtime::IsQuitRequested(); ++time) journey.Drag(from, to);
        } else {
            Input::PressKey(Input::Key::Back);
            Tell(place, "back");
        }
        RunFrames(journey, 1 + static_cast<int>(Roll(12)));
        return place;
    }
};

/// Whether the back key, or a tap on one of the targets, leads out of this place.
bool CanLeave(Journey& journey, const std::string& place) {
    const auto hasLeft = [&] {
        journey.RunSeconds(kLeavingWait);
        return PlaceNow() != place;
    };
    for (int round = 0; round < kLeavingRounds; ++round) {
        Input::PressKey(Input::Key::Back);
        if (hasLeft()) return true;
        for (std::size_t index = 0;; ++index) {
            const std::vector<Input::Tappable> targets = Input::TappableAreas();
            if (index >= targets.size()) break;
            journey.Tap(targets[index].point);
            if (hasLeft()) return true;
        }
    }
    return false;
}

/// On a scene without a popup, every task that kept a flag up must have ended once the scene is at rest.
void CheckRest(Journey& journey) {
    const std::string place = PlaceNow();
    if (place == "quit" || place.find(' ') != std::string::npos) return;
    journey.RunSeconds(kRest);
    if (PlaceNow() == place && BusyScope::Live() > 0)
        throw std::runtime_error(Format("{0} busy flags are still up on {1} at rest", BusyScope::Live(), place));
}

Json Tally(const std::map<std::string, int>& counts) {
    Json tally = Json::Object();
    for (const auto& [name, count] : counts) tally.Set(name, count);
    return tally;
}

void RunActions(Journey& journey, Monkey& monkey, int count, int& done, std::map<std::string, int>& visits,
                int& leavings) {
    std::string last;
    int stay = 0;
    while (done < count) {
        const std::string place = monkey.ActOnce(journey);
        ++visits[place];
        for (const std::string& scene : std::exchange(monkey.passed, {})) visits.try_emplace(scene, 0);
        stay = place == last ? stay + 1 : 1;
        last = place;
        if (stay >= kLongestStay && !Runtime::IsQuitRequested()) {
            if (!CanLeave(journey, place))
                throw std::runtime_error("nothing leads out of " + place + ", not even the back key");
            CheckRest(journey);
            stay = 0;
            ++leavings;
        }
        ++done;
        if (Runtime::IsQuitRequested())
            journey.Restart({},
                            Json{{"done", done},
                                 {"visits", Tally(visits)},
                                 {"tapped", Tally(monkey.tapped)},
                                 {"latest", Json(std::vector<std::string>(monkey.latest.begin(), monkey.latest.end()))},
                                 {"leavings", leavings}});
    }
    CheckRest(journey);
}

void RunMonkey(Journey& journey, Journey::Arguments words) {
    const Json& carried = journey.Carried();
    int done = carried.Get<int>("done", 0);
    std::map<std::string, int> visits;
    carried.Optional("visits", visits);
    std::seed_seq seed{Text::ParseInt(words[0].text), done};
    Monkey monkey{std::mt19937(seed), words.size() > 2 ? words[2].text : ""};
    // Every scene built counts as passed, since one may give way before a frame of it runs.
    Scene::Loaded().Add([&monkey](const std::string& scene) { monkey.passed.insert(scene); });
    const Finally forget([] { Scene::Loaded().Clear(); });
    carried.Optional("tapped", monkey.tapped);
    std::vector<std::string> latest;
    carried.Optional("latest", latest);
    monkey.latest.assign(latest.begin(), latest.end());
    int leavings = carried.Get<int>("leavings", 0);
    try {
        RunActions(journey, monkey, Text::ParseInt(words[1].text), done, visits, leavings);
    } catch (...) {
        std::cerr << "monkey " << words[0].text << ": the last actions before action " << done << ":\n";
        for (const std::string& action : monkey.latest) std::cerr << "  " << action << '\n';
        throw;
    }
    std::cout << "monkey " << words[0].text << ": actions by place\n";
    for (const auto& [place, times] : visits) std::cout << Format("{0,7}  {1}\n", times, place);
    std::cout << "monkey " << words[0].text << ": left a place on purpose " << leavings << " times\n";
}

const Journey::Command monkey("monkey", 2, 3, RunMonkey);

}  // namespace
