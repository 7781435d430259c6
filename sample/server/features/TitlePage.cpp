// A title's page: its layout rows, banners, label and tags, the call that opens it, and where the reader goes on.
#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Progress.h"

namespace {

enum LayoutType { kWebView = 1, kMovie, kPrologue, kPicture, kCredit };
enum BannerAction { kScene = 1, kStoryPlay, kTitlePage, kStoryPopup, kBrowser, kBannerWebView };
constexpr int kFirstTag = 901;

// A picture's name with a folder in it is a path from the host's root.

// Tags that a story carries by the way it is told and sold.
const std::pair<const char*, const char*> kTags[] = {
    {"chat", "Chat"},        {"comic", "Comic"}, {"vertical", "Scrolling"}, {"free", "Free"}, {"sale", "OnSale"},
    {"wait", "WaitForFree"}, {"new", "New"},
};

std::vector<int> TagsOf(const Story& story) {
    std::vector<int> tags;
    const std::string presentation = story.row["presentation"].Text();
    for (int id = kFirstTag; const auto& [word, name] : kTags) {
        if (presentation == word || story.sold == word ||
            (std::string_view(word) == "new" && story.row["new"].Flag())) {
            tags.push_back(id);
        }
        ++id;
    }
    return tags;
}

Object LayoutRow(const Title& title, LayoutType type, const std::string& name, const std::string& file,
                 const std::string& picture = "banner.jpg") {
    return {{"tid", title.id}, {"type", type}, {"name", name}, {"img", picture}, {"file", file}};
}

void AddLayout(const Title& title, Field rows) {
    const std::string id = std::to_string(title.id);
    const Story& first = title.stories.at(0);
    rows.Add(LayoutRow(title, kPrologue, "Read the prologue", std::to_string(first.id)));
    rows.Add(LayoutRow(title, kWebView, "Story and cast", "/webview/common_title.php?tid=" + id));
    rows.Add(LayoutRow(title, kMovie, "Watch the trailer", "movie.mp4", "intro.jpg"));
    for (const Story& story : title.stories) {
        if (&story - title.stories.data() == 3) break;
        rows.Add(LayoutRow(title, kPicture, story.name, "stories/" + std::to_string(story.id) + "/still.jpg",
                           title.Path("stories/" + std::to_string(story.id) + "/banner.jpg")));
    }
    rows.Add(LayoutRow(title, kCredit, "Credits", "/webview/common.php?tf=special_thanks", "jacket.jpg"));
}

Object Banner(const Title& title, BannerAction action, const std::string& data, const std::string& picture,
              int tutorial = 0) {
    return {{"tid", title.id}, {"img", picture}, {"type", action}, {"data", data}, {"tflg", tutorial}};
}

void AddBanners(const Call& call, const Title& title, Field rows) {
    const std::vector<Title>& titles = call.catalogue.titles;
    const Title& next = titles.at((&title - titles.data() + 1) % titles.size());
    const Story& second = title.stories.at(1);
    rows.Add(Banner(title, kStoryPopup, std::to_string(title.stories.at(0).id), "banner.jpg"));
    rows.Add(Banner(title, kStoryPopup, std::to_string(second.id),
                    title.Path("stories/" + std::to_string(second.id) + "/banner.jpg")));
    rows.Add(Banner(title, kTitlePage, std::to_string(next.id), next.Path("banner.jpg")));
    // The tutorial banner, whose picture also stands for the title when a new reader chooses a first one.
    rows.Add(Banner(title, kBannerWebView, "/webview/howtoplay.php", "banner.jpg", 1));
    rows.Add(Banner(title, kScene, "HomeScene", "jacket.jpg"));
    // A banner that plays a story names only its script, and the story scene plays that as a stage story: so it is
    // the title's first story told on the stage.
    const auto staged = std::ranges::find_if(
        title.stories, [](const Story& story) { return story.row["presentation"].Text() == "stage"; });
    if (staged != title.stories.end()) {
        rows.Add(Banner(title, kStoryPlay, std::to_string(Script::OpeningOf(staged->chapters.at(0))),
                        title.Path("stories/" + std::to_string(staged->id) + "/banner.jpg")));
    }
    rows.Add(Banner(title, kBrowser, "https://example.org/" + title.domain, title.Path("intro.jpg")));
}

void AddToMaster(Call& call, Field master) {
    for (int id = kFirstTag, sort = 1; const auto& [word, name] : kTags) {
        master["m_tag"].Add(Object{{"tag", id++}, {"name", name}, {"sort", sort++}});
    }
    for (const Title& title : call.catalogue.titles) {
        AddLayout(title, master["m_title_layout"]);
        AddBanners(call, title, master["m_title_announce_banner_list"]);
        master["m_title_introduction_label"].Add(Object{{"tid", title.id},
                                                        {"label", title.row["genre"].Text()},
                                                        {"bg_color", title.row["bgColors"].Items().at(3).Text()},
                                                        {"text_color", title.row["textColors"].Items().at(1).Text()}});
        for (const Story& story : title.stories) {
            for (int tag : TagsOf(story)) master["r_gstory_tag"].Add(Object{{"tag", tag}, {"gsid", story.id}});
        }
    }
}

// The reply carries the master and user data that the page is built from.
Object OpenTitle(Call& call) {
    return {{"title_id", call.catalogue.GetTitle(call.Param("title_id").Int()).id}};
}

// Where the reader goes on in each title: the story opened last, at the script it stopped in.
void AddResumePoints(const Call& call, Field user) {
    for (const Title& title : call.catalogue.titles) {
        const Story* latest = nullptr;
        int64_t latestAt = 0;
        for (const Story& story : title.stories) {
            const Progress progress(call, story);
            if (progress.Position() == 0 || progress.ReadAt() <= latestAt) continue;
            latest = &story;
            latestAt = progress.ReadAt();
        }
        if (!latest) continue;
        const Script script = Script::Get(call.catalogue, Progress(call, *latest).Position());
        const std::string id = std::to_string(title.id);
        user["title_continue"][id] = script.id;
        user["title_continue_gstory"][id] = latest->id;
        user["title_continue_name"][id] = script.chapter.name;
        user["title_continue_story_type"][id] = latest->row["storyType"].Int();
        user["title_continue_chapter_story_type"][id] = script.ChapterStoryType();
    }
}

void AddToUser(Call& call, Field user) {
    AddResumePoints(call, user);
}

const Feature kTitlePageFeature([](Routes& routes) {
    routes.Api("/api/title_top_api.php", OpenTitle, {.master = true});
    routes.MasterBlock(AddToMaster);
    routes.UserBlock(AddToUser);
});

}  // namespace
