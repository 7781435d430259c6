#include "app/home/scene/HomeFirstPictures.h"

#include <map>
#include <set>

#include "app/core/config/KestleConfig.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/home/HomePaths.h"
#include "tests/app/home/HomeTest.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

class HomeFirstPicturesTest : public HomeTest {
protected:
    static Json Home() {
        EXPECT_TRUE(Await(MasterDao::Using(true)));
        return Await(CommonWebRequest::Api(KestleConfig::API_GET_HOME)).value_or(Json());
    }

    static std::vector<std::string> UrlsOf(const std::vector<CommonWebRequest::PictureAhead>& pictures) {
        std::vector<std::string> urls;
        for (const auto& picture : pictures) urls.push_back(picture.url);
        return urls;
    }
};

TEST_F(HomeFirstPicturesTest, TheFirstBlocksWithEntriesNameTheirCoversAndTheRestAreLeftToTheHome) {
    const auto cover = [](int gstoryId) { return MasterDao::mGstoryDao.GetDto(gstoryId)->ImgUrl(); };
    const Json reply = Home();
    const std::vector<std::string> urls = UrlsOf(HomeFirstPictures::Of(reply));
    // The reader's own lists have no entries in the reply, so the first three blocks that do are the free stories,
    // the titles and the latest stories.
    EXPECT_THAT(urls, Contains(cover(101)));
    EXPECT_THAT(urls, Contains(MasterDao::mTitleDao.GetDto(1)->IntroImgUrl()));
    EXPECT_THAT(urls, Contains(cover(103)));
    EXPECT_THAT(urls, Not(Contains(cover(102)))) << "the popular ones lie further down";

    EXPECT_THAT(HomeFirstPictures::Of(Json::Parse(R"({"home": {"m_home_layout_list": "none"}})")), IsEmpty());
}

// The series' card opens over the home after its effect, and would wait a frame or two for each day's picture.
TEST_F(HomeFirstPicturesTest, TheBonusSeriesDaysPicturesAreNamedOnceEach) {
    Home();
    const Json reply = Json::Parse(R"({"home": {
        "beginner_bonus": [{"item_info": [{"image_file_name": "bonus/heart.png"}, {"image_file_name": "bonus/coin.png"},
                                          {"image_file_name": ""}]}],
        "comeback_bonus": [{"item_info": [null, {"image_file_name": "bonus/coin.png"},
                                          {"image_file_name": "bonus/story.png"}]}, {"item_info": null}]}})");
    EXPECT_EQ(
        HomeFirstPictures::BonusPictures(reply),
        (std::vector<std::string>{MasterDao::SetPathUrl("bonus/heart.png"), MasterDao::SetPathUrl("bonus/coin.png"),
                                  MasterDao::SetPathUrl("bonus/story.png")}));
    EXPECT_THAT(HomeFirstPictures::BonusPictures(Json::Parse(R"({"home": {"beginner_bonus": [{"item_info": [7]}]}})")),
                IsEmpty());
    EXPECT_THAT(HomeFirstPictures::BonusPictures(Json::Parse(R"({"home": "none"})")), IsEmpty());
}

// Decoded at another size than the tiles ask for, they would be fetched again and arrive a frame later.
TEST_F(HomeFirstPicturesTest, EachIsDecodedForTheSizeThatItsTileAsksFor) {
    OpenHome(R"([{"id": 1, "kind": "stories", "sort": 10, "stories": [101, 103]},
                 {"id": 2, "kind": "titles", "sort": 20, "titles": [1, 2]}])");
    std::map<std::string, std::set<std::pair<float, float>>> ahead;
    for (const CommonWebRequest::PictureAhead& picture : HomeFirstPictures::Of(Home())) {
        ahead[picture.url].insert({picture.cover.x, picture.cover.y});
    }
    // Here no picture arrives, so each tile still waits for its own.
    int asked = 0;
    for (const LazyLoadTexture* tile : Scene::Find("ContentsTable").AllBelow<LazyLoadTexture>()) {
        if (tile->Cover() == Vec2()) continue;
        ++asked;
        EXPECT_TRUE(ahead[tile->Url()].contains({tile->Cover().x, tile->Cover().y})) << tile->Url();
    }
    EXPECT_GE(asked, 8) << "two covers and two banners, and their logos";
}

}  // namespace
