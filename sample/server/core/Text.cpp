/*
 * Splits texts, matches paths, words dates and reads files for the rest of the service.
 * FindFileUnder uses TakeWord to take an outside name apart, and its result can go to ReadFile.
 */
#include "sample/server/core/Text.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

std::string TakeWord(std::string_view& text, char separator) {
    std::string word(text.substr(0, text.find(separator)));
    // Without a separator the whole text is taken and nothing is left. Two separators in a row
    // give an empty word between them.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

bool PathMatches(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

std::string DateText(int64_t unixSeconds) {
    std::time_t time = unixSeconds;
    std::tm fields{};
    // localtime_r fills our own struct, where localtime would share one between threads.
    localtime_r(&time, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%F %T", &fields)};
}

std::string ShownDateText(int64_t unixSeconds) {
    std::time_t time = unixSeconds;
    std::tm fields{};
    localtime_r(&time, &fields);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y/%m/%d", &fields)};
}

std::string ShownDateText(std::string_view dateText) {
    // "2027-01-07 12:00:00" or "2027-01-07": the day, its parts joined as above.
    const auto isDigits = [&](size_t from, size_t count) {
        const auto start = dateText.begin() + static_cast<std::ptrdiff_t>(from);
        return std::all_of(start, start + static_cast<std::ptrdiff_t>(count),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    // The length is tested first because the other tests index up to the tenth character. Only the
    // form counts: a month of 13 passes, and what follows the day is dropped unchecked.
    if (dateText.size() < 10 || !isDigits(0, 4) || dateText[4] != '-' || !isDigits(5, 2) || dateText[7] != '-' ||
        !isDigits(8, 2)) {
        return std::string(dateText);
    }
    std::string shown(dateText.substr(0, 10));
    shown[4] = shown[7] = '/';
    return shown;
}

std::string ReadFile(const std::filesystem::path& file, size_t mostBytes) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("Cannot read " + file.string());
    std::string bytes;
    char buffer[65536];
    // A device in a file's place has no end; a longer file than allowed fails before it fills the memory.
    while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
        bytes.append(buffer, stream.gcount());
        if (bytes.size() > mostBytes) throw std::runtime_error(file.string() + " is longer than allowed");
    }
    if (stream.bad()) throw std::runtime_error("Cannot read " + file.string());
    return bytes;
}

std::optional<std::filesystem::path> FindFileUnder(const std::filesystem::path& root, std::string_view name) {
    std::filesystem::path file = root;
    while (!name.empty()) {
        std::string step = TakeWord(name, '/');
        // Steps hold no slash, so none can be absolute and replace the root. A NUL would cut the
        // path short in the system calls.
        if (step == ".." || step.find('\0') != std::string::npos) return std::nullopt;
        if (!step.empty()) file /= step;
    }
    std::error_code unusable;
    // With the error code, a path the system cannot examine counts as missing instead of throwing.
    return std::filesystem::is_regular_file(file, unusable) ? std::optional(file) : std::nullopt;
}
