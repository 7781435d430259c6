/*
 * Checks sprites from a small table by reading single pixels: their shapes, slicing, fills,
 * language variants and errors. The fixture writes an SVG picture, makes its folder a resource
 * root and adds a table that refers to it, so a test only has to name an entry. Pixel positions
 * count from the middle of the stage, and black means that nothing was drawn there.
 */
#include "platform/ui/Sprite.h"

#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "tests/support/PixelTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SpriteTest : public PixelTest {
protected:
    SpriteTest() {
        Files::Write(dataDir.path / "edge.svg",
                     R"(<svg width="20" height="20"><rect width="20" height="20" fill="blue"/>
                                                   <rect width="5" height="20" fill="red"/></svg>)");
        Resources::AddRoot(dataDir.path);
        SpriteTable::Add(R"(<Sprites>
            <Shape name="t_frame" size="40,40" radius="10" fill="#F00" border="2" borderColor="#0F0"/>
            <Shape name="t_frame" language="ja" size="60,60" fill="#00F"/>
            <Svg name="t_edge" src="edge" slice="6"/>
            <Alias name="t_alias" of="t_edge"/>
            <Icon name="t_typo" icon="no_such_icon"/>
            <Alias name="t_loop" of="t_loop"/>
        </Sprites>)",
                         "table.xml");
    }
    // The language is set on the table, not on one sprite, so it is put back here for the tests
    // that follow.
    ~SpriteTest() override { SpriteTable::SetLanguage(""); }

    Sprite& sprite = Put<Sprite>(stage);
};

TEST_F(SpriteTest, AShapeKeepsItsCornersAndBorderAtAnySize) {
    sprite.SetSprite("t_frame");
    EXPECT_EQ(sprite.Size(), Vec2(40, 40));
    sprite.SetSize(400, 200);
    // At 400 by 200 the corner at (199, 99) is cut away by the radius of 10, and the border still
    // takes 98 to 100. Stretching the 40 by 40 shape would have made both larger.
    EXPECT_THAT(At(199, 99), LooksLike(Color::Black()));
    EXPECT_THAT(At(189, 98), LooksLike(kGreen));
    EXPECT_THAT(At(0, 97), LooksLike(kRed));
}

TEST_F(SpriteTest, SlicesStretchesTilesAndFlips) {
    sprite.SetSprite("t_alias");
    sprite.SetSize(100, 100);
    // Red is the left 5 of 20. Sliced, the outer 6 keep their size at a width of 100, so red ends
    // at -50 + 5 = -45. Plain stretches it fivefold, to -25. Tiled starts a new copy at -10.
    // Flipped, red begins at 45.
    const struct {
        SpriteMode mode;
        Flip flip;
        int red, blue;
    } cases[] = {{SpriteMode::Sliced, Flip::None, -46, -45},
                 {SpriteMode::Plain, Flip::None, -26, -25},
                 {SpriteMode::Tiled, Flip::None, -10, -11},
                 {SpriteMode::Sliced, Flip::Horizontal, 45, 44}};
    for (const auto& c : cases) {
        sprite.mode = c.mode;
        sprite.flip = c.flip;
        EXPECT_THAT(At(c.red, 0), LooksLike(kRed)) << &c - cases;
        EXPECT_THAT(At(c.blue, 0), LooksLike(kBlue)) << &c - cases;
    }
}

TEST_F(SpriteTest, FillsShowTheirPart) {
    sprite.SetSprite("t_frame");
    sprite.SetSize(100, 100);
    sprite.fillAmount = 0.25f;
    using enum FillDirection;
    // A quarter of 100 is 25, so a horizontal fill ends at -25, between the two points tried. A
    // radial one covers the upper right quarter.
    const struct {
        FillDirection direction;
        bool isInverted;
        Vec2 shown, hidden;
    } cases[] = {{Horizontal, false, {-30, 0}, {-20, 0}}, {Horizontal, true, {30, 0}, {20, 0}},
                 {Vertical, false, {0, -30}, {0, -20}},   {Vertical, true, {0, 30}, {0, 20}},
                 {Radial, false, {20, 20}, {20, -5}},     {Radial, true, {-20, 20}, {-20, -5}}};
    for (const auto& c : cases) {
        sprite.fillDirection = c.direction;
        sprite.isFillInverted = c.isInverted;
        EXPECT_THAT(At(c.shown.x, c.shown.y), LooksLike(kRed)) << &c - cases;
        EXPECT_THAT(At(c.hidden.x, c.hidden.y), LooksLike(Color::Black())) << &c - cases;
    }
}

TEST_F(SpriteTest, FollowsTheLanguageUnlessSwitchedOff) {
    sprite.SetSprite("t_frame");
    SpriteTable::SetLanguage("ja");
    EXPECT_THAT(At(0, 0), LooksLike(kBlue));
    sprite.isLocalized = false;
    EXPECT_THAT(At(0, 0), LooksLike(kRed));
}

TEST_F(SpriteTest, MistakesAreNamed) {
    sprite.SetSprite("t_absent");
    EXPECT_THAT(At(0, 0), LooksLike(Color::Black()));
    EXPECT_THAT(TakeFailures(), ElementsAre(HasSubstr("t_absent")));
    // The typo and the loop got past Add and come up at Find, the typo with its line in the table.
    EXPECT_THAT([] { SpriteTable::Find("t_typo"); }, ThrowsMessage<ContentError>(HasSubstr("table.xml:6")));
    EXPECT_THROW(SpriteTable::Find("t_loop"), ContentError);
    EXPECT_THROW(SpriteTable::Add(R"(<Sprites><Shape name="t_edge"/></Sprites>)", "twice.xml"), ContentError);
}

TEST(SpriteTableTest, EveryShippedSpriteIsSound) {
    // An empty table would let the loop below pass without checking a sprite.
    ASSERT_FALSE(SpriteTable::Names().empty());
    for (const std::string& name : SpriteTable::Names()) EXPECT_NO_THROW(SpriteTable::Get(name)) << name;
}

}  // namespace
