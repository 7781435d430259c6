/*
 * Checks what links from outside the app and the beginners' offers lead to. Route is called
 * directly to see which scene it picks and which ids it leaves in SessionData, while pushed links
 * run through the app from the home scene that CoreTest loads. The reminder test feeds server
 * replies to BeginnerReminders and reads the pending notifications by their tags.
 */
#include "app/core/SessionData.h"
#include "app/core/links/BeginnerReminders.h"
#include "app/core/links/DeepLinkController.h"
#include "app/core/links/LoadStory.h"
#include "app/core/links/ShortCutStoryHelper.h"
#include "app/core/scene/Resident.h"
#include "app/data/UserDao.h"
#include "platform/host/DeepLinks.h"
#include "platform/host/LocalNotifications.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;
using enum SceneName;

class LinksTest : public CoreTest {
protected:
    LinksTest() {
        RegisterReader();
        Resident<LoadStory>("LoadStory");
        Resident<DeepLinkController>("DeepLink");
    }
};

TEST_F(LinksTest, EachFormOfLinkHasItsTarget) {
    // A case without a scene is a refused link; its ids stay 0, so a refusal must leave none
    // behind in the session either.
    struct Case {
        const char* link;
        std::optional<SceneName> scene;
        int titleId = 0, gstoryId = 0, layoutId = 0;
    };
    // An unfinished gstory part still opens title 12, but an id of 0 refuses the link instead of
    // falling back to a shorter form. 99999999999 is beyond a 32-bit int and is refused too.
    const Case cases[] = {{"app://title/12/gstory/345", TitleScene, 12, 345},
                          {"app://title/12/gstory/", TitleScene, 12},
                          {"app://home/1/layout/8", HomeScene, 0, 0, 8},
                          {"app://home/3", HomeScene},
                          {"app://home/0"},
                          {"app://title/0/gstory/5"},
                          {"app://title/5/gstory/0"},
                          {"app://title/99999999999"},
                          {"app://shop/1"},
                          // The forms are tried in turn over the whole link, and each id is the first of its word
                          // anywhere in it, wherever the form was found.
                          {"a://title/3 b://title/4/gstory/5", TitleScene, 3, 5},
                          {"a://home/0 b://home/1/layout/8"},
                          {"a://home/2 b://home/1/layout/8", HomeScene, 0, 0, 8},
                          // "title" after another word is no title link: the home form takes it.
                          {"app://home/5/title/3", HomeScene}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Without this, ids stored by the case before would be read as this one's.
        SessionData::DeleteAll();
        EXPECT_EQ(DeepLinkController::Route(c.link), c.scene);
        EXPECT_EQ(SessionData::Get(TITLE_SCENE_TITLE_ID), c.titleId);
        EXPECT_EQ(SessionData::Get(GSTORY_ID), c.gstoryId);
        EXPECT_EQ(SessionData::Get(HOME_SEEMORE_LAYOUT_ID), c.layoutId);
    }
}

TEST_F(LinksTest, OutsideTheStartSceneALinkIsFollowedAtOnce) {
    DeepLinks::Push("app://title/12");
    EXPECT_TRUE(Reaches(TitleScene));
    EXPECT_FALSE(SessionData::Get(DEEP_LINK_START_FLAG));
}

TEST_F(LinksTest, TheShortcutResumesTheLastStoryInItsPresentation) {
    DeepLinks::Push("app://resume");
    // Time enough for a scene change that must not come: with no story stored, the link leaves the
    // home scene running.
    RunSeconds(2);
    EXPECT_TRUE(IsRunningScene(HomeScene));

    // Story type 8 with chapter type 2 opens the novel scene as a comic, not as a vertical story.
    ShortCutStoryHelper::SetStory(
        {{"m_scenario_id", 3}, {"gstory_id", 2}, {"title_id", 1}, {"story_type_id", 8}, {"chapter_story_type_id", 2}});
    DeepLinks::Push("app://resume");
    EXPECT_TRUE(Reaches(StorySceneNovel));
    EXPECT_EQ(SessionData::Get(STORY_SCENARIO_ID), 3);
    EXPECT_TRUE(SessionData::Get(COMIC_STORY_FLAG));
    EXPECT_FALSE(SessionData::Get(VERTICAL_STORY_FLAG));
}

TEST_F(LinksTest, OfTheBeginnersOffersOnlyTheFirstIsRemindedOf) {
    const Json reply{{"local_push_heart", {{"push_time", 60}}},
                     {"local_push", {{"push_time", 60}, {"limited_item_id", 5}}}};
    // Nothing is scheduled until pushNoticeList has an entry, even though the reply holds two
    // offers.
    BeginnerReminders::Apply(reply);
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    UserDao::pushNoticeList = {{}};
    BeginnerReminders::Apply(reply);
    // Only the heart offer is pending, under tag 81. Had the item offer been taken as well, a
    // second key would fail the match.
    EXPECT_THAT(LocalNotifications::Pending(), testing::ElementsAre(testing::Key(81)));

    // The other campaigns' words count as the first offer for the home's welcome; a link's reading passes them by.
    const Json otherWordsFirst{{"local_push_another", {{"push_time", 60}, {"limited_item_id", 5}}},
                               {"local_push", {{"push_time", 60}, {"limited_item_id", 6}}}};
    // Here an item's tag is 80 plus its limited_item_id: WithOtherWords takes local_push_another
    // first, item 5, tag 85; PlainOnly passes it by and takes local_push, item 6, tag 86.
    for (const auto& [offers, tag] :
         {std::pair{BeginnerReminders::Offers::WithOtherWords, 85}, {BeginnerReminders::Offers::PlainOnly, 86}}) {
        // Clears the reminders of the earlier calls, since the match below allows exactly one
        // pending.
        for (int pending : {81, 85, 86}) LocalNotifications::Cancel(pending);
        BeginnerReminders::Apply(otherWordsFirst, offers);
        EXPECT_THAT(LocalNotifications::Pending(), testing::ElementsAre(testing::Key(tag)));
    }
}
