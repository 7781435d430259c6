// A row of pictures, one in view, paged by swipes: a title's picture pages.
//
//     ImgPopup::Show(urls, 1);  // the second in view, the others a swipe away
#pragma once

#include <string>
#include <vector>

#include "platform/core/Binder.h"
#include "platform/draw/Texture.h"

class ImgPopup : public Component {
public:
    static constexpr float kPage = 480, kSwipe = 100, kWidth = 392;

    static void Describe(Binder<ImgPopup>& bind);
    static ImgPopup& Show(const std::vector<std::string>& urls, int showIndex);

    /// With a start beyond the list nothing is shown but the close button.
    void SetTextures(const std::vector<std::string>& urlList, int showIndex);
    void ShowNext();
    void ShowBack();
    void OnCloseButton();

    int mNowIndex = 0;
    int mMaxIndex = 0;
    float mTotalX = 0;

protected:
    void OnCreate() override;

private:
    void Glide();
    void OnPress();
    void OnDrag(Vec2 pixels);
    void OnRelease();

    float screenRate_ = 1;
    bool isClose_ = false;
};

/// Draws a picture 392 units wide, as high as its proportion asks; one of that width keeps its size.
Vec2 FitToWidth(const Texture& texture, float width);
