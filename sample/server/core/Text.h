// Small helpers for texts, dates and files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Removes and returns what comes before the next separator.
std::string TakeWord(std::string_view& text, char separator = ' ');
// A pattern is a whole path, or a start followed by "*".
bool PathMatches(std::string_view pattern, std::string_view path);

// "yyyy-MM-dd HH:mm:ss" in the process's time zone.
std::string DateText(int64_t unixSeconds);
// A date as the service words it for a reader where the app shows the text as it comes: "2026/12/21".
std::string ShownDateText(int64_t unixSeconds);
// The same for a moment kept as `DateText` writes it; a text of another form stays as it is.
std::string ShownDateText(std::string_view dateText);

// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file, size_t mostBytes = SIZE_MAX);
// The file that an outside name means within `root`; none when it is missing or the name leaves the folder.
std::optional<std::filesystem::path> FindFileUnder(const std::filesystem::path& root, std::string_view name);
