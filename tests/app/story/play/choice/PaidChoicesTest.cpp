// The coupons that a story's start offers for its paid choices.
#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/story/StoryKeys.h"
#include "app/story/play/choice/PaidChoices.h"

// A coupon is used by its id, and the answer call takes 0 for hearts: one without an id is not offered, lest the
// reader who picks it pays in hearts.
TEST(PaidChoicesTest, OffersTheCouponsInTheirOrderAndLeavesOutThoseWithoutAnId) {
    PaidChoices::SetCoupons(Json::Parse(R"({
        "7": {"m_get_item_id": 7, "name": "Half off", "count": "2", "discount_point": 10},
        "8": {"m_get_item_id": null, "name": "Nameless"},
        "9": {"name": "No id"},
        "10": "not a coupon",
        "3": {"m_get_item_id": "3", "name": "Ten off", "start_date": null}
    })"));
    ASSERT_EQ(PaidChoices::CouponInfoList.size(), 2u);
    EXPECT_EQ(PaidChoices::CouponInfoList[0].mGetItemId, 7);
    EXPECT_EQ(PaidChoices::CouponInfoList[0].count, 2);
    EXPECT_EQ(PaidChoices::CouponInfoList[1].mGetItemId, 3);
    EXPECT_TRUE(SessionData::Get(SessionDataKey::SELECT_PAY_COUPON_AVAILABLE_FLAG));

    PaidChoices::SetCoupons(Json::Parse("[]"));
    EXPECT_TRUE(PaidChoices::CouponInfoList.empty());
    EXPECT_FALSE(SessionData::Get(SessionDataKey::SELECT_PAY_COUPON_AVAILABLE_FLAG));
}
