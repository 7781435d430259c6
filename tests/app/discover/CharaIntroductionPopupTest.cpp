/*
 * Shows the popup with two pictures hosted by the local service and sets the card's angle by hand
 * to see which side lies in front.
 */
#include "app/core/popup/CommonPopupManager.h"
#include "app/discover/title/CharaIntroductionPopup.h"
#include "platform/draw/Texture.h"
#include "platform/ui/Picture.h"
#include "tests/support/LocalService.h"

namespace {

class CharaIntroductionPopupTest : public LocalServiceTest {
protected:
    CharaIntroductionPopupTest() { RegisterReader(); }
    // Inside the fixture this name hides the widget type, which is why the test writes ::Picture.
    std::string Picture(const std::string& name, int width, int height) const {
        return Host(name, Texture::Create(width, height)->EncodePng());
    }
};

}  // namespace

// The face turned towards the reader is drawn over the other from 270 degrees round to 90, the back from 90 to 270.
TEST_F(CharaIntroductionPopupTest, TheFacingSideIsDrawnOverTheOther) {
    auto& card = CharaIntroductionPopup::Show(Picture("a.png", 392, 500), Picture("b.png", 392, 500));
    RunSeconds(2);
    ASSERT_TRUE(card.isRotationEnable);
    const ::Picture& front = card.Find<::Picture>("ImgContainer/Img1");
    const ::Picture& back = card.Find<::Picture>("ImgContainer/Img2");
    for (const auto& [angle, isFront] : {std::pair{45.f, true}, {300.f, true}, {270.f, true}, {180.f, false}}) {
        card.angle = angle;
        // The depths follow the angle only when a frame runs. Of the angles tried, 270 is the edge
        // case and already belongs to the front.
        RunFrames(1);
        EXPECT_EQ(front.depth, isFront ? 2 : 1) << angle;
        EXPECT_EQ(back.depth, isFront ? 1 : 2) << angle;
        EXPECT_EQ(front.GetNode().IsActiveSelf(), isFront) << angle;
    }
}
