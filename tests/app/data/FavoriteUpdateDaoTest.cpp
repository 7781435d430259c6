/*
 * Toggles stories through the DAO against the test service and checks that an answer belongs to
 * its own request, even when one reply is spoiled.
 */
#include "app/data/FavoriteUpdateDao.h"

#include "app/core/config/KestleConfig.h"
#include "tests/app/home/HomeTest.h"

namespace {

class FavoriteUpdateDaoTest : public HomeTest {
protected:
    static std::optional<int> Toggle(int gstoryId, int shown) {
        return Await(FavoriteUpdateDao::Using(
            KestleConfig::API_STORY_FAVORITE,
            {{"favorite_flag", std::to_string(shown)}, {"gstory_id", std::to_string(gstoryId)}}));
    }
};

TEST_F(FavoriteUpdateDaoTest, EachToggleAnswersForItsOwnStoryAndAFailedOneForNone) {
    EXPECT_EQ(Toggle(101, 0), 1);
    EXPECT_EQ(Toggle(101, 1), 0);
    EXPECT_EQ(Toggle(102, 0), 1);

    // The answer of another story's toggle is no answer for this one.
    service.Command("fail /api/story_favorite_api.php patch favorite_flag times 1");
    EXPECT_EQ(Toggle(103, 0), std::nullopt);
    // The static flag still holds the 1 from story 102, yet the service did store the toggle of
    // 103.
    EXPECT_EQ(FavoriteUpdateDao::favoriteFlag, 1);
    EXPECT_EQ(service.Command("get favouriteStories.103"), "1");
}

}  // namespace
