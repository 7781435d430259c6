/*
 * Plays a script step by step against the app inside this process, and turns whatever goes wrong
 * in the app into a failure of the current step. Commands register themselves before main, the
 * constructor checks each step against them, and `Run` starts a service and the app, then runs the
 * steps. Commands draw frames through `RunFrames`, which finishes transfers first and afterwards
 * looks for trouble that the observers or the story engine's log brought. A restart replaces the
 * process: the state that must outlive it goes through a handover file, and the next constructor
 * and `Begin` pick it up.
 */
#include "tools/drive/Journey.h"

#include <fnmatch.h>
#include <unistd.h>
#include <iostream>

#include "app/App.h"
#include "engine/Log.h"
#include "platform/backend/MediaProbe.h"
#include "platform/backend/Screenshot.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/data/Text.h"
#include "platform/input/Input.h"
#include "platform/io/Background.h"
#include "platform/io/Files.h"
#include "platform/io/Http.h"
#include "platform/io/Paths.h"
#include "platform/io/Prefs.h"
#include "tools/drive/FailedCalls.h"
#include "tools/drive/Sight.h"

namespace {

// In milliseconds; the service counts in seconds, so its clock starts from this value divided by
// 1000.
constexpr std::int64_t kFirstMoment = 1'799'323'200'000;  // 2027-01-07 12:00 UTC
constexpr double kLongestTransfer = 60;
constexpr double kLongestTransferWhenLate = 2;
constexpr int kFramesOfADrag = 8;
constexpr auto kRoutineEngineError = "DUPLICATED Config.";  // a play scene replaces the configuration before it

struct KnownCommand {
    std::size_t fewestArguments;
    std::size_t mostArguments;
    Journey::Command::Run run;
    bool prepares = false;
};

// Commands are static objects spread over several source files, whose order of construction is not
// fixed. A static inside a function is made on first use, so the map exists whichever of them
// registers first.
std::map<std::string, KnownCommand>& Commands() {
    static std::map<std::string, KnownCommand> commands;
    return commands;
}

// Runs for the whole script before anything starts, so a misspelt last step fails at once. It is
// also what lets later code look up `Commands()[...]` without adding an empty entry. The command's
// own word does not count: `publish a b` has three words and two arguments.
void Check(const Step& step) {
    const auto command = Commands().find(step.words[0].text);
    if (command == Commands().end()) throw std::runtime_error(step.place + ": unknown command " + step.words[0].text);
    const std::size_t count = step.words.size() - 1;
    if (count < command->second.fewestArguments || count > command->second.mostArguments) {
        throw std::runtime_error(step.place + ": wrong number of arguments for " + command->first);
    }
}

std::filesystem::path MakeScratchFolder() {
    // `mkdtemp` writes the unique name over the six X's, so it needs this writable string.
    std::string name = std::filesystem::temp_directory_path() / "amberwick-journey-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    return name;
}

// A pattern's `*` stands for any run of characters, slashes too.
bool Matches(const std::string& path, const std::string& pattern) {
    return fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

}  // namespace

Journey::Command::Command(const char* name, std::size_t fewestArguments, std::size_t mostArguments, Run run,
                          bool prepares) {
    Commands()[name] = {fewestArguments, mostArguments, run, prepares};
}

Journey::Journey(Options options, std::vector<std::string> commandLine)
    : options_(std::move(options)), commandLine_(std::move(commandLine)), steps_(ReadScript(options_.script)) {
    // The checks come before the scratch folder is made: a constructor that throws never reaches
    // the destructor, which is what removes the folder.
    if (steps_.empty()) throw std::runtime_error(options_.script.string() + " has no steps");
    for (const Step& step : steps_) Check(step);

    const Json& handover = options_.handover;
    handover.Optional("step", index_);
    handover.Optional("carried", carried_);
    handover.Optional("allowedPaths", allowedPaths_);
    handover.Optional("allowedFailures", allowedFailures_);
    handover.Optional("expectsLateAnswers", expectsLateAnswers_);
    handover.Optional("watchesFailures", watchesFailures_);
    serviceSeconds_ = handover.Get<std::int64_t>("serviceSeconds", kFirstMoment / 1000);
    scratch_ = handover.HasValue() ? std::filesystem::path(handover["scratch"].AsString()) : MakeScratchFolder();

    setenv("TZ", "UTC", 1);
    Clock::MakeVirtual(handover.Get<std::int64_t>("now", kFirstMoment));
    // The seed depends on the step alone, so a script draws the same numbers in each run: 0 in the
    // first process, and 5 in one that a restart begins at index 5.
    Random::Seed(static_cast<std::uint32_t>(index_));
    dataFolder_ = handover.Get("dataFolder", "app");
    // A data folder given in the options wins over the one in scratch, so `UseNewDataFolder` then
    // changes nothing. Otherwise the data lies in `app`, and in `app+` after a restart that asked
    // for a new folder.
    Paths::SetDataDir(options_.dataDir.value_or(scratch_ / dataFolder_));
}

Journey::~Journey() {
    Finish();
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

bool Journey::Run() {
    Begin();
    bool passed = false;
    try {
        // The index moves on only after a step has passed, so `Explain` still finds the failed
        // one. One frame is drawn before the first step.
        for (RunFrames(); index_ < steps_.size(); ++index_) RunStep();
        passed = true;
    } catch (const std::exception& error) {
        Explain(error.what());
    }
    // `Finish` stands first so that it runs after a failed step too.
    return Finish() && passed;
}

// The destructor calls this again after `Run`, and the second call does nothing. The app goes down
// before the service, so its last transfers still have something to answer them. The observers
// hold `this` and must be cleared before the journey is destroyed.
bool Journey::Finish() {
    if (std::exchange(isFinished_, true)) return true;
    Runtime::Shutdown();
    Background::Settle(kLongestTransferWhenLate);
    Prefs::Close();
    SetFailureObserver(nullptr);
    Http::SetObserver(nullptr);
    try {
        if (service_) service_->Stop();
        return true;
    } catch (const std::exception& error) {
        std::cerr << options_.script.string() << ": " << error.what() << '\n';
        return false;
    }
}

void Journey::Begin() {
    const Json& handover = options_.handover;
    if (options_.config) {
        App::LoadSettings(*options_.config);
    } else if (handover.HasValue()) {
        // After a restart the service is still running, so the journey takes it up by its process
        // and origin. Its clock is not set again, as `serviceSeconds_` came along in the handover.
        service_.emplace(handover.Get<int>("service"), handover.Get<std::string>("origin")).LoadSettings();
    } else if (options_.service) {
        service_.emplace(0, *options_.service).LoadSettings();
        service_->Command("clock set " + std::to_string(serviceSeconds_));
    } else {
        const auto prepares = [this] {
            return index_ < steps_.size() && Commands()[CurrentStep().words[0].text].prepares;
        };
        // The service's folder is chosen once, when it starts, so a `publish` anywhere in the
        // script decides it now.
        const bool publishes =
            prepares() || std::ranges::any_of(steps_, [](const Step& step) { return step.words[0].Is("publish"); });
        if (publishes) Service::MakeBareShare(OwnShare());
        // These steps advance `index_` themselves, and `Run` goes on from where it stands. With
        // two preparing steps and then a `server` step, this loop stops at 2, the prelude below at
        // 3, and `Run` begins with the fourth step.
        for (; prepares(); ++index_) RunStep();
        service_.emplace(scratch_ / "service", publishes ? OwnShare() : Paths::Share()).LoadSettings();
        service_->Command("clock set " + std::to_string(serviceSeconds_));
    }

    SetFailureObserver([this](const Failure& failure) { NoteFailure(failure.text, failure.trace); });
    Http::SetObserver([this](const std::string& url, int status) { NoteAnswer(url, status); });
    if (!watchesFailures_.empty()) FailedCalls::Watch(watchesFailures_ == "all");

    // The opening steps that only prepare the service, or the checks of the app, act before its first call.
    const auto isPrelude = [](const Word& word) {
        return word.Is("server") || word.Is("allow") || word.Is("watch-failures");
    };
    while (index_ < steps_.size() && isPrelude(CurrentStep().words[0])) {
        RunStep();
        ++index_;
    }
    App::Start();
}

void Journey::RunStep() {
    const std::vector<Word>& words = CurrentStep().words;
    Commands()[words[0].text].run(*this, Arguments(words).subspan(1));
    // Only the step that a restart repeats may see the carried value, not the one after it.
    carried_ = {};
    ThrowIfTroubled();
}

void Journey::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        SettleTransfers();
        MediaProbe::SettlePages();
        if (Runtime::IsPaused() || Runtime::IsQuitRequested()) {
            // A paused app draws nothing, but time must still pass, or `RunUntil` would never
            // reach its limit.
            Clock::Skip(1.0 / Clock::FrameRate());
        } else {
            options_.runFrame();
            if (!watchesFailures_.empty()) FailedCalls::CheckFrame();
        }
        ThrowIfTroubled();
        MoveServiceClock();
    }
}

void Journey::RunSeconds(double seconds) {
    if (Runtime::IsPaused()) {
        Clock::Skip(seconds);
        return MoveServiceClock();
    }
    // The small allowance absorbs rounding in the summed frame times. If 60 frames of 1/60 second
    // add up to 0.9999999999, one second would otherwise take a 61st frame.
    for (const double end = Clock::RealTime() + seconds - 1e-6; Clock::RealTime() < end;) RunFrames();
}

// The condition is checked before the time, so one that comes true in the last frame still counts,
// and a limit of 0 checks it once without a frame.
bool Journey::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
    for (const double end = Clock::RealTime() + mostSeconds; !condition(); RunFrames()) {
        if (Clock::RealTime() >= end) return false;
    }
    return true;
}

void Journey::Tap(Vec2 point) {
    Input::PointerDown(point);
    // A frame between press and release lets the app see both.
    RunFrames();
    Input::PointerUp(point);
    RunFrames(2);
}

void Journey::Drag(Vec2 from, Vec2 to) {
    Input::PointerDown(from);
    for (int frame = 1; frame <= kFramesOfADrag; ++frame) {
        RunFrames();
        // From x 0 to 80 the moves go to 10, 20 and so on up to 80, with a frame before each.
        // Without the cast the integer division would give 0 until the last move.
        Input::PointerMove(Lerp(from, to, static_cast<float>(frame) / kFramesOfADrag));
    }
    Input::PointerUp(to);
    RunFrames(2);
}

void Journey::WatchFailures(bool all) {
    // "all" stays once set; a later plain `watch-failures` does not lower it.
    if (all || watchesFailures_.empty()) watchesFailures_ = all ? "all" : "some";
    FailedCalls::Watch(all);
}

const Journey::Command watchFailures("watch-failures", 0, 1, [](Journey& journey, Journey::Arguments words) {
    if (!words.empty() && !words[0].Is("all")) throw std::runtime_error("say all or nothing");
    journey.WatchFailures(!words.empty());
});

Service& Journey::GetService() {
    if (!service_) throw std::runtime_error("this step needs the driver's own service, so it cannot run with --config");
    SettleTransfers();
    return *service_;
}

void Journey::Restart(const std::function<void()>& meanwhile, Json carried) {
    Runtime::Shutdown();
    Background::Settle(kLongestTransferWhenLate);
    Prefs::Close();
    if (meanwhile) meanwhile();
    // Trouble from the shutdown or from `meanwhile` must be raised here, since `trouble_` is not
    // handed over.
    ThrowIfTroubled();

    // Without a carried value step 4 hands over 5, the next step; with one it hands over 4 and
    // runs again.
    Json handover{{"step", index_ + !carried.HasValue()}, {"carried", carried},
                  {"now", Clock::UnixMilliseconds()},     {"serviceSeconds", serviceSeconds_},
                  {"scratch", scratch_.string()},         {"allowedPaths", allowedPaths_},
                  {"allowedFailures", allowedFailures_},  {"expectsLateAnswers", expectsLateAnswers_},
                  {"watchesFailures", watchesFailures_},  {"dataFolder", dataFolder_}};
    if (service_) handover.Set("service", service_->Process()).Set("origin", service_->Origin());
    // In a file, since a long random run carries more than the environment may hold.
    const std::filesystem::path handoverFile = scratch_ / "handover.json";
    Files::Write(handoverFile, handover.Dump());
    setenv(kHandoverVariable, handoverFile.c_str(), 1);

    std::vector<char*> arguments;
    for (std::string& argument : commandLine_) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    std::cout.flush();
    // On success this does not return and no destructor runs, which is why the scratch folder and
    // the service survive. Buffered output would be lost, hence the flush before it.
    execv(Paths::Executable().c_str(), arguments.data());
    throw std::system_error(errno, std::generic_category(), "cannot restart");
}

void Journey::SettleTransfers() const {
    Background::Settle(expectsLateAnswers_ ? kLongestTransferWhenLate : kLongestTransfer);
}

void Journey::NoteFailure(const std::string& text, const std::string& trace) {
    const auto isMeant = [&](const std::string& allowed) { return Text::Contains(text + trace, allowed); };
    // Only the first failure is kept, as later ones often follow from it. An allowed text may
    // stand in the message or in the trace.
    if (trouble_.empty() && std::ranges::none_of(allowedFailures_, isMeant)) trouble_ = text + '\n' + trace;
}

// The story engine catches its own failures and those of the app's callbacks, so only its log knows of them.
void Journey::ThrowIfTroubled() {
    ScriptEngine::Log& log = ScriptEngine::Log::Singleton();
    if (const std::string errors = log.Error(); !errors.empty()) {
        // Cleared so that an error that was allowed or routine is not read again at the next
        // check.
        log.Clear();
        for (const std::string& error : Text::SplitNonEmpty(errors, "\n\n")) {
            if (!error.starts_with(kRoutineEngineError)) NoteFailure(error, "in the story engine's log");
        }
    }
    if (!trouble_.empty()) throw std::runtime_error(trouble_);
}

void Journey::NoteAnswer(const std::string& url, int status) {
    // Patterns are matched against the path alone, without host or query; a URL that does not
    // parse is matched whole.
    const std::string path = Url::Parse(url).value_or(Url{.path = url}).path;
    if (status / 100 == 2 || path == "/control" || !trouble_.empty()) return;
    if (std::any_of(allowedPaths_.begin(), allowedPaths_.end(), [&](auto& allowed) { return Matches(path, allowed); }))
        return;
    trouble_ = "unexpected HTTP status " + std::to_string(status) + " from " + path;
}

void Journey::HoldServiceClock(bool holds) {
    holdsServiceClock_ = holds;
    if (!holds) MoveServiceClock();
}

void Journey::MoveServiceClock() {
    // Whole seconds only, so most frames send nothing: 983 ms past the last second gives 0, and
    // 1000 ms gives 1 and sends `clock add 1`.
    const std::int64_t behind = Clock::UnixMilliseconds() / 1000 - serviceSeconds_;
    if (!service_ || behind <= 0 || holdsServiceClock_) return;
    try {
        GetService().Command("clock add " + std::to_string(behind));
    } catch (const std::exception&) {
        // One that another program runs may be down for a moment: its clock moves on once it is back.
        if (service_->IsOwn()) throw;
        // `serviceSeconds_` stays as it was, so the gap grows: after three seconds down, the next
        // call that succeeds adds all three.
        return;
    }
    serviceSeconds_ += behind;
}

void Journey::Explain(const std::string& reason) const {
    // The index is past the end when the prelude used up all the steps and the first frame then
    // fails; the last step is named instead.
    const Step& step = steps_[std::min(index_, steps_.size() - 1)];
    // Only the script's bare name is used, so the picture of `tests/shop.txt` is `shop-failed.png`
    // in the working directory.
    const auto picture = std::filesystem::absolute(options_.script.stem().string() + "-failed.png");
    std::cerr << step.place << ": " << step.line << "\n  failed: " << reason << '\n' << Sight::Describe();
    SaveScreenshot(picture);
    std::cerr << "screenshot: " << picture.string() << '\n';
}
