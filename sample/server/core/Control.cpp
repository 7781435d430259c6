/*
 * Runs the text commands that steer the server under test: its clock, its faults, a reader's
 * values and the record of calls. Run takes the first word as the command and hands the rest to
 * the part it concerns. Values set while no reader is found wait in `presets_`, until Preset lays
 * them over a state it is given. CallList keeps calls as finished JSON text, so its limit counts
 * the bytes of that text.
 */
#include "sample/server/core/Control.h"

#include <malloc.h>

#include <ctime>

namespace {

// Cuts each text within `value` that is longer than the list keeps, at a character's start, and adds its dotted path
// to `cut`.
void CutLongTexts(Json& value, const std::string& path, Array& cut) {
    if (boost::json::string* text = value.if_string(); text && text->size() > CallList::kMostValueBytes) {
        // UTF-8 bytes of the form 10xxxxxx continue a character, so the cut steps back over them:
        // a three-byte character that begins at 16383 is dropped whole.
        size_t end = CallList::kMostValueBytes;
        while (end > 0 && (static_cast<unsigned char>((*text)[end]) & 0xC0) == 0x80) --end;
        text->resize(end);
        text->shrink_to_fit();
        cut.emplace_back(path);
    } else if (Object* members = value.if_object()) {
        for (auto& [name, member] : *members)
            CutLongTexts(member, path.empty() ? std::string(name) : path + '.' + std::string(name), cut);
    } else if (Array* items = value.if_array()) {
        for (size_t index = 0; index < items->size(); ++index)
            CutLongTexts((*items)[index], path.empty() ? std::to_string(index) : path + '.' + std::to_string(index),
                         cut);
    }
}

}  // namespace

void CallList::Add(Json call) {
    Array cut;
    if (Json* params = call.as_object().if_contains("params")) CutLongTexts(*params, "", cut);
    if (!cut.empty()) call.as_object()["cut"] = std::move(cut);
    // The global Dump is named outright, since the member of that name hides it.
    calls_.push_back(::Dump(call));
    bytes_ += calls_.back().size();
    // A call larger than the limit by itself also goes, which leaves the list empty and ends the
    // loop.
    while (bytes_ > kMostBytes) {
        bytes_ -= calls_.front().size();
        calls_.pop_front();
        hasDropped_ = true;
    }
}

std::string CallList::Dump() const {
    if (hasDropped_) {
        throw std::runtime_error(
            "More calls were made since the list was emptied than it keeps; forget-calls empties it");
    }
    std::string list = "[";
    for (const std::string& call : calls_) list += (list.size() > 1 ? "," : "") + call;
    return list + "]";
}

void CallList::Clear() {
    calls_.clear();
    // The deque's own blocks have to be freed before the trim below can hand them back.
    calls_.shrink_to_fit();
    bytes_ = 0;
    hasDropped_ = false;
    // What they held goes back to the system, rather than stay with the heap for later.
    malloc_trim(0);
}

std::string Control::Run(std::string_view line) {
    // For a blank line the search gives npos, and npos + 1 is 0, so the line becomes empty and
    // ends as an unknown command.
    line = line.substr(0, line.find_last_not_of(" \r\n") + 1);
    std::string command = TakeWord(line);
    if (command == "calls") return calls.Dump();
    // No path gives the whole document, and a missing value gives null.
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
        // The kind is tested first because View would also take true or the quoted text "7" as a
        // number.
        if (!id.is_number() || !store_.Find(View(id).Int())) throw std::invalid_argument("reader ID, of a reader");
        store_.Shared()["latestReader"] = View(id).Int();
    } else {
        throw std::invalid_argument("Unknown command: " + command);
    }
    return "ok";
}

int64_t Control::Now() const {
    // A stopped clock still takes the offset: after clock set 1000 and clock add 60 it stays at
    // 1060. Until it is stopped, the offset shifts the running time.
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
        // An offset left from an earlier add would make clock set 1000 show another time.
        offset_ = 0;
    } else {
        // A negative number moves the clock back, and a fraction is cut off.
        offset_ += View(seconds).Long();
    }
}

Field Control::LatestReader() {
    std::optional<Reader> reader = store_.Find(store_.Shared()["latestReader"].Int());
    return reader ? Field(*reader) : Field(presets_);
}
