// What the app lately asked of the desktop and of the outside services, for tests and the journey driver to read.
// It is kept in memory only. Main thread only, like everything in this folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HostRecord {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Entry {
    /// The function's name, such as "Desktop::OpenUrl".
    std::string call;
    /// Its main argument.
    std::string subject;
    Fields fields;
};

void Add(std::string call, std::string subject = {}, Fields fields = {});
/// Runs for each entry as it is added, for a test that asks what stood at that moment; an empty one stops it.
void Watch(std::function<void(const Entry&)> watcher);
/// Oldest first.
std::vector<Entry> Entries();
std::vector<std::string> SubjectsOf(std::string_view call);

}  // namespace HostRecord
