// What a story's page keeps besides its chapters: the reader's best three, and the scripts of a story that is
// fetched whole.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"
#include "sample/server/features/Script.h"

namespace {

// Each of the three places holds one story: the newcomer takes it from the one before.
Object SetBestStory(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("gstory_id").Int());
    const int rank = call.Param("rank").Int();
    if (rank < 0 || rank > 3) throw ApiError("There is no such place");
    if (rank != 0) {
        for (const auto& [id, held] : call.reader["bestStories"].Members()) {
            if (held.Int() == rank) call.reader["bestStories"][std::stoi(id)] = 0;
        }
    }
    call.reader["bestStories"][story.id] = rank;
    return {};
}

// Only what the reader owns may be fetched ahead; anything else has an empty list.
Object ListScripts(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("gstory_id").Int());
    Object scripts;
    if (!Owns(call, story)) return {{"script_list", scripts}};
    int n = 0;
    const auto add = [&](int id) { scripts[std::to_string(++n)] = id; };
    for (const Chapter& chapter : story.chapters) add(Script::OpeningOf(chapter));
    for (const View& ending : story.row["endings"].Items()) add(ending["script"].Int());
    for (const Chapter& chapter : story.secretChapters) add(Script::OpeningOf(chapter));
    return {{"script_list", scripts}};
}

const Feature kStoryPage([](Routes& routes) {
    routes.Api("/api/best_story_regist_api.php", SetBestStory);
    routes.Api("/api/get_script_list_api.php", ListScripts);
});

}  // namespace
