// A local service of one's own, on a free port and with test commands on. It ends with this object, or this process.
#pragma once

#include <sys/types.h>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/io/Paths.h"

class Service {
public:
    /// Starts the service that lies beside the running program, with its state in `dataDir`, serving from `share`,
    /// with further options of its command line.
    explicit Service(const std::filesystem::path& dataDir, const std::filesystem::path& share = Paths::Share(),
                     std::vector<std::string> options = {});
    /// Takes over one that this process started before it replaced its program; with `process` 0, one that another
    /// program started and stops, which this object leaves running.
    Service(pid_t process, std::string origin) : process_(process), origin_(std::move(origin)) {}
    Service(const Service&) = delete;
    /// Stops it as `Stop` does, and tells the failure handler why, if it did not end well.
    ~Service();

    /// Asks it to end (SIGTERM), and kills it if it has not ended within a grace. Throws when it did not end of itself
    /// with status 0, as when the leak checker of a sanitizer build found a leak; once stopped, it does nothing.
    void Stop();
    /// What a stop that went wrong in the destructor is told to, in place of the standard error stream: a test's
    /// fixture makes it a failure of the test.
    static void SetFailureHandler(std::function<void(const std::string&)> handler);

    /// Its resident memory, the most it held, and its threads, as "61.2 MiB resident (peak 70.1 MiB), 5 threads".
    std::string DescribeUse() const;

    /// Makes a share folder with the sample's catalogue and pages and an empty content host.
    static std::filesystem::path MakeBareShare(const std::filesystem::path& folder);

    pid_t Process() const { return process_; }
    bool IsOwn() const { return process_ > 0; }
    /// "http://127.0.0.1:41234"
    const std::string& Origin() const { return origin_; }

    /// Loads the sample settings with their addresses pointing at this service.
    void LoadSettings() const;
    /// Runs a test command (sample/README.md) and gives its answer. Throws when it is refused.
    std::string Command(const std::string& line) const;
    /// The requests for `path` (or a start followed by `*`) so far, each {path, status, params, key, injected}.
    std::vector<Json> Calls(const std::string& path) const;

private:
    pid_t process_ = 0;
    std::string origin_;
};
