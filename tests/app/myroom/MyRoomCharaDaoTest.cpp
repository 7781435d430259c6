#include "app/myroom/MyRoomCharaDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/myroom/MyRoomCharaExchangePopup.h"
#include "app/myroom/MyRoomCharaListPopup.h"
#include "app/myroom/MyRoomCharaReleasePopup.h"
#include "app/myroom/MyRoomPaths.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include "app/data/MasterDao.h"
#include "platform/io/Settings.h"
#include "tests/app/core/CoreTest.h"

namespace {

class MyRoomCharaDaoTest : public CoreTest {
protected:
    MyRoomCharaDaoTest() { RegisterReader(); }

    void Answer(const std::string& path, const std::string& data) const {
        service.Command("fail " + path + " patch . " + Json::Parse(data).Dump() + " times 1");
    }

    // One record with every key; `left` is left out.
    static std::string Chara(int id, const std::string& left = "") {
        Json row = Json::Parse(R"({"m_title_id":"3","m_get_item_id":501,"m_exchange_get_item_id":601,
            "exchange_flag":1,"point":"120","img":"chara/21.png","release_flag":null,"active_flag":1,
            "compel_message_flag":0,"get_date":null,"sort_number":9,"is_story_flag":1,"level":4,"total_score":350,
            "lite_flag":0})");
        row.Set("m_chara_id", id);
        if (!left.empty()) row.Remove(left);
        return row.Dump();
    }
};

// Numbers may come as text and null reads as 0, a null text stays null, and a null element is a record of zeros.
TEST_F(MyRoomCharaDaoTest, TheListReadsLenientlyAndKeepsTheRepliesOrder) {
    MyRoomCharaListDao::Reset();
    Answer("/api/myroom_chara_list_api.php", R"({"chara_list":[)" + Chara(21) + R"(,null],"myroom_key_count":2})");
    Await(MyRoomCharaListDao::Using());
    const auto& list = MyRoomCharaListDao::CharaList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::tuple(list[0].titleId, list[0].charaId, list[0].point, list[0].releaseFlag, list[0].level),
              std::tuple(3, 21, 120, 0, 4));
    EXPECT_EQ(list[0].getDate, std::nullopt);
    EXPECT_EQ(list[0].ImageFilePath(), MasterDao::SetPathUrl("chara/21.png"));
    EXPECT_EQ(std::tuple(list[1].charaId, list[1].imageFilePath), std::tuple(0, std::optional<std::string>()));
    EXPECT_EQ(MyRoomCharaListDao::myroomKeyCount, 2);
}

// A record without one of its keys ends the reading: the records before it stay, the key count is not read, and the
// reply counts as taken in, so that a second call without a reset asks nothing.
TEST_F(MyRoomCharaDaoTest, ARecordWithoutAKeyEndsTheListThere) {
    MyRoomCharaListDao::Reset();
    Answer("/api/myroom_chara_list_api.php", R"({"chara_list":[)" + Chara(21) + R"(],"myroom_key_count":2})");
    Await(MyRoomCharaListDao::Using());
    MyRoomCharaListDao::Reset();
    Answer("/api/myroom_chara_list_api.php", R"({"chara_list":[)" + Chara(31) + "," + Chara(32, "level") + "," +
                                                 Chara(33) + R"(],"myroom_key_count":9})");
    Settings::Set("DEVELOPMENT_BUILD", true);
    testing::internal::CaptureStderr();
    Await(MyRoomCharaListDao::Using());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("データ取得失敗（インターフェースが異なる）"));
    ASSERT_EQ(MyRoomCharaListDao::charaList.size(), 1u);
    EXPECT_EQ(MyRoomCharaListDao::charaList[0].charaId, 31);
    EXPECT_EQ(MyRoomCharaListDao::myroomKeyCount, 2);

    service.Command("forget-calls");
    Await(MyRoomCharaListDao::Using());
    EXPECT_TRUE(service.Calls("/api/myroom_chara_list_api.php").empty());

    // A reply without the list keeps the one held.
    MyRoomCharaListDao::Reset();
    Answer("/api/myroom_chara_list_api.php", R"({"myroom_key_count":5})");
    Await(MyRoomCharaListDao::Using());
    EXPECT_EQ(MyRoomCharaListDao::charaList.size(), 1u);
    EXPECT_EQ(MyRoomCharaListDao::myroomKeyCount, 5);
}

// The setting posts on every call, and a call that fails leaves no earlier success to be read as its own.
TEST_F(MyRoomCharaDaoTest, TheSettingSpeaksOfItsOwnCallOnly) {
    // The call takes its path from the caller; this one the service always answers.
    const std::string path = "/api/user_api.php";
    const Json post = Json::Parse(R"({"chara_id":21,"setting_type":[1,4],"setting_id":[7,0]})");
    service.Command("forget-calls");
    for (int call = 0; call < 2; ++call) {
        Answer(path, R"({"setting_result":1})");
        EXPECT_TRUE(Await(MyRoomSettingDao::Using(path, post)));
    }
    const auto calls = service.Calls(path);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls.back()["params"]["setting_id"].Dump(), "[7,0]");
    EXPECT_EQ(MyRoomSettingDao::SettingResult(), 1);

    service.Command("fail " + path + " http 503 times 9");
    Node::Create("Setting").StartTask(MyRoomSettingDao::Using(path, post));
    RunSeconds(2);
    GiveUp();
    RunSeconds(2);
    EXPECT_EQ(MyRoomSettingDao::SettingResult(), 0);
}

// The keys shown are those held and those left after the use, none below 0; without a key the use offers one for
// coins, with one it spends it on the character named.
TEST_F(MyRoomCharaDaoTest, TheReleaseShowsTheKeysAndUsesOneOnlyWhenThereIsOne) {
    const struct {
        int keys;
        const char *before, *after;
        bool isUsed;
    } rows[] = {{0, "0", "0", false}, {1, "1", "0", true}, {3, "3", "2", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keys);
        service.Command("forget-calls");
        auto& release =
            CommonPopupManager::ShowPopup<MyRoomCharaReleasePopup>(KestleConfig::POPUP_MYROOM_CHARA_RELEASE);
        release.ShowPopup(150, 501, 601, "Garrick", "", 0, row.keys);
        RunFrames(2);
        EXPECT_EQ(release.Find<Label>("MyRoomKeyNumber/BeforeLabel").Text(), row.before);
        EXPECT_EQ(release.Find<Label>("MyRoomKeyNumber/AfterLabel").Text(), row.after);
        EXPECT_EQ(release.Find<Label>("CharaName").Text(), "Garrick");
        release.OnTapUseButton();
        RunSeconds(2);
        const auto used = service.Calls(KestleConfig::API_MYROOM_CHARA_RELEASE);
        if (row.isUsed) {
            ASSERT_EQ(used.size(), 1u);
            EXPECT_EQ(used[0]["params"]["m_get_item_id"].ToInt(), 501);
        } else {
            EXPECT_TRUE(used.empty());
            EXPECT_NE(Scene::FindComponent<MyRoomCharaExchangePopup>(), nullptr);
        }
        while (CommonPopupManager::IsShowingPopup()) {
            CommonPopupManager::ClosePopup();
            RunSeconds(1);
        }
    }
    TakeFailures();
}

}  // namespace

// A locked character that no key can open shows no price and takes no tap, but stays a row like the others.
TEST_F(MyRoomCharaDaoTest, ALockedCharacterWithoutAnOfferTakesNoTap) {
    MyRoomCharaListDao::Reset();
    Json chara = Json::Parse(Chara(31));
    chara.Set("exchange_flag", 0);
    Await(MasterDao::Using(false));
    Answer("/api/myroom_chara_list_api.php", R"({"chara_list":[)" + chara.Dump() + R"(],"myroom_key_count":2})");
    MyRoomCharaListPopup& popup = MyRoomCharaListPopup::Show();
    RunSeconds(1);
    Node* row = popup.GetNode().TryFind("ScrollView/ItemGrid/000");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Find<Label>("NoLabel/Price/Label").Text(), "---");
    EXPECT_TRUE(row->Get<Button>().onTap.IsEmpty());
    EXPECT_TRUE(row->Get<Button>().IsEnabled());
}
