#include "app/story/novel/NovelRows.h"

#include "platform/data/Text.h"

std::vector<std::string> BreakIntoRows(const std::string& text, const std::function<bool(const std::string&)>& fits) {
    std::vector<std::string> rows;
    for (const std::string& paragraph : Text::SplitNonEmpty(text, "\n")) {
        const std::u32string letters = Text::CodePoints(paragraph);
        // A row ends between words where the line has any, and only when the next letter would not fit: cut at a
        // fixed count of letters, an English line loses the ends of its words to the next row ("an" / "d the
        // door"), which a reader takes for broken text.
        for (std::u32string_view rest = letters; !rest.empty();) {
            // The longest start that fits, by bisection; one letter is taken in any case.
            size_t length = 1;
            for (size_t most = rest.size(); length < most;) {
                const size_t middle = (length + most + 1) / 2;
                fits(Text::FromCodePoints(rest.substr(0, middle))) ? length = middle : most = middle - 1;
            }
            const size_t space = length < rest.size() ? rest.rfind(U' ', length) : rest.npos;
            const bool endsAtSpace = space != rest.npos && space > 0;
            rows.push_back(Text::FromCodePoints(rest.substr(0, endsAtSpace ? space : length)));
            rest.remove_prefix(endsAtSpace ? space + 1 : length);
        }
    }
    return rows;
}
