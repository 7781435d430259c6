/*
 * Turns a script file into one flat list of steps, one for each line that holds words. ReadInto
 * has ReadStep cut each line, and calls itself on an include, so that the included steps land
 * where that line stood. Errors name the file and line.
 */
#include "tools/drive/Script.h"

#include "platform/data/Text.h"
#include "platform/io/Files.h"

namespace {

constexpr int kDeepestInclude = 16;

Step ReadStep(const std::string& line, std::string place) {
    Step step{std::move(place)};
    bool isInQuotes = false;
    bool isInWord = false;
    std::size_t i = 0;
    for (; i < line.size(); ++i) {
        char letter = line[i];
        if (!isInQuotes && std::isspace(static_cast<unsigned char>(letter))) {
            isInWord = false;
            continue;
        }
        // A hash starts a comment only where a word could start: `a#b` stays one word.
        if (!isInWord && letter == '#') break;
        // The word is added before its letters, so `""` gives an empty quoted word.
        if (!std::exchange(isInWord, true)) step.words.push_back({.isQuoted = letter == '"'});
        if (letter == '"') {
            isInQuotes = !isInQuotes;
            continue;
        }
        // Escapes count only within quotes: `\n` is a line break, and any other letter stands for
        // itself, so `\"` does not close the quote.
        if (isInQuotes && letter == '\\' && i + 1 < line.size()) letter = line[++i] == 'n' ? '\n' : line[i];
        step.words.back().text += letter;
    }
    if (isInQuotes) throw std::runtime_error(step.place + ": a quote is not closed");
    step.line = Text::Trim(line.substr(0, i));
    return step;
}

void ReadInto(std::vector<Step>& steps, const std::filesystem::path& file, int depth) {
    int number = 0;
    for (const std::string& line : Text::Split(Files::Read(file), '\n')) {
        Step step = ReadStep(line, file.string() + ':' + std::to_string(++number));
        if (step.words.empty()) continue;
        if (!step.words[0].Is("include")) {
            steps.push_back(std::move(step));
            continue;
        }
        // The path is taken from the including file's folder, not the working directory.
        const auto included = file.parent_path() / step.words.back().text;
        if (step.words.size() != 2 || !Files::Exists(included)) throw std::runtime_error(step.place + ": no such file");
        if (depth == kDeepestInclude) throw std::runtime_error(step.place + ": the file includes itself");
        ReadInto(steps, included, depth + 1);
    }
}

}  // namespace

std::vector<Step> ReadScript(const std::filesystem::path& file) {
    std::vector<Step> steps;
    ReadInto(steps, file, 0);
    return steps;
}
