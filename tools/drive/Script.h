// A journey's text as a list of steps, its includes taken in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Word {
    std::string text;
    bool isQuoted = false;

    bool Is(std::string_view keyword) const { return !isQuoted && text == keyword; }
};

struct Step {
    /// "file:line"
    std::string place;
    /// As written, without the comment.
    std::string line;
    std::vector<Word> words;
};

/// Throws, naming file and line, on a quote left open or an include that is missing or circular.
std::vector<Step> ReadScript(const std::filesystem::path& file);
