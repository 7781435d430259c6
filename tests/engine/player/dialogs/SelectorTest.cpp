/*
 * Plays short stories up to a choice and checks how the selector dialog lays out its buttons,
 * takes a tap and hands the answer to the host. Most tests build a selector with Ask, set further
 * fields on it or on the host, and only then call Read, which brings the choice on stage for
 * TapChoice and Answer. Two tests also drive the dialog by HideSoon and Show, to put up another
 * selector or the same one under new conditions. Two suites derived from the fixture repeat a test
 * for several tapped choices or styles.
 */
#include "engine/player/cache/TextureManager.h"
#include "engine/player/dialogs/SelectPayEffect.h"
#include "tests/engine/DialogsTest.h"

namespace ScriptEngine {
namespace {

using enum SelectorStyleType;
using testing::ElementsAre;

class SelectorTest : public DialogsTest {
protected:
    Node& Buttons() { return ui->Find("Dialogs/Selector/SelectorDialog"); }

    // The price, and the balloon's text; empty where there is none to see.
    std::pair<std::string, std::string> Badge(int index) {
        // A label that is switched off counts as empty whatever text it still holds, so a choice
        // without a badge compares as two empty strings.
        const auto seen = [&](const std::string& path) {
            const auto& label = NSelectorDialog::Singleton()->GetChoice(index)->Find<Label>(path);
            return label.GetNode().IsActive() ? label.Text() : "";
        };
        return {seen("Pay/Unpaid/Price"), seen("Pay/Offer/Label")};
    }

    Script script;
};

TEST_F(SelectorTest, TakesOneAnswerOnceTheButtonsAreInAndHoldsTheStoryTillThen) {
    Ask(script, DEFAULT, {"Stay", "Go", "Wait"});
    Read(script);
    RunSeconds(0.5);
    // Half a second in, the buttons do not take taps yet: neither this tap nor the one on the
    // stage may answer or move the story on.
    Tap(Buttons().Find("choice_0"));
    TapStage();
    RunSeconds(2);
    EXPECT_EQ(Buttons().Find("choice_0").position, Vec2(0, 70));
    EXPECT_EQ(Buttons().Find("choice_2").position, Vec2(0, -70));

    TapChoice(1);
    Tap(Buttons().Find("choice_2"));
    EXPECT_EQ(Answer(), 1);
    EXPECT_EQ(Message(), "Go");
    EXPECT_FALSE(NSelectorController::Singleton()->IsShown());
    // Answer has already handed out the 1, so -1 here shows that the tap on choice_2 after the
    // pick added no second answer.
    EXPECT_EQ(Answer(), -1);
}

TEST_F(SelectorTest, UpToEightButtonsStayOnTheStageAndApart) {
    // The story rests on this line of text while the test hands its selectors to the dialog
    // directly.
    script.Say("Well?");
    Read(script);
    const auto dialog = NSelectorDialog::Singleton();
    for (int count : {5, 8}) {
        ArticleSelector& selector = Ask(script, DEFAULT, std::vector<std::string>(count, "Perhaps"));
        dialog->HideSoon();
        dialog->Show(As<ArticleSelector>(selector.shared_from_this()));
        RunSeconds(3);
        // Goes down the buttons: each top must lie below the bottom of the one before, from 225 at
        // first, and the last bottom must stay above -225. Equal edges fail too, so there has to
        // be a gap.
        float edge = 225;
        for (const Ref<Node>& choice : dialog->GetChoices()) {
            const Rect place = choice->Get<Widget>().RectIn(*ui);
            EXPECT_LT(place.Top(), edge) << count;
            edge = place.Bottom();
        }
        EXPECT_GT(edge, -225) << count;
    }
}

TEST_F(SelectorTest, NoAsksAgainButCannotUndoYes) {
    Ask(script, WITH_CONFIRM, {"Stay", "Go"});
    Read(script);
    TapChoice(0);
    RunSeconds(1.2);
    // No drops the pick of choice 0 without an answer and leaves the buttons open for another one.
    Tap(Buttons().Find("No"));
    TapChoice(1);
    RunSeconds(1.2);
    EXPECT_EQ(Buttons().Find<Label>("Confirm/Choice").Text(), "Go");
    Tap(Buttons().Find("Yes"));
    // After Yes the dialog is already hiding, so this No comes too late. The list of answers must
    // hold the single 1 at the end, with nothing from the pick that was taken back.
    Tap(Buttons().Find("No"));
    EXPECT_EQ(NSelectorDialog::Singleton()->_Step, NSelectorDialog::StepStatus::Hiding);
    RunSeconds(5);
    EXPECT_THAT(host.answers, ElementsAre(1));
}

TEST_F(SelectorTest, AChoiceMayLeadStraightToAnother) {
    script.Ask({{"On", "", 2}});
    script.NextSheet();
    // The second selector follows the first with no text between them, so the dialog has to be
    // ready for new buttons as soon as it has given its answer.
    Ask(script, DEFAULT, {"Stay", "Go"});
    Read(script);
    TapChoice(0);
    EXPECT_EQ(Answer(), 0);
    TapChoice(1);
    EXPECT_EQ(Answer(), 1);
}

// The picked choice's burst picture goes to the dialog's particles, which play their burst where they stand.
TEST_F(SelectorTest, APickedChoicePlaysTheParticlesWithItsPicture) {
    const TexturePtr heart = Texture::Create(8, 8, Color::Black());
    TextureManager::Singleton().Register(heart, "heart", TextureManager::MemoryType::STATIC);
    Ask(script, DEFAULT, {"Stay", "Go"}).GetChoice(1)->Particle = "heart";
    Read(script);
    ParticleSystem& burst = *NSelectorDialog::Singleton()->EmitParticles;
    const Vec2 place = burst.GetNode().position;
    TapChoice(1);
    // Makes sure the button stands elsewhere than the particles; otherwise the later check that
    // they kept their place would prove nothing about a move to the button.
    EXPECT_NE(place, Buttons().Find("choice_1").position);
    EXPECT_EQ(burst.texture, heart);
    EXPECT_EQ(burst.Count(), 28);
    EXPECT_EQ(burst.GetNode().position, place);
    EXPECT_EQ(Answer(), 1);
}

TEST_F(SelectorTest, BadgesShowPriceSaleAndCouponButOnlyThePriceInATutorial) {
    using testing::Pair;
    // One entry for each choice: free, 30 on sale for 20, plain 30, and 30 already paid. The sale
    // shows 20 as its price, and the paid one shows its Paid mark in place of price and balloon,
    // though it has a sale price as well.
    host.prices = {{}, {30, false, 20}, {30}, {30, true, 20}};
    const auto selector = As<ArticleSelector>(Ask(script, DEFAULT, {"a", "b", "c", "d"}).shared_from_this());
    Read(script);
    RunSeconds(2);
    EXPECT_THAT(Badge(0), Pair("", ""));
    EXPECT_THAT(Badge(1), Pair("20", "Sale!\n30 → 20"));
    EXPECT_THAT(Badge(2), Pair("30", "Coupons Valid"));
    EXPECT_THAT(Badge(3), Pair("", ""));
    EXPECT_TRUE(Buttons().Find("choice_3/Pay/Paid").IsActive());
    EXPECT_FALSE(Buttons().Find("choice_1/Pay/Paid").IsActive()) << "a price, not paid";
    EXPECT_LT(Buttons().Find<Label>("choice_1/Label").Width() + 72, Buttons().Find<Label>("choice_0/Label").Width())
        << "the text makes room for the badge";

    // The same selector is shown again, now in a tutorial: choice 1 falls back from the sale price
    // 20 to the full 30 and loses its balloon.
    host.isTutorial = true;
    NSelectorDialog::Singleton()->HideSoon();
    NSelectorDialog::Singleton()->Show(selector);
    TapChoice(1);
    EXPECT_THAT(Badge(1), Pair("30", ""));
    EXPECT_EQ(Buttons().Find<Animator>("choice_1/Pay").StateName(), "Choice");
    RunSeconds(1.8);
    // The fade of a free choice lasts 1.5 seconds, so after 1.8 its answer would be in. A choice
    // with a price holds its answer back longer.
    EXPECT_THAT(host.answers, ElementsAre());
    EXPECT_EQ(Answer(), 1);
}

TEST_F(SelectorTest, APictureAnswersWithItsChoicesOwnPosition) {
    auto& selector = Ask(script, IMAGE, {"Missing", "Red", "Blue"});
    // A choice whose picture cannot be found gets no place: Red and Blue stand side by side as if
    // they were the only two.
    selector.GetChoice(0)->Image = "missing.png";
    selector.GetChoice(1)->Image = script.Show(script.Piece(), kRed).Name;
    selector.GetChoice(2)->Image = script.Show(script.Piece(), kBlue).Name;
    selector.UnitsInsert(1, std::make_shared<ArticleText>());  // takes no place among the pictures
    Read(script);
    RunSeconds(0.5);
    EXPECT_THAT(At(-100, 72), LooksLike(kRed));
    EXPECT_THAT(At(100, 72), LooksLike(kBlue));
    // Blue is the second picture on stage and the fourth unit of the selector, yet its answer is
    // 2, its position among the choices. The tap on Red comes after the pick and is ignored.
    TapAt({500, 291});
    TapAt({300, 291});
    EXPECT_EQ(Answer(), 2);
    EXPECT_EQ(Message(), "Blue");
}

// Each pair holds the index of the button to tap and the message that its choice must play.
struct BetweenTheChoicesTest : SelectorTest, testing::WithParamInterface<std::pair<int, std::string>> {};
INSTANTIATE_TEST_SUITE_P(Taps, BetweenTheChoicesTest, testing::Values(std::pair{2, "Stay"}, std::pair{1, "Go right"}));

TEST_P(BetweenTheChoicesTest, WhatStandsBetweenTheChoicesTakesNoButtonAndTheTappedOneIsPlayed) {
    const auto& [index, message] = GetParam();
    // The units become Go left, a text, Go right, Stay. Counting units instead of choices would
    // make index 2 play Go right and index 1 hit the text, so both taps would show the mistake.
    Ask(script, DEFAULT, {"Go left", "Go right", "Stay"}).UnitsInsert(1, std::make_shared<ArticleText>());
    Read(script);
    TapChoice(index);
    EXPECT_FALSE(Buttons().TryFind("choice_3"));
    EXPECT_EQ(Answer(), index);
    EXPECT_EQ(Message(), message);
    EXPECT_EQ(Engine().Player.Status, Player::StatusType::Playing);
}

struct FallbackTest : SelectorTest, testing::WithParamInterface<SelectorStyleType> {};
INSTANTIATE_TEST_SUITE_P(Styles, FallbackTest, testing::Values(IMAGE, ANIMATION));

TEST_P(FallbackTest, WithoutPicturesOrGameThereAreTextButtons) {
    // No choice has a picture and the prefab names no game, so either style has to fall back to
    // the text buttons that TapChoice needs.
    Ask(script, GetParam(), {"Stay", "Go"}).Prefab = "NoSuchGame";
    Read(script);
    TapChoice(1);
    EXPECT_EQ(Answer(), 1);
    EXPECT_FALSE(NSelectorController::Singleton()->IsShown());
}

TEST_F(SelectorTest, TheAnswerComesOnlyAfterTheFadeHasShownItsEnd) {
    Ask(script, DEFAULT, {"Stay", "Go"});
    Read(script);
    TapChoice(1);
    Clock::SetFrameRate(2);
    // Frames of half a second: the fade shows 0, 1/3, 2/3 and all of its way, and answers in the next.
    RunFrames(3);
    // TapChoice has already shown the start of the fade, so these three frames bring it to 1/3,
    // 2/3 and its end. The end is on screen, but the answer must wait for one more frame.
    EXPECT_THAT(host.answers, ElementsAre());
    RunFrames();
    EXPECT_THAT(host.answers, ElementsAre(1));
}
// The picked button's picture blinks four times behind its text while the other buttons' pictures and texts fade out;
// a price badge keeps its look.
TEST_F(SelectorTest, ThePickedButtonBlinksWhileTheOthersAndTheirTextsFade) {
    host.prices = {{}, {30}};
    Ask(script, DEFAULT, {"Stay", "Go", "Wait"});
    Read(script);
    TapChoice(0);
    Clock::SetFrameRate(16);
    const struct {
        // Frames are counted on from the row before. At 16 frames a second and a fade of 1.5
        // seconds, 3 frames make p = 3/16/1.5 = 1/8, where the sine is at its peak, and 6 make p =
        // 1/4, where it is back at 0.
        int frames;
        float blink, fade;  // |sin 4πp| and 1 - p, p the part of the fade gone
    } steps[] = {{3, 1, 0.875f}, {3, 0, 0.75f}};
    for (const auto& [frames, blink, fade] : steps) {
        RunFrames(frames);
        EXPECT_NEAR(Buttons().Find<Sprite>("choice_0/Back").color.a, blink, 1e-3);
        EXPECT_EQ(Buttons().Find<Label>("choice_0/Label").color.a, 1);
        for (const char* other : {"choice_1", "choice_2"}) {
            EXPECT_NEAR(Buttons().Find<Sprite>(std::string(other) + "/Back").color.a, fade, 1e-3) << other;
            EXPECT_NEAR(Buttons().Find<Label>(std::string(other) + "/Label").color.a, fade, 1e-3) << other;
            // The fade goes to the picture and the text one by one, and not to the button's own
            // widget.
            EXPECT_EQ(Buttons().Find<Widget>(other).color.a, 1) << other;
        }
    }
    EXPECT_EQ(Answer(), 0);
}

}  // namespace
}  // namespace ScriptEngine
