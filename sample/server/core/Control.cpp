#include "sample/server/core/Control.h"

#include <ctime>

void CallList::Add(const Json& call) {
    calls_.push_back(::Dump(call));
    if (calls_.size() <= kMost) return;
    calls_.pop_front();
    ++dropped_;
}

std::string CallList::Dump() const {
    if (dropped_ > 0) {
        throw std::runtime_error("More than " + std::to_string(kMost) +
                                 " calls were made since the list was emptied; forget-calls empties it");
    }
    std::string list = "[";
    for (const std::string& call : calls_) list += (list.size() > 1 ? "," : "") + call;
    return list + "]";
}

void CallList::Clear() {
    calls_.clear();
    calls_.shrink_to_fit();
    dropped_ = 0;
}

std::string Control::Run(std::string_view line) {
    line = line.substr(0, line.find_last_not_of(" \r\n") + 1);
    std::string command = TakeWord(line);
    if (command == "calls") return calls.Dump();
    if (command == "get") return Dump(LatestReader().Dotted(line).Copy());
    if (command == "clock" && line.empty()) return std::to_string(Now());
    if (command == "world" && line.empty()) return isRichWorld ? "rich" : "plain";

    if (command == "set") {
        std::string key = TakeWord(line);
        if (line.empty()) throw std::invalid_argument("set KEY VALUE");
        LatestReader().Dotted(key) = ParseJsonOrText(line);
    } else if (command == "clock") {
        MoveClock(line);
    } else if (command == "fail") {
        faults.Add(line);
    } else if (command == "heal") {
        faults.Heal(line);
    } else if (command == "world") {
        if (line != "rich" && line != "plain") throw std::invalid_argument("world, world rich, or world plain");
        isRichWorld = line == "rich";
    } else if (command == "forget-calls") {
        calls.Clear();
    } else if (command == "reader") {
        // Another reader becomes the one that the commands after it address.
        const Json id = ParseJsonOrText(line);
        if (!id.is_number() || !store_.Find(View(id).Int())) throw std::invalid_argument("reader ID, of a reader");
        store_.Shared()["latestReader"] = View(id).Int();
    } else {
        throw std::invalid_argument("Unknown command: " + command);
    }
    return "ok";
}

int64_t Control::Now() const {
    return stoppedAt_.value_or(std::time(nullptr)) + offset_;
}

void Control::Preset(Field state) const {
    state.Merge(presets_);
}

void Control::MoveClock(std::string_view arguments) {
    std::string action = TakeWord(arguments);
    Json seconds = ParseJsonOrText(arguments);
    if (!seconds.is_number() || (action != "set" && action != "add")) {
        throw std::invalid_argument("clock, clock set UNIX_SECONDS, or clock add SECONDS");
    }
    if (action == "set") {
        stoppedAt_ = View(seconds).Long();
        offset_ = 0;
    } else {
        offset_ += View(seconds).Long();
    }
}

Field Control::LatestReader() {
    std::optional<Reader> reader = store_.Find(store_.Shared()["latestReader"].Int());
    return reader ? Field(*reader) : Field(presets_);
}
