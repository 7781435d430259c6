/*
 * Fits pictures of other proportions into gacha widgets, either by cropping through uv to a
 * centred square or by moving the texture to another container. Shape is judged by OwnSize,
 * rounded to whole pixels.
 */
#include "app/gacha/GachaPictures.h"

#include <cmath>

#include "app/core/utility/LazyLoadTexture.h"
#include "platform/ui/Picture.h"

namespace GachaPictures {

bool FitsOwnSize(const Texture& texture, Fits fits) {
    // By the picture's own proportions, whatever size it was decoded to.
    const Vec2 own = texture.OwnSize();
    return fits(static_cast<int>(std::lround(own.x)), static_cast<int>(std::lround(own.y)));
}

Rect SquareOf(int width, int height) {
    if (width <= height || width <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(width);
    // For 400 by 300, the left edge is 50 / 400 = 0.125 and the width 300 / 400 = 0.75.
    return {static_cast<float>((width - height) / 2) / w, 0, static_cast<float>(height) / w, 1};
}

bool ShowSquare(Picture& picture, const Texture& texture, int edge) {
    const Vec2 own = texture.OwnSize();
    const int width = static_cast<int>(std::lround(own.x)), height = static_cast<int>(std::lround(own.y));
    // Written for tall pictures too, so that a reused widget loses an earlier crop.
    picture.uv = SquareOf(width, height);
    if (width <= height) return false;
    // A square in a square widget fills it whatever the widget's fit.
    picture.SetSize(edge, edge);
    return true;
}

void ShowFramed(Picture& frame, Node& container, std::string url, Fits fits) {
    container.SetActive(false);
    frame.SetActive(true);
    LazyLoadTexture::Show(frame, std::move(url),
                          [frame = Ref(frame), container = Ref(container), fits](const TexturePtr& texture) {
                              // The widgets may be gone when the picture arrives; without a
                              // texture the frame stays up with its Loading child.
                              if (!frame || !container || !texture) return;
                              frame->Find("Loading").SetActive(false);
                              if (FitsOwnSize(*texture, fits)) return;
                              container->Find<Picture>("Texture").texture = std::exchange(frame->texture, nullptr);
                              frame->SetActive(false);
                              container->SetActive(true);
                          });
}

}  // namespace GachaPictures
