// The reviews of the search screen: the newest ones, dated by the service's clock, and the recommended ones, which
// are the home screen's, each marked with how it was picked.
#include <array>

#include "sample/server/core/Feature.h"
#include "sample/server/core/Text.h"
#include "sample/server/features/HomeBlocks.h"

namespace {

constexpr int kPickedByLikes = 1, kPickedByEditors = 2;
constexpr int kHour = 60 * 60;

// One review of each story, the last written first; every third one runs long enough to unfold.
Array LatestReviews(const Call& call) {
    static constexpr std::array<const char*, 5> kTitles{"Stayed up far too late", "Sweet and a little sad",
                                                        "The cast carries it", "Not what I expected", "Again, please"};
    static constexpr std::array<const char*, 3> kComments{
        "Lovely from the first page.",
        "The banter is the best part. I read it in one go and want the next chapter now.",
        "I came for the cover and stayed for the quiet chapters in between. Every scene in the rain is a small "
        "gift, the letters in the third chapter made me laugh out loud on the train, and by the end I cared about "
        "the side characters as much as the leads. The last page is a promise, and I mean to hold them to it."};
    Array reviews;
    int number = 0;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            reviews.push_back(Object{{"u_story_review_id", 900 + story.id},
                                     {"m_gstory_id", story.id},
                                     {"review_title", kTitles[number % kTitles.size()]},
                                     {"review_comment", kComments[number % kComments.size()]},
                                     {"edit_date", DateText(call.now - (number * 5 + 1) * kHour)},
                                     {"like_count", std::array{0, 3, 9, 10, 57, 128}[number % 6]},
                                     {"rating_number", 5 - number % 4},
                                     {"story_title", story.name},
                                     {"story_icon_url", call.site.origin + "/" +
                                                            title.Path("stories/" + std::to_string(story.id) +
                                                                       "/cover.jpg")}});
            ++number;
        }
    }
    return reviews;
}

Object SearchReviews(Call& call) {
    Object recommended = RecommendedReviews(call);
    Array& rows = recommended["recommend_review_list"].as_array();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows[index].as_object()["review_get_type"] = index % 2 == 0 ? kPickedByLikes : kPickedByEditors;
    }
    return {{"latest_review_list", LatestReviews(call)}, {"recommend_review_list", std::move(rows)}};
}

const Feature kReviewSearch([](Routes& routes) { routes.Api("/api/review_search_api.php", SearchReviews); });

}  // namespace
