/*
 * Merges hand-written reply blocks into UserDao through CheckCommonUserData and reads back its
 * static fields and getters. Several tests merge twice, because what matters is how a second reply
 * treats the values the first one left, so the order of the merges is part of each such case. Some
 * keys end up outside UserDao, in SessionData, CampaignTitleListDao, the pending notifications or
 * the host's record, and are checked there.
 */
#include "app/data/UserDao.h"

#include "app/core/SessionData.h"
#include "app/data/CampaignTitleListDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/host/HostRecord.h"
#include "platform/host/LocalNotifications.h"
#include "tests/app/data/DataTest.h"

using testing::ElementsAre;

namespace {

class UserDaoTest : public DataTest {
protected:
    // Wraps the block under its key, as a reply carries it, so that tests take the same way in as
    // a reply. A JsonError passes through to the caller, which the tests of bad values rely on.
    static void Merge(std::string_view block) {
        UserDao::CheckCommonUserData({{"common_user_data", Json::Parse(block)}});
    }
};

TEST_F(UserDaoTest, AReplyChangesOnlyWhatItNames) {
    // Numbers come as text and as a fraction here: 3 and 6.5 points total 9, not 10. The story id
    // 5 comes twice, as number and as text, and is kept once.
    Merge(R"({"free_point": "3", "charge_point": 6.5, "nickname": "Wren", "enquate_count": 2,
              "purchase_gstory_list": [5, "5"], "purchase_title_list": {"1": 1},
              "time_sale_list": [{"gstory_id": 5, "sale_epn": 40}],
              "title_continue": {"1": 10, "2": 20}, "title_continue_story_type": {"2": 4, "3": 8}})");
    EXPECT_EQ(UserDao::GetTimeSalePoint(5), 40);
    // Each kind of value has its own rule: null empties the nickname but leaves the count at 2,
    // the purchase lists are added to, an empty sale list ends the sale of story 5, and
    // title_continue changes key by key, so title 1 keeps 10 while title 2 goes from 20 to 21.
    Merge(R"({"nickname": null, "enquate_count": null, "purchase_gstory_list": [6], "purchase_title_list": {"2": 1},
              "time_sale_list": [], "title_continue": {"2": "21"}, "title_continue_name": {"2": null}})");

    EXPECT_EQ(UserDao::TotalPoint(), 9);
    EXPECT_EQ(UserDao::nickName, "");
    EXPECT_EQ(UserDao::mEnquateCount, 2);
    EXPECT_THAT(UserDao::purchaseGstoryList, ElementsAre(5, 6));
    EXPECT_THAT(UserDao::purchaseTitleList, ElementsAre(1, 2));
    // The list above holds title 1, yet the answer is false: the two do not stand for the same
    // thing.
    EXPECT_FALSE(UserDao::isTitlePurchase(1));
    EXPECT_FALSE(UserDao::isGstoryTimeSale(5));
    EXPECT_EQ(UserDao::GetTitleContinueScenario(1), 10);
    EXPECT_EQ(UserDao::GetTitleContinueScenario(2), 21);
    EXPECT_EQ(UserDao::GetTitleContinueStoryTypeId(2), 4);
    // A story type of 8 was sent for title 3, but no title_continue entry, and the type reads as
    // 0.
    EXPECT_EQ(UserDao::GetTitleContinueStoryTypeId(3), 0);
    EXPECT_EQ(UserDao::GetContinueScenarioName(2), "");
}

TEST_F(UserDaoTest, ABadValueEndsTheMergeThere) {
    // The order in the text does not decide what is stored: free_point stands last and is kept,
    // heart stands first and freeHeart stays 0. Nothing stored before the throw is rolled back.
    EXPECT_THROW(Merge(R"({"heart": 5, "sale_flag": 1, "free_point": 9})"), JsonError);
    EXPECT_EQ(UserDao::freePoint, 9);
    EXPECT_EQ(UserDao::freeHeart, 0);
    for (const char* block :
         {R"({"nickname": 1})", R"({"u_tutorial": null})", R"({"u_tutorial_update": {"title_id": 1}})"}) {
        EXPECT_THROW(Merge(block), JsonError) << block;
    }
}

TEST_F(UserDaoTest, CouponsArriveBesideTheBlock) {
    // The coupons lie next to common_user_data, not in it. A block that is present but null keeps
    // them from being read; only with the key gone do they arrive.
    Json data = Json::Parse(R"({"common_user_data": null, "get_coupon_data":
        [{"m_get_item_id": 1, "coupon_type": 2, "condition_type": "a", "coupon_name": "Half off", "count": 1}]})");
    UserDao::CheckCommonUserData(data);
    EXPECT_TRUE(UserDao::mGetCouponInfoList.empty());
    data.Remove("common_user_data");
    UserDao::CheckCommonUserData(data);
    EXPECT_EQ(UserDao::mGetCouponInfoList.at(0).couponName, "Half off");
}

TEST_F(UserDaoTest, PatchesChangeEveryMatchOrAppend) {
    // Two records share title and tutorial and differ in their flag. Were only the first match
    // patched, the second would keep its 0 and the tutorial would still be displayed.
    Merge(R"({"u_tutorial": [{"title_id": 2, "tutorial_id": 6, "display_flag": 1},
                             {"title_id": 2, "tutorial_id": 6, "display_flag": 0}],
              "u_push_notice_list": [{"m_push_notice_type_id": 5, "title_id": 0, "ignore_push_flag": 0}]})");
    EXPECT_TRUE(UserDao::GetDtoTutoriaDisplay(TutorialType::TitleSceneFirstTime, 2));
    EXPECT_TRUE(UserDao::pushFlag(5));

    Merge(R"({"u_tutorial_update": {"title_id": 2, "tutorial_id": 6, "display_flag": 1},
              "u_push_notice_list_update": [{"m_push_notice_type_id": 5, "title_id": 0, "ignore_push_flag": 1},
                                            {"m_push_notice_type_id": 7, "title_id": 3, "ignore_push_flag": 0}]})");
    EXPECT_FALSE(UserDao::GetDtoTutoriaDisplay(TutorialType::TitleSceneFirstTime, 2));
    // Title 3 has no tutorial record, and none counts as still to be displayed. In the same way
    // pushFlag(0) below is true without a notice of type 0.
    EXPECT_TRUE(UserDao::GetDtoTutoriaDisplay(TutorialType::TitleSceneFirstTime, 3));
    EXPECT_EQ(UserDao::tutorialList.size(), 2u);
    EXPECT_FALSE(UserDao::pushFlag(5));
    EXPECT_TRUE(UserDao::pushFlag(0));
    EXPECT_EQ(UserDao::GetDtoTitleNotification(3)->pushNoticeType, 7);
}

TEST_F(UserDaoTest, ANullTicketDropsTheHeldOneByItsStatus) {
    for (int status : {0, TimedTicketDto::kInUse, TimedTicketDto::kEnded}) {
        Json ticket = Json::Parse(R"({"m_unlimited_ticket_id": 1, "m_get_item_id": 1, "limit_time": "", "now_time": "",
                                      "limit_time_interval": 3, "ticket_name": ""})");
        ticket.Set("ticket_use_status", status);
        Merge(Json({{"unlimited_ticket_info", ticket}, {"used_beginner_ticket_data", ticket}}).Dump());
        Merge(R"({"unlimited_ticket_info": null, "used_beginner_ticket_data": null})");
        // The same null treats the tickets differently: the unlimited one survives only while in
        // use, the beginner's one goes only once ended. A status that is neither drops the first
        // and keeps the second.
        EXPECT_EQ(bool(UserDao::unlimitedTicketInfo), status == TimedTicketDto::kInUse);
        EXPECT_EQ(bool(UserDao::usedBeginnerTicketData), status != TimedTicketDto::kEnded);
    }
}

TEST_F(UserDaoTest, SomeKeysGoToOtherStores) {
    Merge(R"({"is_secret_chapter_release": "1", "apple_user_id": 12, "campaign_list": {"4": [null]}})");
    // Empty values undo nothing: the flag stays raised, the id stays "12", and campaign 5 with its
    // empty list neither joins campaign 4 nor replaces it.
    Merge(R"({"is_secret_chapter_release": "", "apple_user_id": null, "campaign_list": {"5": []}})");
    EXPECT_TRUE(SessionData::Get(SessionDataKey::DISPLAY_SECRET_CHAPTER_POPUP_AFTER_CLEAR_FLAG));
    EXPECT_EQ(SessionData::Get(SessionDataKey::APPLE_USER_ID), "12");
    EXPECT_THAT(CampaignTitleListDao::campaignDataDic.value().Keys(), ElementsAre(4));
}

TEST_F(UserDaoTest, SomeKeysAreActedOnAndNotKept) {
    for (int id : {82, 83})
        LocalNotifications::Schedule({.message = "Your offer ends soon", .delayMilliseconds = 60'000, .id = id});
    Merge(R"({"cancel_limited_id": "3", "story_exchange_token": "x7k2"})");
    // The reply's "3" removed notification 83 and left 82, so the number sent is not the
    // notification's own id.
    EXPECT_THAT(LocalNotifications::Pending(), ElementsAre(testing::Key(82)));
    EXPECT_THAT(HostRecord::SubjectsOf("Attribution::TrackEvent"), ElementsAre("x7k2"));
}

TEST_F(UserDaoTest, AnotherAccountInheritsNothing) {
    Merge(R"({"purchase_gstory_list": [5], "purchase_title_list": {"1": 1}, "title_favorite_list": {"1": 1},
              "player_type": 2, "campaign_list": {}})");
    // Under a new UID the next merge starts from nothing, so story 5 is gone. The merge after that
    // adds again, giving 6 and 7, which shows that the clearing happens once and not at each
    // reply.
    Tarnix::TXPermanentDataCore::SetData(Tarnix::TXPermanentData::KEY::UID, "another");
    Merge(R"({"purchase_gstory_list": [6]})");
    Merge(R"({"purchase_gstory_list": [7]})");
    EXPECT_THAT(UserDao::purchaseGstoryList, ElementsAre(6, 7));
    EXPECT_TRUE(UserDao::purchaseTitleList.empty());
    EXPECT_FALSE(UserDao::isFavoriteTitle(1));
    EXPECT_EQ(UserDao::playerType, 1);
    EXPECT_FALSE(CampaignTitleListDao::campaignDataDic);
}

}  // namespace
