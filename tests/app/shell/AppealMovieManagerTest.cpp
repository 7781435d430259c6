// The promotional movie: fetched once into its own folder, played, then followed by its offer, which marks it shown.
#include "app/shell/movie/AppealMovieManager.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/AppealMovieDao.h"
#include "app/data/FunctionDao.h"
#include "app/shell/movie/AppealMoviePopup.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Clock.h"
#include "platform/draw/Texture.h"
#include "platform/media/FullScreenMovie.h"
#include "platform/ui/Picture.h"
#include "tests/app/core/CoreTest.h"

namespace {

using Tarnix::TXPermanentData::GetData;

// The stored key ends in the movie's file name, so it has to match movie_file_name in the record
// the fixture sets up.
constexpr char kMark[] = "APPEAL_MOVIE_FLAG_spring.mp4";

// Sets the flag only once PlayAppealMovie has finished, so a test can tell whether the manager is
// still waiting.
Task Watch(bool& ended) {
    co_await AppealMovieManager::PlayAppealMovie();
    ended = true;
}

// Sets up a reader whose movie list holds one record, spring.mp4, but hosts no files: a test that
// wants the fetch to succeed has to host the movie itself.
class AppealMovieManagerTest : public CoreTest {
protected:
    AppealMovieManagerTest() {
        RegisterReader();
        Await(CommonWebRequest::Api("/api/user_api.php", {}, false));
        FunctionDao::Singleton().SetFunctionLData(Json::Parse(R"([{"m_function_l_id": 21, "enable_flag": 1}])"));
        AppealMovieDao::Singleton().SetList(Json::Parse(R"([{"m_title_id": 3, "m_gstory_id": 301,
            "m_scenario_id": 3010, "action_type": 1, "action_data": "TitleListScene", "image_file_name": "pr.png",
            "movie_file_name": "spring.mp4", "message": "New!", "button_label": "Read"}])"));
        SessionData::Set(SessionDataKey::SCENE_NAME, SceneName::HomeScene);
    }

    static std::string Movie() { return Files::Read(Resources::Find("Movies/rewarded.mp4").value()); }
    static Files::Path Folder() { return AppealMovieManager::DownloadDirectory(); }

    /// The event logs of that action sent so far.
    std::vector<Json> Logs(const std::string& action) const {
        std::vector<Json> logs;
        for (const Json& call : service.Calls("/api/event_log_api.php")) {
            // Only the params of a call are kept, so the "params" a test reads from the result is
            // the event's own inner field, here the movie's file name.
            if (call["params"]["action"].ToString() == action) logs.push_back(call["params"]);
        }
        return logs;
    }

    // True at once when no movie is showing, so a test first waits for IsShowing; otherwise it
    // would run ahead of a movie that has not begun.
    static bool MovieHasEnded() {
        return RunUntil([] { return !FullScreenMovie::IsShowing(); }, 30);
    }
};

TEST_F(AppealMovieManagerTest, ANewMovieReplacesTheFolderAndPlaysHalfASecondAfterItsFetchThenItsOfferMarksIt) {
    // A leftover from an earlier movie; its absence later shows that the fetch clears the folder.
    Files::Write(Folder() / "old.mp4", "old");
    Host("common/movie/spring.mp4", Movie());
    Host("common/home/pr.png", Texture::Create(8, 8, Color::Rgb(0x00FF00))->EncodePng());
    service.Command("forget-calls");
    bool ended = false;
    Scene::StartTask(Watch(ended));

    ASSERT_TRUE(RunUntil([] { return Files::Exists(Folder() / "spring.mp4"); }, 10));
    EXPECT_FALSE(Files::Exists(Folder() / "old.mp4"));
    // Read when the file appears, so the half second is measured from the end of the fetch and not
    // from the start of the task.
    const double fetched = Clock::Time();
    ASSERT_TRUE(RunUntil(FullScreenMovie::IsShowing, 10));
    EXPECT_GE(Clock::Time() - fetched, 0.5);
    EXPECT_LT(Clock::Time() - fetched, 1.0);
    EXPECT_EQ(GetData(kMark), "") << "not before the movie has played";

    ASSERT_TRUE(MovieHasEnded());
    ASSERT_TRUE(RunUntil([] { return Scene::FindComponent<AppealMoviePopup>() != nullptr; }, 5));
    RunSeconds(1);
    const std::vector<Json> starts = Logs("appeal_movie_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["screen"].ToString(), "HomeScene");
    EXPECT_EQ(starts[0]["params"].ToString(), "spring.mp4");
    EXPECT_EQ(starts[0]["popup"].ToString(), "");
    EXPECT_EQ(starts[0]["button"].ToString(), "");
    EXPECT_EQ(Logs("appeal_movie_end").size(), 1u);
    EXPECT_EQ(GetData(kMark), "1");
    // The picture comes from the content host's folder of home pictures.
    AppealMoviePopup& popup = *Scene::FindComponent<AppealMoviePopup>();
    const TexturePtr picture = popup.Find<Picture>("Frame/TitleImage").texture;
    ASSERT_TRUE(picture);
    // The hosted picture is plain green, so a green centre pixel shows that this very picture was
    // loaded.
    EXPECT_EQ(picture->GetPixel(picture->Width() / 2, picture->Height() / 2), Color::Rgb(0x00FF00));

    // PlayAppealMovie stays suspended while the offer is open; closing the offer is what lets
    // Watch set the flag.
    EXPECT_FALSE(ended) << "the manager waits for its offer";
    popup.OnTapClose();
    EXPECT_TRUE(RunUntil([&] { return ended; }, 2));
    EXPECT_TRUE(AppealMovieManager::IsPlayed("spring.mp4"));
}

// "Quit" on the fetch's failure ends it quietly, unmarked, so that the next home start fetches it again.
TEST_F(AppealMovieManagerTest, AFetchGivenUpShowsNoOfferAndLeavesTheMovieUnshown) {
    // No movie is hosted here, so the fetch fails and the message with its two buttons comes up.
    bool ended = false;
    Scene::StartTask(Watch(ended));
    EXPECT_EQ(ShownMessage(), Message::ApiErrorTimeout);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Retry", "Quit"}));
    Press("Quit");
    EXPECT_TRUE(RunUntil([&] { return ended; }, 3));
    EXPECT_FALSE(FullScreenMovie::IsShowing());
    EXPECT_EQ(Scene::FindComponent<AppealMoviePopup>(), nullptr);
    // Stricter than comparing GetData with an empty text: no mark was written at all, not even a
    // blank one.
    EXPECT_FALSE(Tarnix::TXPermanentData::HasKey(kMark));
    EXPECT_FALSE(AppealMovieManager::IsPlayed("spring.mp4"));
}

// A movie already in its folder is played from there: nothing is fetched, and nothing beside it is deleted.
TEST_F(AppealMovieManagerTest, AMovieAlreadyKeptIsPlayedWithoutAFetch) {
    Files::Write(Folder() / "spring.mp4", Movie());
    // A fetch would remove this neighbour, as it does old.mp4 in the first test, so its survival
    // shows that the folder was left alone.
    Files::Write(Folder() / "beside.txt", "kept");
    bool ended = false;
    Scene::StartTask(Watch(ended));
    ASSERT_TRUE(RunUntil(FullScreenMovie::IsShowing, 2));
    EXPECT_TRUE(Files::Exists(Folder() / "beside.txt"));
    ASSERT_TRUE(MovieHasEnded());
    // The offer follows a kept movie just as it follows a fetched one.
    EXPECT_TRUE(RunUntil([] { return Scene::FindComponent<AppealMoviePopup>() != nullptr; }, 5));
}

}  // namespace
