/*
 * Follows a texture from encoded bytes to drawn pixels, then checks the cache that holds textures
 * by key. The fixture keeps one white box on the stage. The drawing tests swap that box's texture,
 * uv, fit or material and read the screen back with At, which counts from the middle of the box.
 * Colours are mostly compared by LooksLike, since JPEG and drawing need not return exact values.
 * The tests that load by name write their files first and add the folder as a root, because names
 * are looked up there without an extension.
 */
#include <chrono>
#include <thread>

#include "platform/draw/PictureSize.h"
#include "platform/draw/TextureCache.h"
#include "platform/io/Files.h"
#include "platform/io/Resources.h"
#include "tests/support/PixelTest.h"

namespace {

using namespace std::chrono_literals;

class TextureTest : public PixelTest {
protected:
    /// Red and green below, blue and white above.
    static TexturePtr Quarters() {
        // Pixels run row by row from the bottom left, so index 2, blue, is x 0, y 1.
        TexturePtr texture = Texture::FromPixels(2, 2, std::array{kRed, kGreen, kBlue, Color::White()});
        // Without blending, each of the four pixels stays a flat quarter when enlarged, so a probe
        // near a border still reads one pure colour.
        texture->filter = Texture::Filter::Nearest;
        return texture;
    }

    Picture& picture = Box(stage, Color::White());
};

TEST_F(TextureTest, PngKeepsEveryPixelAndBadBytesGiveNothing) {
    const TexturePtr texture = Quarters()->Scaled(64, 64);
    // A red pixel with no alpha checks that the PNG keeps the colour under full transparency.
    // Multiplying colour by alpha on the way would lose it.
    texture->SetPixel(1, 0, kRed.WithAlpha(0));
    const std::string png = texture->EncodePng(), jpeg = texture->EncodeJpeg();
    EXPECT_EQ(Texture::Decode(png)->GetPixels(), texture->GetPixels());
    // JPEG loses detail, so only one pixel well inside the blue quarter (x below 32, y from 32 up)
    // is compared, and loosely.
    EXPECT_THAT(Texture::Decode(jpeg)->GetPixel(4, 60), LooksLike(kBlue));

    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2),
                                     jpeg.substr(0, jpeg.size() - 50), std::string("\xFF\xD8\xFF\xDA\xFF\xD9")}) {
        // The length tells which case failed, as the bytes themselves would not print readably.
        EXPECT_EQ(Texture::Decode(bytes), nullptr) << bytes.size();
    }
    // The header alone tells a PNG cut short from no picture; a JPEG is read only whole.
    EXPECT_EQ(PictureSize(png.substr(0, png.size() / 2)), Vec2(64, 64));
    // Twenty bytes of a PNG hold the signature (8), the chunk's length and type (4 + 4) and the
    // width (4), so the height is cut off and no size can be given.
    for (const std::string& bytes :
         {std::string(), std::string("<html>"), png.substr(0, 20), jpeg.substr(0, jpeg.size() - 50)}) {
        EXPECT_EQ(PictureSize(bytes), std::nullopt) << bytes.size();
    }
}

// A picture of one colour packs millions of pixels into a few bytes; past 4096 by 4096 of them it is refused.
TEST_F(TextureTest, APictureOfMorePixelsThanAllowedGivesNothing) {
    // 16384 x 1024 is exactly 4096 x 4096 pixels, so the limit itself is allowed, and it counts
    // pixels rather than the length of a side. One more column goes over it.
    EXPECT_NE(Texture::Decode(Texture::Create(16384, 1024, Color::White())->EncodePng()), nullptr);
    EXPECT_EQ(Texture::Decode(Texture::Create(16385, 1024, Color::White())->EncodePng()), nullptr);
    // The size query refuses the same pictures as Decode, so no size is reported for a picture
    // that cannot be had.
    EXPECT_EQ(PictureSize(Texture::Create(16385, 1024, Color::White())->EncodePng()), std::nullopt);
}

TEST_F(TextureTest, ADecodedPictureIsNoLargerThanTheSizeItCovers) {
    // A cover of 480 x 640, as a list's tile of 136 x 180 shows it: blue above, red below.
    const TexturePtr tall = Quarters()->Scaled(480, 640);
    // The larger of the two ratios sets the scale. For 136 x 180 these are 136/480 = 0.2833 and
    // 180/640 = 0.2813, so the height becomes 640 x 0.2833 = 181.3, rounded up to 182. An empty
    // cover means full size.
    const struct {
        Vec2 cover;
        Vec2 decoded;
    } cases[] = {
        {{136, 180}, {136, 182}},  // the wider share wins, so that no side falls short
        {{240, 100}, {240, 320}},
        {{960, 1280}, {480, 640}},  // never larger than it is
        {{}, {480, 640}},
    };
    for (const std::string& bytes : {tall->EncodeJpeg(), tall->EncodePng()}) {
        for (const auto& [cover, decoded] : cases) {
            const TexturePtr texture = Texture::Decode(bytes, cover);
            ASSERT_NE(texture, nullptr);
            EXPECT_EQ(texture->Size(), decoded) << cover.x << 'x' << cover.y;
            EXPECT_EQ(texture->OwnSize(), Vec2(480, 640)) << "its proportions are the whole picture's";
            EXPECT_EQ(texture->Copy()->OwnSize(), Vec2(480, 640));
            // The size worked out from numbers, the size read from the bytes and the size really
            // decoded must agree, so that a caller can rely on one before having the other.
            EXPECT_EQ(Texture::CoveringSize(tall->Size(), cover), decoded);
            EXPECT_EQ(PictureSize(bytes, cover), decoded);
            // Opposite corners, three pixels in, show that shrinking neither flips nor mirrors the
            // picture.
            EXPECT_THAT(texture->GetPixel(2, texture->Height() - 3), LooksLike(kBlue));
            EXPECT_THAT(texture->GetPixel(texture->Width() - 3, 2), LooksLike(kGreen));
        }
    }
}

TEST_F(TextureTest, LoadsFilesAndSpritesAndNamesWhatIsWrong) {
    Files::Write(dataDir.path / "Art/broken.png", "\x89PNG and no more");
    // The left half is red and the right half is left transparent, so the black behind the box
    // shows through there.
    Files::Write(dataDir.path / "Art/half.svg",
                 R"(<svg width="2" height="2"><rect width="1" height="2" fill="red"/></svg>)");
    Resources::AddRoot(dataDir.path);

    picture.texture = Texture::Load("Art/half");
    EXPECT_EQ(picture.texture->Size(), Vec2(2, 2));
    EXPECT_THAT(At(-1, 0), LooksLike(kRed));
    EXPECT_THAT(At(0, 0), LooksLike(Color::Black()));
    EXPECT_EQ(Texture::Load("icon:favorite")->Width(), 24);
    // A file that cannot be decoded and one that does not exist both throw, and the message must
    // name the path asked for.
    for (const char* path : {"Art/broken", "Art/absent"}) {
        EXPECT_THAT([&] { Texture::Load(path); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(path)));
    }
}

TEST_F(TextureTest, APictureLoadedAheadIsTheOneMadeOnAWorkerAndFailsAsALoadDoes) {
    Files::Write(dataDir.path / "Art/broken.png", "\x89PNG and no more");
    Files::Write(dataDir.path / "Art/half.svg",
                 R"(<svg width="2" height="2"><rect width="1" height="2" fill="red"/></svg>)");
    Resources::AddRoot(dataDir.path);
    // Counts the textures alive now. A rise is the only sign here that a worker has finished one.
    const auto alive = [] {
        int count = 0;
        Texture::ForEachAlive([&](const Texture&) { ++count; });
        return count;
    };
    const int before = alive();
    for (const char* path : {"Art/half", "Art/broken", "Art/absent", "icon:favorite"}) Texture::LoadAhead(path);
    // Waits at most 500 x 10 ms, five seconds, so a worker that makes nothing fails the checks
    // below instead of hanging the test.
    for (int wait = 0; wait < 500 && alive() == before; ++wait) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(20ms);  // for the broken one, which makes nothing

    // Versions grow as textures are made, so this fresh one marks the moment. A lower version on
    // the loaded picture proves that it was made before Load was called.
    const std::uint64_t now = Texture::Create(1, 1)->Version();
    picture.texture = Texture::Load("Art/half");
    EXPECT_LT(picture.texture->Version(), now);
    EXPECT_EQ(picture.texture->name, "Art/half");
    EXPECT_THAT(At(-1, 0), LooksLike(kRed));
    EXPECT_THAT(At(0, 0), LooksLike(Color::Black()));
    // A second load gives the same object while the picture still holds it.
    EXPECT_EQ(Texture::Load("Art/half"), picture.texture);
    // An icon is drawn with the main thread's font, here.
    EXPECT_GT(Texture::Load("icon:favorite")->Version(), now);
    // The failure met ahead of time surfaces in Load on the calling thread, with the same message
    // as a plain load.
    EXPECT_THAT([] { Texture::Load("Art/broken"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Art/broken")));
    EXPECT_EQ(Texture::TryLoad("Art/absent"), nullptr);
}

TEST_F(TextureTest, UvRectanglesCropMirrorClampAndRepeat) {
    picture.texture = Quarters();
    // A rectangle is x, y, width, height, and a point at share f across the box reads x + width *
    // f. The probes lie at 0.1 and 0.35. For {1, 0, 2, 1} that is 1.2 and 1.7: clamped, both stay
    // on the green right edge; repeated, they become 0.2 (red) and 0.7 (green).
    const struct {
        Rect uv;
        Texture::Wrap wrap;
        Color at10And10FromBottomLeft, at35And10;
    } cases[] = {
        {{0, 0, 1, 1}, Texture::Wrap::Clamp, kRed, kRed},
        {{0, 0.5f, 0.5f, 0.5f}, Texture::Wrap::Clamp, kBlue, kBlue},
        {{1, 0, -1, 1}, Texture::Wrap::Clamp, kGreen, kGreen},
        {{1, 0, 2, 1}, Texture::Wrap::Clamp, kGreen, kGreen},
        {{1, 0, 2, 1}, Texture::Wrap::Repeat, kRed, kGreen},
    };
    for (const auto& c : cases) {
        picture.uv = c.uv;
        picture.texture->wrap = c.wrap;
        // The box is 100 wide, so -40 from the middle is 10 from the left edge. The index printed
        // on failure needs c to be a reference into cases, not a copy.
        EXPECT_THAT(At(-40, -40), LooksLike(c.at10And10FromBottomLeft)) << &c - cases;
        EXPECT_THAT(At(-15, -40), LooksLike(c.at35And10)) << &c - cases;
    }
}

TEST_F(TextureTest, FitsRoundsAndTurns) {
    picture.texture = Quarters();
    // A square picture contained in 200 x 100 is drawn 100 wide, from -50 to 50, so the probes at
    // -49 and -51 straddle its edge.
    picture.SetSize(200, 100);
    picture.fit = Picture::Fit::Contain;
    EXPECT_THAT(At(-49, -49), LooksLike(kRed));
    EXPECT_THAT(At(-51, -49), LooksLike(Color::Black()));

    // Covering makes the picture 200 x 200, and focusing on the top leaves only its blue and white
    // half in view. At the left edge, 25 above the bottom is clear of the 20-pixel corner, while 1
    // above it is cut away.
    picture.fit = Picture::Fit::Cover;
    picture.focus = Pivot::Top;
    picture.cornerRadius = 20;
    EXPECT_THAT(At(-99, -25), LooksLike(kBlue));
    EXPECT_THAT(At(-99, -49), LooksLike(Color::Black()));
    // A quarter turn anticlockwise brings the left end, (-90, 0), to the bottom, (0, -90).
    picture.GetNode().SetRotation(90);
    EXPECT_THAT(At(0, -90), LooksLike(kBlue));
}

TEST_F(TextureTest, ShrinkingAveragesFineDetail) {
    // Eight texels share each screen pixel across, and two of them are white, so the average is
    // 0.25. Reading a single texel would give pure black or white.
    picture.texture = Texture::Create(800, 8, Color::Black());
    for (int i = 0; i < 800 * 8; i += 4) picture.texture->SetPixel(i % 800, i / 800, Color::White());
    EXPECT_THAT(At(0, 0), LooksLike(Color{0.25f, 0.25f, 0.25f, 1}));
}

TEST_F(TextureTest, EachMaterialAltersThePicture) {
    // The blue box behind shows where a material lets the picture through: blue where it is
    // hidden, magenta where red is added.
    Box(stage, kBlue).depth = -1;
    picture.texture = Texture::Create(1, 1, kRed);
    // The values 0.2 and 1 lie on either side of the 0.5 used as threshold and progress, so a mask
    // splits the picture down the middle.
    const TexturePtr darkThenLight = Texture::FromPixels(2, 1, std::array{Color{0.2f, 0.2f, 0.2f}, Color::White()});
    // Values are passed as a colour even when only one number matters, which then fills the first
    // component. Without a mask the material's maps stay as they were.
    const auto with = [&](Material::Kind kind, const char* name, Color value, const char* mask = nullptr) {
        Material material(kind);
        material.SetColor(name, value);
        if (mask) material.EditMap(mask).texture = darkThenLight;
        return material;
    };
    using enum Material::Kind;
    Material pattern = with(Effects, "_PatternMaskThreshold", {0.5f}, "_PatternMaskTex");
    pattern.EditMap("_PatternTex").texture = Texture::Create(1, 1, kGreen);
    // A copy, so that turning the mask leaves the pattern case itself unchanged.
    Material turnedMask = pattern;
    turnedMask.SetFloat("_PatternMaskAngle", 180);
    Material movedMask = with(Effects, "_AlphaMaskThreshold", {0.5f}, "_AlphaMaskTex");
    // The probes at 0.25 and 0.75 now read the mask at 0.75 and 1.25. Both come out light, so the
    // lookup holds at the edge instead of wrapping round to the dark half.
    movedMask.EditMap("_AlphaMaskTex").offset = {0.5f, 0};
    // Finer than the picture, so read at the picture's size rather than its own.
    std::vector<Color> fineHalves(400, Color{0.2f, 0.2f, 0.2f});
    std::fill(fineHalves.begin() + 200, fineHalves.end(), Color::White());
    Material fineWipe = with(Wipe, "_Progress", {0.5f});
    fineWipe.EditMap("_MaskTex").texture = Texture::FromPixels(400, 1, fineHalves);

    const Color grey{0.3f, 0.3f, 0.3f}, cyan{0, 1, 1}, pale{1, 0.5f, 0.5f}, magenta{1, 0, 1};
    // An alpha mask keeps the light half, but a wipe shows the dark half first: at progress 0.5
    // the 0.2 side has appeared and the white side has not.
    const struct {
        Material material;
        Color left, right;
    } cases[] = {
        {Effects, kRed, kRed},
        {Grey, grey, grey},
        {with(Effects, "_GlayScaleColorTint", Color::Gray()), grey, grey},
        {with(Effects, "_HSVShift", {1 / 3.0f, 1, 1}), kGreen, kGreen},
        {with(Effects, "_InvColorIntensity", {1}), cyan, cyan},
        {with(Effects, "_AlphaMaskThreshold", {0.5f}, "_AlphaMaskTex"), kBlue, kRed},
        {movedMask, kRed, kRed},
        {pattern, kRed, kGreen},
        {turnedMask, kGreen, kRed},
        {with(Backlight, "_Intensity", {0.5f}), pale, pale},
        {with(Wipe, "_Progress", {0}), kBlue, kBlue},
        {with(Wipe, "_Progress", {0.5f}, "_MaskTex"), kRed, kBlue},
        {fineWipe, kRed, kBlue},
        {with(Wipe, "_Progress", {1}, "_MaskTex"), kRed, kRed},
        {Additive, magenta, magenta},
    };
    for (const auto& c : cases) {
        picture.material = c.material;
        EXPECT_THAT(At(-25, 0), LooksLike(c.left)) << &c - cases;
        EXPECT_THAT(At(25, 0), LooksLike(c.right)) << &c - cases;
    }
    // A misspelt property name throws rather than being silently ignored.
    EXPECT_THROW(pattern.SetFloat("_Typo", 1), ContentError);
}

}  // namespace

namespace {

TEST(TextureCacheTest, KeepsTheLatestUsedWithinItsBudget) {
    // Each picture is 1 KiB; the budget holds three.
    TextureCache cache(3 << 10);
    // 16 x 16 pixels of 4 bytes each make the 1024 bytes counted on above.
    const auto picture = [] { return Texture::Create(16, 16); };
    for (const char* key : {"a", "b", "c"}) cache.Keep(key, picture());
    // Finding counts as use, so "a" becomes the latest and "b" the one to go when "d" arrives.
    ASSERT_NE(cache.Find("a"), nullptr);
    cache.Keep("d", picture());
    EXPECT_EQ(cache.Find("b"), nullptr) << "the longest unused goes first";
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Bytes(), std::size_t(3 << 10));

    const TexturePtr again = picture();
    // Keeping under a key already present replaces its picture, so the count stays at three.
    cache.Keep("a", again);
    EXPECT_EQ(cache.Find("a"), again);
    EXPECT_EQ(cache.Count(), 3u);
    // 64 x 64 x 4 is 16 KiB, more than the whole budget of 3 KiB.
    cache.Keep("huge", Texture::Create(64, 64));
    EXPECT_EQ(cache.Find("huge"), nullptr) << "one over the budget is not kept, nor does it push the others out";
    EXPECT_EQ(cache.Count(), 3u);
}

}  // namespace
