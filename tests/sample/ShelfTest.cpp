// The service's bookshelf and album, drawn from what the reader did.
#include "tests/sample/ServiceTest.h"

namespace {

constexpr const char* kShelf = "/api/bookshelf_api.php";
constexpr const char* kBought = "/api/bookshelf_purchased_api.php";
constexpr const char* kAlbum = "/api/get_album_list_by_title_api.php";
constexpr const char* kAlbumTitles = "/api/get_title_id_list_owns_album_api.php";

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.Members()) keys.push_back(key);
    return keys;
}

class ShelfTest : public ServiceTest {
protected:
    Device reader = Register();
};

}  // namespace

// A purchase is dated by the reply to it, so the later purchase leads the purchase order and its title the shelf.
TEST_F(ShelfTest, PurchasesAreDatedAndOrdered) {
    Run("clock set 1800000000");
    Run("set ownedStories.101 true");
    User(reader);
    Run("clock set 1800003600");
    Run("set ownedStories.203 true");
    User(reader);
    Run("clock set 1800007200");
    Run("set ownedStories.102 true");
    const Json shelf = Data(reader, kShelf, {{"common_master_check_flag", 1}});
    EXPECT_EQ(Keys(shelf["bookshelf_purchase"]), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Run("get boughtAt.101"), "1800000000");

    const Json byPurchase =
        Data(reader, kBought, {{"m_title_id", 1}, {"offset", 0}, {"row_count", 36}, {"sort_type", 1}});
    ASSERT_EQ(byPurchase["bookshelf_purchase"].Size(), 2u);
    EXPECT_EQ(byPurchase["bookshelf_purchase"][0]["story_id"], Json(102));
    const Json byRelease =
        Data(reader, kBought, {{"m_title_id", 1}, {"offset", 0}, {"row_count", 36}, {"sort_type", 0}});
    EXPECT_EQ(byRelease["bookshelf_purchase"][0]["story_id"], Json(102));
    const Json past = Data(reader, kBought, {{"m_title_id", 1}, {"offset", 36}, {"row_count", 36}, {"sort_type", 0}});
    EXPECT_EQ(past["bookshelf_purchase"].Size(), 0u);
}

// Every character with a main story has a group in the title's order, even an empty one, and the title's movie
// comes with its first story's picture.
TEST_F(ShelfTest, AlbumGroupsFollowTheCharacters) {
    EXPECT_EQ(Data(reader, kAlbumTitles).Size(), 0u);
    Run("set stories.101.album true");
    Run("set stories.101.readAt 1800000000");
    const Json album = Data(reader, kAlbum, {{"title_id", 1}});
    EXPECT_EQ(Keys(album["main_album_list"]), (std::vector<std::string>{"11", "12", "13"}));
    const Json rowan = album["main_album_list"]["11"];
    ASSERT_EQ(rowan.Size(), 3u);
    EXPECT_EQ(rowan[0]["release_flag"], Json(1));
    EXPECT_TRUE(rowan[1]["touch_voice_info"].IsObject());
    EXPECT_NE(rowan[1]["download_file_name"], rowan[0]["download_file_name"]);
    EXPECT_EQ(rowan[2]["album_type"], Json(2));
    EXPECT_EQ(rowan[2]["release_flag"], Json(1));
    EXPECT_EQ(album["main_album_list"]["12"][0]["release_flag"], Json(0));
    EXPECT_GT(album["sub_album_list"].Size(), 0u);
    EXPECT_EQ(Data(reader, kAlbumTitles), Json::Array({1}));
}
