#include "platform/ui/PictureBudget.h"

#include "platform/ui/Picture.h"
#include "tests/support/ControlsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kSide = 16;
constexpr std::size_t kPictureBytes = kSide * kSide * 4;
/// Enough for the budget, which is looked at a few times a second, to have been looked at.
constexpr int kFramesToALook = 11;
/// Far outside the screen, where nothing is drawn.
constexpr Vec2 kAway{5000, 0};

std::vector<std::string> fetched;
/// How many fetches fail before they succeed again.
int failingFetches = 0;

TaskOf<TexturePtr> Fetch(std::string origin, Vec2) {
    fetched.push_back(origin);
    co_await NextFrame();
    if (failingFetches > 0) {
        --failingFetches;
        co_return nullptr;
    }
    TexturePtr texture = Texture::Create(kSide, kSide);
    texture->origin = origin;
    co_return texture;
}

class PictureBudgetTest : public ControlsTest {
protected:
    PictureBudgetTest() {
        Picture::fetch = Fetch;
        for (int i = 0; i < 4; ++i) {
            Picture& picture = AddWidget<Picture>(root, "picture" + std::to_string(i), {40, 40}, {i * 50.0f, 0});
            picture.texture = Texture::Create(kSide, kSide);
            picture.texture->origin = picture.GetNode().name;
            pictures.push_back(&picture);
        }
    }
    ~PictureBudgetTest() override {
        Picture::fetch = nullptr;
        PictureBudget::mostBytes = kBudgetBefore;
        fetched.clear();
        failingFetches = 0;
    }

    /// Which still hold their own.
    std::vector<std::string> Holding() const {
        std::vector<std::string> names;
        for (const Picture* picture : pictures) {
            if (picture->texture) names.push_back(picture->texture->origin);
        }
        return names;
    }

    const std::size_t kBudgetBefore = PictureBudget::mostBytes;
    std::vector<Picture*> pictures;
};

TEST_F(PictureBudgetTest, PastTheBudgetTheLongestUndrawnGoBackFirstAndNoneOnScreenEver) {
    PictureBudget::mostBytes = 3 * kPictureBytes;
    RunFrames(kFramesToALook);
    EXPECT_EQ(PictureBudget::Bytes(), 4 * kPictureBytes);
    EXPECT_THAT(Holding(), ElementsAre("picture0", "picture1", "picture2", "picture3"));

    // Out of sight in turn, the first the longest: one over the budget goes, the oldest.
    pictures[1]->GetNode().position = kAway;
    RunFrames(kFramesToALook);
    pictures[0]->GetNode().position = kAway;
    RunFrames(kFramesToALook);
    EXPECT_THAT(Holding(), ElementsAre("picture0", "picture2", "picture3"));
    EXPECT_TRUE(pictures[1]->IsGivenBack());

    // A budget smaller than the screen keeps what is on it.
    PictureBudget::mostBytes = kPictureBytes;
    RunFrames(kFramesToALook);
    EXPECT_THAT(Holding(), ElementsAre("picture2", "picture3"));
    EXPECT_THAT(fetched, IsEmpty());

    // Back on screen, it shows the stand-in for a frame and fetches its own again, by its address.
    pictures[1]->GetNode().position = {50, 0};
    RunFrames(3);
    EXPECT_THAT(fetched, ElementsAre("picture1"));
    EXPECT_THAT(Holding(), ElementsAre("picture1", "picture2", "picture3"));
}

TEST_F(PictureBudgetTest, APictureThatAnotherWidgetShowsOnScreenStays) {
    pictures[1]->texture = pictures[0]->texture;
    PictureBudget::mostBytes = 0;
    RunFrames(kFramesToALook);
    pictures[0]->GetNode().position = kAway;
    RunFrames(kFramesToALook);
    EXPECT_EQ(pictures[0]->texture, pictures[1]->texture);
    EXPECT_NE(pictures[0]->texture, nullptr);

    pictures[1]->GetNode().position = kAway;
    RunFrames(kFramesToALook);
    EXPECT_FALSE(pictures[0]->texture || pictures[1]->texture);
}

// A fetch that fails, as when the network has gone, keeps the stand-in only until a later try brings the picture.
TEST_F(PictureBudgetTest, APictureWhoseFetchFailedIsFetchedAgainWhileItIsDrawn) {
    PictureBudget::mostBytes = 0;
    RunFrames(kFramesToALook);
    pictures[0]->GetNode().position = kAway;
    RunFrames(kFramesToALook);
    ASSERT_TRUE(pictures[0]->IsGivenBack());

    failingFetches = 1;
    pictures[0]->GetNode().position = {0, 0};
    RunFrames(2 * kFramesToALook);
    EXPECT_THAT(fetched, ElementsAre("picture0", "picture0"));
    EXPECT_THAT(Holding(), ElementsAre("picture0", "picture1", "picture2", "picture3"));
}

}  // namespace
