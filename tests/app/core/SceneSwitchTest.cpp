#include <limits>

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/scene/SetResolution.h"
#include "app/core/scene/WindowMargin.h"
#include "app/core/widgets/ButtonActionManager.h"
#include "platform/data/Text.h"
#include "platform/io/Settings.h"
#include "platform/media/FullScreenMovie.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"
#include "tests/app/core/CoreTest.h"

using namespace CommonSceneManager;
using namespace SessionDataKey;
using enum SceneName;
using testing::ElementsAre;
using testing::IsEmpty;

class SceneSwitchTest : public CoreTest {
protected:
    /// The scenes that are loaded from now on.
    static std::string Route(Task task) {
        std::vector<std::string> scenes;
        Scene::Loaded().Set([&](const std::string& name) { scenes.push_back(name); });
        Scene::StartTask(std::move(task));
        RunFrames(120);
        Scene::Loaded().Clear();
        return Text::Join(scenes, " ");
    }
};

TEST_F(SceneSwitchTest, ASwitchTakesItsRouteTurnsTheScreenAndRemembersWhereTheReaderIs) {
    const struct {
        SceneName target;
        std::string route;
        SceneName readerIsIn;
        bool isPortrait;
    } steps[] = {
        {HomeScene, "SceneConnectScene HomeScene", HomeScene, true},  // from the start scene
        {TitleScene, "TitleScene", TitleScene, true},
        {TitleScene, "SceneConnectScene TitleScene", TitleScene, true},
        {StoryScene, "SceneConnectScene StoryScene", TitleScene, false},
        {PlayScene, "SceneConnectScene PlayScene", TitleScene, false},
        {TitleScene, "SceneConnectScene TitleScene", TitleScene, true},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(Route(LoadScene(step.target)), step.route);
        EXPECT_EQ(SessionData::Get(SCENE_NAME), step.readerIsIn) << step.route;
        EXPECT_EQ(SetResolution::IsScreenPortrait(), step.isPortrait) << step.route;
        EXPECT_FALSE(SessionData::Has(NEXT_SCENE_NAME));
    }
}

TEST_F(SceneSwitchTest, TheConnectSceneStandsHalfASecondBeforeTheNextSceneAndThatWaitIsFixed) {
    for (const SceneName target : {HomeScene, PlayScene}) {
        std::vector<double> loaded;
        Scene::Loaded().Set([&](const std::string&) { loaded.push_back(Clock::RealTime()); });
        const double began = Clock::RealTime();
        Scene::StartTask(LoadScene(target));
        ASSERT_TRUE(RunUntil([&] { return loaded.size() == 1; }, 1));
        RunSeconds(0.4);
        EXPECT_EQ(Scene::Name(), "SceneConnectScene") << ToString(target);
        RunSeconds(0.2);
        Scene::Loaded().Clear();
        ASSERT_EQ(loaded.size(), 2u) << ToString(target);
        EXPECT_NEAR(loaded[1] - loaded[0], 0.5, 1.0 / 30) << ToString(target);
        EXPECT_TRUE(IsRunningScene(target));
        // These bare scenes have no cover to darken: the connect scene's stand is all that is fixed.
        EXPECT_NEAR(FixedWaits::Within(began, began + 10), 0.5, 1e-6) << ToString(target);
        RunSeconds(1);
    }
}

// Every scene has its layout now; one that lacked it would lead home.
TEST_F(SceneSwitchTest, AStoryLeadsBackToTheVoteRankingItWasOpenedFrom) {
    Route(LoadScene(StoryScene));
    SessionData::Set(SCENE_NAME, VoteRankingScene);
    EXPECT_EQ(Route(LoadReturnScene()), "SceneConnectScene VoteRankingScene");
    EXPECT_TRUE(SetResolution::IsScreenPortrait());
}

TEST_F(SceneSwitchTest, TheKindOfStoryChoosesItsScenes) {
    SessionData::Set(PLAY_MODE, ScriptEngine::E_PlayMode::novel);
    EXPECT_EQ(Route(LoadScene(StoryScene)), "SceneConnectScene StorySceneNovel");
    EXPECT_FALSE(SessionData::Has(PLAY_MODE));

    SessionData::Set(CHAT_STORY_FLAG, true);
    SessionData::Set(COMIC_STORY_FLAG, true);
    GotoPlayScene(*Scene::FindComponent<Root>());
    EXPECT_TRUE(Reaches(PlaySceneChatMode));
    EXPECT_EQ(SessionData::Get(REAL_NOW_SCENE_NAME), PlaySceneChatMode);

    // A play mode that the app does not know still opens a player: the loading card has no way back of its own.
    SessionData::DeleteAll();
    SessionData::Set(PLAY_MODE, ScriptEngine::E_PlayMode(3));
    GotoPlayScene(*Scene::FindComponent<Root>());
    EXPECT_TRUE(Reaches(PlayScene));
}

TEST_F(SceneSwitchTest, TheCoverBlocksTapsUntilTheSceneStartsUnlessAPageOpenedIt) {
    AwakeScene();
    EXPECT_THAT(Buttons(), IsEmpty());
    Await(StartScene());
    EXPECT_THAT(Buttons(), ElementsAre("Page"));

    SessionData::Set(WEBVIEW_STORY_START_FLAG, 1);
    Route(LoadScene(TitleScene));
    AwakeScene();
    EXPECT_THAT(Buttons(), ElementsAre("Page"));
    EXPECT_EQ(SessionData::Get(WEBVIEW_STORY_START_FLAG), 0);
}

// The start scene's cover carries the loading picture at its lower right.
TEST_F(SceneSwitchTest, TheStartScenesCoverShowsTheLoadingPicture) {
    Layout::LoadScene("TopScene");
    RunFrames(2);
    AwakeScene();
    const Node& picture = Scene::Find("ScreenPanel/Screen/LoadTexture");
    EXPECT_TRUE(picture.IsActiveSelf());
    EXPECT_EQ(picture.position, Vec2(170, -390));
    const auto* texture = picture.TryGet<Picture>();
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(texture->texture);
    EXPECT_EQ(texture->texture->name, "Common/loading_img");
    EXPECT_EQ(texture->Size(), Vec2(110, 23));
}

TEST_F(SceneSwitchTest, TheCoverIsSizedForTheWayItIsMadeFor) {
    using enum SetResolution::Resolution;
    const struct {
        SetResolution::Resolution screen;
        SceneName from, to;
        bool hasHeader;
        Vec2 size, at, clip;
    } cases[] = {
        {Portrait, TopScene, HomeScene, false, {480, 865}, {0, 6}, {650, 870}},
        {Portrait, TopScene, TitleScene, false, {1000, 1000}, {0, 6}, {650, 870}},
        {Portrait, HomeScene, TitleScene, true, {480, 721}, {0, 6}, {650, 870}},
        // With a header or without, the bands of the header and the footer stay out of the sheet.
        {Portrait, HomeScene, TitleScene, false, {480, 721}, {0, 6}, {650, 870}},
        {LandScape_Left, HomeScene, PlayScene, false, {1000, 1000}, {0, 0}, {860, 650}},
    };
    for (const auto& [screen, from, to, hasHeader, size, at, clip] : cases) {
        SetResolution::Set(screen);
        SessionData::Set(SCENE_NAME, from);
        SessionData::Set(NEXT_SCENE_NAME, to);
        Layout::LoadScene("TitleScene");
        RunFrames(2);
        if (hasHeader) Node::Create("HeaderFooterPanel");
        AwakeScene();
        const Node& sheet = Scene::Find("ScreenPanel/Screen");
        EXPECT_EQ(sheet.Get<Widget>().Size(), size) << ToString(to) << (hasHeader ? " with a header" : "");
        EXPECT_EQ(sheet.position, at) << ToString(to);
        // The dots cover the sheet, 6 higher within it.
        EXPECT_EQ(sheet.Find<Widget>("Dot").Size(), size) << ToString(to);
        EXPECT_EQ(sheet.Find("Dot").position, Vec2(0, 6)) << ToString(to);
        const Panel& cover = Scene::Find("ScreenPanel").Get<Panel>();
        EXPECT_EQ(cover.clipping, Panel::Clipping::Soft);
        EXPECT_EQ(cover.clipRegion, Rect::Around({}, clip)) << ToString(to);
    }
}

// A popup stack that outlived the scene before does not stand over the turn of the screen.
TEST_F(SceneSwitchTest, TheConnectSceneHidesAPopupStackThatOutlivedItsScene) {
    Node& stack = Node::Create("PopupPanel");
    stack.KeepAcrossScenes();
    const Ref<Node> kept = stack;
    EXPECT_EQ(Route(LoadScene(PlayScene)), "SceneConnectScene PlayScene");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsActiveSelf());
}

TEST_F(SceneSwitchTest, TheErrorExitEndsAtTheStartWhateverSwitchWentBefore) {
    LoadSceneSync(PlayScene);
    RunFrames(2);
    Scene::StartTask(ErrorScene());
    EXPECT_EQ(ShownMessage(), Message::DataError);
    Press("Yes");
    EXPECT_TRUE(Reaches(TopScene));
    EXPECT_TRUE(SetResolution::IsScreenPortrait());
}

TEST_F(SceneSwitchTest, TheMovieSceneStaysWhileItsMoviePlaysAndATapEndsIt) {
    SessionData::Set(MOVIE_URL, Resources::Find("Movies/op_movie.mp4").value());
    Scene::StartTask(LoadScene(MovieScene));
    ASSERT_TRUE(RunUntil(FullScreenMovie::IsShowing));
    RunSeconds(1);
    EXPECT_TRUE(IsRunningScene(MovieScene));
    EXPECT_FALSE(SetResolution::IsScreenPortrait());

    TapAt({100, 100});
    RunFrames(2);
    EXPECT_FALSE(FullScreenMovie::IsShowing());
    EXPECT_TRUE(Reaches(HomeScene));
    EXPECT_TRUE(SetResolution::IsScreenPortrait());
}

TEST_F(SceneSwitchTest, TheMovieSceneReturnsEvenWhenItsMovieIsMissing) {
    SessionData::Set(SCENE_NAME, TitleScene);
    SessionData::Set(MOVIE_URL, dataDir.path / "missing.mp4");
    SessionData::Set(MOVIE_RETURN_SCENE, TitleScene);
    EXPECT_EQ(Route(LoadScene(MovieScene)), "SceneConnectScene MovieScene SceneConnectScene TitleScene");
    EXPECT_TRUE(SetResolution::IsScreenPortrait());
}

TEST_F(SceneSwitchTest, MarginsFillTheBandsAndFollowTheWindow) {
    Scene::FindComponent<Root>()->SetDesignSize({300, 500});
    const Ref<WindowMargin> margin = WindowMargin::Create();
    const auto band = [&](const char* name, int width, int height) {
        Screen::Resize(width, height);
        RunFrames(2);
        const Rect rect = margin->Find<Widget>(name).RectIn(margin->GetNode());
        return std::vector{std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
    };
    // The mask named for the top fills the band below the design area, and the one named for the bottom the band above.
    EXPECT_THAT(band("MaskTop", 400, 900), ElementsAre(-150, -426, 300, 176));
    EXPECT_THAT(band("MaskBottom", 400, 900), ElementsAre(-150, 250, 300, 176));
    EXPECT_THAT(band("MaskLeft", 600, 800), ElementsAre(-226, -250, 76, 500));
    EXPECT_EQ(&WindowMargin::Create(), margin.Get());
    // A frame that reaches the screen's sides, as a story's stage on a long landscape screen does, takes the bands
    // there while it does.
    Node& stage = Node::Create("Stage");
    stage.tag = "FillsWidth";
    band("MaskLeft", 600, 801);
    EXPECT_FALSE(margin->Find("MaskLeft").IsActiveSelf());
    stage.tag = "";
    RunFrames(1);
    EXPECT_TRUE(margin->Find("MaskLeft").IsActiveSelf());
    // And one that reaches the top and bottom edges, as the header and footer do on a tall screen, keeps the bands
    // there uncovered while it shows: masks over it would hide its buttons and take their taps.
    Node& frame = Node::Create("HeaderFooter");
    frame.tag = "FillsHeight";
    band("MaskTop", 400, 901);
    EXPECT_FALSE(margin->Find("MaskTop").IsActiveSelf());
    EXPECT_FALSE(margin->Find("MaskBottom").IsActiveSelf());
    frame.SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(margin->Find("MaskTop").IsActiveSelf());

    // A root that fits the width alone places only the bands above and below: the side masks stay as they were.
    Scene::FindComponent<Root>()->SetFit(Root::Fit::Width);
    const std::vector<long> side = band("MaskLeft", 600, 801);
    EXPECT_THAT(band("MaskTop", 1080, 2400), ElementsAre(-150, -416, 300, 166));
    EXPECT_EQ(band("MaskLeft", 1080, 2400), side);
    EXPECT_FALSE(margin->Find("MaskLeft").IsActiveSelf());
    Scene::FindComponent<Root>()->SetFit(Root::Fit::Contain);

    // Margins that lack one of their masks are left as they are.
    const std::vector<long> before = band("MaskTop", 600, 801);
    margin->Find("MaskRight").DestroyNow();
    EXPECT_EQ(band("MaskTop", 400, 900), before);
}

TEST_F(SceneSwitchTest, APressedButtonSpringsBackAndRestsWhenDisabled) {
    const Ref<Node> button = Scene::Find("Page");
    button->scale = {2, 2};
    const Ref<ButtonActionManager> spring = button->Add<ButtonActionManager>();
    Input::PointerDown(PointOf(*button));
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(button->scale.x, 1.9f);
    Release();
    EXPECT_TRUE(RunUntil([&] { return button->scale.x > 2.1f; }, 1));
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(button->scale.x, 2);
    EXPECT_EQ(spring->SCALE_EXPAND, Vec2(0.95f, 0.95f));

    // Pressed again just after a release, it shrinks, and the spring back of that release still comes 0.15 s after
    // the release, held or not.
    Input::PointerDown(PointOf(*button));
    RunSeconds(0.05);
    Release();
    RunSeconds(0.05);
    Input::PointerDown(PointOf(*button));
    RunSeconds(0.08);
    EXPECT_LT(button->scale.x, 2);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(button->scale.x, 2);
    Release();
    RunSeconds(0.5);

    Tap(*button);
    spring->SetEnabled(false);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(button->scale.x, 2);
}

// A key that two parts would name with two types: read as the other, its value reads as absent, and is reported.
TEST(SessionDataTest, AValueReadAsAnotherTypeReadsAsAbsentAndIsReported) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    constexpr SessionKey<int> sceneAsNumber{"SCENE_NAME"};
    SessionData::Set(SessionDataKey::SCENE_NAME, SceneName::TitleScene);
    testing::internal::CaptureStderr();
    EXPECT_EQ(SessionData::Get(sceneAsNumber), 0);
    EXPECT_EQ(SessionData::Get(sceneAsNumber, 5), 5);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("【SessionData】保持データと要求データの型が異なります：SCENE_NAME"));
    EXPECT_EQ(SessionData::Get(SessionDataKey::SCENE_NAME), SceneName::TitleScene);
}

// A list handed over by its pointer is the stored list itself, so what its writer adds later is read; a list handed
// over as a value is the store's own.
TEST(SessionDataTest, AListHandedOverByItsPointerIsSharedWithItsWriter) {
    using SessionDataKey::SCORE_BASE_LIST;
    auto scores = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
    SessionData::Set(SCORE_BASE_LIST, scores);
    scores->push_back(3);
    EXPECT_EQ(SessionData::Get(SCORE_BASE_LIST), (std::vector<int>{1, 2, 3}));
    SessionData::Edit(SCORE_BASE_LIST).push_back(4);
    EXPECT_EQ(*scores, (std::vector<int>{1, 2, 3, 4}));

    std::vector<int> own{7};
    SessionData::Set(SCORE_BASE_LIST, own);
    own.push_back(8);
    EXPECT_EQ(SessionData::Get(SCORE_BASE_LIST), std::vector<int>{7});
    EXPECT_EQ(*scores, (std::vector<int>{1, 2, 3, 4}));

    SessionData::Set(SCORE_BASE_LIST, std::shared_ptr<std::vector<int>>());
    EXPECT_EQ(SessionData::Get(SCORE_BASE_LIST, {5}), std::vector<int>{5});
    SessionData::Edit(SCORE_BASE_LIST).push_back(6);
    EXPECT_EQ(SessionData::Get(SCORE_BASE_LIST), std::vector<int>{6});
}

// Before the next script's keys the last one's go: its ids are deleted, and the scores stand at "no score" with the
// base branch score of 9; the other keys of the story stay.
TEST(SessionDataTest, ClearingTheLastScriptDeletesItsIdsAndResetsItsScores) {
    using namespace SessionDataKey;
    SessionData::Set(SCRIPT_ID, "s1");
    SessionData::Set(STORY_GSTORY_ID, 305);
    SessionData::Set(TUTORIAL_TITLE_TOKEN_ID, 3);
    SessionData::Set(SCORE_BASE_LIST, std::vector<int>{1});
    SessionData::Set(SCORE, 40);
    SessionData::Set(BRANCH_SCORE, 2);
    SessionData::Set(CHAPTER_ID, 7);
    SessionData::Set(GSTORY_ID, 305);
    SessionData::ScenarioSessionDataClear();
    EXPECT_FALSE(SessionData::Has(SCRIPT_ID) || SessionData::Has(STORY_GSTORY_ID) ||
                 SessionData::Has(TUTORIAL_TITLE_TOKEN_ID) || SessionData::Has(SCORE_BASE_LIST));
    EXPECT_EQ(SessionData::Get(TUTORIAL_TITLE_TOKEN_ID, 5), 5);
    EXPECT_EQ(SessionData::Get(SCORE), std::numeric_limits<int>::min());
    EXPECT_EQ(SessionData::Get(BRANCH_SCORE), 9);
    for (const auto key : {TOTAL_MAX_SCORE, NEXT_CHAPTER_ID, CHAPTER_ID}) {
        EXPECT_TRUE(SessionData::Has(key)) << key.name;
        EXPECT_EQ(SessionData::Get(key, -1), 0) << key.name;
    }
    EXPECT_EQ(SessionData::Get(GSTORY_ID), 305);
}
