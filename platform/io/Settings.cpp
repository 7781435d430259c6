/*
 * Holds the settings in one map for the whole process, each beside the file it came from, so that
 * an error can name that file. `Load` checks a whole file before it stores anything, then lays its
 * values over the earlier ones. The typed getters go through `Checked`, which throws when a key is
 * missing or has the wrong kind. There is no lock, so finish loading before other threads read.
 */
#include "platform/io/Settings.h"

#include "platform/io/Files.h"

namespace Settings {
namespace {

// A settings file is a page of text; anything longer, or a device in its place, is refused before it fills the memory.
constexpr int64_t kMostFileBytes = 1 << 20;

struct Entry {
    Json value;
    std::string source;
};

OrderedMap<std::string, Entry> entries;
// Credited with whatever `Set` stores, also outside `Load`, and named when a key is missing. Until
// a file is loaded it is the plain word.
std::string lastSource = "Settings";

[[noreturn]] void Fail(const std::string& source, std::string_view key, const std::string& reason) {
    // Dumping the key as JSON puts it in quotes and escapes line breaks, which keeps the message
    // on one line.
    throw SettingsError(source + ": the setting " + Json(key).Dump() + ' ' + reason);
}

bool IsPlain(const Json& value) {
    return value.IsString() || value.IsNumber() || value.IsBool();
}

// The reference points into `entries` and may not outlive the next `Set` or `Load`; the getters
// take their value from it at once.
const Json& Checked(std::string_view key, bool (*fits)(const Json&), const std::string& kind) {
    const Entry* entry = entries.Find(key);
    if (!entry) Fail(lastSource, key, "is missing");
    if (!fits(entry->value)) Fail(entry->source, key, "must be " + kind);
    return entry->value;
}

}  // namespace

void Load(const std::filesystem::path& file) {
    Json settings;
    try {
        settings = Json::Parse(Files::Read(file, kMostFileBytes));
    } catch (const FileError& error) {
        throw SettingsError(error.what());
    } catch (const JsonError& error) {
        throw SettingsError(file.string() + ": " + error.what());
    }
    if (!settings.IsObject()) throw SettingsError(file.string() + ": the settings must be one JSON object");
    for (const auto& [key, value] : settings.Members()) {
        // An empty list passes. A list within a list does not, nor does null, because `IsPlain`
        // accepts neither.
        bool flat = value.IsArray() ? std::all_of(value.Items().begin(), value.Items().end(), IsPlain) : IsPlain(value);
        if (!flat) Fail(file, key, "must be a text, a number, true, false or a list of these");
    }
    // Reached once every value has passed, so a refused file leaves the earlier settings as they
    // were. It has to come before the loop, where `Set` records it as the source.
    lastSource = file;
    for (const auto& [key, value] : settings.Members()) Set(key, value);
}

void Set(std::string key, Json value) {
    entries.Set(std::move(key), {std::move(value), lastSource});
}

bool Has(std::string_view key) {
    return entries.contains(key);
}

std::string Text(std::string_view key) {
    return Checked(
               key, [](const Json& value) { return value.IsString(); }, "a text")
        .AsString();
}

int Int(std::string_view key) {
    // The range is tested too, so 3000000000 is refused instead of being wrapped into a 32-bit
    // int.
    auto fits = [](const Json& value) { return value.IsInt() && std::in_range<int>(value.AsInt()); };
    return Checked(key, fits, "a whole number").ToInt();
}

double Number(std::string_view key) {
    return Checked(
               key, [](const Json& value) { return value.IsNumber(); }, "a number")
        .AsNumber();
}

bool Flag(std::string_view key) {
    return Checked(
               key, [](const Json& value) { return value.IsBool(); }, "true or false")
        .AsBool();
}

std::vector<std::string> List(std::string_view key) {
    return Checked(
               key, [](const Json& value) { return value.IsArray(); }, "a list")
        .To<std::vector<std::string>>();
}

}  // namespace Settings
