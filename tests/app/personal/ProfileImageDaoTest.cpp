#include "app/personal/profile/ProfileImageDao.h"

#include "platform/io/Settings.h"
#include "tests/app/core/CoreTest.h"

namespace {

class ProfileImageDaoTest : public CoreTest {
protected:
    ProfileImageDaoTest() { RegisterReader(); }

    void Fetch(const std::string& patch) {
        if (!patch.empty()) service.Command("fail /api/get_profile_image_list_api.php patch " + patch + " times 1");
        ProfileImageDao::Reset();
        Await(ProfileImageDao::Using());
    }
};

// A damaged icon stops the list there; what was read before it stays, and the reply counts as read.
TEST_F(ProfileImageDaoTest, ReadsEachFormOfAnIcon) {
    Fetch("");
    const std::size_t owned = ProfileImageDao::acquiredList.size(), others = ProfileImageDao::unacquiredList.size();
    ASSERT_GE(owned, 1u);
    ASSERT_GE(others, 1u);

    struct Case {
        const char* patch;
        std::size_t owned, others;
    };
    for (const Case& c : {Case{"acquired_list.0.title_id null", owned, others},
                          Case{"acquired_list.0.m_profile_image_id \"4\"", owned, others},
                          Case{"unacquired_list", owned, 0}, Case{"acquired_list.0.name null", 0, 0},
                          Case{"acquired_list.0.caption", 0, 0}, Case{"unacquired_list.0.name null", owned, 0}}) {
        SCOPED_TRACE(c.patch);
        Fetch(c.patch);
        EXPECT_TRUE(ProfileImageDao::isDone);
        EXPECT_EQ(ProfileImageDao::acquiredList.size(), c.owned);
        EXPECT_EQ(ProfileImageDao::unacquiredList.size(), c.others);
    }
    Fetch("acquired_list.0.m_profile_image_id \"4\"");
    EXPECT_EQ(ProfileImageDao::acquiredList.front().mProfileImageId, 4);
    Fetch("acquired_list.0.title_id null");
    EXPECT_EQ(ProfileImageDao::acquiredList.front().titleId, 0);
}

// The log tells what failed and what was running then.
TEST_F(ProfileImageDaoTest, ADamagedIconIsLoggedWithItsTrace) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Fetch("acquired_list.0.caption");
    const std::string log = testing::internal::GetCapturedStderr();
    const size_t error = log.find("error: データ取得失敗（インターフェースが異なる）\n");
    ASSERT_NE(error, std::string::npos) << log;
    EXPECT_THAT(log.substr(error), testing::HasSubstr("task static Task ProfileImageDao::Using")) << log;
}

TEST_F(ProfileImageDaoTest, SendsNothingWhileAReplyIsHeld) {
    Fetch("");
    TakePaths();
    Await(ProfileImageDao::Using());
    EXPECT_TRUE(TakePaths().empty());
}

}  // namespace
