#include "app/rewards/challenge/ChallengeListDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/rewards/RewardsPaths.h"
#include "platform/data/Text.h"
#include "platform/io/Settings.h"
#include "tests/app/core/CoreTest.h"

class ChallengeListDaoTest : public CoreTest {
protected:
    ChallengeListDaoTest() {
        service.Command("clock set 1799323200");
        RegisterReader();
    }
};

// Each kind's list stands alone, and the badge count is the standing list's alone.
// The server's time is none until a reply tells it, and a reply that leaves it out or sends null keeps the last.
TEST_F(ChallengeListDaoTest, EachKindReplacesOnlyItsOwnList) {
    service.Command("fail /api/get_challenge_list_api.php patch now_time times 1");
    Await(ChallengeListDao::Using({{"challenge_type", 0}}));
    EXPECT_EQ(ChallengeListDao::nowTime, std::nullopt);
    Await(ChallengeListDao::Using({{"challenge_type", 0}}));
    ASSERT_TRUE(ChallengeListDao::isDone);
    const size_t standing = ChallengeListDao::normalChallengeList.size();
    ASSERT_GT(standing, 0u);
    ASSERT_TRUE(ChallengeListDao::nowTime.has_value());
    const std::string told = *ChallengeListDao::nowTime;
    EXPECT_FALSE(told.empty());
    service.Command("fail /api/get_challenge_list_api.php patch now_time null times 1");
    Await(ChallengeListDao::Using({{"challenge_type", 0}}));
    EXPECT_EQ(ChallengeListDao::nowTime, told);

    service.Command("fail /api/get_challenge_list_api.php patch new_clear_challenge_count 5 times 1");
    Await(ChallengeListDao::Using({{"challenge_type", 1}}));
    EXPECT_GT(ChallengeListDao::limitedChallengeList.size(), 0u);
    EXPECT_EQ(ChallengeListDao::normalChallengeList.size(), standing);
    EXPECT_EQ(ChallengeListDao::newClearChallengeCount, 0);
}

// A list read before its call has ended is empty, and the developer's log says so. A text that the reply sends as
// null stays none, and an empty one empty.
TEST_F(ChallengeListDaoTest, ARowThatCannotBeReadKeepsThoseBeforeAndFails) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ChallengeListDao::NormalChallengeList().empty());
    EXPECT_TRUE(ClearChallengeListDao::ClearChallengeList().empty());
    const std::string early = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Text::Split(early, "MasterDaoへのアクセスはUsing後!!").size(), 3u) << early;

    service.Command(
        R"(fail /api/get_challenge_list_api.php patch challenge_list [{"m_challenge_id":1,"challenge_name":"Read","challenge_details":"","add_point":0,"add_heart":1,"start_date":"2027-01-01 00:00:00","limit_time":null,"max_clear_count":1,"now_clear_count":0,"image_file_name":"","label_message":"1 Heart","transition_info":{"transition_type":3,"m_gstory_id":0,"m_title_id":0,"m_chara_id":0,"explain_text":null}},{"m_challenge_id":2,"challenge_name":"Broken"}] times 1)");
    Await(ChallengeListDao::Using({{"challenge_type", 0}}));
    EXPECT_FALSE(ChallengeListDao::isDone);
    ASSERT_EQ(ChallengeListDao::normalChallengeList.size(), 1u);
    const ChallengeListDto& read = ChallengeListDao::normalChallengeList[0];
    EXPECT_EQ(read.LimitTime, std::nullopt);
    EXPECT_EQ(read.ChallengeDetails, "");
    ASSERT_TRUE(read.transitionInfo);
    EXPECT_EQ(read.transitionInfo->explainText, std::nullopt);

    // A reply without the list is an empty list, not the one before.
    service.Command("fail /api/get_challenge_list_api.php patch challenge_list times 1");
    Await(ChallengeListDao::Using({{"challenge_type", 0}}));
    EXPECT_TRUE(ChallengeListDao::isDone);
    EXPECT_TRUE(ChallengeListDao::normalChallengeList.empty());
}

TEST_F(ChallengeListDaoTest, ATapMissionIsCompletedOnceAndSeenOnce) {
    Await(ClearChallengeListDao::Using());
    EXPECT_TRUE(ClearChallengeListDao::clearChallengeList.empty());
    const size_t gifts = Json::Parse(service.Command("get gifts")).Size();
    const std::optional<Json> done =
        Await(CommonWebRequest::Api(KestleConfig::API_CHECK_CHALLENGE, {{"m_challenge_id", 11}}));
    ASSERT_TRUE(done);
    Await(ClearChallengeListDao::Using());
    ASSERT_EQ(ClearChallengeListDao::clearChallengeList.size(), 1u);
    EXPECT_EQ(ClearChallengeListDao::clearChallengeList[0].ChallengeStatus, 1);
    EXPECT_EQ(ClearChallengeListDao::newClearChallengeCount, 1);
    Await(ClearChallengeListDao::Using());
    EXPECT_EQ(ClearChallengeListDao::clearChallengeList[0].ChallengeStatus, 2);
    EXPECT_EQ(Json::Parse(service.Command("get gifts")).Size(), gifts + 1);
}
