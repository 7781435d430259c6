#include "app/home/scene/HomeFirstPictures.h"

#include "app/core/config/KestleConfig.h"
#include "app/data/MasterDao.h"
#include "tests/app/home/HomeTest.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class HomeFirstPicturesTest : public HomeTest {};

TEST_F(HomeFirstPicturesTest, TheFirstBlocksWithEntriesNameTheirCoversAndTheRestAreLeftToTheHome) {
    ASSERT_TRUE(Await(MasterDao::Using(true)));
    const std::optional<Json> reply = Await(CommonWebRequest::Api(KestleConfig::API_GET_HOME));
    ASSERT_TRUE(reply);
    const auto cover = [](int gstoryId) { return MasterDao::mGstoryDao.GetDto(gstoryId)->ImgUrl(); };
    const std::vector<std::string> urls = HomeFirstPictures::Of(*reply);
    // The reader's own lists have no entries in the reply, so the first three blocks that do are the free stories,
    // the titles and the latest stories.
    EXPECT_THAT(urls, Contains(cover(101)));
    EXPECT_THAT(urls, Contains(MasterDao::mTitleDao.GetDto(1)->IntroImgUrl()));
    EXPECT_THAT(urls, Contains(cover(103)));
    EXPECT_THAT(urls, Not(Contains(cover(102)))) << "the popular ones lie further down";

    EXPECT_THAT(HomeFirstPictures::Of(Json::Parse(R"({"home": {"m_home_layout_list": "none"}})")), IsEmpty());
}
