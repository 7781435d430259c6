// The commands that look: each takes a condition, and differs in when that must hold.
#include <random>
#include <set>

#include "app/data/UserDao.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/host/HostRecord.h"
#include "platform/host/LocalNotifications.h"
#include "platform/media/AudioSource.h"
#include "platform/media/FullScreenMovie.h"
#include "platform/ui/Picture.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Sight.h"

namespace {

using Arguments = Journey::Arguments;

constexpr double kLongestWait = 60;
constexpr double kLongestTapping = 600;

/// `wanted` is KEY=VALUE, KEY=* for any value, or KEY=- for none. "@key" and "@status" are facts about the call itself.
bool HasField(const Json& call, const std::string& wanted) {
    // The first "=" divides the two, so a value may itself contain one.
    const std::size_t sign = wanted.find('=');
    if (sign == std::string::npos) throw std::runtime_error(wanted + " is not KEY=VALUE");
    const std::string key = wanted.substr(0, sign);
    const std::string value = wanted.substr(sign + 1);
    // "@status" is read from the call's record itself, and a plain key from the parameters that
    // were sent.
    const Json& actual = key.starts_with('@') ? call[key.substr(1)] : call["params"][key];
    // One test serves both signs: a parameter sent as an empty text counts as none, so "note=-"
    // holds for it and "note=*" does not.
    if (value == "*" || value == "-") return (actual.HasValue() && actual != Json("")) == (value == "*");
    // Comparing with the JSON form too lets a script write a list or an object as the value.
    return !actual.IsAbsent() && (actual.ToString() == value || actual.Dump() == value);
}

// The first word is the path and the rest are fields, which one and the same call must all meet.
// With no fields, each call to the path counts.
std::ptrdiff_t CountCalls(Journey& journey, Arguments words) {
    const std::vector<Json> calls = journey.GetService().Calls(words[0].text);
    return std::count_if(calls.begin(), calls.end(), [&](const Json& call) {
        return std::all_of(words.begin() + 1, words.end(), [&](const Word& word) { return HasField(call, word.text); });
    });
}

bool HostWasAsked(Arguments words) {
    const std::vector<std::string> subjects = HostRecord::SubjectsOf(words[0].text);
    // Without a second word, one request of that kind is enough, whatever its subject.
    return std::any_of(subjects.begin(), subjects.end(), [&](const std::string& subject) {
        // An empty text asks for an empty subject, such as an event whose token a deployment leaves empty.
        return words.size() < 2 || (words[1].text.empty() ? subject.empty() : Text::Contains(subject, words[1].text));
    });
}

bool HasReminder(Arguments words) {
    const auto& pending = LocalNotifications::Pending();
    const auto found = pending.find(Text::ParseInt(words[0].text));
    if (found == pending.end()) return false;
    if (words.size() < 2) return true;
    const TimeSpan gap =
        DateTime::FromUnixMilliseconds(found->second.dueUnixMilliseconds) - DateTime::Parse(words[1].text);
    // A second either way is allowed: a reminder due at 12:00:01 meets 12:00:00.
    return std::abs(gap.TotalSeconds()) <= 1;
}

/// Where the app's balances or bought stories differ from what the service keeps, in words; empty where they agree.
std::string WalletDifference(Journey& journey) {
    // The service is asked anew for each key, so the comparison is with what it holds at this
    // moment.
    const auto kept = [&](const std::string& key) { return Json::Parse(journey.GetService().Command("get " + key)); };
    const std::pair<const char*, int> balances[] = {{"coins", UserDao::freePoint},
                                                    {"chargedCoins", UserDao::chargePoint},
                                                    {"hearts", UserDao::freeHeart},
                                                    {"chargedHearts", UserDao::chargeHeart}};
    std::vector<std::string> differences;
    for (const auto& [key, held] : balances) {
        const Json value = kept(key);
        // A balance that the service does not hold as a number counts as 0, and the app must then
        // show 0 as well.
        const int owed = value.IsNumber() ? value.ToInt() : 0;
        if (held != owed) differences.push_back(Format("{0} {1} against {2}", key, held, owed));
    }
    // Sets make the order of the stories, and any repeated in the app's list, irrelevant. An id
    // that the service lists with a false value is not owned.
    std::set<int> owned;
    const Json stories = kept("ownedStories");
    for (const auto& [id, isOwned] : stories.IsObject() ? stories.Members() : Json::MemberMap()) {
        if (isOwned.ToBool()) owned.insert(Text::ParseInt(id));
    }
    const std::set<int> bought(UserDao::purchaseGstoryList.begin(), UserDao::purchaseGstoryList.end());
    if (owned != bought) {
        differences.push_back(
            Format("bought stories [{0}] against [{1}]", Text::Join(bought, ","), Text::Join(owned, ",")));
    }
    return Text::Join(differences, ", ");
}

// Each kind is accepted with its own number of words. Anything else reaches the throw at the end,
// so a misspelt condition stops the script instead of passing as false, even under "no" or
// `expect-not`.
bool Holds(Journey& journey, Arguments words) {
    const Word& kind = words[0];
    const std::size_t count = words.size();
    if (kind.isQuoted && count == 1) return Sight::ShowsText(kind.text);
    // The rest is a condition of its own, so "no" can stand before any other kind.
    if (kind.Is("no") && count >= 2) return !Holds(journey, words.subspan(1));
    if (kind.Is("scene") && count == 2) return Scene::Name() == words[1].text;
    if (kind.Is("node") && count == 2) return Sight::ShowsNode(words[1].text);
    if (kind.Is("call") && count >= 2) return CountCalls(journey, words.subspan(1)) > 0;
    // The number comes before the path, as in `calls 2 PATH KEY=VALUE`, and must be met exactly;
    // "call" is content with one or more.
    if (kind.Is("calls") && count >= 3) return CountCalls(journey, words.subspan(2)) == Text::ParseInt(words[1].text);
    if (kind.Is("value") && count == 3) {
        const Json value = Json::Parse(journey.GetService().Command("get " + words[1].text));
        return words[2].Is("*") ? value.HasValue() : value.ToString() == words[2].text;
    }
    if (kind.Is("host") && (count == 2 || count == 3)) return HostWasAsked(words.subspan(1));
    if (kind.Is("reminder") && (count == 2 || count == 3)) return HasReminder(words.subspan(1));
    if (kind.Is("volume") && count == 3) {
        const AudioSource* source = Scene::Find(words[1].text).FindBelow<AudioSource>();
        // A source that is not playing fails the condition, whatever its volume is set to.
        return source && source->IsPlaying() && std::abs(source->Volume() - Text::ParseFloat(words[2].text)) < 0.01f;
    }
    if (kind.Is("size") && count == 4) {
        const std::optional<Vec2> size = Sight::SizeOfNode(words[1].text);
        const Vec2 wanted{Text::ParseFloat(words[2].text), Text::ParseFloat(words[3].text)};
        // Two pixels of slack on each side: 100 by 50 accepts 102 by 48, but not 103 by 50.
        return size && std::abs(size->x - wanted.x) <= 2 && std::abs(size->y - wanted.y) <= 2;
    }
    if (kind.Is("top") && count == 3) {
        const std::optional<float> top = Sight::TopOfNode(words[1].text);
        return top && std::abs(*top - Text::ParseFloat(words[2].text)) <= 2;
    }
    if (kind.Is("picture") && count == 3) {
        const Node* node = Sight::FindNode(words[1].text);
        const Picture* picture = node ? node->TryGet<Picture>() : nullptr;
        // A part of the texture's origin is enough, so a script need not write all of it.
        return picture && picture->texture && Text::Contains(picture->texture->origin, words[2].text);
    }
    if (kind.Is("movie") && count == 1) return FullScreenMovie::IsShowing();
    if (kind.Is("quit") && count == 1) return Runtime::IsQuitRequested();
    if (kind.Is("wallet") && count == 1) return WalletDifference(journey).empty();
    throw std::runtime_error("that is no condition");
}

void Require(bool isMet, Journey& journey, Arguments words, const std::string& reason) {
    if (isMet) return;
    // The difference is worked out again for the message, since the condition itself gives just
    // true or false.
    if (words[0].Is("wallet")) throw std::runtime_error(reason + ": " + WalletDifference(journey));
    std::string calls;
    if (words[0].Is("call") || words[0].Is("calls")) {
        // The path is the second word after "call" and the third after "calls", which has its
        // number first. All calls to that path are listed, whatever their fields, so that a near
        // miss can be seen.
        for (const Json& call : journey.GetService().Calls(words[words[0].Is("call") ? 1 : 2].text)) {
            calls += "\n  call " + call["params"].Dump();
        }
    }
    throw std::runtime_error(reason + calls);
}

template <bool kWanted>
void Expect(Journey& journey, Arguments words) {
    // Looks once and runs no frames, so whatever the condition waits for must have happened
    // already.
    Require(Holds(journey, words) == kWanted, journey, words, kWanted ? "it is not so" : "it is so");
}

template <bool kWanted>
void WaitFor(Journey& journey, Arguments words) {
    // `wait-gone` uses the same loop with the answer reversed: it ends as soon as the condition is
    // false.
    const bool came = journey.RunUntil([&] { return Holds(journey, words) == kWanted; }, kLongestWait);
    Require(came, journey, words, "a minute passed");
}

/// Taps twice a second: the middle of the screen, or any of the targets after "by" that can be reached.
void TapUntil(Journey& journey, Arguments words) {
    const auto by = std::ranges::find_if(words, [](const Word& word) { return word.Is("by"); });
    const Arguments condition(words.begin(), by);
    // Steps over "by" if it is there. Without it, `by` is already the end and the targets are
    // empty. `tap-until scene Home by "Next" Skip` gives the condition `scene Home` and two
    // targets.
    const Arguments targets(by + (by != words.end()), words.end());
    if (condition.empty()) throw std::runtime_error("that is no condition");
    const auto holds = [&] { return Holds(journey, condition); };
    // With its default seed this gives the same series in every run, so a run where the same
    // targets are in reach taps in the same order.
    std::mt19937 dice;
    for (const double end = Clock::RealTime() + kLongestTapping; !journey.RunUntil(holds, 0.4);) {
        Require(Clock::RealTime() < end, journey, condition, "ten minutes of tapping passed");
        // The targets are looked up before each tap, as they may have moved or become covered. If
        // none of the named ones can be reached, this round taps nothing and the wait goes on; the
        // middle of the screen is used just when no target was named.
        std::vector<Vec2> points;
        for (const auto& [text, isQuoted] : targets) {
            if (const auto point = isQuoted ? Sight::PointOfText(text) : Sight::PointOfNode(text))
                points.push_back(*point);
        }
        if (targets.empty()) points.emplace_back(Screen::Width() / 2, Screen::Height() / 2);
        if (!points.empty()) journey.Tap(points[dice() % points.size()]);
    }
}

/// Reads on in a list: swipes up, and looks once the list has had time to stop.
void SwipeUntil(Journey& journey, Arguments words) {
    const Vec2 middle(Screen::Width() / 2, Screen::Height() / 2);
    const Vec2 reach(0, Screen::Height() / 4);
    // The condition is looked at before the first swipe, so a list that already shows it is left
    // where it is.
    for (const double end = Clock::RealTime() + kLongestTapping; !Holds(journey, words);) {
        Require(Clock::RealTime() < end, journey, words, "ten minutes of swiping passed");
        // y grows upwards here, so the finger starts a quarter of the height below the middle and
        // ends a quarter above: from 200 to 600 on a screen 800 high.
        journey.Drag(middle - reach, middle + reach);
        // The frame rate times two is two seconds of frames.
        journey.RunFrames(2 * Clock::FrameRate());
    }
}

const Journey::Command commands[] = {
    {"expect", 1, Journey::kAnyNumber, Expect<true>},    {"expect-not", 1, Journey::kAnyNumber, Expect<false>},
    {"wait-for", 1, Journey::kAnyNumber, WaitFor<true>}, {"wait-gone", 1, Journey::kAnyNumber, WaitFor<false>},
    {"tap-until", 1, Journey::kAnyNumber, TapUntil},     {"swipe-until", 1, Journey::kAnyNumber, SwipeUntil},
};

}  // namespace
