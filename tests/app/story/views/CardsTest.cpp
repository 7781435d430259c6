/*
 * Drives the cards that slide in over a story, the gauges, the rod and the notices, and checks
 * when they appear, where their parts come to rest and what a tap does to them. A test first
 * writes the artwork a card needs into the folder of title 7, then builds the card from its prefab
 * with Make and calls Show on it. Time is run forward until the slide and the needle have settled,
 * and Dismiss sends the card away before the next case. A card that lacks its score, artwork or
 * branch is expected to stay hidden.
 */
#include <future>

#include "app/core/SessionData.h"
#include "app/story/TitlePicture.h"
#include "app/story/dialogs/NLoveDialog.h"
#include "app/story/dialogs/NLoveRodDialog.h"
#include "app/story/dialogs/NSecretDialog.h"
#include "app/story/play/PersonalConfig.h"
#include "framework/TXAppConfig.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "platform/io/Workers.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"
#include "tests/support/Gestures.h"
#include "tests/support/SceneTest.h"

namespace {

class CardsTest : public SceneTest {
protected:
    // Provide writes to the folder named 7, so this id has to match it for the cards to find their
    // pictures.
    CardsTest() { SessionData::Set(SessionDataKey::TITLE_ID, 7); }

    // The layout creates the component, so the card is fetched through its singleton, which is
    // dereferenced unchecked: the prefab must contain a Card.
    template <class Card>
    static Card& Make(const std::string& name) {
        Node& root = Node::Create("Root");
        root.Add<Root>();
        Layout::Instantiate("Prefabs/Story/" + name, root);
        return *Card::Singleton();
    }

    // The names are simply appended to the folder of title 7, so "../8/other.png" lands in the
    // folder of title 8 beside it.
    static void Provide(std::initializer_list<const char*> files) {
        const std::string folder = Tarnix::TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT() + "7/";
        for (const char* file : files) Files::Write(folder + file, Texture::White()->EncodePng());
    }

    /// Keeps every worker (there are four at most) busy until the result is dropped, so that artwork waits undecoded.
    static std::shared_ptr<void> HoldWorkers() {
        // Each of the four tasks blocks on the same shared future. The returned pointer holds null
        // but still owns its deleter, which keeps the promise alive and fulfils it when the last
        // copy is dropped, letting all four go on at once.
        auto release = std::make_shared<std::promise<void>>();
        std::shared_future<void> released = release->get_future().share();
        for (int worker = 0; worker < 4; ++worker) Workers::Post([released] { released.wait(); });
        return {nullptr, [release](void*) { release->set_value(); }};
    }

    // A tap near the corner is enough, as a card leaves on a tap outside its own buttons.
    static void Dismiss() { TapAt({10, 10}); }
};

// Both files exist, so the second is refused for its path and not because it is absent.
TEST_F(CardsTest, APictureIsNeverReadFromOutsideTheTitlesFolder) {
    Provide({"own.png", "../8/other.png"});
    EXPECT_TRUE(TitlePicture("own.png"));
    EXPECT_FALSE(TitlePicture("../8/other.png"));
}

// The first call fails for want of artwork and the second for want of a score, so each condition
// is tested while it is the only one unmet.
TEST_F(CardsTest, TheGaugeNeedsAScoreAndItsArtworkAndSettlesOnTheScore) {
    auto& meter = Make<NLoveDialog>("NLoveDialog");
    meter.Show(3, 9);
    EXPECT_FALSE(meter.IsShowing());
    Provide({"bg_pop_bottom.png"});
    meter.Show(PersonalConfig::kNoScore, 9);
    EXPECT_FALSE(meter.IsShowing());
    EXPECT_EQ(meter.GetNode().position.y, SlidingCard::HIDDEN_POSITION) << "hidden where it rises from";

    // At no points the needle stands at 90 and three points take it 30 degrees down to 60. A score
    // of -2 stays at the 90 end, and 40 stops at the other end, -90, which reads as 270.
    for (const auto& [score, rotation] : {std::pair{-2, 90}, {3, 60}, {40, 270}}) {
        meter.Show(score, 12);
        RunSeconds(3);
        EXPECT_EQ(meter.GetNode().position.y, NLoveDialog::SHOWN_POSITION);
        EXPECT_NEAR(meter.NeedleObject->GetNode().Rotation(), rotation, 0.1);
        // The branch mark depends on the branch of 12 alone, so it stands at 240 for all three
        // scores.
        EXPECT_NEAR(meter.BranchObject->GetNode().Rotation(), 240, 0.1);
        Dismiss();
        EXPECT_FALSE(meter.IsShowing());
    }
}

// The next show sets out from the last score, but the needle rises with the card where a tap stopped it.
TEST_F(CardsTest, TheNeedleRisesWhereATapStoppedIt) {
    Provide({"bg_pop_bottom.png"});
    auto& meter = Make<NLoveDialog>("NLoveDialog");
    meter.Show(3, 9);
    RunFrames(2);
    EXPECT_NEAR(meter.NeedleObject->GetNode().Rotation(), 90, 0.1) << "it rises first at no points";
    ASSERT_TRUE(RunUntil([&] { return meter.GetNode().position.y == NLoveDialog::SHOWN_POSITION; }));
    RunSeconds(0.5);
    const float stopped = meter.NeedleObject->GetNode().Rotation();
    // The needle is bound for 60, so anything above 61 proves that the tap catches it on its way
    // and not at rest.
    ASSERT_GT(stopped, 61);
    Dismiss();
    meter.Show(18, 9);
    // Three frames are few enough that the card is still rising and the needle has not set out for
    // its new score.
    RunFrames(3);
    EXPECT_NEAR(meter.NeedleObject->GetNode().Rotation(), stopped, 0.1);
    RunSeconds(3);
    EXPECT_NEAR(meter.NeedleObject->GetNode().Rotation(), 270, 0.1);
}

TEST_F(CardsTest, TheVerticalGaugeSpansTheStorysPoints) {
    Provide({"bg_pop_bottom.png"});
    auto& meter = Make<NVerticalLoveDialog>("NVerticalLoveDialog");
    meter.Show(0, 0, 0);
    EXPECT_FALSE(meter.IsShowing());
    // Ten points out of 40 are a quarter of the way, and a quarter of a half turn is 45 degrees.
    meter.Show(10, 20, 40);
    RunSeconds(3);
    EXPECT_NEAR(meter.NeedleObject->GetNode().Rotation(), 45, 0.1);
}

TEST_F(CardsTest, TheRodKeepsItsZonesAndItsNeedleFollowsTheScoreEvenAfterAnEarlyTap) {
    Provide({"rod_object_bg.png", "rod_object_needle.png", "rod_object_n.png", "rod_object_h.png", "rod_object_sh.png",
             "rod_object_label_n.png", "rod_object_label_h.png", "rod_object_label_sh.png"});
    auto& meter = Make<NLoveRodDialog>("NLoveRodDialog");
    // Dismissed while its artwork is still being decoded, and then while it rises.
    std::shared_ptr<void> busy = HoldWorkers();
    // The rod is 520 wide, so the threshold of 10 in 25 ends the first zone at 10 / 25 * 520 =
    // 208. The threshold of 25 is the rod's end, so the third zone stays inactive.
    meter.Show(5, 25, {10, 25});
    EXPECT_EQ(meter.RodObjectN->Width(), 208);
    EXPECT_TRUE(meter.RodObjectH->GetNode().IsActive());
    EXPECT_FALSE(meter.RodObjectSH->GetNode().IsActive());
    for (int frame = 0; frame < 3; ++frame) Runtime::RunFrame();  // without waiting for the workers
    Dismiss();
    EXPECT_FALSE(meter.IsShowing());
    // No texture yet proves that the card was dismissed before its artwork had been decoded.
    EXPECT_FALSE(meter.NeedleObject->texture);
    // Lets the workers go, so that the next show can get its artwork.
    busy.reset();
    meter.Show(7, 25, {1, 2});
    RunFrames(3);
    Dismiss();

    // The needle's way starts at -260, so 10 points put it at -260 + 208 = -52, and 30 points stop
    // at the end, 260. The repeated 10 covers a show whose needle has no distance to go.
    for (const auto& [score, x] : {std::pair{10, -52}, {10, -52}, {30, 260}}) {
        meter.Show(score, 25, {1, 2});
        RunSeconds(3);
        EXPECT_NEAR(meter.NeedleObject->GetNode().position.x, x, 0.1);
        Dismiss();
    }
    // The later calls passed thresholds of 1 and 2, yet the zones of the first show remain.
    EXPECT_EQ(meter.RodObjectN->Width(), 208);
}

// A title whose rods are shorter than the needle's way: the zones and the score are measured along the rod.
TEST_F(CardsTest, TheZonesAndTheNeedleAreMeasuredAlongTheRod) {
    Provide({"rod_object_bg.png", "rod_object_needle.png", "rod_object_n.png", "rod_object_h.png", "rod_object_sh.png",
             "rod_object_label_n.png", "rod_object_label_h.png", "rod_object_label_sh.png"});
    auto& meter = Make<NLoveRodDialog>("NLoveRodDialog");
    // With rods of 400 the thresholds fall at 10 / 25 * 400 = 160 and 20 / 25 * 400 = 320, and
    // each label moves by the same amount as its zone's start.
    meter.RodObjectN->SetWidth(400);
    meter.RodObjectH->SetWidth(400);
    const float labelH = meter.LabelObjectH->GetNode().position.x;
    const float labelSH = meter.LabelObjectSH->GetNode().position.x;
    meter.Show(15, 25, {10, 20});
    RunSeconds(3);
    EXPECT_EQ(meter.RodObjectN->Width(), 160);
    EXPECT_EQ(meter.RodObjectH->Width(), 320);
    EXPECT_EQ(meter.LabelObjectH->GetNode().position.x - labelH, 160);
    EXPECT_EQ(meter.LabelObjectSH->GetNode().position.x - labelSH, 320);
    // The needle still starts at -260 but goes 15 / 25 * 400 = 240 along the shorter rod, which
    // gives -20.
    EXPECT_NEAR(meter.NeedleObject->GetNode().position.x, -20, 0.1);
}

// Only a branch of 0 keeps the rod away, and only a threshold of 0 or one at the rod's end adds no zone.
TEST_F(CardsTest, TheRodTakesNegativeThresholdsAndBranches) {
    Provide({"rod_object_bg.png", "rod_object_needle.png", "rod_object_n.png", "rod_object_h.png", "rod_object_sh.png",
             "rod_object_label_n.png", "rod_object_label_h.png", "rod_object_label_sh.png"});
    auto& meter = Make<NLoveRodDialog>("NLoveRodDialog");
    for (int branch : {0, PersonalConfig::kNoScore}) {
        meter.Show(5, branch, {10});
        EXPECT_FALSE(meter.IsShowing()) << branch;
    }
    const float labelH = meter.LabelObjectH->GetNode().position.x;
    // A threshold of -5 lies at -5 / 25 * 520 = -104. The label goes there, while the zone's width
    // cannot be negative and becomes 0.
    meter.Show(5, 25, {-5, 0});
    EXPECT_TRUE(meter.IsShowing());
    EXPECT_TRUE(meter.RodObjectH->GetNode().IsActive());
    EXPECT_FALSE(meter.RodObjectSH->GetNode().IsActive());
    EXPECT_EQ(meter.RodObjectN->Width(), 0);
    EXPECT_EQ(meter.LabelObjectH->GetNode().position.x - labelH, -104);
    RunSeconds(3);
    // The card has to be gone first, or the last check would pass on the show before it.
    Dismiss();
    meter.Show(5, -10, {10});
    EXPECT_TRUE(meter.IsShowing());
}

TEST_F(CardsTest, AClearNoticeGoesBeforeASecretOne) {
    auto& card = Make<NSecretDialog>("NSecretDialog");
    // With 1 and 1 both notices have a picture and the clear one wins; 5 and 7 have none, so the
    // card stays away just as for 0 and 0.
    const std::tuple<int, int, std::string> cases[] = {
        {2, 0, "pop_clear_illust"}, {0, 3, "pop_secret_story"}, {1, 1, "pop_clear_movie"}, {5, 7, ""}, {0, 0, ""}};
    for (const auto& [clear, secret, sprite] : cases) {
        card.Show(clear, secret);
        ASSERT_EQ(card.IsShowing(), !sprite.empty());
        if (sprite.empty()) continue;
        // A show while the card is up must change nothing, so the picture checked below is still
        // the one of the first call.
        card.Show(4, 4);
        RunSeconds(1);
        EXPECT_EQ(card.Find<Sprite>("bg_pop").SpriteName(), sprite);
        Tap(card.Find("ok"));
    }
}

// A card whose picture the sprite sheet lacks stays away, rather than sliding in as an empty frame.
TEST_F(CardsTest, ACardWhosePictureTheSheetLacksIsNotShown) {
    std::string sheet = Resources::Read("Sprites/reading", {".xml"}).value();
    const size_t line = sheet.find("\"pop_secret_voice\"");
    ASSERT_NE(line, std::string::npos);
    // Cuts from the line break before the entry up to the one after it, which removes that one
    // line and leaves the rest of the sheet whole.
    sheet.erase(sheet.rfind('\n', line), sheet.find('\n', line) - sheet.rfind('\n', line));
    Files::Write(dataDir.path / "lacking" / "Sprites" / "reading.xml", sheet);
    // The changed sheet has to be in place before anything looks up a sprite, since a sheet that
    // was already read would still hold the entry; the assertion below guards this.
    Resources::AddRoot(dataDir.path / "lacking");
    ASSERT_FALSE(Sprite::Exists("pop_secret_voice")) << "the sheet was read before the test could take one out";
    auto& card = Make<NSecretDialog>("NSecretDialog");
    card.Show(0, 4);
    RunSeconds(1);
    EXPECT_FALSE(card.IsShowing());
    EXPECT_FALSE(card.GetNode().IsActiveSelf());
    // The same card with a picture that the sheet does have still appears, so the copied sheet
    // itself is readable.
    card.Show(0, 3);
    EXPECT_TRUE(card.IsShowing());
}

}  // namespace
