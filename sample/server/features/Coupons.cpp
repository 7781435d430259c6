// What each of the reader's coupons can be spent on.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"

namespace {

constexpr int kStoryCoupon = 1, kHeartCoupon = 2;
constexpr int kMainStory = 1, kSideStory = 2;

// A coin coupon covers the stories sold for coins; a heart coupon those whose choices unlock at once.
bool Covers(int type, const Story& story) {
    if (type == kHeartCoupon) return story.row["allChoices"].Exists();
    return type == kStoryCoupon && ItemOf(story) != 0;
}

Object GetCouponDetail(Call& call) {
    const int id = call.Param("m_get_item_id").Int();
    const View coupon = call.catalogue.File("coupons")[id];
    if (!coupon.Exists() || call.reader["coupons"][id].Int() < 1) throw ApiError("This coupon is no longer valid.");
    const int type = std::max<int>(coupon["type"].Int(), kStoryCoupon);
    Array stories;
    for (const Title& title : call.catalogue.titles) {
        for (const Story& story : title.stories) {
            if (!Covers(type, story)) continue;
            stories.push_back(Object{{"name", story.name},
                                     {"m_gstory_id", story.id},
                                     {"m_title_id", title.id},
                                     {"genre_type", story.isMain ? kMainStory : kSideStory},
                                     {"release_date", title.row["releaseDate"].Text()}});
        }
    }
    return {{"applicable_gstory_list", stories}};
}

const Feature kCoupons([](Routes& routes) { routes.Api("/api/get_coupon_detail_api.php", GetCouponDetail); });

}  // namespace
