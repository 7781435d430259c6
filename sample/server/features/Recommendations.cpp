// What is offered after a chapter: stories like the one just read, free stories, the next story's caption, and the
// stars a reader gives a story.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Progress.h"

namespace {

// Answers the call for recommendations with at most five story ids and their captions, and keeps
// the stars a reader gives. Recommend fills one list, either from the free stories or from the
// title's own, through AddStory, which adds to the ids and the captions together.
constexpr int kShown = 5;

// The ids carry the order of the offer; the captions are looked up by the id as text.
void AddStory(const Story& story, Array& ids, Object& captions) {
    ids.push_back(story.id);
    captions[std::to_string(story.id)] = story.row["caption"].Text();
}

// The title's other stories: those not yet opened before those read, and of each the same character's first.
void Alike(const Call& call, int titleId, int characterId, int nextId, Array& ids, Object& captions) {
    const Title& title = call.catalogue.GetTitle(titleId);
    // Four passes: unopened stories of the same character, unopened ones of others, then opened
    // ones in the same two steps. A story fits one pass, so none is listed twice.
    for (const bool opened : {false, true}) {
        for (const bool sameCharacter : {true, false}) {
            for (const Story& story : title.stories) {
                if (std::ssize(ids) == kShown) return;
                // The next story is left out here because Recommend sends its caption apart.
                if (story.id == nextId || (Progress(call, story).ReadAt() != 0) != opened ||
                    (story.characterId == characterId) != sameCharacter) {
                    continue;
                }
                AddStory(story, ids, captions);
            }
        }
    }
}

void FreeStories(const Call& call, int readId, Array& ids, Object& captions) {
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            if (std::ssize(ids) == kShown) return;
            if (story.sold == "free" && story.id != readId) AddStory(story, ids, captions);
        }
    }
}

Object Recommend(Call& call) {
    Object reply;
    if (const int nextId = call.params["next_gstory_id"].Int()) {
        reply["next_gstory_caption"] = call.catalogue.GetStory(nextId).row["caption"].Text();
    }
    Array ids;
    Object captions;
    // The free list wins when a title is named too. With neither, the reply has no list.
    if (call.params["free_gstory_recommend_flag"].Int() == 1) {
        FreeStories(call, call.params["read_gstory_id"].Int(), ids, captions);
        reply["free_gstory_id_list"] = ids;
        reply["reccomend_free_gstory_caption_list"] = captions;
    } else if (const int titleId = call.params["title_id"].Int()) {
        Alike(call, titleId, call.params["chara_id"].Int(), call.params["next_gstory_id"].Int(), ids, captions);
        reply["gstory_list"] = ids;
        reply["reccomend_gstory_caption_list"] = captions;
    }
    return reply;
}

Object Rate(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("gstory_id").Int());
    const int stars = call.Param("rating_number").Int();
    // Stars outside 1 to 5 are answered with status 0 and leave an earlier rating as it was.
    if (stars < 1 || stars > 5) return {{"rating_status", 0}};
    call.reader["ratings"][story.id] = stars;
    return {{"rating_status", 1}};
}

const Feature kRecommendations([](Routes& routes) {
    routes.Api("/api/get_recommend_api.php", Recommend);
    routes.Api("/api/story_rating_regist_api.php", Rate);
});

}  // namespace
