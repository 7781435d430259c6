// The home screen's other tabs (new releases, free stories, features), the rankings, and the whole lists behind a
// block that the home call leaves out. They are laid out in catalogue/hometabs.json.
#include <algorithm>

#include "sample/server/features/HomeLayout.h"

namespace {

constexpr int kStoryPopupFeature = 4;

View Tabs(const Call& call) {
    return call.catalogue.File("hometabs");
}

Object Captions(const Call& call, View blocks) {
    Object captions;
    for (View block : blocks.Items()) {
        for (View entry : block["stories"].Items()) {
            const Story& story = call.catalogue.GetStory(entry.Int());
            captions[std::to_string(story.id)] = story.row["caption"].Text();
        }
    }
    return captions;
}

Array StoryInfos(const Call& call, View ids) {
    Array stories;
    for (View id : ids.Items()) {
        const Story& story = call.catalogue.GetStory(id.Int());
        stories.push_back(
            Object{{"gsid", story.id}, {"rd", call.catalogue.GetTitle(story.titleId).row["releaseDate"].Text()}});
    }
    return stories;
}

Json NewBlock(const Call& call, View tab) {
    Json block = Object{};
    AddLayout(call, Field(block), tab["blocks"], {.announces = "m_announce_banner_free_list"});
    Field own(block);
    own["home_caption_list"] = Captions(call, tab["blocks"]);
    const View first = tab["highlyRecommended"];
    own["highly_recommend_info"] = Object{{"gsid", first["story"].Int()},
                                          {"chara_image_file_name", first["picture"].Text()},
                                          {"chara_comment", first["comment"].Text()}};
    own["latest_release_story_list"] = StoryInfos(call, tab["latest"]);
    Array months;
    for (View month : tab["months"].Items()) {
        months.push_back(
            Object{{"release_month", month["month"].Int()}, {"story_list", StoryInfos(call, month["stories"])}});
    }
    own["past_release_story_info"] = months;
    Array titles;
    for (const Title& title : call.catalogue.titles) titles.push_back(title.id);
    own["new_title_list"] = titles;
    return block;
}

Json FreeBlock(const Call& call, View tab) {
    Json block = Object{};
    AddLayout(call, Field(block), tab["blocks"],
              {.banners = "m_home_layout_banner_free_list", .announces = "m_announce_banner_free_list"});
    Field own(block);
    own["m_all_free_story_caption_list"] = Captions(call, tab["blocks"]);
    Array freeStories;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            if (story.row["sold"].Text() != "free") continue;
            freeStories.push_back(
                Object{{"hlid", tab["freeStoriesBlock"].Int()}, {"tid", title.id}, {"gsid", story.id}});
        }
    }
    own["m_all_free_story_list"] = freeStories;
    // The free stories' pictures, for the list behind the menu's "Free": each opens its story's page.
    Array groups;
    Object entries;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            if (story.row["sold"].Text() != "free") continue;
            const int group = 2000 + story.id;
            groups.push_back(Object{{"hlid", tab["freeStoriesBlock"].Int()},
                                    {"grid", group},
                                    {"line", 1},
                                    {"type", kStoryPopupFeature},
                                    {"label", story.name},
                                    {"img", title.Path("stories/" + std::to_string(story.id) + "/banner.jpg")},
                                    {"bg_col", "#FFFFFF"},
                                    {"ch_col", "#0E143A"},
                                    {"sort", story.id},
                                    {"mpid", 0}});
            entries[std::to_string(group)] = Array{Object{{"grid", group}, {"data", std::to_string(story.id)}}};
        }
    }
    own["m_feature_group"] = Object{{std::to_string(tab["freeStoriesBlock"].Int()), Object{{"1", groups}}}};
    own["m_feature_list"] = entries;
    own["m_scenario_choice_story_list"] = Array();
    own["free_story_help_url"] = "/webview/howtoplay.php";
    return block;
}

Json FeatureBlock(const Call& call, View tab) {
    Json block = Object{};
    AddLayout(call, Field(block), tab["blocks"], {.announces = "m_announce_banner_feature_list"});
    Field own(block);
    own["home_caption_list"] = Captions(call, tab["blocks"]);
    return block;
}

// Stories by their rating, and titles and characters by the ratings of their stories. Week and month differ by the
// count of ratings, which weighs more over a month.
Object GetRanking(Call& call) {
    Array rows, charaStories, captions;
    std::vector<const Story*> stories;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) stories.push_back(&story);
    }
    for (const int range : {1, 2}) {
        const auto score = [&](const Story* story) {
            return story->row["rating"].Number() + (range == 2 ? story->row["ratingCount"].Number() / 100000 : 0);
        };
        std::ranges::stable_sort(stories, std::greater(), score);
        for (const Story* story : stories) {
            rows.push_back(Object{{"id", story->id},
                                  {"rt", range},
                                  {"st", 3},
                                  {"rc", story->row["ratingCount"].Int()},
                                  {"ra", story->row["rating"].Number()},
                                  {"dc", story->row["ratingCount"].Int() * (range == 2 ? 4 : 1)}});
        }
        for (const Title& title : call.catalogue.titles) {
            rows.push_back(Object{{"id", title.id}, {"rt", range}, {"st", 1}, {"rc", 0}, {"ra", 0}, {"dc", 0}});
        }
    }
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            captions.push_back(Object{{"gsid", story.id}, {"cptn", story.row["caption"].Text()}});
            const int chara = story.row["character"].Int();
            if (chara != 0) charaStories.push_back(Object{{"chid", chara}, {"gsid", story.id}});
        }
    }
    return {
        {"ranking",
         Object{{"ranking_list", rows}, {"ranking_chara_story", charaStories}, {"ranking_story_caption", captions}}}};
}

// The tables of one block's whole list, wherever it is laid out.
Object GetSeeMoreInfo(Call& call) {
    const int layoutId = call.Param("layout_id").Int();
    const View tabs = Tabs(call);
    for (View blocks : {call.catalogue.File("home")["blocks"], tabs["new"]["blocks"], tabs["free"]["blocks"],
                        tabs["feature"]["blocks"], tabs["lists"]}) {
        for (View block : blocks.Items()) {
            if (block["id"].Int() != layoutId) continue;
            Json reply = Object{};
            const Json one = Array{block.Copy()};
            AddLayout(call, Field(reply), View(one), {.announces = "m_announce_banner_feature_list"});
            Field own(reply);
            own["home_caption_list"] = Captions(call, View(one));
            return reply.as_object();
        }
    }
    throw ApiError("There is no such list.");
}

const Feature kHomeTabs([](Routes& routes) {
    routes.Api("/api/home_ranking_api.php", GetRanking);
    routes.Api("/api/get_seemore_info_api.php", GetSeeMoreInfo);
});

}  // namespace

void AddTabs(const Call& call, Field reply) {
    const View tabs = Tabs(call);
    reply["new"] = NewBlock(call, tabs["new"]);
    reply["free"] = FreeBlock(call, tabs["free"]);
    reply["feature"] = FeatureBlock(call, tabs["feature"]);
    if (tabs["headers"].Exists()) reply["home"]["m_more_popup_header_list"] = tabs["headers"].Copy();
}
