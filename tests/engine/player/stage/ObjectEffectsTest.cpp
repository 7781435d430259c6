// Vector animations, stage objects, movies, and the order to go on.
#include "engine/player/cache/ResourceManager.h"
#include "engine/player/stage/AnimationEffect.h"
#include "engine/player/stage/MoviePlayer.h"
#include "engine/player/stage/PlayerEffect.h"
#include "engine/player/stage/PrefabEffect.h"
#include "platform/io/Resources.h"
#include "platform/media/FullScreenMovie.h"
#include "tests/engine/player/stage/EffectTest.h"
#include "tests/support/Gestures.h"

namespace ScriptEngine {
namespace {

// 200 by 100, green all over, for 60 frames.
constexpr auto kAnimation = R"({"v":"5.5.2","fr":30,"ip":0,"op":60,"w":200,"h":100,"layers":[
    {"ty":1,"sc":"#00ff00","sw":200,"sh":100,"ip":0,"op":60,"st":0,"ks":{"o":{"a":0,"k":100}}}]})";

// The stage is built in the constructor, so the layers can be looked up from the first line of a
// test.
struct ObjectEffectsTest : EffectTest {
    ObjectEffectsTest() { BuildLandscape(); }

    template <class Article>
    static std::shared_ptr<Article> WithUri(const std::string& uri) {
        // The article gets no acts, so where no fix is added the effect falls back on its own
        // placing.
        auto article = std::make_shared<Article>();
        article->Uri = uri;
        return article;
    }
};

TEST_F(ObjectEffectsTest, AnAnimationHoldsTheStoryForItsFirstQuarterOnly) {
    auto story = std::make_shared<StoryBody>();
    // The article asks for field.swf, but the story holds the animation under the ending .bytes,
    // and Build has to hand over the story before On can find it.
    story->Resources["field.bytes"] = Resource("field.bytes", kAnimation);
    auto& effect = LayerOf<AnimationEffect>("front-animations/front");
    effect.Build(story);
    auto article = WithUri<ArticleAnimation>("field.swf");
    article->Add<ActFix>(FarType::FRONT, AnchorType::LEFT);
    effect.On(article);
    // 60 frames at 30 a second last 2 s, so the quarter that holds the story is 15 frames. It is
    // still held here and free by the check after the next three.
    RunFrames(15);
    EXPECT_TRUE(effect.IsActive());
    // On the left the 200 wide animation covers -300 to -100 across and -50 to 50 in height, so
    // this point is inside it. In the middle it would have covered x = 55 as well.
    EXPECT_THAT(At(-145, 45), LooksLike(kGreen));
    EXPECT_THAT(At(55, 0), LooksLike(Color::Black()));
    RunFrames(3);
    // Asking for the same animation again does not hold the story a second time. This article has
    // no fix, so the animation now stands in the middle.
    effect.On(WithUri<ArticleAnimation>("field.swf"));
    EXPECT_FALSE(effect.IsActive());
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));

    // A name the story does not hold is reported as an error and never holds the story, and the
    // animation shown before it goes all the same.
    effect.On(WithUri<ArticleAnimation>("lost.swf"));
    RunFrames();
    EXPECT_FALSE(effect.IsActive());
    EXPECT_THAT(TakeErrors(), HasSubstr("lost.swf"));
    EXPECT_THAT(At(0, 0), LooksLike(Color::Black()));
}

// Turned off, the effect has no animation at once, while the old one stays a frame longer before it goes.
TEST_F(ObjectEffectsTest, AnAnimationTurnedOffGoesAFrameLater) {
    auto story = std::make_shared<StoryBody>();
    story->Resources["field.bytes"] = Resource("field.bytes", kAnimation);
    auto& effect = LayerOf<AnimationEffect>("front-animations/front");
    effect.Build(story);
    effect.On(WithUri<ArticleAnimation>("field.swf"));
    RunFrames(3);
    effect.On(nullptr);
    EXPECT_FALSE(effect.IsActive());
    // The node bears the article's Uri as its name. The Ref turns null once the node is destroyed,
    // which lets the test ask about it afterwards.
    const Ref<Node> old = effect.GetNode().TryFind("field.swf");
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->IsDoomed());
    RunFrames(2);
    EXPECT_FALSE(old);
    EXPECT_EQ(effect.GetNode().ChildCount(), 0);
}

TEST_F(ObjectEffectsTest, AStageObjectStaysUntilAnotherOrNoneIsAskedFor) {
    auto& effect = LayerOf<PrefabEffect>("front-prefabs/front");
    effect.On(WithUri<ArticlePrefab>("props/Lantern.prefab"));
    const Ref<Node> lantern = effect.Find("Lantern");
    // Folder and ending do not count: props/Lantern.prefab and Lantern are the same object, so the
    // node already there is kept rather than made again.
    effect.On(WithUri<ArticlePrefab>("Lantern"));
    RunFrames();
    EXPECT_TRUE(lantern);
    // A name that is not found still clears the layer, and at once, with no frame in between.
    effect.On(WithUri<ArticlePrefab>("Unknown"));
    EXPECT_EQ(effect.GetNode().ChildCount(), 0);
}

TEST_F(ObjectEffectsTest, OnlyTheCurrentUnitsOrderStepsTheStory) {
    auto after = [](float seconds) {
        auto player = std::make_shared<ArticlePlayer>();
        player->Add<ActSleep>().Span = seconds;
        player->Add<ActPlayerOrder>().Order = PlayerOrderType::NEXT;
        return player;
    };
    int steps = 0;
    // As the host does, the step sets up the next unit from inside the order that asked for it.
    StoryHandler::Singleton()->Engine2Site.OnShowFullText.Set([&] {
        // The first two steps set up another unit of one second and the third sets up none, which
        // ends the chain.
        PlayerEffect::Singleton()->Setup(++steps < 3 ? after(1) : nullptr);
        return true;
    });
    PlayerEffect::Singleton()->Setup(after(0.5f));
    // Replaces the unit that would have ordered a step at 0.5 s. No step by 0.9 s shows that its
    // wait was dropped with it.
    PlayerEffect::Singleton()->Setup(after(1));
    RunSeconds(0.9);
    EXPECT_EQ(steps, 0);
    RunSeconds(5);
    // The steps come about 1, 2 and 3 s after the second Setup; the rest of the time shows that no
    // fourth follows.
    EXPECT_EQ(steps, 3);

    // An order with no wait before it asks the host at once.
    auto now = std::make_shared<ArticlePlayer>();
    now->Add<ActPlayerOrder>().Order = PlayerOrderType::NEXT;
    PlayerEffect::Singleton()->Setup(now);
    // The count is past 3 by now, so the callback sets up no further unit and the order asks only
    // once.
    EXPECT_EQ(steps, 4);
}

TEST_F(ObjectEffectsTest, AMovieReportsItsEndOnceWhetherOrNotItCouldBeShown) {
    const std::string film = Resources::Read("Movies/rewarded.mp4").value();
    for (const char* file : {"story/film.mp4", "story/film.MP4", "outside.mp4"})
        Files::Write(dataDir.path / file, film);
    // Movies are looked up in this folder by name, so outside.mp4 beside it must stay out of
    // reach.
    ResourceManager::TemporaryDirectory = dataDir.path / "story";
    auto& player = LayerOf<MoviePlayer>("back-movies");
    auto movie = std::make_shared<ArticleMovie>();
    int ends = 0;

    movie->Name = "film.mp4";
    player.Play(movie, [&] { ++ends; });
    RunSeconds(1);
    EXPECT_TRUE(FullScreenMovie::IsShowing());
    EXPECT_EQ(ends, 0);
    // A tap closes the movie before its own end, and that counts as its end too.
    TapAt({400, 200});
    RunFrames(3);
    EXPECT_EQ(ends, 1);

    // Both the movie and the callback are let go after the report, so that a later frame cannot
    // report it again.
    EXPECT_FALSE(player._Movie);
    EXPECT_FALSE(player._OnPlayed);

    // Not shown, but recorded all the same, so that the story goes on in the next frame.
    for (const char* name : {"film.MP4", "lost.mp4", "../outside.mp4"}) {
        movie->Name = name;
        ends = 0;
        player.Play(movie, [&] { ++ends; });
        EXPECT_FALSE(FullScreenMovie::IsShowing()) << name;
        EXPECT_TRUE(player._Movie) << name;
        // This judges the name alone, and the ending must be in small letters: lost.mp4 passes
        // although there is no such file, and film.MP4 fails although there is one.
        EXPECT_EQ(player._Movie->IsPlayable(*movie), std::string(name).ends_with(".mp4")) << name;
        RunFrames(3);
        EXPECT_EQ(ends, 1) << name;
        EXPECT_FALSE(player._Movie) << name;
    }
    // The name is still ../outside.mp4, so this end is only recorded for a later frame. Playing
    // nothing must drop it before then, and three frames give it time to show up if it was kept.
    player.Play(movie, [] { ADD_FAILURE() << "A cancelled movie was reported"; });
    player.Play(nullptr, {});
    EXPECT_FALSE(player._Movie);
    EXPECT_FALSE(player._OnPlayed);
    RunFrames(3);
}

}  // namespace
}  // namespace ScriptEngine
