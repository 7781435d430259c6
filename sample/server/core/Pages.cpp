/*
 * Builds a web page by filling one fragment and setting it into the frame at {{page}}. RenderPage
 * finds the fragment, Fill walks it from marker to marker with TakeUntil, and a list section sends
 * Fill into itself once per item. The frame's own text goes out as it stands.
 */
#include "sample/server/core/Pages.h"

namespace {

std::string Escape(std::string_view text) {
    std::string escaped;
    for (char character : text) {
        bool isSpecial = std::string_view("&<>\"'").find(character) != std::string_view::npos;
        escaped += isSpecial ? "&#" + std::to_string(character) + ";" : std::string(1, character);
    }
    return escaped;
}

// Removes and returns what comes before the marker.
std::string_view TakeUntil(std::string_view& text, const std::string& marker) {
    // Without the marker, find gives npos and the whole text is taken; the min then keeps
    // remove_prefix within the text.
    std::string_view before = text.substr(0, text.find(marker));
    text.remove_prefix(std::min(before.size() + marker.size(), text.size()));
    return before;
}

std::string Fill(std::string_view fragment, const View& values) {
    std::string html;
    while (html += TakeUntil(fragment, "{{"), !fragment.empty()) {
        std::string name(TakeUntil(fragment, "}}"));
        if (name.starts_with('#')) {
            name.erase(0, 1);
            std::string_view repeated = TakeUntil(fragment, "{{/" + name + "}}");
            // An item is filled from its own values alone, so names of the enclosing object are
            // not looked up inside a section.
            for (const View& item : values[name].Items()) html += Fill(repeated, item);
        } else {
            html += Escape((name == "." ? values : values[name]).Text());
        }
    }
    return html;
}

}  // namespace

Response RenderPage(const Call& call, const std::string& name, const Object& values) {
    std::optional<std::filesystem::path> file = FindFileUnder(call.site.pages, name + ".html");
    Json document = values;
    std::string frame = ReadFile(call.site.pages / "frame.html");
    std::string_view tail = frame;
    std::string html(TakeUntil(tail, "{{page}}"));
    html += Fill(ReadFile(file.value_or(call.site.pages / "not_found.html")), document);
    html += tail;
    return {.status = file ? 200 : 404, .type = "text/html; charset=utf-8", .body = html};
}
