// The home screen's other tabs (new releases, free stories, features), the rankings, and the whole lists behind a
// block that the home call leaves out. They are laid out in catalogue/hometabs.json.
#include <algorithm>

#include "sample/server/features/HomeBlocks.h"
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
            const Story& story = call.catalogue.GetStory(EntryId(entry, "story"));
            captions[std::to_string(story.id)] = story.row["caption"].Text();
        }
    }
    return captions;
}

// The tables that lay a tab out, beside what the blocks on it read (HomeBlocks.cpp), which they leave as it is.
void AddLayoutTo(Field reply, const std::string& key, const Json& mine) {
    Field block = reply[key];
    if (!block.Exists()) block = Object{};
    for (const auto& [name, value] : mine.as_object()) {
        if (!block[std::string(name)].Exists()) block[std::string(name)] = value;
    }
}

Json NewBlock(const Call& call, View tab) {
    Json block = Object{};
    AddLayout(call, Field(block), tab["blocks"].Items(), {.announces = "m_announce_banner_free_list"});
    Field own(block);
    own["home_caption_list"] = Captions(call, tab["blocks"]);
    Array titles;
    for (const Title& title : call.catalogue.titles) titles.push_back(title.id);
    own["new_title_list"] = titles;
    return block;
}

// The latest releases: more than a row holds, so that their whole list can be opened.
Array LatestReleases(const Call& call, View ids) {
    Array stories;
    for (View id : ids.Items()) {
        const Story& story = call.catalogue.GetStory(id.Int());
        stories.push_back(
            Object{{"gsid", story.id}, {"rd", call.catalogue.GetTitle(story.titleId).row["releaseDate"].Text()}});
    }
    return stories;
}

Json FreeBlock(const Call& call, View tab) {
    Json block = Object{};
    AddLayout(call, Field(block), tab["blocks"].Items(),
              {.banners = "m_home_layout_banner_free_list", .announces = "m_announce_banner_free_list"});
    Field own(block);
    own["m_all_free_story_caption_list"] = Captions(call, tab["blocks"]);
    // The free stories' pictures, for the list behind the menu's "Free": each opens its story's page.
    Array groups;
    Object entries, captions;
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
            captions[std::to_string(story.id)] = CaptionOf(call, story);
        }
    }
    own["m_feature_group"] = Object{{std::to_string(tab["freeStoriesBlock"].Int()), Object{{"1", groups}}}};
    own["m_feature_list"] = entries;
    own["feature_caption_list"] = captions;
    return block;
}

Json FeatureBlock(const Call& call, View tab) {
    Json block = Object{};
    AddLayout(call, Field(block), tab["blocks"].Items(), {.announces = "m_announce_banner_feature_list"});
    Field own(block);
    own["home_caption_list"] = Captions(call, tab["blocks"]);
    return block;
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
            AddLayout(call, Field(reply), {block}, {.announces = "m_announce_banner_feature_list"});
            Field own(reply);
            own["home_caption_list"] = Captions(call, View(one));
            // The richer server writes a list of banners or of stories read by choice that it has none of as null.
            if (call.isRichWorld) {
                if (own["m_announce_banner_feature_list"].Items().empty())
                    own["m_announce_banner_feature_list"] = nullptr;
                own["m_scenario_choice_story_list"] = nullptr;
            }
            return reply.as_object();
        }
    }
    throw ApiError("There is no such list.");
}

const Feature kHomeTabs([](Routes& routes) { routes.Api("/api/get_seemore_info_api.php", GetSeeMoreInfo); });

}  // namespace

void AddTabs(const Call& call, Field reply) {
    const View tabs = Tabs(call);
    AddLayoutTo(reply, "new", NewBlock(call, tabs["new"]));
    reply["new"]["latest_release_story_list"] = LatestReleases(call, tabs["new"]["latest"]);
    AddLayoutTo(reply, "free", FreeBlock(call, tabs["free"]));
    reply["feature"] = FeatureBlock(call, tabs["feature"]);
    if (tabs["headers"].Exists()) reply["home"]["m_more_popup_header_list"] = tabs["headers"].Copy();
}
