// The reviews a reader has looked into, latest last.
#include "sample/server/core/Feature.h"

namespace {

// Appends one entry to the reader's `reviewHistory` for each call, with the story, the review, how
// it was got and the time; looking into the same review again adds another entry.
Object AddReviewHistory(Call& call) {
    call.reader["reviewHistory"].Add(Object{{"m_gstory_id", call.Param("m_gstory_id").Int()},
                                            {"u_story_review_id", call.Param("u_story_review_id").Int()},
                                            {"review_get_type", call.Param("review_get_type").Int()},
                                            {"at", call.now}});
    return {};
}

const Feature kReviewHistory([](Routes& routes) {
    routes.Api("/api/add_review_search_history_api.php", AddReviewHistory);
});

}  // namespace
