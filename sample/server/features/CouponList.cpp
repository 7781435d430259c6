// The reader's coupons that fit a story that is for sale.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Access.h"

namespace {

// Answers which of the reader's coupons to offer for one story, with an empty list when the story
// has no item to exchange or the reader owns it already.
constexpr int kStoryCoupon = 1;

Object GetCouponList(Call& call) {
    const Story& story = call.catalogue.GetStory(call.Param("m_gstory_id").Int());
    Object rows;
    if (ItemOf(story) && !Owns(call, story)) {
        for (const auto& [id, count] : call.reader["coupons"].Members()) {
            // A row can stay behind with a count of zero, so the count decides, not the key.
            if (count.Int() < 1) continue;
            // Keys must be item ids in digits, as std::stoi throws on other text.
            rows[id] = Object{{"m_get_item_id", std::stoi(id)},
                              {"coupon_type", kStoryCoupon},
                              {"name", call.catalogue.File("coupons")[id]["name"].Text()},
                              {"count", count.Int()},
                              {"start_date", "0000-00-00 00:00:00"},
                              {"end_date", "9999-12-31 23:59:59"},
                              {"image_url", ""}};
        }
    }
    return {{"coupon_list", rows}, {"m_exchange_get_item_id", ItemOf(story)}};
}

const Feature kCouponList([](Routes& routes) { routes.Api("/api/get_coupon_list_api.php", GetCouponList); });

}  // namespace
