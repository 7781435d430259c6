// The commands that do what a reader does.
#include <iostream>

#include "platform/backend/MediaProbe.h"
#include "platform/backend/Screenshot.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/data/Text.h"
#include "platform/host/DeepLinks.h"
#include "platform/input/Input.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Placement.h"
#include "platform/ui/ScrollView.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Sight.h"

namespace {

using Arguments = Journey::Arguments;

/// Time for a cover or a popup's fade to get out of the way, as a reader would give it.
constexpr double kPatience = 5;

// Scripts count y from the top and the app from the bottom: on a screen 854 high, "100 200"
// becomes (100, 654).
Vec2 PointFrom(Arguments words) {
    return {Text::ParseFloat(words[0].text), Screen::Height() - Text::ParseFloat(words[1].text)};
}

void Tap(Journey& journey, Arguments words) {
    if (words.size() == 2) {
        // A web page gets the first chance at the point, in the script's own coordinates. The app
        // is tapped when the page did not take the click.
        if (MediaProbe::ClickPageAt(Text::ParseInt(words[0].text), Text::ParseInt(words[1].text)))
            return journey.RunFrames(2);
        return journey.Tap(PointFrom(words));
    }
    const Word& target = words[0];
    std::optional<Vec2> point;
    // A quoted word names a text and a bare one a node. If a quoted text cannot be reached in the
    // app, this check clicks it in the page, so asking can already be the tap.
    const auto isReached = [&] {
        point = target.isQuoted ? Sight::PointOfText(target.text) : Sight::PointOfNode(target.text);
        return point || (target.isQuoted && MediaProbe::ClickPageText(target.text));
    };
    if (!journey.RunUntil(isReached, kPatience))
        throw std::runtime_error("it is not there, or is covered or off screen");
    // No point here means that the page has taken the click, and just its effect needs frames.
    point ? journey.Tap(*point) : journey.RunFrames(2);
}

/// From the middle of what can be seen of the target, by so many pixels rightwards and downwards: a drag that names
/// what it moves holds on a screen of any size.
void Drag(Journey& journey, Arguments words) {
    // Four words are two points counted from the top left; three are a target and a way to go.
    if (words.size() == 4) return journey.Drag(PointFrom(words), PointFrom(words.subspan(2)));
    const Word& target = words[0];
    std::optional<Vec2> from;
    const auto isSeen = [&] {
        from = target.isQuoted ? Sight::MiddleOfText(target.text) : Sight::MiddleOfNode(target.text);
        return from.has_value();
    };
    if (!journey.RunUntil(isSeen, kPatience)) throw std::runtime_error("it is not there, or is off screen");
    // The finger may leave the screen on the way, as a long swipe's does: the list still follows it.
    journey.Drag(*from, *from + Vec2(Text::ParseFloat(words[1].text), -Text::ParseFloat(words[2].text)));
}

void ScrollTo(Journey& journey, Arguments words) {
    // This check also does the scrolling. A round that moved the target answers false, and the
    // next one measures everything afresh, since the placements taken here are then out of date.
    const auto isInView = [&] {
        const Node* node = words[0].isQuoted ? Sight::FindText(words[0].text) : Sight::FindNode(words[0].text);
        if (!node) return false;
        const Placement target = Placement::Of(*node);
        const Vec2 middle = target.rect.Center();
        // The outermost view first: an inner one may itself be out of sight.
        std::vector<ScrollView*> views;
        for (const Node* above = node; above; above = above->Parent()) {
            if (ScrollView* view = above->TryGet<ScrollView>()) views.insert(views.begin(), view);
        }
        bool isStill = true;
        for (const ScrollView* view : views) {
            const Rect window = Placement::Of(view->GetNode()).VisibleRect();
            // The target's middle must lie in the central 70% of the window, so that it does not
            // end at the very edge. In a window 1000 high, that is within 350 of the centre.
            if (Rect::Around(window.Center(), window.Size() * 0.7f).Contains(middle)) continue;
            const Vec2 before = target.rect.Center();
            const Vec2 way = window.Center() - middle;
            // One turn of the wheel covers at most a third of the window's height, so the target
            // is not overshot. With 600 to go in a window 900 high, the factor is 0.5 and the turn
            // 300; a shorter way is taken whole.
            Input::Wheel(window.Center(), way * std::min(1.0f, window.height / 3 / way.Length()));
            // A list may drop or rebuild its nodes while frames run, so the node is held by a
            // reference that can be tested afterwards.
            const Ref<const Node> watched = node;
            journey.RunSeconds(1);
            // A shift of less than a pixel means that this view can bring the target no closer, as
            // at the end of a list. The next view inwards then gets its turn. A node that is gone
            // counts as moved, so it is looked up again.
            isStill = watched && (Placement::Of(*watched).rect.Center() - before).Length() < 1;
            if (!isStill) break;
        }
        // With every view either content or at its limit, what counts is whether the target's
        // middle is inside the area that its parents leave visible.
        return isStill && target.clip.Contains(middle);
    };
    if (!journey.RunUntil(isInView, 120)) throw std::runtime_error("no scrolling brings it into view");
}

// The steps below count on `Journey::Restart` not returning: after the bare form, the next line
// would read a word that is not there, and after a new data folder the last check would throw.
void Restart(Journey& journey, Arguments words) {
    if (words.empty()) journey.Restart();
    if (words[0].Is("on-another-device")) {
        journey.UseNewDataFolder();
        journey.Restart();
    }
    if (words[0].Is("damaging")) {
        // Garbage over each named file of the app's folder, as a disk or a kill at the wrong moment would leave it.
        std::vector<Files::Path> files;
        for (size_t i = 1; i < words.size(); ++i) files.push_back(Files::SafeJoin(Paths::Persistent(), words[i].text));
        // Each file becomes 64 bytes: the start of a JSON object, two bytes that are not valid
        // UTF-8, and 60 zeros. The length 4 is given because the bytes are meant to be taken by
        // count.
        journey.Restart([files] {
            for (const Files::Path& file : files)
                Files::Write(file, std::string("{\"\x9c\xff", 4) + std::string(60, '\0'));
        });
    }
    if (!words[0].Is("without-settings") || words.size() > 1)
        throw std::runtime_error("restart takes without-settings, on-another-device or damaging FILE...");
    journey.Restart([] {
        Prefs::DeleteAll();
        Prefs::Close();
    });
}

void Server(Journey& journey, Arguments words) {
    const std::string& line = journey.CurrentStep().line;
    // The service gets the rest of the line as it was written, quotes and spacing included, not
    // the words it was split into.
    const std::string answer = journey.GetService().Command(Text::Trim(line.substr(line.find_first_of(" \t"))));
    if (words[0].Is("get") || words[0].Is("calls")) std::cout << answer << '\n';
    if (words[0].Is("heal")) journey.ExpectLateAnswers(false);
    // A failure that the script itself asks for must not count against the run, so the path named
    // after "fail" is allowed to give errors. With "late" as the third word, as in `server fail
    // PATH late`, late answers are expected too, until "heal".
    if (words[0].Is("fail") && words.size() > 2) {
        journey.AllowHttpErrors(words[1].text);
        if (words[2].Is("late")) journey.ExpectLateAnswers(true);
    }
}

// For a long run's record: what the service holds by now.
void ServiceUse(Journey& journey, Arguments) {
    std::cout << "service: " << journey.GetService().DescribeUse() << '\n';
}

void Allow(Journey& journey, Arguments words) {
    if (words[0].Is("http")) return journey.AllowHttpErrors(words[1].text);
    if (words[0].Is("failure")) return journey.AllowFailure(words[1].text);
    throw std::runtime_error("allow takes http PATH or failure \"text\"");
}

// Each entry gives a name, the fewest and most words it takes, and what it runs. The functions
// index their words without checking, so the bounds here must match what they read: `Drag` reads
// three or four, `ScrollTo` one.
const Journey::Command commands[] = {
    {"tap", 1, 2, Tap},
    {"drag", 3, 4, Drag},
    {"scroll-to", 1, 1, ScrollTo},
    {"type", 1, 1,
     [](Journey& journey, Arguments words) {
         // Without a caret the letters would have no field to go to, and the step would seem to
         // have worked.
         if (!Input::TextCaret()) throw std::runtime_error("no text field is being edited");
         for (const char32_t letter : Text::CodePoints(words[0].text)) {
             letter == '\n' ? Input::PressKey(Input::Key::Enter) : Input::TypeText(Text::FromCodePoint(letter));
         }
         journey.RunFrames(2);
     }},
    {"erase", 1, 1,
     [](Journey& journey, Arguments words) {
         // Backspace removes what is before the caret, so the caret first goes to the end; `erase
         // 3` then takes the last three characters.
         Input::PressKey(Input::Key::End);
         for (int left = Text::ParseInt(words[0].text); left > 0; --left) Input::PressKey(Input::Key::Backspace);
         journey.RunFrames(2);
     }},
    {"back", 0, 0,
     [](Journey& journey, Arguments) {
         Input::PressKey(Input::Key::Back);
         journey.RunFrames(2);
     }},
    {"pause", 0, 0, [](Journey&, Arguments) { Runtime::Pause(); }},
    // As a reader drags a window's corner: through a few sizes on the way, a frame each.
    {"resize", 1, 1,
     [](Journey& journey, Arguments words) {
         const std::vector<std::string> sides = Text::Split(words[0].text, 'x');
         const auto width = Text::TryParseInt(sides.front()), height = Text::TryParseInt(sides.back());
         // A lone "960" would serve as both first and last piece, so the number of pieces is
         // checked as well as the numbers.
         if (sides.size() != 2 || !width || !height || std::min(*width, *height) < 1) {
             throw std::runtime_error("a size such as 960x1708");
         }
         const int fromWidth = Screen::Width(), fromHeight = Screen::Height();
         // Multiplying before dividing makes the last step land exactly on the size asked for:
         // from 480 to 960 the widths are 600, 720, 840 and 960.
         for (int step = 1; step <= 4; ++step) {
             Screen::Resize(fromWidth + (*width - fromWidth) * step / 4,
                            fromHeight + (*height - fromHeight) * step / 4);
             journey.RunFrames(1);
         }
     }},
    {"resume", 0, 0,
     [](Journey& journey, Arguments) {
         Runtime::Resume();
         journey.RunFrames(2);
     }},
    {"link", 1, 1,
     [](Journey& journey, Arguments words) {
         DeepLinks::Push(words[0].text);
         journey.RunFrames(2);
     }},
    {"restart", 0, Journey::kAnyNumber, Restart},
    {"wait", 1, 1, [](Journey& journey, Arguments words) { journey.RunSeconds(Text::ParseDouble(words[0].text)); }},
    {"server", 1, Journey::kAnyNumber, Server},
    {"service-use", 0, 0, ServiceUse},
    {"shell", 1, 1,
     [](Journey&, Arguments words) {
         // This blocks until the command ends, and the app runs no frames meanwhile.
         if (std::system(words[0].text.c_str()) != 0) throw std::runtime_error("the command failed");
     }},
    {"allow", 2, 2, Allow},
    {"shot", 1, 1, [](Journey&, Arguments words) { SaveScreenshot(words[0].text); }},
    {"dump", 0, 0, [](Journey&, Arguments) { std::cout << Sight::Describe(); }},
};

}  // namespace
