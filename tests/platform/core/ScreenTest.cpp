#include "platform/core/Screen.h"

#include <gmock/gmock.h>

namespace {

using Screen::Orientation;

struct Turn {
    int width, height;
    /// The screen in landscape; then it is resized to `resized` before it turns back, unless that is empty.
    int landscapeWidth, landscapeHeight;
    int resizedWidth = 0, resizedHeight = 0;
    /// The screen back in portrait.
    int portraitWidth, portraitHeight;
};

std::pair<int, int> Sides() {
    return {Screen::Width(), Screen::Height()};
}

}  // namespace

// A phone-shaped screen turns on its side for a landscape scene and back; a window already wide, as a desktop's may
// be, shows that scene as it is, and so does a square one.
TEST(Screen, LandscapeTurnsOnlyAScreenHigherThanWide) {
    const Turn turns[] = {
        {480, 854, 854, 480, 0, 0, 480, 854},
        {1280, 720, 1280, 720, 0, 0, 1280, 720},
        {600, 600, 600, 600, 0, 0, 600, 600},
        // Made larger while on its side, it turns back with its new sides.
        {480, 854, 854, 480, 1000, 600, 600, 1000},
        // A wide window made high while in landscape is high already in portrait.
        {1280, 720, 1280, 720, 600, 1000, 600, 1000},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(testing::Message() << turn.width << "x" << turn.height);
        Screen::Resize(turn.width, turn.height);
        Screen::SetOrientation(Orientation::Landscape);
        EXPECT_EQ(Sides(), std::pair(turn.landscapeWidth, turn.landscapeHeight));
        Screen::SetOrientation(Orientation::Landscape);
        EXPECT_EQ(Sides(), std::pair(turn.landscapeWidth, turn.landscapeHeight));
        if (turn.resizedWidth > 0) Screen::Resize(turn.resizedWidth, turn.resizedHeight);
        Screen::SetOrientation(Orientation::Portrait);
        EXPECT_EQ(Sides(), std::pair(turn.portraitWidth, turn.portraitHeight));
        EXPECT_EQ(Screen::GetOrientation(), Orientation::Portrait);
    }
}
