/*
 * Checks how the home screen's data is filled from replies, what outlasts a later reply and what a
 * broken one leaves behind. Some tests hand a block of JSON straight to the reader; others make
 * the real calls to a test service, whose next replies are changed beforehand by commands. The
 * results land in static members, mostly of HomeDao, so a second read within a test shows what was
 * kept, replaced or merged. Commands must be queued before the call they are meant for, and one
 * with "times 1" is used up by a single call.
 */
#include "app/data/home/HomeDao.h"

#include "app/core/SessionData.h"
#include "app/core/store/PrefsCustomData.h"
#include "app/data/home/HomeRecommendDao.h"
#include "app/home/data/HomeCaptionDao.h"
#include "app/home/data/HomeCommonDao.h"
#include "platform/host/HostRecord.h"
#include "platform/io/Settings.h"
#include "tests/app/home/HomeTest.h"

using testing::ElementsAre;

namespace {

// Read passes a block to the same reader that the replies go through, without a call. It gives
// false when a row cannot be read.
class HomeDaoTest : public HomeTest {
protected:
    static bool Read(const char* block) { return HomeDao::homeDataDao(Json::Parse(block)); }
};

TEST_F(HomeDaoTest, ABadRowKeepsItsTableAndAllAfterItAsTheyWere) {
    ASSERT_TRUE(Read(R"({"m_home_layout_banner": [{"hlid": 1, "tid": 1, "gsid": 101}], "now_data_timestamp": 5})"));
    // The second banner has no hlid. The tables are read in the reader's own order and not in that
    // of the block: the layout list is taken, the banners fail, and the time, though written
    // before them, stays at 5. The good first banner is not taken either, so gsid 101 remains.
    EXPECT_FALSE(Read(R"({"m_home_layout_list": [], "now_data_timestamp": 6,
                          "m_home_layout_banner": [{"hlid": 2, "tid": 1, "gsid": 1}, {"tid": 1, "gsid": 2}]})"));
    EXPECT_TRUE(HomeDao::mHomeLayoutDao);
    EXPECT_EQ(HomeDao::mHomeLayoutBannerDao->GetDtoList().at(0)->gstoryId, 101);
    EXPECT_EQ(HomeDao::nowTimeStamp, 5);
}

TEST_F(HomeDaoTest, SomeValuesOutlastAReplyThatLacksThemAndSomeDoNot) {
    ASSERT_TRUE(Read(R"({"login_bonus": [{}], "comeback_bonus": [{}], "random_free": [{}], "notice_data": {},
                         "campaign_latest_date": "2027", "home_caption_list": {"7": "first"}})"));
    // Leaves out most keys on purpose. The login bonuses stay, while the comeback bonuses, the
    // free stories and the notice are emptied. A null date keeps the old one, and a caption
    // already held for story 7 is not replaced.
    ASSERT_TRUE(Read(R"({"campaign_latest_date": null, "home_caption_list": {"7": "second"}})"));
    EXPECT_EQ(HomeDao::mLoginBonusList.size(), 1u);
    EXPECT_EQ(HomeDao::campaignLatestDate, "2027");
    EXPECT_EQ(HomeDao::GetStoryCaption(7), "first");
    EXPECT_TRUE(HomeDao::mComeBackBonusList.empty() && HomeDao::mRandomFreeList.empty());
    EXPECT_FALSE(HomeDao::scoreNoticeListDto);

    // For the login bonuses a null is not the same as a missing key: it empties the list.
    ASSERT_TRUE(Read(R"({"login_bonus": null})"));
    EXPECT_TRUE(HomeDao::mLoginBonusList.empty());
}

TEST_F(HomeDaoTest, AMergeAddsOnlyWhatIsNew) {
    const auto first = Json::Parse(R"([{"hlid": 1, "tid": 1, "gsid": 101}])").To<MHomeLayoutBannerDao>();
    HomeDao::SetMHomeLayoutBanner(first);
    // Of the five rows two are new. The first differs from the one held only in its reward flag,
    // which does not count; "soon" is added once; a null end date equals the missing one; an empty
    // text differs from both. That makes 1 + 2 = 3.
    HomeDao::SetMHomeLayoutBanner(Json::Parse(R"([{"hlid": 1, "tid": 1, "gsid": 101, "reward_flag": 1},
                                                  {"hlid": 1, "tid": 1, "gsid": 101, "end_date": "soon"},
                                                  {"hlid": 1, "tid": 1, "gsid": 101, "end_date": "soon"},
                                                  {"hlid": 1, "tid": 1, "gsid": 101, "end_date": null},
                                                  {"hlid": 1, "tid": 1, "gsid": 101, "end_date": ""}])")
                                      .To<MHomeLayoutBannerDao>());
    const auto rows = HomeDao::mHomeLayoutBannerDao->GetDtoListLayout(1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2]->endDate, "");
    EXPECT_EQ(rows[0]->rewardFlag, 0);
    // The merge works on a copy of its own, so the list handed in first still has its single row.
    EXPECT_EQ(first.GetDtoList().size(), 1u);

    ASSERT_TRUE(Read(R"({"m_feature_list": {"4": [{"grid": 4, "data": "old"}]}})"));
    // Group 4 comes empty and keeps its old row, and group 2 is new and goes behind it, so the
    // keys stand in the order of arrival and not of number.
    HomeDao::SetMFeatureListDao(Json::Parse(R"({"4": [], "2": [{"grid": 2, "data": "new"}]})").To<MFeatureListDao>());
    EXPECT_THAT(HomeDao::mFeatureListDao->GetDtoList().Keys(), ElementsAre(4, 2));
    EXPECT_EQ(HomeDao::mFeatureListDao->GetGroupIdDtoList(4).size(), 1u);
}

TEST_F(HomeDaoTest, TheHomeCallIsMadeOnceAndTellsWhatWasOpenedLately) {
    EXPECT_TRUE(Await(HomeCommonDao::Using()));
    // The second use finds the data already there and makes no call. Only ReConnect, further down,
    // lets the next use call again, which is why three uses give two calls.
    EXPECT_TRUE(Await(HomeCommonDao::Using()));
    EXPECT_TRUE(HomeDao::uRecommendDao->mStoryDtoList.empty());
    PrefsCustomData::Set("RECCOMEND_DATA", 301, 25);
    HomeCommonDao::ReConnect();
    EXPECT_TRUE(Await(HomeCommonDao::Using()));

    const auto calls = service.Calls("/api/home_common_api.php");
    ASSERT_EQ(calls.size(), 2u);
    // Nothing had been opened before the first call, so it leaves the key out instead of sending
    // an empty list.
    EXPECT_FALSE(calls[0]["params"].Has("reccomend_list"));
    EXPECT_EQ(calls[0]["params"]["subscription_appeal_popup_flag"], "0");
    EXPECT_EQ(HomeDao::uRecommendDao->mStoryDtoList.at(0)->gstoryId, 302);
}

TEST_F(HomeDaoTest, TheNotificationGroupsAreKeptFromTheLatestListThatCame) {
    // A list that never came leaves the groups unset; an empty list that came sets them to an
    // empty map.
    ASSERT_TRUE(Read(R"({"now_data_timestamp": 5})"));
    EXPECT_FALSE(HomeDao::mActionTypeList);
    ASSERT_TRUE(Read(R"({"notification_popup_list": []})"));
    ASSERT_TRUE(HomeDao::mActionTypeList);
    EXPECT_TRUE(HomeDao::mActionTypeList->empty());

    ASSERT_TRUE(Read(R"({"notification_popup_list": [{"npid": 11, "type": 3, "now_time": "a"},
        {"npid": 12, "type": 1, "now_time": "b"}, {"npid": 13, "type": 3, "now_time": "c"}]})"));
    // The groups stay as the list left them until a list comes again or a group is opened.
    HomeDao::mNotificationList.clear();
    // With the notifications cleared, grouping them again would give nothing. That 3 and 1 are
    // still there shows that a null list leaves the groups alone. They stand in the order in which
    // their types first appear.
    ASSERT_TRUE(Read(R"({"notification_popup_list": null})"));
    EXPECT_THAT(HomeDao::ActionTypeList(), ElementsAre(std::pair(3, true), std::pair(1, true)));
}

TEST_F(HomeDaoTest, OpeningNotificationsReportsAndDropsTheirGroup) {
    ASSERT_TRUE(Read(R"({"notification_popup_list": [{"npid": 11, "type": 3, "now_time": "a"},
        {"npid": 12, "type": 1, "now_time": "b"}, {"npid": 13, "type": 3, "now_time": "c"}]})"));
    EXPECT_THAT(HomeDao::ActionTypeList().Keys(), ElementsAre(3, 1));
    int done = 0;
    Await(HomeDao::OpenNotification(3, [&] { ++done; }));
    // The group is gone after the first opening, so this one sends nothing and does not run its
    // callback: one call and one count.
    Await(HomeDao::OpenNotification(3, [&] { ++done; }));

    const auto calls = service.Calls("/api/post_notification_api.php");
    ASSERT_EQ(calls.size(), 1u);
    // Both notifications of type 3 are reported in a single call.
    EXPECT_EQ(calls[0]["params"]["m_notification_popup_id"], Json::Array({11, 13}));
    EXPECT_EQ(done, 1);
    EXPECT_THAT(HomeDao::ActionTypeList().Keys(), ElementsAre(1));
    EXPECT_EQ(HomeDao::notificationGetTime, "c");
}

TEST_F(HomeDaoTest, TheQuietCallsEndQuietlyAndTakeEachKeyOnItsOwn) {
    int checks = 0;
    // Commands are used in the order given: the first check fails with a 500, and the second gets
    // the patched reply. The callback runs both times, so whoever waits for it is not left hanging
    // by an error.
    service.Command("fail /api/home_user_check_api.php http 500 times 1");
    // The count comes as a text, "2", and is read as the number 2.
    service.Command(R"(fail /api/home_user_check_api.php patch home )"
                    R"({"challenge_clear_count":"2","compel_message_info":{"your_birthday_id":9}})");
    for (int time = 0; time < 2; ++time) Await(HomeDao::UsingBackUser([&] { ++checks; }));
    EXPECT_EQ(checks, 2);
    EXPECT_EQ(HomeDao::yourBirthdayId, 9);
    EXPECT_EQ(SessionData::Get(SessionDataKey::FOOTER_CHALLENGE_CLEAR_COUNT), 2);

    const Json request{{"gstory_id", Json::Array({101})}};
    // The first reply cannot be read and leaves no caption, yet it does not block the next try,
    // which brings one.
    service.Command("fail /api/home_caption_api.php garbage times 1");
    Await(HomeCaptionDao::Using(request));
    EXPECT_FALSE(HomeDao::GetStoryCaption(101));
    Await(HomeCaptionDao::Using(request));
    EXPECT_TRUE(HomeDao::GetStoryCaption(101));
}

// A flag reads as a boolean, a number or its text; an inner block that is no object is passed over, and a cleared
// mission is told to the attribution service whatever its flag holds.
TEST_F(HomeDaoTest, TheUserCheckReadsFlagsInEachFormAndPassesOverABlockThatIsNoObject) {
    const std::pair<const char*, bool> flags[] = {{"1", true}, {R"("false")", false}, {"0", false}, {"true", true}};
    for (const auto& [flag, isSet] : flags) {
        // Starts from the opposite value, so a flag that was not read at all fails the check.
        HomeDao::freeGachaFlag = !isSet;
        service.Command(std::string(R"(fail /api/home_user_check_api.php patch home {"free_gacha_flag": )") + flag +
                        "} times 1");
        Await(HomeDao::UsingBackUser({}));
        EXPECT_EQ(HomeDao::freeGachaFlag, isSet) << flag;
    }
    HomeDao::trialId = 0;
    // The record keeps earlier events too, so the check is for one more than this number.
    const size_t told = HostRecord::SubjectsOf("Attribution::TrackEvent").size();
    // The trial's block is a number and leaves trialId at 0, and the keys beside it are still
    // read. The mission's flag is 0, but its presence alone sends the event.
    service.Command(R"(fail /api/home_user_check_api.php patch home {"myroom_trial_info": 7, )"
                    R"("challenge_clear_flag_story": 0, "profile_image_badge_flag": 1} times 1)");
    Await(HomeDao::UsingBackUser({}));
    EXPECT_EQ(HomeDao::trialId, 0);
    EXPECT_EQ(HomeDao::profileImageBadgeFlag, 1);
    EXPECT_EQ(HostRecord::SubjectsOf("Attribution::TrackEvent").size(), told + 1);
}

// A caption list of another form is no error of reading: the captions stay as they were, and nothing is logged.
TEST_F(HomeDaoTest, ACaptionListThatIsNoObjectChangesNothingQuietly) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    const Json request{{"gstory_id", Json::Array({101})}};
    for (const char* list : {R"(["On sale"])", "7", "null"}) {
        service.Command(std::string("fail /api/home_caption_api.php patch caption_list ") + list + " times 1");
        // Captures only what is written during this one call, so each form is judged by its own
        // log.
        testing::internal::CaptureStderr();
        Await(HomeCaptionDao::Using(request));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(HomeDao::GetStoryCaption(101)) << list;
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("error"))) << list;
    }
}

// A recommendation reply of another form is read as far as it goes, quietly, and the block counts as fetched.
TEST_F(HomeDaoTest, ARecommendReplyOfAnotherFormLeavesNoListAndNoErrorButIsDone) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    // The dot replaces the whole reply, first by an array and then by a number; the last two
    // change only the list inside an otherwise normal reply.
    for (const char* patch : {". [1, 2]", ". 7", "recommend_review_list 7", "recommend_review_list {}"}) {
        // Without the reset, isDone would still be set from the form before, and the check on it
        // would prove nothing.
        HomeRecommendDao::Reset();
        service.Command(std::string("fail /api/home_recommend_api.php patch ") + patch + " times 1");
        testing::internal::CaptureStderr();
        Await(HomeRecommendDao::Using());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(HomeRecommendDao::isDone) << patch;
        EXPECT_TRUE(HomeRecommendDao::recommendReviewHomeList.empty()) << patch;
        EXPECT_THAT(log, testing::Not(testing::HasSubstr("データ取得失敗"))) << patch;
    }
}

}  // namespace
