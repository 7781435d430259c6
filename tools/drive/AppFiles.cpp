// Checking what the app wrote into its folder.
#include <regex>

#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "tools/drive/Journey.h"

namespace {

using Arguments = Journey::Arguments;

/// A path below the app's folder in which "*" stands for any part of one name.
std::regex PatternOf(const std::string& path) {
    std::string pattern;
    for (const char letter : path) {
        if (letter == '*') {
            pattern += "[^/]*";
        } else {
            if (std::string_view("\\^$.|?+()[]{}").find(letter) != std::string_view::npos) pattern += '\\';
            pattern += letter;
        }
    }
    return std::regex(pattern);
}

int CountFiles(const std::string& path) {
    const std::regex pattern = PatternOf(path);
    const Files::Path root = Paths::Persistent();
    int count = 0;
    for (const Files::Path& file : Files::ListRecursive(root)) {
        // The whole path below the root must match, not a part of it.
        if (std::regex_match(file.lexically_relative(root).generic_string(), pattern)) ++count;
    }
    return count;
}

void ExpectFiles(Journey&, Arguments words) {
    const int count = CountFiles(words[0].text);
    // -1 stands for no number given, when one file or more will do. A written 0 demands that there
    // be none.
    const int wanted = words.size() > 1 ? std::stoi(words[1].text) : -1;
    if (wanted < 0 ? count == 0 : count != wanted) {
        throw std::runtime_error("the app's folder has " + std::to_string(count) + " such files");
    }
}

// No code here names this array, so constructing the entries is what makes the command known.
const Journey::Command commands[] = {{"expect-files", 1, 2, ExpectFiles}};

}  // namespace
