#include "platform/animation/Tween.h"
#include "platform/backend/Canvas.h"
#include "platform/backend/TextureImage.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/draw/SpriteTable.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Placement.h"
#include "platform/ui/Sprite.h"
#include "tests/support/PixelTest.h"

namespace {

using RendererTest = PixelTest;

Panel& Clipped(Panel& panel, Vec2 size, Panel::Clipping clipping = Panel::Clipping::Hard) {
    panel.clipping = clipping;
    panel.clipRegion = Rect::Around({}, size);
    return panel;
}

/// The last frame as it is when the whole screen is painted, to compare with one mended in patches.
const QImage& PaintedWhole(int width = 480, int height = 854, float density = 1) {
    Screen::Resize(10, 10);
    Renderer::Capture();
    Screen::Resize(width, height, density);
    Renderer::Capture();
    return Canvas::Image();
}

/// A picture over the screen whose art counts each time it is scaled.
void ScreenOfScaledArt(Picture& wall, int& scalings) {
    QImage art(64, 64, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::darkCyan);
    wall.texture = std::make_shared<Texture>(Texture::Image{art, [art, &scalings](QSize size) {
                                                                ++scalings;
                                                                return art.scaled(size);
                                                            }});
    wall.SetSize(480, 854);
}

TEST_F(RendererTest, OrdersByCameraThenPanelThenDepthThenTreeAndPlacementAgrees) {
    stage.Add<Camera>();
    Panel& panel = Put<Panel>(stage);
    Picture& red = Box(Put<Panel>(panel.GetNode()).GetNode(), kRed);
    Picture& green = Box(stage, kGreen);
    const auto expectInFront = [](Picture& front, Picture& back) {
        EXPECT_THAT(At(0, 0), LooksLike(front.color));
        EXPECT_TRUE(Placement::Of(front.GetNode()).order > Placement::Of(back.GetNode()).order);
    };
    expectInFront(green, red);
    green.depth = -1;
    expectInFront(red, green);
    panel.depth = -1;
    expectInFront(green, red);

    Camera& above = Put<Camera>(stage);
    above.depth = 1;
    above.mask = {"Popup"};
    panel.GetNode().SetLayer("Popup");
    expectInFront(red, green);
    above.SetEnabled(false);
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
    EXPECT_FALSE(Placement::Of(red.GetNode()).isShown);
}

TEST_F(RendererTest, AlphaIsInheritedAndBrightChannelsClamp) {
    Panel& panel = Put<Panel>(stage);
    Widget& group = Put<Widget>(panel.GetNode());
    Picture& box = Box(group.GetNode(), {3, 1, 0, 0.5f});
    panel.alpha = 0.8f;
    group.color.a = 0.5f;
    EXPECT_THAT(At(0, 0), LooksLike(Color{0.2f, 0.2f, 0, 1}));
    EXPECT_FLOAT_EQ(Placement::Of(box.GetNode()).alpha, 0.2f);
}

TEST_F(RendererTest, NestedPanelsClipAndFollowTheirOffset) {
    Panel& outer = Clipped(Put<Panel>(stage), {40, 200});
    Panel& inner = Clipped(Put<Panel>(outer.GetNode()), {200, 40});
    Picture& box = Box(inner.GetNode(), kRed);
    EXPECT_THAT(At(19, 19), LooksLike(kRed));
    EXPECT_THAT(At(20, 0), LooksLike(Color::Black()));
    EXPECT_THAT(At(0, 20), LooksLike(Color::Black()));

    inner.clipOffset = {0, 20};
    EXPECT_THAT(At(0, 39), LooksLike(kRed));
    EXPECT_THAT(At(0, -1), LooksLike(Color::Black()));
    EXPECT_TRUE(Placement::Of(box.GetNode()).Contains({240, 427 + 30}));
    EXPECT_FALSE(Placement::Of(box.GetNode()).Contains({240, 427 - 10}));
}

TEST_F(RendererTest, SoftClipFadesTowardsItsEdge) {
    Panel& panel = Clipped(Put<Panel>(stage), {80, 80}, Panel::Clipping::Soft);
    panel.softness = {0, 20};
    Box(panel.GetNode(), kRed);
    EXPECT_THAT(At(39, 19), LooksLike(kRed));
    EXPECT_THAT(At(0, 30), LooksLike(Color{0.48f, 0, 0, 1}));
    EXPECT_THAT(At(0, -40), LooksLike(Color::Black()));
}

TEST_F(RendererTest, CameraClearsTheScreensPartOfItsViewportAndMapsOverAllOfItBothWays) {
    Camera& camera = stage.Add<Camera>();
    camera.clear = kBlue;
    // 240 to 1200 pixels across and -854 to 1708 up: its middle, (720, 427), is off the screen, 1281 pixels a unit.
    camera.viewport = {0.5f, -1, 2, 3};
    Box(stage, kRed);
    EXPECT_THAT(At(-1, 0), LooksLike(Color::Black()));
    EXPECT_THAT(At(0, 0), LooksLike(kBlue));
    EXPECT_THAT(At(239, 0), LooksLike(kBlue));
    EXPECT_EQ(camera.WorldToScreen({0, 1}), Vec2(720, 1708));
    EXPECT_NEAR(camera.ScreenToWorld({720, 0}).y, -1.0f / 3, 1e-5);
}

TEST_F(RendererTest, BlurSparesLaterCamerasAndFollowsWhatIsBehind) {
    stage.Add<Camera>().blur = 12;
    Picture& behind = Box(stage, kRed);
    Node& popup = Put<Camera>(stage).GetNode();
    popup.SetLayer("Popup");
    Picture& front = Box(popup, kGreen, {0, 200});
    EXPECT_NEAR(At(50, 0).r, 0.5f, 0.2f);
    EXPECT_THAT(At(49, 200), LooksLike(kGreen));

    front.GetNode().position.y = -200;
    behind.color = kBlue;
    EXPECT_THAT(At(0, 0), LooksLike(kBlue));
    EXPECT_THAT(At(0, 200), LooksLike(Color::Black()));
}

TEST_F(RendererTest, BlurLagsWhatKeepsMovingBehindItAndCatchesUpWhenItStops) {
    stage.Add<Camera>().blur = 12;
    Node& popup = Put<Camera>(stage).GetNode();
    popup.SetLayer("Popup");
    Box(popup, kGreen, {0, 200});
    const struct {
        Vec2 size;
        int fewestPaints, mostPaints;
    } cases[] = {{{100, 100}, 2, 4}, {{2000, 2000}, 6, 9}};
    for (const auto& c : cases) {
        Picture& behind = Box(stage, kRed);
        behind.SetSize(int(c.size.x), int(c.size.y));
        RunFrames();
        Canvas::Paint();
        int paints = 0;
        for (int frame = 1; frame <= 30; ++frame) {
            behind.GetNode().position.x = float(frame % 7);
            RunFrames();
            paints += !Canvas::Paint().isEmpty();
        }
        EXPECT_GE(paints, c.fewestPaints) << c.size.x;
        EXPECT_LE(paints, c.mostPaints) << c.size.x;

        RunFrames();
        Canvas::Paint();
        const QImage caughtUp = Canvas::Image().copy();
        EXPECT_TRUE(PaintedWhole() == caughtUp) << c.size.x;
        behind.GetNode().DestroyNow();
    }
}

TEST_F(RendererTest, WhatChangesBehindABlurIsMendedAroundItAndLeavesNoTrace) {
    Screen::Resize(240, 427, 1.5f);
    stage.Add<Camera>().blur = 12;
    Node& room = Put<Panel>(stage).GetNode();
    Box(room, kBlue).SetSize(1000, 1000);
    for (int i = 0; i < 3; ++i) {
        Put<Label>(room, {0, 60.0f * i}).SetText("[b]Room[/b] ♥");
        Box(room, kRed.WithAlpha(0.6f), {-60.0f * i, -100});
    }
    Node& popup = Put<Camera>(stage).GetNode();
    popup.SetLayer("Popup");
    Box(popup, kGreen, {0, 150}).SetSize(300, 120);
    RunFrames();
    Canvas::Paint();

    // Items move, come and go one at a time, as a banner turning under a popup does, and then stand still.
    const auto areaOf = [](const QRegion& region) {
        int area = 0;
        for (const QRect& rect : region) area += rect.width() * rect.height();
        return area;
    };
    const int screen = Canvas::Image().width() * Canvas::Image().height();
    int smallPaints = 0;
    for (int round = 0; round < 40; ++round) {
        Node& node = room.Child(Random::Int(1, room.ChildCount()));
        node.position += {Random::Float(-20, 20), Random::Float(-10, 10)};
        node.SetActive(round % 5 != 0);
        RunFrames();
        int painted = areaOf(Canvas::Paint());
        RunFrames();
        painted += areaOf(Canvas::Paint());
        smallPaints += painted > 0 && painted < screen / 2;
    }
    EXPECT_GE(smallPaints, 30);
    RunFrames();
    const QImage patched = Canvas::Snapshot().copy();
    EXPECT_TRUE(PaintedWhole(240, 427, 1.5f) == patched);
}

TEST_F(RendererTest, APictureBehindABlurIsScaledOnceWhileTheBackdropIsMadeAgain) {
    stage.Add<Camera>().blur = 12;
    int scalings = 0;
    ScreenOfScaledArt(Box(stage, Color::White()), scalings);
    Picture& mover = Box(stage, kRed);
    mover.SetSize(40, 40);
    Node& popup = Put<Camera>(stage).GetNode();
    popup.SetLayer("Popup");
    // A list scrolling in the popup, so that something in front is painted in every frame.
    Picture& row = Box(popup, kGreen, {0, 300});
    row.SetSize(20, 20);

    int backdrops = 0;
    for (int frame = 0; frame < 60; ++frame) {
        mover.GetNode().position.x = float(frame % 9) * 10;
        row.GetNode().position.x = float(frame % 5) * 10;
        RunFrames();
        backdrops += Canvas::Paint().contains(QPoint(240, 427));
    }
    EXPECT_GE(backdrops, 3);
    EXPECT_EQ(scalings, 1);
}

TEST_F(RendererTest, APictureOnScreenWhenABlurComesIsNotScaledAgainForTheBackdrop) {
    Camera& camera = stage.Add<Camera>();
    int scalings = 0;
    ScreenOfScaledArt(Box(stage, Color::White()), scalings);
    RunFrames();
    Canvas::Paint();
    camera.blur = 12;
    Node& popup = Put<Camera>(stage).GetNode();
    popup.SetLayer("Popup");
    Box(popup, kGreen);
    RunFrames();
    Canvas::Paint();
    EXPECT_EQ(scalings, 1);
}

TEST_F(RendererTest, ABackdropThatAScreenFillingPopupHidesIsLetGoAndMadeAgainWhenItShows) {
    stage.Add<Camera>().blur = 12;
    int scalings = 0;
    ScreenOfScaledArt(Box(stage, Color::White()), scalings);
    Box(stage, kRed, {-100, 0});
    Node& popup = Put<Camera>(stage).GetNode();
    popup.SetLayer("Popup");
    Picture& sheet = Box(popup, kGreen);
    sheet.SetSize(480, 854);
    RunFrames();
    Canvas::Paint();
    const std::size_t screen = std::size_t(Canvas::Image().sizeInBytes());
    EXPECT_EQ(Canvas::HeldBytes().screens, screen);
    EXPECT_EQ(Canvas::HeldBytes().backdropCopies, 0u);
    EXPECT_THAT(At(-100, 0), LooksLike(kGreen));

    // The sheet fades out, as a closing popup does: what lies behind shows through it blurred, as a whole paint has it.
    sheet.color.a = 0.5f;
    RunFrames();
    Canvas::Paint();
    EXPECT_EQ(Canvas::HeldBytes().screens, 3 * screen);
    const QImage mended = Canvas::Image().copy();
    EXPECT_TRUE(PaintedWhole() == mended);
}

// A sliced sprite painted again at the size it had is copied whole from then on; the copy must look as the slices did.
TEST_F(RendererTest, ASlicedSpritePaintedAgainLooksAsItDidWhenItWasStretched) {
    Screen::Resize(240, 427, 1.5f);
    SpriteTable::Add(
        R"(<S><Shape name="sliced_card" radius="12" shadow="10" shadowColor="#0008" shadowOffset="0,-4"/></S>)", "");
    Box(stage, kBlue).SetSize(1000, 1000);
    Sprite& card = Put<Sprite>(stage);
    card.SetSprite("sliced_card");
    card.SetSize(300, 170);
    RunFrames();
    const QImage stretched = Canvas::Snapshot().copy();
    // Through a fade and back, as a popup's opening paints it frame after frame.
    for (const float alpha : {0.5f, 0.75f, 1.0f}) {
        card.color.a = alpha;
        RunFrames();
        Canvas::Paint();
    }
    EXPECT_TRUE(Canvas::Snapshot() == stretched);
}

// What fades in from nothing is made while it waits to show, so the frame that first shows it only copies.
TEST_F(RendererTest, WhatFadesInFromNothingIsMadeAheadAndLooksAsIfMadeThen) {
    SpriteTable::Add(
        R"(<S><Shape name="ahead_card" radius="12" shadow="10" shadowColor="#0008" shadowOffset="0,-4"/></S>)", "");
    Box(stage, kBlue).SetSize(1000, 1000);
    Panel& popup = Put<Panel>(stage);
    popup.alpha = 0;
    Sprite& card = Put<Sprite>(popup.GetNode());
    card.SetSprite("ahead_card");
    card.SetSize(300, 170);
    Put<Label>(popup.GetNode(), {0, 40}).SetText("Made ahead");
    RunFrames();
    Canvas::Paint();
    const std::size_t before = Canvas::HeldBytes().copyCount;

    TweenAlpha::Begin(popup.GetNode(), 1, 0.2f, {}, 0.3f);
    // Each frame makes what its time allows, one picture at least: three are enough for the card and the label.
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        Canvas::Paint();
    }
    const std::size_t madeAhead = Canvas::HeldBytes().copyCount;
    // The card's art, its slices stretched at its size, and the label's text.
    EXPECT_GE(madeAhead, before + 3);
    EXPECT_THAT(At(0, 0), LooksLike(kBlue));
    RunFrames(20);
    Canvas::Paint();
    ASSERT_GT(popup.alpha, 0);
    EXPECT_EQ(Canvas::HeldBytes().copyCount, madeAhead);
    EXPECT_TRUE(Renderer::Ahead().items.empty());

    RunFrames(20);
    ASSERT_EQ(popup.alpha, 1);
    const QImage faded = Canvas::Snapshot().copy();
    EXPECT_TRUE(faded == PaintedWhole());
}

// Drawing ahead leaves no trace in what the drawables remember, such as the size that tells them apart from one that
// is being resized: a popup that grows as it shows is drawn in its first frame as any first frame is.
TEST_F(RendererTest, DrawingAheadLeavesTheFirstShownFrameAsItWouldBe) {
    Panel& popup = Put<Panel>(stage);
    popup.alpha = 0;
    Box(popup.GetNode(), kRed);
    TweenAlpha::Begin(popup.GetNode(), 1, 0.2f, {}, 5);
    RunFrames(2);
    popup.GetNode().scale = {1.2f, 1.2f};
    popup.alpha = 1;
    RunFrames();
    ASSERT_FALSE(Renderer::LastFrame().items.empty());
    for (const DrawItem& item : Renderer::LastFrame().items) EXPECT_FALSE(item.isResizing);
}

// One that never comes is drawn ahead for a second at most.
TEST_F(RendererTest, WhatWaitsToFadeInIsDrawnAheadForASecondAtMost) {
    Panel& popup = Put<Panel>(stage);
    popup.alpha = 0;
    Box(popup.GetNode(), kRed);
    TweenAlpha::Begin(popup.GetNode(), 1, 0.2f, {}, 5);
    RunFrames();
    EXPECT_FALSE(Renderer::Ahead().items.empty());
    RunFrames(70);
    EXPECT_EQ(popup.alpha, 0);
    EXPECT_TRUE(Renderer::Ahead().items.empty());
}

TEST_F(RendererTest, PaintsOnDemandAndOnlyWhatChanged) {
    Picture& box = Box(stage, Color::White());
    box.texture = Texture::Create(2, 2, kRed);
    Put<Label>(stage, {0, 300}).SetText("Still");
    Box(stage, kBlue, {0, -300}).anchors.Tie(Anchors::Edge::Left, {stage, 0.3f, 1});
    RunFrames(3);
    EXPECT_EQ(Renderer::PaintCount(), 0);
    Canvas::Paint();
    RunFrames(3);
    EXPECT_TRUE(Canvas::Paint().isEmpty());
    EXPECT_EQ(Renderer::PaintCount(), 1);

    box.texture->SetPixels(std::vector(4, kGreen));
    RunFrames();
    EXPECT_LT(Canvas::Paint().boundingRect().height(), 110);
    EXPECT_THAT(At(0, 0), LooksLike(kGreen));
}

// The heap's free pages go back once the screen has drawn the same for a while, not while anything on it moves.
TEST_F(RendererTest, ComesToRestWhenTheScreenHasDrawnTheSameForASecond) {
    Picture& box = Box(stage, kRed);
    RunFrames();
    EXPECT_FALSE(Renderer::IsAtRest());
    RunSeconds(Renderer::kRestSeconds * 0.8);
    EXPECT_FALSE(Renderer::IsAtRest());
    RunSeconds(Renderer::kRestSeconds * 0.4);
    EXPECT_TRUE(Renderer::IsAtRest());

    // A slide that moves a pixel a frame keeps it from resting; the second after it ends brings rest again.
    for (int frame = 0; frame < 60; ++frame) {
        box.GetNode().position.x = float(frame + 1);
        RunFrames();
        EXPECT_FALSE(Renderer::IsAtRest()) << frame;
    }
    RunSeconds(Renderer::kRestSeconds * 1.2);
    EXPECT_TRUE(Renderer::IsAtRest());
    box.texture = Texture::Create(2, 2, kGreen);
    RunFrames();
    EXPECT_FALSE(Renderer::IsAtRest());
}

TEST_F(RendererTest, PartialRepaintsLeaveNoTrace) {
    Screen::Resize(240, 427, 1.5f);
    SpriteTable::Add(R"(<S><Shape name="raised" radius="9" shadow="8" shadowColor="#FFF" shadowOffset="2,-3"/></S>)",
                     "");
    Node& list = Clipped(Put<Panel>(stage), {400, 600}, Panel::Clipping::Soft).GetNode();
    for (int i = 0; i < 4; ++i) {
        Put<Sprite>(list).SetSprite("raised");
        Put<Label>(list).SetText("[i]Éf[/i] gy ♥");
        Box(list, kRed.WithAlpha(0.5f));
    }
    for (int round = 0; round < 30; ++round) {
        Node& node = list.Child(Random::Int(0, list.ChildCount()));
        node.position = {Random::Float(-220, 220), Random::Float(-320, 320)};
        node.SetActive(round % 7 != 0);
        RunFrames();
        Canvas::Paint();
    }
    const QImage patched = Canvas::Snapshot();
    EXPECT_TRUE(PaintedWhole(240, 427, 1.5f) == patched);
}

TEST_F(RendererTest, WhatAnOpaqueCoverHidesIsLeftOutOnlyWhereItHidesAll) {
    Box(stage, kRed).SetSize(1000, 1000);
    Picture& mover = Box(stage, kGreen);
    mover.SetSize(20, 20);
    Picture& cover = Box(stage, kBlue);
    Panel& soft = Clipped(Put<Panel>(stage, {0, 150}), {100, 100}, Panel::Clipping::Soft);
    soft.softness = {20, 20};
    Box(soft.GetNode(), kBlue);
    Canvas::Paint();
    // Under the middle of each cover, at the soft one's fading edge, half beside the plain one, and under it once it
    // is half clear.
    const struct {
        Vec2 at;
        float coverAlpha;
    } cases[] = {{{0, 0}, 1},  {{0, 150}, 1},   {{0, 180}, 1}, {{45, 0}, 1},
                 {{60, 0}, 1}, {{60, 0}, 0.5f}, {{0, 0}, 0.5f}};
    for (const auto& [at, coverAlpha] : cases) {
        cover.color.a = coverAlpha;
        mover.GetNode().position = at;
        RunFrames();
        const QImage patched = Canvas::Snapshot().copy();
        EXPECT_TRUE(PaintedWhole() == patched) << at.x << ',' << at.y;
    }
}

TEST_F(RendererTest, ARoundedCoverHidesWhatLiesUnderItsMiddleButNotItsCorners) {
    Screen::Resize(240, 427, 1.5f);
    SpriteTable::Add(
        R"(<S><Shape name="rounded_cover" radius="20" shadow="12" shadowColor="#3A123824" shadowOffset="0,-6"/></S>)",
        "");
    Box(stage, kRed).SetSize(1000, 1000);
    Picture& mover = Box(stage, kGreen);
    mover.SetSize(2, 2);
    Picture& dim = Box(stage, Color::Black().WithAlpha(0.6f));
    dim.SetSize(1000, 1000);
    Sprite& sheet = Put<Sprite>(stage);
    sheet.SetSprite("rounded_cover");
    sheet.SetSize(200, 300);
    sheet.color = kBlue;
    Canvas::Paint();
    // Under its middle, within its rectangle but where a rounded corner cuts it, along a straight side, and half
    // outside it.
    for (const Vec2 at : {Vec2(0, 0), Vec2(94, 144), Vec2(-96, 0), Vec2(0, 146), Vec2(100, 0)}) {
        mover.GetNode().position = at;
        RunFrames();
        Canvas::Paint();
        mover.GetNode().position = at + Vec2(1, 1);
        RunFrames();
        const QImage patched = Canvas::Snapshot().copy();
        EXPECT_TRUE(PaintedWhole(240, 427, 1.5f) == patched) << at.x << ',' << at.y;
    }
}

struct Lazy : Component {
    void OnFirstDrawn() override { ++count; }
    int count = 0;
};

TEST_F(RendererTest, FirstDrawnWaitsUntilARowIsInsideTheClip) {
    Panel& panel = Clipped(Put<Panel>(stage), {200, 200});
    Lazy& row = Put<Lazy>(panel.GetNode(), {0, -170});
    Lazy& emptyPicture = Put<Picture>(row.GetNode()).GetNode().Add<Lazy>();
    RunFrames(2);
    EXPECT_EQ(row.count + emptyPicture.count, 0);

    panel.clipOffset.y = -25;
    RunFrames(2);
    EXPECT_EQ(row.count, 1);
    EXPECT_EQ(emptyPicture.count, 1);
}

}  // namespace
