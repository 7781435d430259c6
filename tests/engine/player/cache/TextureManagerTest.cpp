/*
 * Checks how pictures are found in a story, joined from halves, repaired at their edges and let
 * go. The cache is built on the story once, and pictures packed into that story afterwards are
 * still found. Get finds or joins a picture by its name, and Sweep marks the passing of a step for
 * the pictures not in use. The static join and repair functions are also called directly, on
 * pictures small enough to check pixel by pixel.
 */
#include "engine/player/cache/TextureManager.h"

#include "tests/engine/model/StoryTest.h"
#include "tests/support/PixelTest.h"

namespace ScriptEngine {
namespace {

struct TextureCache : testing::Test {
    TextureCache() { cache.Build(story); }

    void Pack(const std::string& name, const TexturePtr& picture) {
        story->Resources.Set(name, {name, picture->EncodePng()});
    }

    std::shared_ptr<StoryBody> story = std::make_shared<StoryBody>();
    TextureManager cache;
};

TEST_F(TextureCache, KeepsAPictureForTwelveStepsAfterItsLastUse) {
    Pack("room.png", Texture::Create(2, 2));
    // Weak pointers do not keep a picture alive, so their expiry shows when the cache lets go of
    // it.
    const std::weak_ptr<Texture> room = cache.Get("room.jpg", false);
    const std::weak_ptr<Texture> loading = cache.LoadFromResources("bg_loading", TextureManager::MemoryType::STATIC);
    for (int step = 0; step < 22; ++step) {
        // Used again before the twelfth sweep, the picture has seen eleven more when the loop
        // ends, and the next one drops it.
        if (step == 11) cache.Get("room", false);
        cache.Sweep();
    }
    EXPECT_FALSE(room.expired());
    cache.Sweep();
    EXPECT_TRUE(room.expired());
    // Clear leaves a STATIC picture in place, and ClearAll takes it.
    cache.Clear();
    EXPECT_FALSE(loading.expired());
    EXPECT_FALSE(cache.Get("missing", false));
    cache.ClearAll();
    EXPECT_TRUE(loading.expired());
}

// A picture is found by its full name, or by its name without extension, folder and all: the same name in another
// folder names another picture. (Those not found come first, as a picture found is kept by its bare name.)
TEST_F(TextureCache, FindsAPictureByItsNameWithinItsFolder) {
    const std::string png = Texture::Create(1, 1, kRed)->EncodePng();
    Resource bare("bg01", png);
    bare.Ext = "png";
    story->Resources.Set("bg01", bare);
    story->Resources.Set("img/bg02.png", Resource("img/bg02.png", png));
    const std::pair<const char*, bool> cases[] = {
        {"img/bg01.png", false}, {"bg02.png", false}, {"art/bg02.png", false}, {"bg01.jpg", true}, {"img/bg02", true}};
    for (const auto& [name, isFound] : cases) EXPECT_EQ(cache.Get(name, false) != nullptr, isFound) << name;
}

TEST_F(TextureCache, JoinsHalvesByTheirName) {
    Pack("x1.png", Texture::Create(1, 1, kRed));
    Pack("x2.png", Texture::Create(1, 1, kBlue));
    // A picture with this very name shows that x+1, with one number, is no join, and that x+1+2 is
    // made of x1 and x2.
    Pack("x+1.png", Texture::Create(1, 1, kBlue));
    // A plus stacks the first part below the second, and a minus puts it on the left. A third
    // number is ignored, and a part that is not found, such as x9, leaves its half clear.
    const struct {
        const char* name;
        int width;
        std::vector<Color> pixels;  // from the bottom left
    } cases[] = {{"x+1+2.png", 1, {kRed, kBlue}},
                 {"x-1-2-3", 2, {kRed, kBlue}},
                 {"x+9+2", 1, {Color::Clear(), kBlue}},
                 {"x+1", 1, {kBlue}}};
    for (const auto& [name, width, pixels] : cases) {
        EXPECT_EQ(cache.Get(name, false)->Width(), width) << name;
        EXPECT_EQ(cache.Get(name, false)->GetPixels(), pixels) << name;
    }
}

TEST_F(TextureCache, EdgePixelsTakeTheColourOfTheNeighbourBelowFirst) {
    const auto faint = [](Color color) { return color.WithAlpha(100 / 255.0f); };
    // The pixel below the centre is red and the rest are blue. A clear centre takes the red but
    // stays clear, a faint white one turns faint red, and a faint blue one is left alone.
    const std::pair<Color, Color> cases[] = {
        {Color::Clear(), kRed.WithAlpha(0)}, {faint(Color::White()), faint(kRed)}, {faint(kBlue), faint(kBlue)}};
    for (const auto& [before, after] : cases) {
        const auto picture = Texture::Create(3, 3, kBlue);
        picture->SetPixel(1, 0, kRed);
        picture->SetPixel(1, 1, before);
        EXPECT_EQ(TextureManager::Make(picture->EncodePng(), true)->GetPixel(1, 1), after);
    }
}

// A source gives a clear pixel its colour when it is not itself nearly clear, and a faint pixel its colour when it is
// opaque enough and not itself near-white; the target keeps its alpha either way.
TEST(TextureRepair, ASourceGivesItsColourOnlyPastItsThresholds) {
    const struct {
        std::uint32_t source;
        bool isClearTarget;
        bool copies;
    } cases[] = {
        {0x15'11'22'33, true, true},    // alpha 21
        {0x14'11'22'33, true, false},   // alpha 20
        {0xC9'11'22'33, false, true},   // alpha 201
        {0xC8'11'22'33, false, false},  // alpha 200
        {0xFF'C7'FF'FF, false, true},   // one channel below 200
        {0xFF'C8'C8'C8, false, false},  // near-white itself
    };
    for (const auto& [source, isClearTarget, copies] : cases) {
        SCOPED_TRACE(source);
        // Alpha is the top byte, so these are a fully clear target and a near-white one of alpha
        // 100.
        const std::uint32_t target = isClearTarget ? 0x00'01'02'03 : 0x64'FA'FA'FA;
        std::array<std::uint32_t, 2> pixels{target, source};
        const bool copied = isClearTarget ? TextureManager::TryCopyColorAlphaZero(pixels, 0, 1)
                                          : TextureManager::TryCopyColor(pixels, 0, 1, 200);
        EXPECT_EQ(copied, copies);
        // The target's alpha is joined to the source's colour: 0x64FAFAFA with 0xC9112233 becomes
        // 0x64112233.
        EXPECT_EQ(pixels[0], copies ? (target & 0xFF000000) | (source & 0xFFFFFF) : target);
    }
}

TEST(TextureRepair, HalvesJoinWithTheMissingOneLeftClearAndAFlatPictureIsNotRepaired) {
    const TexturePtr blue = Texture::Create(2, 2, kBlue);
    // The missing half takes the size of the other, 2 by 2, so the result is 4 high; the first
    // argument lies at the bottom.
    const TexturePtr stacked = TextureManager::MakeByVertical(nullptr, blue);
    EXPECT_EQ(stacked->Height(), 4);
    EXPECT_EQ(stacked->GetPixel(0, 0), Color::Clear());
    EXPECT_EQ(stacked->GetPixel(0, 3), kBlue);
    const TexturePtr beside = TextureManager::MakeByHorizonal(blue, nullptr);
    EXPECT_EQ(beside->Width(), 4);
    EXPECT_EQ(beside->GetPixel(3, 0), Color::Clear());
    EXPECT_FALSE(TextureManager::MakeByVertical(nullptr, nullptr));

    // Two rows leave no pixel with neighbours both above and below, so the clear one over the red
    // stays as it is.
    const TexturePtr flat = Texture::Create(3, 2, Color::Clear());
    flat->SetPixel(1, 0, kRed);
    TextureManager::edgeCorrection(flat);
    EXPECT_EQ(flat->GetPixel(1, 1), Color::Clear());
    TextureManager::edgeCorrection(nullptr);
}

}  // namespace
}  // namespace ScriptEngine
