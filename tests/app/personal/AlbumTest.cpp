#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/Overlay.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/album/AlbumDao.h"
#include "app/personal/album/AlbumListPopup.h"
#include "app/personal/album/AlbumListSceneController.h"
#include "app/personal/album/AlbumPreviewPopup.h"
#include "app/personal/album/BgmPlayPopup.h"
#include "app/personal/album/DownloadMoviePanel.h"
#include "app/personal/album/MediaFiles.h"
#include "app/story/detail/TouchVoicePopup.h"
#include "engine/player/PlaySetting.h"
#include "framework/device/TXPlugin.h"
#include "platform/core/Scene.h"
#include "platform/io/Prefs.h"
#include "platform/layout/Layout.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "tests/app/core/CoreTest.h"
#include "tests/support/Gestures.h"
#include "tests/support/SceneTest.h"
#include "tests/support/Silence.h"

namespace {

std::vector<int> IdsOf(const std::vector<const AlbumDto*>& entries) {
    std::vector<int> ids;
    for (const AlbumDto* entry : entries) ids.push_back(entry->albumId);
    return ids;
}

constexpr char kAlbum[] = R"({
    "main_album_list": {
        "12": [{"m_album_id": 3, "album_type": 1, "thumbnail_file_name": "a.jpg", "release_flag": 1,
                "touch_voice_info": {"2": {"voice_file_name": "v2.mp3"}, "1": {"voice_file_name": "v1.mp3",
                                     "display_comment": "Hi"}}}],
        "11": [],
        "13": [{"m_album_id": 5, "album_type": "2", "thumbnail_file_name": "b.jpg", "m_gstory_id": "105"},
               {"m_album_id": 6, "album_type": 1, "thumbnail_file_name": "c.jpg"}]},
    "sub_album_list": [{"m_album_id": 9, "album_type": 1, "thumbnail_file_name": "d.jpg"}]})";

}  // namespace

class AlbumDataTest : public SceneTest {
protected:
    AlbumDataTest() {
        AlbumDao::mainAlbumList.clear();
        AlbumDao::subAlbumList.clear();
        AlbumDao::Reset();
    }
};

// Groups keep the reply's order, which is the order of the character filter, and so do a picture's voices.
TEST_F(AlbumDataTest, GroupsAndEntriesKeepTheRepliesOrder) {
    AlbumDao::Read(Json::Parse(kAlbum));
    ASSERT_TRUE(AlbumDao::isDone);
    const auto& main = AlbumDao::GetMainAlbumList();
    ASSERT_EQ(main.size(), 3u);
    EXPECT_TRUE(main[1].albumListDto.empty());
    const AlbumDto& voiced = main[0].albumListDto.at(0);
    ASSERT_TRUE(voiced.touchVoiceInfoList);
    EXPECT_EQ(voiced.touchVoiceInfoList->at(0).touchPosition, "2");
    EXPECT_EQ(voiced.touchVoiceInfoList->at(0).displayComment, std::nullopt) << "absent, not empty";
    EXPECT_EQ(voiced.touchVoiceInfoList->at(1).displayComment, "Hi");
    const AlbumDto& movie = main[2].albumListDto.at(0);
    EXPECT_EQ(movie.albumType, AlbumListPopup::ALBUM_TYPE_MOVIE);
    EXPECT_EQ(movie.gstoryId, 105);
    EXPECT_FALSE(movie.releaseFlag);
    EXPECT_EQ(movie.downloadFileName, "");
    EXPECT_FALSE(movie.touchVoiceInfoList.has_value());
    ASSERT_EQ(AlbumDao::GetSubAlbumList().size(), 1u);

    using Popup = AlbumListPopup;
    EXPECT_EQ(IdsOf(Popup::EntriesOf(Popup::MAIN_TITLE_TAB, 0, main, AlbumDao::subAlbumList)),
              (std::vector<int>{3, 5, 6}));
    EXPECT_EQ(IdsOf(Popup::EntriesOf(Popup::MAIN_TITLE_TAB, 3, main, AlbumDao::subAlbumList)),
              (std::vector<int>{5, 6}));
    EXPECT_TRUE(Popup::EntriesOf(Popup::MAIN_TITLE_TAB, 7, main, AlbumDao::subAlbumList).empty());
    EXPECT_EQ(IdsOf(Popup::EntriesOf(Popup::SPECIAL_TITLE_TAB, 3, main, AlbumDao::subAlbumList)),
              (std::vector<int>{9}));
}

// A fault keeps the groups read before it, and the album counts as loaded.
TEST_F(AlbumDataTest, ABrokenEntryKeepsWhatCameBefore) {
    TakeFailures();
    AlbumDao::Read(Json::Parse(R"({"main_album_list": {"1": [{"m_album_id": 1, "album_type": 1,
        "thumbnail_file_name": "a.jpg"}], "2": [{"album_type": 1}], "3": []}, "sub_album_list": []})"));
    EXPECT_TRUE(AlbumDao::isDone);
    EXPECT_EQ(AlbumDao::GetMainAlbumList().size(), 1u);
    EXPECT_TRUE(AlbumDao::GetSubAlbumList().empty());

    AlbumDao::mainAlbumList.clear();
    AlbumDao::Read(Json::Parse(R"({"main_album_list": [], "sub_album_list": []})"));
    EXPECT_TRUE(AlbumDao::GetMainAlbumList().empty());
    ASSERT_EQ(AlbumDao::GetSubAlbumList().size(), 1u);
    EXPECT_TRUE(AlbumDao::GetSubAlbumList()[0].albumListDto.empty());
}

TEST_F(AlbumDataTest, TitlesNewestOrOldest) {
    AlbumTitleDao::Read(Json::Parse("[5, 9, 2]"));
    EXPECT_EQ(AlbumTitleDao::AlbumtitleDto.TitleIdList, (std::vector<int>{5, 9, 2}));
    EXPECT_EQ(AlbumTitleDao::AlbumtitleDto.GetReverseTitleIdList(), (std::vector<int>{2, 9, 5}));
    EXPECT_TRUE(AlbumTitleDao::isDone);

    // A null names no title: the list is damaged, and is not taken as done.
    AlbumTitleDao::Reset();
    // So is data that is no list.
    AlbumTitleDao::Reset();
    for (const char* data : {"[5, null]", R"({"title_id_list": [5]})"}) {
        EXPECT_THROW(AlbumTitleDao::Read(Json::Parse(data)), JsonError) << data;
        EXPECT_FALSE(AlbumTitleDao::isDone) << data;
    }
}

class AlbumTitlesTest : public CoreTest {
protected:
    AlbumTitlesTest() { RegisterReader(); }
};

// The still behind the voices is shown whole, however small its frame, and its address is kept.
TEST_F(AlbumTitlesTest, TheStillBehindTheVoicesIsShownWhole) {
    auto& popup = CommonPopupManager::ShowPopup<TouchVoicePopup>("Prefabs/Popup/TouchVoicePopup");
    const std::string url = Host("still.png", Texture::Create(1600, 900)->EncodePng());
    popup.SetThumnailTexture(url);
    const Picture& picture = popup.Find<Picture>("PopupBackGround/ThumbnailTexture");
    ASSERT_TRUE(RunUntil([&] { return picture.texture && picture.texture->Width() > 16; }, 10));
    EXPECT_EQ(picture.texture->Width(), 1600);
    EXPECT_EQ(picture.texture->Height(), 900);
    EXPECT_EQ(popup.downloadUrl, url);
}

// A damaged list of titles is taken as no answer, within the call: the album's start goes on to an empty list, and
// the next visit asks again.
TEST_F(AlbumTitlesTest, ADamagedListIsNoAnswer) {
    for (const char* data : {"[5, null]", R"({"title_id_list": [5]})"}) {
        SCOPED_TRACE(data);
        service.Command(std::string("fail /api/get_title_id_list_owns_album_api.php patch . ") + data + " times 1");
        AlbumTitleDao::Reset();
        EXPECT_NO_THROW(Await(AlbumTitleDao::Using()));
        EXPECT_FALSE(AlbumTitleDao::isDone);
        EXPECT_TRUE(AlbumTitleDao::AlbumtitleDto.TitleIdList.empty());
    }
}

TEST(AlbumPreviewTest, StepsGoRoundAtTheEnds) {
    EXPECT_EQ(AlbumPreviewPopup::StepFrom(2, 1, 3), 0);
    EXPECT_EQ(AlbumPreviewPopup::StepFrom(0, -1, 3), 2);
    EXPECT_EQ(AlbumPreviewPopup::StepFrom(1, 1, 3), 2);
    EXPECT_EQ(AlbumPreviewPopup::StepFrom(0, 1, 0), 0);
}

// Names from a page or the server stay inside their own folder; folders of their own below it are fine.
TEST_F(AlbumDataTest, MediaNamesStayInTheirFolders) {
    using Type = BgmPlayPopup::DIRECTORY_TYPE;
    EXPECT_EQ(BgmPlayPopup::NameOf("bgm/a.mp3", Type::MYROOM), "MyRoom/bgm/a.mp3");
    EXPECT_EQ(BgmPlayPopup::NameOf("bgm/a.mp3", Type::DEFAULT), "bgm/a.mp3");
    EXPECT_EQ(TouchVoicePopup::VoicePath("voices/\u3042.mp3"),
              Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "Audio/TouchVoice/voices/\u3042.mp3");
    const std::vector<std::string> hostile{"",
                                           "../a.mp3",
                                           "bgm/../../a.mp3",
                                           "/etc/a.mp3",
                                           "a\\..\\b.mp3",
                                           "bgm/" + std::string(300, 'a') + ".mp3",
                                           "\u202Eaudio.mp3",
                                           "a\xff.mp3"};
    for (const std::string& name : hostile) {
        EXPECT_EQ(BgmPlayPopup::NameOf(name, Type::DEFAULT), std::nullopt) << name;
        EXPECT_EQ(BgmPlayPopup::NameOf(name, Type::MYROOM), std::nullopt) << name;
        EXPECT_EQ(TouchVoicePopup::VoicePath(name), std::nullopt) << name;
    }
    // A movie keeps only the last step of its address.
    for (const std::string& name : {std::string(".."), std::string(300, 'a') + ".mp4", std::string("\u202Emovie.mp4"),
                                    std::string("a\xff.mp4"), std::string("a\\b.mp4")}) {
        EXPECT_EQ(DownloadMoviePanel::MoviePath("http://host/a/" + name, "12"), std::nullopt) << name;
    }

    const Files::Path movies = Files::Path(Tarnix::TXPlugin::GetPersistentDataPath()) / "movie";
    // Its query stays in the name, so that a movie sent again under a new one is fetched again.
    EXPECT_EQ(DownloadMoviePanel::MoviePath("http://host/titles/a/movie.mp4?v=2", "12"), movies / "12/movie.mp4?v=2");
    EXPECT_EQ(DownloadMoviePanel::MoviePath("http://host/titles/a/movie.mp4", "12"), movies / "12/movie.mp4");
    EXPECT_EQ(DownloadMoviePanel::MoviePath("http://host/a/movie.mp4", ".."), std::nullopt);
    EXPECT_EQ(DownloadMoviePanel::MoviePath("http://host/a/movie.mp4", "a/b"), std::nullopt);
    EXPECT_EQ(DownloadMoviePanel::MoviePath("http://host/a/", "12"), std::nullopt);
    EXPECT_EQ(MediaFiles::FileNameOf("http://host/a/b.jpg#x"), "b.jpg");
}

// A tap on another spot while a line plays takes the one voice over, and the caption lasts for the new clip from its
// tap: the first clip's hide is dropped. A voice volume of 0 plays silently, with the caption.
TEST_F(AlbumDataTest, AnotherSpotTakesTheVoiceOverAndItsCaptionLastsForItsOwnClip) {
    Files::Write(*TouchVoicePopup::VoicePath("voice/ch1/v01.mp3"), Silence(2.5));
    Files::Write(*TouchVoicePopup::VoicePath("voice/ch1/v02.mp3"), Silence(4));
    Prefs::SetFloat(ScriptEngine::PlaySetting::VOICE_VOLUME, 0);
    auto& popup = CommonPopupManager::ShowPopup<TouchVoicePopup>("Prefabs/Popup/TouchVoicePopup");
    popup.SetTouchVoiceInfoDto({{"voice/ch1/v01.mp3", "Hello", "2"},
                                {"voice/ch1/v09.mp3", "Nowhere", "9"},
                                {"voice/ch1/v02.mp3", "Bye", "3"}});
    RunSeconds(1);
    const Node& balloon = popup.Find("PopupBackGround/TouchVoiceCommentBg");
    const auto caption = [&] { return balloon.IsActive() ? balloon.Find<Label>("Label").PlainText() : "-"; };

    Tap(popup.Find("PopupBackGround/TouchVoiceGrid/TouchVoiceButton2"));
    EXPECT_EQ(caption(), "Hello");
    Node* voice = Scene::TryFind("TouchVoice");
    ASSERT_TRUE(voice);
    EXPECT_TRUE(voice->Get<AudioSource>().IsPlaying());
    EXPECT_EQ(voice->Get<AudioSource>().Volume(), 0);
    RunSeconds(1);
    Tap(popup.Find("PopupBackGround/TouchVoiceGrid/TouchVoiceButton3"));
    EXPECT_EQ(caption(), "Bye");
    EXPECT_EQ(Scene::TryFind("TouchVoice"), voice);
    EXPECT_EQ(voice->Get<AudioSource>().clip->Length(), 4);
    RunSeconds(2);
    EXPECT_EQ(caption(), "Bye") << "past the first clip's end";
    RunSeconds(1.8);
    EXPECT_EQ(caption(), "Bye");
    RunSeconds(0.4);
    EXPECT_EQ(caption(), "-");
}

// A movie of a folder not there yet clears the other folders, but not the files lying beside them, and is fetched
// under its spinner; a second one of the same folder leaves the first; one already there plays at once.
TEST_F(AlbumTitlesTest, AMovieOfANewFolderClearsTheOthersAndACachedOnePlaysAtOnce) {
    const Files::Path movies = MediaFiles::MovieDir();
    Files::Write(movies / "7" / "a.mp4", "old");
    Files::Write(movies / "loose.mp4", "loose");
    Host("mov/ed.mp4", "ED");
    DownloadMoviePanel& first = DownloadMoviePanel::Show({});
    first.LocalMoviePlay(Host("mov/op.mp4", "OP"), "12");
    EXPECT_EQ(SessionData::Get(SessionDataKey::MOVIE_URL), (movies / "12" / "op.mp4").string());
    EXPECT_FALSE(Files::FolderExists(movies / "7"));
    EXPECT_TRUE(Files::Exists(movies / "loose.mp4"));
    EXPECT_TRUE(first.GetNode().Find("Loading").IsActiveSelf());
    ASSERT_TRUE(RunUntil([] { return IsRunningScene(SceneName::MovieScene); }, 10));
    EXPECT_EQ(Files::TryRead(movies / "12" / "op.mp4"), "OP");

    DownloadMoviePanel::Show({}).LocalMoviePlay(UrlOf("mov/ed.mp4"), "12");
    ASSERT_TRUE(RunUntil([&] { return Files::Exists(movies / "12" / "ed.mp4"); }, 10));
    EXPECT_TRUE(Files::Exists(movies / "12" / "op.mp4"));

    RunSeconds(2);
    service.Command("forget-calls");
    DownloadMoviePanel& cached = DownloadMoviePanel::Show({});
    cached.LocalMoviePlay(UrlOf("mov/op.mp4"), "12");
    EXPECT_FALSE(cached.GetNode().Find("Loading").IsActiveSelf());
    RunSeconds(1);
    EXPECT_THAT(TakePaths(), testing::Not(testing::Contains("/mov/op.mp4")));
}

// A locked entry shows the album's own picture and answers at once; an owned one whose picture cannot be had still
// answers once its request has ended.
TEST_F(AlbumTitlesTest, ALockedEntryShowsTheAlbumsPictureAndAnOwnedOneAnswersWithoutItsOwn) {
    service.Command(std::string("fail ") + KestleConfig::API_ALBUM_LIST + " patch . " + kAlbum + " times 1");
    service.Command("fail /a.jpg http 404");
    SessionData::Set(SessionDataKey::ALBUM_SELECT_FILTER_ID, 0);
    auto& popup = CommonPopupManager::ShowPopup<AlbumListPopup>(KestleConfig::POPUP_ALBUM_LIST);
    popup.SetAlbumList(0, 1);
    ASSERT_TRUE(RunUntil([&] { return popup.GetNode().TryFind("ScrollPanel/AlbumGrid/6") != nullptr; }, 5));
    RunSeconds(2);
    Node& locked = popup.GetNode().Find("ScrollPanel/AlbumGrid/6");
    EXPECT_TRUE(locked.Find<Picture>("Texture").texture);
    EXPECT_FALSE(locked.Find("Texture/Loading").IsActiveSelf());
    EXPECT_FALSE(locked.Find<Button>("Button").onTap.IsEmpty());

    Node& owned = popup.GetNode().Find("ScrollPanel/AlbumGrid/3");
    EXPECT_FALSE(owned.Find<Picture>("Texture").texture);
    owned.Find<Button>("Button").onTap();
    RunFrames(2);
    EXPECT_TRUE(Scene::TryFind("AlbumPreviewPopup(Clone)"));
}

// While a title's album is open, the scene's own loading panel shades the titles behind it, whatever the album's own
// calls show and hide of theirs; the album still takes taps, and the shade goes when the album closes.
TEST_F(AlbumTitlesTest, TheScenesShadeStaysBehindTheAlbumUntilItCloses) {
    ASSERT_TRUE(Await(CommonWebRequest::Api(KestleConfig::API_GET_MASTER_CHECK)));
    service.Command(std::string("fail ") + KestleConfig::API_ALBUM_LIST + " patch . " + kAlbum);
    Layout::LoadScene("AlbumListScene");
    ASSERT_TRUE(RunUntil([] { return AlbumTitleDao::isDone; }, 10));
    RunSeconds(1);
    auto& scene = *Scene::FindComponent<AlbumListSceneController>();
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        scene.OnTapTitle(1);
        RunSeconds(2);
        auto* album = Scene::FindComponent<AlbumListPopup>();
        ASSERT_NE(album, nullptr);
        const Node* shadeNode = Overlay::UiRoot().TryFind("MainCamera/Loading");
        ASSERT_NE(shadeNode, nullptr);
        const LoadingPanel* shade = &shadeNode->Get<LoadingPanel>();
        EXPECT_TRUE(shade->GetNode().IsActiveSelf());
        EXPECT_EQ(shade->Get<Panel>().depth, 500);
        EXPECT_FALSE(CommonWebRequest::GetLoadingPanel().GetNode().IsActiveSelf()) << "the calls' own has gone";
        RunSeconds(1);
        const std::vector<Node*> reachable = ::ReachableButtons();
        EXPECT_NE(std::ranges::find(reachable, &album->Find("ConditionPanel/SpecialButton")), reachable.end())
            << "the album takes taps over the shade";
        album->OnCloseButton();
        RunSeconds(1);
        EXPECT_FALSE(shade->GetNode().IsActiveSelf());
    }
}
