// In the richer world a reader has liked every review that she may see of the first stories of the first two titles:
// more than the five pages that the pager of her page's like list shows at once. They are liked as she first calls,
// and counted with everyone's likes as a like of hers would be.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Reviews.h"

namespace {

constexpr std::size_t kTitlesLiked = 2;

void AddToUser(Call& call, Field) {
    if (!call.isRichWorld || call.reader["likedAtFirst"].Flag()) return;
    call.reader["likedAtFirst"] = true;
    for (std::size_t title = 0; title < kTitlesLiked && title < call.catalogue.titles.size(); ++title) {
        for (const Object& review : ShownReviews(call, call.catalogue.titles[title].stories.at(0))) {
            const int id = static_cast<int>(review.at("u_review_id").as_int64());
            if (call.reader["reviewLikes"][id].Int() == 1) continue;
            call.reader["reviewLikes"][id] = 1;
            call.store.Shared()["reviewLikes"][id] += 1;
        }
    }
}

const Feature kLikedReviews([](Routes& routes) { routes.UserBlock(AddToUser); });

}  // namespace
