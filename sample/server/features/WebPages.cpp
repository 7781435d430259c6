// The pages that need no feature of their own, and the stand-ins for the support site, the store and the banner
// service.
#include "sample/server/core/Envelope.h"
#include "sample/server/core/Feature.h"
#include "sample/server/core/Pages.h"

namespace {

// /webview/howtoplay.php is pages/webview/howtoplay.html.
Response ShowPage(Call& call) {
    return RenderPage(call, std::filesystem::path(call.path).replace_extension());
}

// A page token unscrambles to the name of a file in pages/topics/. The odds page shows the chances it is given.
Response ShowTopic(Call& call) {
    return RenderPage(
        call, "topics/" + call.params["tf"].Text(),
        {{"n", call.params["n"].Text()}, {"r", call.params["r"].Text()}, {"sr", call.params["sr"].Text()}});
}

Response ShowTitle(Call& call) {
    const Title& title = call.catalogue.GetTitle(call.Param("tid").Int());
    Object values = title.row.Copy().as_object();
    values["picture"] = "/" + title.Path("intro.jpg");
    values["firstStory"] = title.stories.empty() ? 0 : title.stories.front().id;
    values["firstChapter"] =
        title.stories.empty() || title.stories.front().chapters.empty() ? 0 : title.stories.front().chapters.front().id;
    values["cast"] = Each(title.characters, [&](const Character& character) {
        Object entry = character.row.Copy().as_object();
        entry["picture"] = "/" + title.Path("characters/" + character.row["key"].Text() + "_icon.png");
        return entry;
    });
    return RenderPage(call, "webview/common_title", values);
}

Response ShowNewStories(Call& call) {
    Array stories;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            if (!story.row["new"].Flag()) continue;
            Object entry = story.row.Copy().as_object();
            entry["title"] = title.name;
            entry["picture"] = "/" + title.Path("stories/" + std::to_string(story.id) + "/banner.jpg");
            entry["firstChapter"] = story.chapters.empty() ? 0 : story.chapters.front().id;
            entry["play"] = story.row["presentation"].Text() == "chat" ? "ChatStoryPlay" : "StoryPlay";
            stories.push_back(entry);
        }
    }
    // And the story that every new reader is pointed at.
    Array pick;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            if (!pick.empty() || !story.row["flagship"].Flag() || story.chapters.empty()) continue;
            pick.push_back(Object{{"id", story.id}, {"name", story.name}, {"firstChapter", story.chapters.front().id}});
        }
    }
    return RenderPage(call, "webview/news_release", {{"stories", stories}, {"pick", pick}});
}

// The service status links to a partner's site, which the loopback name stands in for: another host to the app.
Response ShowStatus(Call& call) {
    std::string partner = call.site.origin;
    if (const size_t at = partner.find("127.0.0.1"); at != std::string::npos) partner.replace(at, 9, "localhost");
    return RenderPage(
        call, "webview/news_error",
        {{"partner", partner + "/partner/magazine.php"},
         {"help", call.site.origin + "/ggl/view_inquire.php?d=" + call.params["zimvo_uid"].Text() + "&from=status"}});
}

// A page of another host, which asks the app for things as the own pages do.
Response ShowPartner(Call& call) {
    return RenderPage(call, "support/partner");
}

Response ShowInquiry(Call& call) {
    return RenderPage(call, "support/inquiry", {{"user", call.params["d"].Text(call.params["zimvo_uid"].Text())}});
}

Response ShowStore(Call& call) {
    return RenderPage(call, "support/store");
}

Response ListBanners(Call& call) {
    return JsonResponse(Each(call.catalogue.titles, [&](const Title& title) {
        return Object{{"lead_img_path", call.site.origin + "/" + title.Path("banner.jpg")},
                      {"lead_url", call.site.origin + "/webview/common_title.php?tid=" + std::to_string(title.id)}};
    }));
}

const Feature kWebPages([](Routes& routes) {
    constexpr RouteOptions kPublic{.anyone = true};
    routes.Plain("/webview/*", ShowPage, kPublic);
    // The pages that give the app commands are the reader's own: the service checks the reader and the token.
    routes.Plain("/webview/news_error.php", ShowStatus);
    routes.Plain("/partner/magazine.php", ShowPartner, kPublic);
    for (const char* page :
         {"/webview/news_topics.php", "/webview/startup_info.php", "/webview/subscription_appeal.php"}) {
        routes.Plain(page, ShowPage);
    }
    routes.Plain("/webview/common.php", ShowTopic, kPublic);
    routes.Plain("/webview/help_info.php", ShowTopic, kPublic);
    routes.Plain("/webview/common_title.php", ShowTitle);
    routes.Plain("/webview/news_release.php", ShowNewStories);
    routes.Plain("/ggl/view_inquire.php", ShowInquiry, kPublic);
    routes.Plain("/store/apps/details", ShowStore, kPublic);
    routes.Plain("/lead/app/get_so_lead_link.php", ListBanners, kPublic);
});

}  // namespace
