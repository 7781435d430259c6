/*
 * Makes transparent web views and places them by margins in screen pixels. `TXSetViewSize` starts
 * from a size in units of the display area, `TXSetMargines` from shares of the screen's height and
 * the canvas's width; both end in `SetMargins`, which uses one figure for left and right.
 */
#include "framework/device/TXWebViewUtility.h"

#include "framework/TXAppConfig.h"
#include "platform/core/Screen.h"
#include "platform/data/Text.h"

namespace Tarnix::TXWebViewUtility {
namespace {

void SetMargins(WebView& view, float side, float top, float bottom) {
    view.SetMargins({static_cast<int>(side), static_cast<int>(top), static_cast<int>(side), static_cast<int>(bottom)});
}

}  // namespace

WebView& CreateObject(MessageHandler callback) {
    auto& view = Node::Create("TXWebViewObject_" + Text::FromNumber(static_cast<float>(Clock::Time()))).Add<WebView>();
    view.onMessage.Set(std::move(callback));
    view.SetTransparent(true);
    return view;
}

void TXSetViewSize(WebView& view, int aspectRatioW, int aspectRatioH, float viewHeight, float viewWidth,
                   float alignTop) {
    const float width = Screen::Width(), height = Screen::Height();
    // Compares the two ratios by cross-multiplying. A 1080x1920 screen at 16:9 has 9720 <= 30720,
    // so the canvas takes the full width and is 1080 / 16 * 9 = 607.5 high.
    const bool fillsWidth = width * aspectRatioH <= height * aspectRatioW;
    const float canvasWidth = fillsWidth ? width : height / aspectRatioH * aspectRatioW;
    const float canvasHeight = fillsWidth ? width / aspectRatioW * aspectRatioH : height;

    const float side = (width - canvasWidth * viewWidth / TXAppConfig::DISPLAY_AREA_WIDTH) / 2;
    const float centred = (height - canvasHeight * viewHeight / TXAppConfig::DISPLAY_AREA_HEIGHT) / 2;
    // A positive `alignTop` moves the view up: the top margin loses what the bottom one gains, so
    // the height stays.
    const float shift = canvasHeight * alignTop / TXAppConfig::DISPLAY_AREA_HEIGHT;
    SetMargins(view, side, centred - shift, centred + shift);
}

void TXSetMargines(WebView& view, int aspectRatioW, int aspectRatioH, float topMargin, float bottomMargin,
                   float widthMargin) {
    const int width = Screen::Width(), height = Screen::Height();
    const int canvasWidth = height / aspectRatioH * aspectRatioW;
    SetMargins(view, canvasWidth * widthMargin + (width - canvasWidth) * 0.5f, height * topMargin,
               height * bottomMargin);
}

}  // namespace Tarnix::TXWebViewUtility
