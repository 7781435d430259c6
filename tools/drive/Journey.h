// One run of a script against the real app: offscreen, on a virtual clock, and usually with a service of its own.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>

#include "platform/core/Geometry.h"
#include "platform/core/Runtime.h"
#include "tools/drive/Script.h"
#include "tools/drive/Service.h"

class Journey {
public:
    struct Options {
        std::filesystem::path script;
        std::optional<std::string> config;
        std::optional<std::string> dataDir;
        /// The origin of a service with test commands that another program runs, and may stop and start again.
        std::optional<std::string> service;
        /// What `Restart` hands to the next process; null in the first.
        Json handover;
        /// For a tool that also paints or times the frames.
        void (*runFrame)() = Runtime::RunFrame;
    };

    /// The words of a step after its first.
    using Arguments = std::span<const Word>;
    /// Adds a command to the language. As a static: `const Journey::Command back("back", 0, 0, &Back);`
    struct Command {
        using Run = void (*)(Journey&, Arguments);
        /// One that `prepares` runs before the service starts, if it opens the script: it may write the share that the
        /// service will serve from (`OwnShare`), and cannot use the service.
        Command(const char* name, std::size_t fewestArguments, std::size_t mostArguments, Run run,
                bool prepares = false);
    };
    static constexpr std::size_t kAnyNumber = SIZE_MAX;
    /// The environment variable that names the file that carries the handover.
    static constexpr const char* kHandoverVariable = "AMBERWICK_JOURNEY";

    /// `commandLine` starts this program again for a restart.
    Journey(Options options, std::vector<std::string> commandLine);
    ~Journey();

    /// False, after telling why, when a step fails or the service it started does not end well (as with a leak that the
    /// leak checker of a sanitizer build found in it).
    bool Run();

    // For commands. They fail by throwing.

    const Step& CurrentStep() const { return steps_[index_]; }
    /// Transfers, workers and pages finish between frames, so that they take no time on the virtual clock.
    void RunFrames(int count = 1);
    /// While the app is paused only the clock moves.
    void RunSeconds(double seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double mostSeconds);
    /// The service's clock follows the real one by a call a second; while it is held it stands, and it catches up
    /// when let go. A measure of the app's own work holds it.
    void HoldServiceClock(bool holds);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    /// Once the app's calls in flight are done, so that no command races with one. Throws in a run with `--config`.
    Service& GetService();
    /// What the service serves from in a journey that publishes files.
    std::filesystem::path OwnShare() const { return scratch_ / "share"; }
    /// An error answer to such a path (or a start followed by `*`) no longer fails the journey.
    void AllowHttpErrors(const std::string& path) { allowedPaths_.push_back(path); }
    void AllowFailure(const std::string& text) { allowedFailures_.push_back(text); }
    /// While the service answers late on purpose, frames do not wait for it.
    void ExpectLateAnswers(bool expect) { expectsLateAnswers_ = expect; }
    /// From here on, each frame drawn after a call failed must tell the reader so (`FailedCalls`).
    void WatchFailures(bool all);

    /// Quits the app, calls `meanwhile`, and goes on in a new process with the next step. If `carried` is given, this
    /// step is run again instead, and finds the value in `Carried`.
    [[noreturn]] void Restart(const std::function<void()>& meanwhile = {}, Json carried = {});
    /// The next process keeps its data in a folder of its own, as on another device.
    void UseNewDataFolder() { dataFolder_ += "+"; }
    const Json& Carried() const { return carried_; }

private:
    void Begin();
    /// Quits the app and stops the service; false, after telling why, when the service did not end well.
    bool Finish();
    void RunStep();
    void SettleTransfers() const;
    void NoteFailure(const std::string& text, const std::string& trace);
    void ThrowIfTroubled();
    void NoteAnswer(const std::string& url, int status);
    void MoveServiceClock();
    void Explain(const std::string& reason) const;

    Options options_;
    std::vector<std::string> commandLine_;
    std::vector<Step> steps_;
    std::size_t index_ = 0;
    Json carried_;
    std::filesystem::path scratch_;
    std::string dataFolder_ = "app";
    std::optional<Service> service_;
    std::int64_t serviceSeconds_ = 0;
    bool holdsServiceClock_ = false;
    std::vector<std::string> allowedPaths_;
    std::vector<std::string> allowedFailures_;
    bool expectsLateAnswers_ = false;
    /// Empty, "some" or "all", as `watch-failures` says.
    std::string watchesFailures_;
    /// The first thing that went wrong in the app.
    std::string trouble_;
    bool isFinished_ = false;
};
