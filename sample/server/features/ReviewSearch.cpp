// The reviews of the search screen: the newest that readers wrote, and the recommended ones, which are the home
// screen's, each marked with how it was picked.
#include <algorithm>

#include "sample/server/core/Feature.h"
#include "sample/server/core/Text.h"
#include "sample/server/features/HomeBlocks.h"
#include "sample/server/features/Reviews.h"

namespace {

constexpr int kPickedByLikes = 1, kPickedByEditors = 2;
constexpr std::size_t kLatest = 30;

// The last reviews written of any story that the reader may see, leaving out those that give the story away.
Array LatestReviews(const Call& call) {
    std::vector<std::pair<Object, const Story*>> reviews;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            for (Object& review : ShownReviews(call, story)) {
                if (review.at("spoil_flag").as_int64() == 0) reviews.emplace_back(std::move(review), &story);
            }
        }
    }
    std::ranges::stable_sort(reviews, std::greater(),
                             [](const auto& entry) { return entry.first.at("at").as_int64(); });
    Array rows;
    for (const auto& [review, story] : reviews) {
        if (rows.size() == kLatest) break;
        const Title& title = call.catalogue.GetTitle(story->titleId);
        rows.push_back(
            Object{{"u_story_review_id", review.at("u_review_id")},
                   {"m_gstory_id", story->id},
                   {"review_title", review.at("review_title")},
                   {"review_comment", review.at("comment")},
                   {"edit_date", ShownDateText(review.at("at").as_int64())},
                   {"like_count", review.at("likes")},
                   {"rating_number", review.at("rating_number")},
                   {"story_title", story->name},
                   {"story_icon_url",
                    call.site.origin + "/" + title.Path("stories/" + std::to_string(story->id) + "/cover.jpg")}});
    }
    return rows;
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
