// Makes web views, and works out the pixel margins that put one on an area of the design canvas.
#pragma once

#include <functional>
#include <string>

#include "platform/media/WebView.h"

namespace Tarnix::TXWebViewUtility {

/// Any page can send a message: check its origin before obeying.
using MessageHandler = std::function<void(const std::string& message, const std::string& origin)>;

/// A transparent view on a new node at the top of the scene.
WebView& CreateObject(MessageHandler callback);

/// Covers `viewWidth` x `viewHeight` canvas units, centred and then raised by `alignTop`. The canvas is the largest
/// box of the given aspect that fits the screen.
void TXSetViewSize(WebView& view, int aspectRatioW, int aspectRatioH, float viewHeight, float viewWidth,
                   float alignTop);
/// Top and bottom are fractions of the screen's height; the sides, of the width of a canvas as high as the screen.
void TXSetMargines(WebView& view, int aspectRatioW, int aspectRatioH, float topMargin, float bottomMargin,
                   float widthMargin);

}  // namespace Tarnix::TXWebViewUtility
