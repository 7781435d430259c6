#include "sample/server/core/Text.h"

#include <ctime>
#include <fstream>
#include <sstream>

std::string TakeWord(std::string_view& text, char separator) {
    std::string word(text.substr(0, text.find(separator)));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

bool PathMatches(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

std::string DateText(int64_t unixSeconds) {
    std::time_t time = unixSeconds;
    std::tm fields{};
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
        if (step == ".." || step.find('\0') != std::string::npos) return std::nullopt;
        if (!step.empty()) file /= step;
    }
    std::error_code unusable;
    return std::filesystem::is_regular_file(file, unusable) ? std::optional(file) : std::nullopt;
}
