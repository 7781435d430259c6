// The menu's release schedule and survey, and the dates behind its badges. They are in catalogue/menu.json.
#include "sample/server/core/Feature.h"
#include "sample/server/core/Pages.h"

namespace {

constexpr int64_t kWeek = 7 * 24 * 3600;

std::string Portrait(const Title& title, int index) {
    return "/" + title.Path("characters/" + title.characters.at(index).row["key"].Text() + "_icon.png");
}

// Counted from the start of this week, so that the page never grows old.
Response ShowSchedule(Call& call) {
    const Array coming = Each(call.catalogue.File("menu")["schedule"].Items(), [&](View entry) {
        const Title& title = call.catalogue.GetTitle(entry["title"].Int());
        const std::string date = DateText((call.now / kWeek + entry["weeksAhead"].Int()) * kWeek);
        return Object{{"date", date.substr(0, date.find(' '))},
                      {"name", entry["name"].Text()},
                      {"title", title.name},
                      {"titleId", title.id},
                      {"picture", Portrait(title, entry["character"].Int())}};
    });
    return RenderPage(call, "webview/schedule_list", {{"coming", coming}});
}

Object Choice(const Title& title) {
    return {{"id", title.id},
            {"name", title.name},
            {"genre", title.row["genre"].Text()},
            {"picture", Portrait(title, 0)},
            {"banner", "/" + title.Path("banner.jpg")}};
}

// A reader answers once.
Response ShowSurvey(Call& call) {
    const Field answer = call.reader["surveyAnswer"];
    if (!answer.Exists() && call.params["answer"].Exists()) {
        answer = call.catalogue.GetTitle(call.params["answer"].Int()).id;
    }
    const bool isOpen = !answer.Exists();
    return RenderPage(call, "webview/enquete",
                      {{"question", call.catalogue.File("menu")["survey"]["question"].Text()},
                       {"titles", isOpen ? Each(call.catalogue.titles, Choice) : Array()},
                       {"chosen", isOpen ? Array() : Array{Json(Choice(call.catalogue.GetTitle(answer.Int())))}}});
}

void AddToUser(Call& call, Field user) {
    const View menu = call.catalogue.File("menu");
    user["news_topics_date"] = menu["newsDate"].Text();
    user["enquate_date"] = menu["survey"]["date"].Text();
    // The surveys open to answer; the richer world sends a null, which leaves the app the count it has.
    if (call.isRichWorld) {
        user["enquate_count"] = nullptr;
    } else {
        user["enquate_count"] = menu["survey"].Exists() ? 1 : 0;
    }
}

const Feature kMenu([](Routes& routes) {
    routes.Plain("/webview/schedule_list.php", ShowSchedule);
    routes.Plain("/webview/enquete.php", ShowSurvey);
    routes.UserBlock(AddToUser);
});

}  // namespace
