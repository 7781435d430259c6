#include <gtest/gtest.h>

#include "app/core/SessionData.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/widgets/UberUnlit.h"
#include "app/gacha/GachaDao.h"
#include "app/gacha/GachaEventItemListDao.h"
#include "app/gacha/GachaMusic.h"
#include "app/gacha/GachaPictures.h"
#include "app/gacha/coupon/CouponGachaListPopup.h"
#include "app/gacha/items/GachaEventItemListSceneController.h"
#include "app/gacha/list/GachaEventListSceneController.h"
#include "app/gacha/play/GachaPlayEffectController.h"
#include "app/gacha/play/GachaPlayExchangePopup.h"
#include "app/gacha/result/GachaEventResultSceneController.h"
#include "app/gacha/result/GachaResultEffectController.h"
#include "app/gacha/top/GachaEventTopSceneController.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/draw/SpriteTable.h"
#include "platform/draw/Texture.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "tests/support/LocalService.h"

using Items = GachaEventItemListSceneController;

TEST(GachaRulesTest, FreeMarkShowsForAFreePlayNewerThanTheOneSeen) {
    using List = GachaEventListSceneController;
    EXPECT_TRUE(List::ShowsFree("2027-01-07 00:00:00", ""));
    EXPECT_TRUE(List::ShowsFree("2027-01-07 00:00:00", "2027-01-01 00:00:00"));
    EXPECT_TRUE(List::ShowsFree("2027-01-07 00:00:00", "not a date"));
    EXPECT_FALSE(List::ShowsFree("2027-01-07 00:00:00", "2027-01-07 00:00:00"));
    EXPECT_FALSE(List::ShowsFree("", "2027-01-01 00:00:00"));
}

TEST(GachaRulesTest, PicturesGoToTheFrameOfTheirShape) {
    EXPECT_TRUE(GachaEventListSceneController::FitsWideFrame(750, 420));
    EXPECT_FALSE(GachaEventListSceneController::FitsWideFrame(1280, 720));
    EXPECT_FALSE(GachaEventListSceneController::FitsWideFrame(480, 360));
    EXPECT_FALSE(GachaEventListSceneController::FitsWideFrame(480, 0));
    EXPECT_TRUE(GachaEventTopSceneController::FitsKeyFrame(1300, 1000));
    EXPECT_FALSE(GachaEventTopSceneController::FitsKeyFrame(960, 540));
    const Rect square = GachaResultCharaViewController::SquareOf(300, 200);
    EXPECT_FLOAT_EQ(square.x, 50.0f / 300);
    EXPECT_FLOAT_EQ(square.width, 200.0f / 300);
    EXPECT_FLOAT_EQ(GachaResultCharaViewController::SquareOf(200, 300).width, 1);
}

// A picture is decoded no larger than its widget covers, but its shape and its middle square are its own.
TEST(GachaRulesTest, APicturesShapeIsItsOwnWhateverItWasDecodedTo) {
    const auto decoded = [](int width, int height, Vec2 cover) {
        const std::vector<Color> pixels(static_cast<std::size_t>(width * height), Color::White());
        return Texture::Decode(Texture::FromPixels(width, height, pixels)->EncodePng(), cover);
    };
    const TexturePtr banner = decoded(1780, 1000, {10, 1});
    ASSERT_FALSE(GachaEventListSceneController::FitsWideFrame(banner->Width(), banner->Height()));
    EXPECT_TRUE(GachaPictures::FitsOwnSize(*banner, GachaEventListSceneController::FitsWideFrame));

    Picture& icon = Node::Create("Icon").Add<Picture>();
    icon.SetSize(88, 88);
    const TexturePtr wide = decoded(401, 300, {40, 30});
    ASSERT_LT(wide->Width(), 401);
    EXPECT_TRUE(GachaPictures::ShowSquare(icon, *wide, 132));
    EXPECT_FLOAT_EQ(icon.uv.x, 50.0f / 401);
    EXPECT_FLOAT_EQ(icon.uv.width, 300.0f / 401);
    EXPECT_EQ(icon.Width(), 132);

    // One not wider than tall is shown whole, at the widget's own size.
    Picture& tall = Node::Create("Tall").Add<Picture>();
    tall.SetSize(88, 88);
    EXPECT_FALSE(GachaPictures::ShowSquare(tall, *decoded(300, 400, {30, 40}), 132));
    EXPECT_FLOAT_EQ(tall.uv.width, 1);
    EXPECT_EQ(tall.Width(), 88);
}

TEST(GachaRulesTest, AFreePlayCostsNothingAndAMultiPlayEachDraw) {
    GachaEventTopDto dto;
    dto.exchangeHeartNumber = 30;
    dto.multiPlayNumber = 10;
    EXPECT_EQ(GachaEventTopSceneController::CostOf(dto, GachaEventTopSceneController::SINGLE), 30);
    EXPECT_EQ(GachaEventTopSceneController::CostOf(dto, GachaEventTopSceneController::MULTI_RARE), 300);
    dto.freePlayFlag = true;
    EXPECT_EQ(GachaEventTopSceneController::CostOf(dto, GachaEventTopSceneController::SINGLE), 0);
}

TEST(GachaRulesTest, ARefusedPlaySaysWhyAndLeadsToItsScene) {
    const std::tuple<int, std::string_view, SceneName> cases[] = {
        {1, "You don't have enough Hearts.", SceneName::GachaEventTopScene},
        {2, "The Event has concluded.", SceneName::GachaEventListScene},
        {3, "You've completed this Event.", SceneName::GachaEventTopScene},
        {4, "An error has occurred", SceneName::GachaEventListScene},
        {7, "An error has occurred", SceneName::HomeScene}};
    for (const auto& [status, message, scene] : cases) {
        EXPECT_EQ(GachaPlayExchangePopup::RefusalOf(status).message, message) << status;
        EXPECT_EQ(GachaPlayExchangePopup::RefusalOf(status).next, scene) << status;
    }
}

TEST(GachaRulesTest, TheDrawShowsThePartOfTheFirstItemsRarity) {
    using Effect = GachaPlayEffectController;
    EXPECT_STREQ(Effect::GetTrigger(2, 1), "GetRare");
    EXPECT_STREQ(Effect::GetTrigger(2, 10), "GetRare_10");
    EXPECT_STREQ(Effect::GetTrigger(1, 3), "GetNormal_10");
    EXPECT_STREQ(Effect::GetTrigger(4, 1), "GetUltraRare");
    EXPECT_EQ(Effect::GetTrigger(5, 1), nullptr);
    EXPECT_EQ(Effect::GetTrigger(3, 0), nullptr);
}

using WiggleTest = SceneTest;

// A heart moves from where it started by two waves summed over the frames' times, the second of `Octaves` times the
// frequency and `AmpMult` of the amplitude; up and down at `FreqYRatio` of the frequency.
TEST_F(WiggleTest, AHeartWigglesInTwoWavesAroundWhereItStarted) {
    const struct {
        float octaves;
        std::vector<int> frameRates;
        Vec2 place;
    } cases[] = {
        {1, {10, 40}, {18, 8.63525f}},  // 0.1 s and 0.025 s: 10 + 5 across, 15 sin(0.1 pi) up
        {2, {8}, {13, 10.0291f}},       // 10 + 5 sin(pi) across, 10 sin(0.1 pi) + 5 sin(0.2 pi) up
    };
    for (const auto& c : cases) {
        Node& heart = Node::Create("Heart");
        heart.position = {3, 4};
        auto& wiggle = heart.Add<WiggleEffect_2>();
        wiggle.Freq = 2, wiggle.Amp = 10, wiggle.Octaves = c.octaves, wiggle.AmpMult = 0.5f, wiggle.FreqYRatio = 0.2f;
        for (const int rate : c.frameRates) {
            Clock::SetFrameRate(rate);
            RunFrames(1);
        }
        EXPECT_FLOAT_EQ(wiggle.TimeFactor, 1);
        EXPECT_NEAR(wiggle.Timer, 0.125f, 1e-5) << c.octaves;
        EXPECT_NEAR(heart.position.x, c.place.x, 1e-3) << c.octaves;
        EXPECT_NEAR(heart.position.y, c.place.y, 1e-3) << c.octaves;
        const float now = static_cast<float>(Clock::Time());  // without a time, the engine's
        EXPECT_FLOAT_EQ(wiggle.Wiggle(2, 10, c.octaves, 0.5f), wiggle.Wiggle(2, 10, c.octaves, 0.5f, now));
        heart.Destroy();
    }
}

TEST(GachaRulesTest, MasksOpenInTheSeriesOrderAsItemsAreCollected) {
    EXPECT_EQ(&Items::PatternOf(3), &Items::openPattern1);
    EXPECT_EQ(&Items::PatternOf(4), &Items::openPattern2);
    EXPECT_EQ(&Items::PatternOf(5), &Items::openPattern3);
    EXPECT_EQ(&Items::PatternOf(-1), &Items::openPattern1);

    // 10 of 30: eight masks are due, all to fade on a first visit and all hidden at once on the next.
    const auto first = Items::Due(Items::openPattern1, 10.0f / 30, 0);
    EXPECT_EQ(first.tween, (std::vector<int>{19, 14, 23, 8, 1, 16, 17, 9}));
    EXPECT_TRUE(first.hidden.empty());
    EXPECT_FLOAT_EQ(first.currentRate, 0.32f);
    const auto next = Items::Due(Items::openPattern1, 10.0f / 30, 0.32f);
    EXPECT_EQ(next.hidden.size(), 8u);
    EXPECT_TRUE(next.tween.empty());
    EXPECT_TRUE(Items::Due(Items::openPattern1, 0, 0).tween.empty());
    EXPECT_EQ(Items::Due(Items::openPattern2, 1, 0).tween.size(), 25u);

    EXPECT_EQ(Items::RowsOf(13, 4), 4);
    EXPECT_EQ(Items::RowsOf(12, 4), 3);
}

TEST(GachaRulesTest, CouponValidityReadsPlainDates) {
    EXPECT_EQ(CouponGachaListPopup::ValidityText("2024-05-01 00:00:00", "9999-12-31 23:59:59"),
              "Valid: 2024/5/1 - Indefinite");
    EXPECT_EQ(CouponGachaListPopup::ValidityText("2024-05-01 00:00:00", "2024-12-31 23:59:59"),
              "Valid: 2024/5/1 - 2024/12/31");
    EXPECT_EQ(CouponGachaListPopup::ValidityText("soon", "2024-12-31 23:59:59"), "");
}

TEST(GachaRulesTest, LinesBreakAfterEveryOffsetButTheLast) {
    using Result = GachaEventResultSceneController;
    EXPECT_EQ(Result::AddNewLineText("abcdefg", 3), "abc\ndef\ng");
    EXPECT_EQ(Result::AddNewLineText("abcdef", 3), "abc\ndef");
    EXPECT_EQ(Result::AddNewLineText("ab", 3), "ab");
    EXPECT_EQ(Result::AddNewLineText("", 3), "");
    EXPECT_EQ(Result::AddNewLineText("ハートを送る", 2), "ハー\nトを\n送る");
}

// The music of a series is kept under the room's folder; a name from the server may not lead out of it.
TEST(GachaRulesTest, MusicStaysInItsFolder) {
    const auto file = GachaMusic::LocalFile("common/gacha/bgm/theme.mp3?v=2");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename(), "theme.mp3");
    EXPECT_NE(file->string().find("Audio/BGM/MyRoom/common/gacha/bgm"), std::string::npos);
    for (const char* name : {"../../Story/1/script.bytes", "bgm/../../x.mp3", "a\\b.mp3", ""}) {
        EXPECT_FALSE(GachaMusic::LocalFile(name)) << name;
    }
}

class GachaItemListTest : public LocalServiceTest {
protected:
    GachaItemListTest() { RegisterReader(); }
};

// The chosen heart's picture goes to the big heart and to every gathering heart, which keep their own colour: the
// pictures carry theirs. Only the first heart tapped is chosen.
TEST_F(GachaItemListTest, AChosenHeartChangesOnlyThePicturesOfTheHearts) {
    GachaPlayDao::getItemInfoList.assign(3, GetItemInfoDto{.rate = 1});
    Layout::LoadScene("GachaEventPlayScene");
    RunSeconds(2);
    Node& effect = Scene::Find("Effect");
    std::vector<Sprite*> hearts{&effect.Find<Sprite>("GetHeart")};
    for (Node* small : effect.Find("GatherHeart").Children()) hearts.push_back(&small->Get<Sprite>());
    std::vector<Color> colours;
    for (const Sprite* heart : hearts) colours.push_back(heart->color);

    Scene::FindComponent<GachaPlayEffectController>()->ChooseRed();
    Scene::FindComponent<GachaPlayEffectController>()->ChoosePink();  // a second tap changes nothing
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        EXPECT_EQ(hearts[i]->SpriteName(), "heart_red") << i;
        EXPECT_EQ(hearts[i]->color, colours[i]) << i;
    }
    EXPECT_NE(SpriteTable::Get("heart_red").fill, SpriteTable::Get("heart_pink").fill)
        << "each heart's picture is of its own colour";
}

// A rarity without a part of its own sends no trigger, and the draw goes on to the result rather than wait for an end.
TEST_F(GachaItemListTest, ADrawOfARarityWithoutAPartGoesOnToTheResult) {
    GachaPlayDao::getItemInfoList.assign(1, GetItemInfoDto{.rate = 5});
    Layout::LoadScene("GachaEventPlayScene");
    RunSeconds(2);
    Scene::FindComponent<GachaPlayEffectController>()->PlayGetAnimation();
    EXPECT_TRUE(RunUntil([] { return IsRunningScene(SceneName::GachaEventResultScene); }, 5));
}

// While the illustration shows, the list stands at its place at rest, its clip moved as its rest has it: the banner
// and the list's window stay where they were, and back on the list it is still at its start.
TEST_F(GachaItemListTest, TheIllustrationLeavesTheListAndItsWindowAtRest) {
    Layout::LoadScene("GachaEventItemListScene");
    RunSeconds(2);
    const Node& camera = Scene::Find("UIRoot/MainCamera");
    Node& list = camera.Find("Frame/List/ScrollPanel");
    const auto window = [&] { return list.TransformTo(camera).MapBounds(list.Get<Panel>().ClipRect()); };
    const Rect restWindow = window();
    const Rect restBanner = list.Find<Widget>("Banner").RectIn(camera);
    EXPECT_EQ(list.position, Vec2(0, -7));
    EXPECT_EQ(list.Get<Panel>().clipOffset, Vec2());

    Scene::FindComponent<Items>()->OnCompIllustButton();
    RunSeconds(1);
    EXPECT_TRUE(camera.Find("Frame/CompletePanel").IsActiveSelf());
    EXPECT_EQ(list.position, Vec2(0, -7));
    EXPECT_EQ(window(), restWindow);
    EXPECT_EQ(list.Find<Widget>("Banner").RectIn(camera), restBanner);

    Scene::FindComponent<Items>()->OnItemListButton();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(list.Get<ScrollView>().Amount(), 0) << "the list is at its start, as at rest";
}

// The odds lie half a cell under the grid's first row, a cell lower for each further row, their own half height below
// that, and the spacer under them; a list without items puts them half a cell above the grid's top.
TEST_F(GachaItemListTest, TheOddsAndTheSpacerFollowTheRowsOfItems) {
    SessionData::Set(SessionDataKey::GACHA_EVENT_SCENE_GACHA_ID, 1);
    for (const bool isEmpty : {false, true}) {
        if (isEmpty) service.Command("fail /api/gacha_item_list_api.php patch gacha_item_list [] times 1");
        Layout::LoadScene("GachaEventItemListScene");
        RunSeconds(2);
        Node& list = Scene::Find("UIRoot/MainCamera/Frame/List/ScrollPanel");
        const Node& grid = list.Find("Grid");
        const auto& layout = grid.Get<Grid>();
        const int count = std::ssize(GachaEventItemListDao::gachaItemList);
        ASSERT_EQ(count == 0, isEmpty);
        const int rows = count / layout.perLine + (count % layout.perLine ? 1 : 0);
        const Node& odds = list.Find("Odds");
        const float oddsHeight = static_cast<float>(odds.Get<Widget>().Height());
        const float oddsY = grid.position.y - layout.cell.y * 0.5f - layout.cell.y * (rows - 1) - oddsHeight * 0.5f;
        EXPECT_FLOAT_EQ(odds.position.y, oddsY) << count << " items";
        const Node& space = list.Find("Space");
        EXPECT_FLOAT_EQ(space.position.y,
                        oddsY - oddsHeight * 0.5f - static_cast<float>(space.Get<Widget>().Height()) * 0.5f);
    }
}

// 10 of 30 on series 1 (whose order is that of 7 too): the first eight masks of its order are due; two of them faded on
// an earlier visit and are hidden at once, the other six fade when the illustration opens, and then the share faded is
// kept. A full series plays its effect once and turns from grey to colour.
TEST_F(GachaItemListTest, MasksDueOnThisVisitFadeOnceAndTheShareIsKept) {
    namespace TXPermanentData = Tarnix::TXPermanentData;
    SessionData::Set(SessionDataKey::GACHA_EVENT_SCENE_GACHA_ID, 1);
    TXPermanentData::SetData("GACHA_EVENT_COMPLETE_PANEL_TWEEN_1", "0.1");
    const auto list = [this](int got, int all) {
        service.Command(Format(R"(fail /api/gacha_item_list_api.php patch . {{"gacha_get_status": {{"get_count": {0},)"
                               R"( "max_get_count": {1}}}, "complete_image": "c.png", "low_quality_image": "l.png",)"
                               R"( "banner_image": "b.png", "gacha_item_list": []}} times 1)",
                               got, all));
    };
    list(10, 30);
    Layout::LoadScene("GachaEventItemListScene");
    RunSeconds(2);
    Items& scene = *Scene::FindComponent<Items>();
    Node& mask = scene.completePanel->Find("Container/Mask");
    const auto tint = [&] {
        return scene.completePanel->Find("Container/Illust")
            .Get<UberUnlit::UberUnlitUIColorAdjust>()
            .glayScaleColorTint;
    };
    const float grey = 128.0f / 255;
    EXPECT_EQ(tint(), (Color{grey, grey, grey, 1}));
    std::vector<int> hidden;
    for (int panel = 1; panel <= 25; ++panel) {
        if (!mask.Find(Format("Panel{0:D3}", panel)).IsActiveSelf()) hidden.push_back(panel);
    }
    EXPECT_EQ(hidden, (std::vector<int>{8, 20}));

    ASSERT_TRUE(scene.scrollPanel->Find("Odds").IsActiveSelf());
    scene.OnCompIllustButton();
    RunSeconds(0.3);
    EXPECT_EQ(scene.scrollPanel->position, Vec2(0, -7));
    // The illustration takes the place of the grid and its spacer; the odds stay where they are.
    EXPECT_FALSE(scene.scrollPanel->Find("Grid").IsActiveSelf());
    EXPECT_FALSE(scene.scrollPanel->Find("Space").IsActiveSelf());
    EXPECT_TRUE(scene.scrollPanel->Find("Odds").IsActiveSelf());
    EXPECT_EQ(TXPermanentData::GetData("GACHA_EVENT_COMPLETE_PANEL_TWEEN_1"), "0.1") << "not before the fade ends";
    RunSeconds(3.5);
    for (const int panel : {7, 23, 17, 25, 4, 21}) {
        EXPECT_FLOAT_EQ(TweenProperty::Alpha::Read(mask.Find(Format("Panel{0:D3}", panel))), 0) << panel;
    }
    EXPECT_FLOAT_EQ(TweenProperty::Alpha::Read(mask.Find("Panel014")), 1);
    EXPECT_EQ(TXPermanentData::GetData("GACHA_EVENT_COMPLETE_PANEL_TWEEN_1"), "0.32");
    EXPECT_FALSE(scene.completePanel->Find("Container/SaveButton").IsActiveSelf());
    EXPECT_TRUE(scene.conditionPanel->Find("ItemListButton").IsActiveSelf());
    EXPECT_TRUE(scene.conditionPanel->Find<Button>("ItemListButton").IsEnabled());
    EXPECT_FALSE(scene.conditionPanel->Find("CompIllustButton").IsActiveSelf());

    TXPermanentData::SetData("GACHA_EVENT_COMPLETE_PANEL_TWEEN_1", "0.2");
    scene.OnItemListButton();
    RunSeconds(1);
    scene.OnCompIllustButton();
    RunSeconds(4);
    EXPECT_EQ(TXPermanentData::GetData("GACHA_EVENT_COMPLETE_PANEL_TWEEN_1"), "0.2") << "nothing faded again";

    list(30, 30);
    Layout::LoadScene("GachaEventItemListScene");
    RunSeconds(2);
    Items& full = *Scene::FindComponent<Items>();
    EXPECT_EQ(full.completePanel->Find("Container/Illust").Get<UberUnlit::UberUnlitUIColorAdjust>().glayScaleColorTint,
              (Color{grey, grey, grey, 1}));
    // The illustration's material takes the tint at once, with its colour component.
    GachaCompleteEffectController& effect = full.completePanel->Get<GachaCompleteEffectController>();
    effect.SetIllustColorFull();
    EXPECT_EQ(full.completePanel->Find<Picture>("Container/Illust").material.GetColor("_GlayScaleColorTint"),
              (Color{grey, grey, grey, 0}));
    effect.SetIllustColorGray();
    EXPECT_EQ(full.completePanel->Find<Picture>("Container/Illust").material.GetColor("_GlayScaleColorTint"),
              (Color{grey, grey, grey, 1}));
    full.OnCompIllustButton();
    RunSeconds(5);
    EXPECT_EQ(TXPermanentData::GetData("GACHA_EVENT_COMPLETE_EFFECT_1"), "1");
    ASSERT_TRUE(RunUntil([&] { return full.completePanel->Find("Container/SaveButton").IsActiveSelf(); }, 10));
    for (const char* part : {"PurpleHeart_Big_Right", "PurpleHeart_Big_Left", "PinkHeart_Big_Right",
                             "PinkHeart_Big_Left", "PurpleHeart_Small_Right", "PurpleHeart_Small_Left",
                             "PinkHeart_Small_Right", "PinkHeart_Small_Left", "Kira"}) {
        EXPECT_FALSE(full.completePanel->Find(std::string("HeartParticle/") + part).IsActiveSelf()) << part;
    }
    EXPECT_TRUE(full.conditionPanel->Find<Button>("ItemListButton").IsEnabled());
    EXPECT_EQ(full.completePanel->Find("Container/Illust").Get<UberUnlit::UberUnlitUIColorAdjust>().glayScaleColorTint,
              (Color{grey, grey, grey, 0}));

    // No counts: nothing is due, and the illustration stays grey.
    TXPermanentData::SetData("GACHA_EVENT_COMPLETE_PANEL_TWEEN_1", "");
    list(0, 0);
    Layout::LoadScene("GachaEventItemListScene");
    RunSeconds(2);
    Items& none = *Scene::FindComponent<Items>();
    for (int panel = 1; panel <= 25; ++panel) {
        EXPECT_TRUE(none.completePanel->Find(Format("Container/Mask/Panel{0:D3}", panel)).IsActiveSelf()) << panel;
    }
    EXPECT_EQ(none.completePanel->Find("Container/Illust").Get<UberUnlit::UberUnlitUIColorAdjust>().glayScaleColorTint,
              (Color{grey, grey, grey, 1}));
    none.OnCompIllustButton();
    RunSeconds(4);
    EXPECT_EQ(TXPermanentData::GetData("GACHA_EVENT_COMPLETE_PANEL_TWEEN_1"), "");
}
