/*
 * Keeps the latest entries in one queue and shows each new one to a single watcher. Readers get
 * copies, so a later call of `Add` does not change a list already handed out.
 */
#include "platform/host/HostRecord.h"

#include <deque>

namespace HostRecord {
namespace {

constexpr std::size_t kMostEntries = 1000;

std::deque<Entry> entries;
std::function<void(const Entry&)> watching;

}  // namespace

void Add(std::string call, std::string subject, Fields fields) {
    // Makes room before adding, so the 1001st entry pushes out the first and the queue stays at
    // 1000.
    if (entries.size() == kMostEntries) entries.pop_front();
    entries.push_back({std::move(call), std::move(subject), std::move(fields)});
    if (watching) watching(entries.back());
}

void Watch(std::function<void(const Entry&)> watcher) {
    watching = std::move(watcher);
}

std::vector<Entry> Entries() {
    return {entries.begin(), entries.end()};
}

std::vector<std::string> SubjectsOf(std::string_view call) {
    std::vector<std::string> subjects;
    for (const Entry& entry : entries) {
        if (entry.call == call) subjects.push_back(entry.subject);
    }
    return subjects;
}

}  // namespace HostRecord
