/*
 * Resolves a script number to its chapter, story and title through the catalogue, and looks up the
 * menus, options and endings that go with it. A Script holds references into the catalogue, so the
 * catalogue must outlive it.
 */
#include "sample/server/features/Script.h"

Script Script::Get(const Catalogue& catalogue, int id) {
    const Chapter& chapter = catalogue.GetChapter(id / 10);
    const Story& story = catalogue.GetStory(chapter.storyId);
    Script script{id, chapter, story, catalogue.GetTitle(story.titleId)};
    auto isThis = [id](const View& ending) { return ending["script"].Int() == id; };
    // Dividing by ten dropped the last digit: 1231 and 1232 both lead to chapter 123. 1231 is its
    // opening and passes as it is; 1232 passes only if the story lists it among its endings.
    if (script.IsEnding() && std::ranges::none_of(story.row["endings"].Items(), isThis)) {
        throw ApiError("There is no script " + std::to_string(id));
    }
    return script;
}

// A chapter may be told otherwise than its story, as a chat chapter in a novel.
int Script::ChapterStoryType() const {
    const View own = chapter.row["presentation"];
    const std::string presentation = own.Exists() ? own.Text() : story.row["presentation"].Text();
    return presentation == "chat" ? 1 : presentation == "comic" ? 2 : 0;
}

Json Script::Menus(const Site& site) const {
    auto file = FindFileUnder(site.content, "menus/" + std::to_string(id) + ".json");
    return file ? ParseJson(ReadFile(*file)) : Json(Array());
}

View BestEnding(const Story& story) {
    std::vector<View> endings = story.row["endings"].Items();
    return endings.empty() ? View() : endings[0];
}

View FindOption(const View& menus, int sheet, int number) {
    for (const View& menu : menus.Items()) {
        for (const View& option : menu["options"].Items()) {
            if (menu["sheet"].Int() == sheet && option["number"].Int() == number) return option;
        }
    }
    return {};
}
