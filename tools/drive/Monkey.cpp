// Random use: taps, drags, typing and the back key. An app that is made to quit is started again.
#include <random>

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/data/Text.h"
#include "platform/input/Input.h"
#include "tools/drive/Journey.h"

namespace {

constexpr double kLongestDeadScreen = 60;

void ActOnce(Journey& journey, std::mt19937& dice) {
    const auto roll = [&](std::size_t sides) { return dice() % sides; };
    const auto anywhere = [&] { return Vec2{roll(Screen::Width()), roll(Screen::Height())}; };

    std::vector<Input::Tappable> targets;
    const auto canGoOn = [&] { return !(targets = Input::TappableAreas()).empty() || Runtime::IsQuitRequested(); };
    if (!journey.RunUntil(canGoOn, kLongestDeadScreen))
        throw std::runtime_error("nothing has taken a tap for a minute");
    if (targets.empty()) return;

    const std::size_t kind = roll(100);
    if (Input::TextCaret() && kind < 50) {
        Input::TypeText(kind % 2 ? "Ada" : "[b]\"/../♥");
    } else if (kind < 70) {
        journey.Tap(targets[roll(targets.size())].point);
    } else if (kind < 78) {
        journey.Tap(anywhere());
    } else if (kind < 98) {
        const Vec2 from = anywhere();
        journey.Drag(from, anywhere());
    } else {
        Input::PressKey(Input::Key::Back);
    }
    journey.RunFrames(1 + static_cast<int>(roll(12)));
}

void Monkey(Journey& journey, Journey::Arguments words) {
    int done = journey.Carried().HasValue() ? journey.Carried().ToInt() : 0;
    std::seed_seq seed{Text::ParseInt(words[0].text), done};
    std::mt19937 dice(seed);
    for (const int count = Text::ParseInt(words[1].text); done < count;) {
        ActOnce(journey, dice);
        ++done;
        if (Runtime::IsQuitRequested()) journey.Restart({}, done);
    }
}

const Journey::Command monkey("monkey", 2, 2, Monkey);

}  // namespace
