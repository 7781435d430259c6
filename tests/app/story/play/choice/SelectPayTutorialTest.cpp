// The first paid choice explained on a real stage, the score counter between, and the gift that pays for the choice.
#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/story/play/PersonalConfig.h"
#include "app/story/play/choice/PaidChoices.h"
#include "app/story/play/choice/SelectPayTutorialController.h"
#include "framework/account/TXUserRegisterUtility.h"
#include "platform/core/Clock.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/engine/DialogsTest.h"
#include "tests/support/ServiceEnd.h"

namespace {

using namespace ScriptEngine;
using Step = SelectPayTutorialController::TutorialStep;

class SelectPayTutorialTest : public DialogsTest {
protected:
    SelectPayTutorialTest() {
        service.LoadSettings();
        service.Command("set hearts 35");
        Await(Tarnix::TXUserRegisterUtility::StartRegister([](bool, const Json&, const Tarnix::ApiErrorInfo&) {}));
        service.Command("forget-calls");
        Config::SetInstance(std::make_shared<PersonalConfig>());
        Ask(script, SelectorStyleType::DEFAULT, {"Stay", "Go", "Wait"});
        Read(script);
        auto prices = std::make_shared<SelectPayData>();
        prices->scenario_choice_tutorial = {.sheet_id = 1, .add_heart_number = 50, .force_choice_answer = 2};
        prices->scenario_choice_score_flag = true;
        PersonalConfig::Current()->SelectPay = prices;
        // As the reader's record stands; the registration's reply brings it again.
        UserDao::freeHeart = 35;
        Node& over = Layout::Instantiate("Prefabs/Story/PaidChoices", *ui);
        tutorial = &over.Get<SelectPayTutorialController>();
        RunFrames();
    }

    Node& Choice(int index) const { return *NSelectorDialog::Singleton()->GetChoice(index); }
    static bool IsTappable(const Node& choice) { return choice.FindBelow<Button>(Node::Search::All)->IsEnabled(); }
    std::vector<bool> Tappable() const { return {IsTappable(Choice(0)), IsTappable(Choice(1)), IsTappable(Choice(2))}; }
    Node& Group(const char* name) const { return tutorial->GetNode().Find(name); }
    Label& Hearts() const { return tutorial->GetNode().Find<Label>("Corner/Hearts/background/Count"); }
    bool IsMasked() const { return tutorial->GetNode().Find("TutorialMask").IsActive(); }
    // Where a point of the choices' own frame is on the screen.
    Vec2 OnScreen(Vec2 point) const { return Choice(0).Parent()->WorldTransform().Map(point); }

    /// Each as "tutorial_id/display_flag/title_id".
    std::vector<std::string> Registrations() const {
        std::vector<std::string> ids;
        for (const Json& call : service.Calls("/api/tutorial_regist_api.php")) {
            const Json& sent = call["params"];
            ids.push_back(sent["tutorial_id"].Dump() + "/" + sent["display_flag"].Dump() + "/" +
                          sent["title_id"].Dump());
        }
        return ids;
    }

    Service service{dataDir.path / "service", Service::MakeBareShare(dataDir.path / "share")};
    Script script;
    SelectPayTutorialController* tutorial = nullptr;
};

}  // namespace

// A group is shown at the origin of the choices' frame and put away 1000 above it; the balloons of the first step and
// of the gift go 80 above the second choice, and the score's keeps its place.
TEST_F(SelectPayTutorialTest, EachStepInTurnAndTheTargetOnlyOnceTheGiftHasPulsed) {
    Node& choiceGroup = Group("ChoiceHint/Root");
    Node& scoreGroup = Group("Corner/ScoreHint/Root");
    Node& giftGroup = Group("GiftHint/Root");
    for (Node* group : {&choiceGroup, &scoreGroup, &giftGroup}) EXPECT_EQ(group->position, Vec2(0, 1000));
    EXPECT_EQ(tutorial->tutorialStep, Step::None);

    Await(tutorial->PlayStart());
    EXPECT_THAT(Tappable(), ElementsAre(false, false, false));
    EXPECT_EQ(choiceGroup.position, Vec2(0, 0));
    EXPECT_EQ(choiceGroup.Find("message").position, Vec2(0, Choice(1).position.y + 80));
    const Vec2 balloon = choiceGroup.Find("message").WorldPosition(), wanted = OnScreen({0, Choice(1).position.y + 80});
    EXPECT_NEAR(balloon.x, wanted.x, 1e-5);
    EXPECT_NEAR(balloon.y, wanted.y, 1e-5);
    EXPECT_TRUE(choiceGroup.Find("message").IsActive());
    EXPECT_EQ(choiceGroup.Find<Label>("message/Label").Text(),
              "These special selections require Hearts, and may lead to scintillating & exciting outcomes!");
    EXPECT_TRUE(IsMasked());
    EXPECT_EQ(tutorial->tutorialStep, Step::Discription);

    const Vec2 scoreBalloon = scoreGroup.Find("message").position;
    tutorial->OnMask();
    EXPECT_EQ(choiceGroup.position, Vec2(0, 1000));
    ASSERT_TRUE(RunUntil([&] { return tutorial->tutorialStep == Step::Score; }));
    EXPECT_EQ(scoreGroup.position, Vec2(0, 0));
    EXPECT_EQ(scoreGroup.Find("message").position, scoreBalloon);
    EXPECT_THAT(scoreGroup.Find<Label>("message/Label").Text(), testing::StartsWith("The amount of hearts needed"));
    EXPECT_TRUE(IsMasked());
    EXPECT_THAT(Tappable(), ElementsAre(false, false, false));
    EXPECT_THAT(Registrations(), ElementsAre());

    tutorial->OnMask();
    EXPECT_EQ(scoreGroup.position, Vec2(0, 1000));
    EXPECT_EQ(giftGroup.position, Vec2(0, 0));
    EXPECT_EQ(giftGroup.Find("message").position, Vec2(0, Choice(1).position.y + 80));
    EXPECT_EQ(giftGroup.Find<Label>("message/Label").Text(), "We'll give you Hearts, so try it out!");
    RunSeconds(0.3);
    EXPECT_EQ(Hearts().Text(), "85");
    EXPECT_FALSE(IsMasked());
    EXPECT_THAT(Registrations(), ElementsAre("22/1/0"));
    // The pulse and its rest take a second, and a frame more for each of their three waits; until then the step is
    // still the score's, and nothing can be taken.
    RunSeconds(0.6);
    EXPECT_EQ(tutorial->tutorialStep, Step::Score);
    EXPECT_THAT(Tappable(), ElementsAre(false, false, false));
    RunSeconds(0.3);
    EXPECT_EQ(tutorial->tutorialStep, Step::AddHeart);
    EXPECT_THAT(Tappable(), ElementsAre(false, true, false));
    EXPECT_EQ(Choice(1).FindBelow<Button>(Node::Search::All)->GetNode().Get<Widget>().color, Color::White());

    tutorial->OnMask();
    RunSeconds(1);
    EXPECT_EQ(tutorial->tutorialStep, Step::AddHeart);
    EXPECT_EQ(giftGroup.position, Vec2(0, 0));

    Await(tutorial->Selected());
    EXPECT_EQ(giftGroup.position, Vec2(0, 1000));
    EXPECT_EQ(Hearts().Text(), "35");
    EXPECT_THAT(Registrations(), ElementsAre("22/1/0"));
}

// Each wait of the counter's pulse runs until its time has passed, and one frame more: at eight frames a second the
// gift leaves the counter on the third frame, not the second.
TEST_F(SelectPayTutorialTest, EachWaitOfThePulseEndsAFrameAfterItsTime) {
    Hearts().SetText("85");
    Clock::SetFrameRate(8);
    RunFrames(2);
    Scene::StartTask(tutorial->Selected());
    int frames = 0;
    while (Hearts().Text() != "35" && frames < 10) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 3);
}

// A wait runs until the frames' time has reached it, and one frame more: a wait of no time still lasts a frame.
TEST_F(SelectPayTutorialTest, AWaitLastsUntilItsTimeAndAFrameMore) {
    Clock::SetFrameRate(10);
    for (const auto& [time, expected] : {std::pair(0.0f, 1), {0.25f, 4}, {0.05f, 2}}) {
        TaskHandle wait = Scene::StartTask(SelectPayTutorialController::waitTime(time));
        int frames = 0;
        while (wait.IsRunning() && frames < 10) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_EQ(frames, expected) << time;
    }
}

// The counter's shop opens on the hearts and forgets the tab when it closes, so that the next shop opens where it
// likes.
TEST_F(SelectPayTutorialTest, TheHeartsShopOpensOnItsTabAndForgetsItOnClosing) {
    tutorial->GetNode().Get<PaidChoices>().Button_ShowShopDialog();
    EXPECT_EQ(static_cast<int>(SessionData::Get(SessionDataKey::SHOP_POPUP_TAB)), 2);
    RunSeconds(2);
    ASSERT_TRUE(IsShopOpen());
    EXPECT_EQ(SessionData::Get(SessionDataKey::SHOP_POPUP_TAB), ShopPopupTab::HEART);
    for (int popups = 0; popups < 3 && IsShopOpen(); ++popups) {
        CommonPopupManager::ClosePopup();
        RunSeconds(1);
    }
    ASSERT_FALSE(IsShopOpen());
    EXPECT_FALSE(SessionData::Has(SessionDataKey::SHOP_POPUP_TAB));
}

// A selector with no text buttons (a picture menu, a mini-game) is never shown as text: the explanation does not wait
// for it, so the paid choice is not held for good and a later text selector gets no stray explanation.
TEST_F(SelectPayTutorialTest, ASelectorWithoutTextButtonsIsNotWaitedFor) {
    NSelectorDialog::Singleton()->HideSoon();
    Await(tutorial->PlayStart());
    Await(tutorial->StartScoreTutorial());
    EXPECT_FALSE(IsMasked());
    EXPECT_EQ(tutorial->tutorialStep, Step::None);
    EXPECT_EQ(Group("ChoiceHint/Root").position, Vec2(0, 1000));
}
