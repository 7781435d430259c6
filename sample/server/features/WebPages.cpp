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

// A page token unscrambles to the name of a file in pages/topics/.
Response ShowTopic(Call& call) {
    return RenderPage(call, "topics/" + call.params["tf"].Text());
}

Response ShowTitle(Call& call) {
    const Title& title = call.catalogue.GetTitle(call.Param("tid").Int());
    Object values = title.row.Copy().as_object();
    values["picture"] = "/" + title.Path("intro.jpg");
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
            stories.push_back(entry);
        }
    }
    return RenderPage(call, "webview/news_release", {{"stories", stories}});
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
    routes.Plain("/webview/common.php", ShowTopic, kPublic);
    routes.Plain("/webview/help_info.php", ShowTopic, kPublic);
    routes.Plain("/webview/common_title.php", ShowTitle, kPublic);
    routes.Plain("/webview/news_release.php", ShowNewStories, kPublic);
    routes.Plain("/ggl/view_inquire.php", ShowInquiry, kPublic);
    routes.Plain("/store/apps/details", ShowStore, kPublic);
    routes.Plain("/lead/app/get_so_lead_link.php", ListBanners, kPublic);
});

}  // namespace
