#include "platform/ui/Picture.h"

#include "tests/support/ControlsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// What the window's new size is taken as settled after, with some to spare.
constexpr int kFramesToSettle = 20;

/// The covers asked for.
std::vector<Vec2> fetched;

TexturePtr Decoded(const std::string& origin, Vec2 size, Vec2 cover) {
    TexturePtr texture = Texture::Create(static_cast<int>(size.x), static_cast<int>(size.y));
    texture->origin = origin;
    texture->cover = cover;
    return texture;
}

TaskOf<TexturePtr> Fetch(std::string origin, Vec2 cover) {
    fetched.push_back(cover);
    co_await NextFrame();
    co_return Decoded(origin, cover, cover);
}

class PictureTest : public ControlsTest {
protected:
    PictureTest() { Picture::fetch = Fetch; }
    ~PictureTest() override {
        Picture::fetch = nullptr;
        fetched.clear();
    }

    /// A widget of 40 by 40 units showing a picture decoded to cover 40 by 40 pixels, and so as large.
    Picture& AddPicture(Vec2 decodedSize = {40, 40}) {
        Picture& picture = AddWidget<Picture>(root, "picture", {40, 40});
        picture.texture = Decoded("cover.jpg", decodedSize, {40, 40});
        return picture;
    }
};

// A window made twice as large, step by step as a reader drags its corner, has the picture decoded again once, for the
// size it settles at; the smaller one shows until the larger has come.
TEST_F(PictureTest, APictureIsDecodedAgainOnceWhenTheWindowHasGrownAndSettled) {
    Picture& picture = AddPicture();
    RunFrames(kFramesToSettle);
    for (int width = 480; width <= 960; width += 48) {
        Screen::Resize(width, width * 854 / 480);
        RunFrames(2);
    }
    EXPECT_THAT(fetched, IsEmpty());
    EXPECT_EQ(picture.texture->Width(), 40);

    RunFrames(kFramesToSettle);
    EXPECT_THAT(fetched, ElementsAre(Vec2(80, 80)));
    EXPECT_EQ(picture.texture->Width(), 80);
    EXPECT_EQ(picture.texture->origin, "cover.jpg");

    // Smaller again, it keeps what it has; as large again, it has it already.
    Screen::Resize(480, 854);
    RunFrames(kFramesToSettle);
    Screen::Resize(960, 1708);
    RunFrames(kFramesToSettle);
    EXPECT_THAT(fetched, ElementsAre(Vec2(80, 80)));
}

TEST_F(PictureTest, APictureThatCameWholeOrWasNeverFetchedIsLeftAsItIs) {
    // Smaller than what it was to cover: the whole picture, which has no more to give.
    Picture& whole = AddPicture({30, 20});
    Picture& own = AddWidget<Picture>(root, "own", {40, 40}, {100, 0});
    own.texture = Texture::Create(40, 40);
    RunFrames(kFramesToSettle);
    Screen::Resize(960, 1708);
    RunFrames(2 * kFramesToSettle);
    EXPECT_THAT(fetched, IsEmpty());
    EXPECT_EQ(whole.texture->Width(), 30);
}

}  // namespace
