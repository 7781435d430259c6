#include "app/story/novel/NovelRows.h"

#include "app/core/utility/StringUtility.h"
#include "platform/data/Text.h"

std::vector<std::string> BreakIntoRows(const std::string& text, int columns) {
    std::vector<std::string> rows;
    // Each part of a line break apart is cut on its own: a row shows one line, so a break inside one would hide
    // what follows it.
    for (const std::string& paragraph : Text::SplitNonEmpty(text, "\n")) {
        for (std::string& row : StringUtility::SubstringAtCount(paragraph, columns)) rows.push_back(std::move(row));
    }
    return rows;
}
