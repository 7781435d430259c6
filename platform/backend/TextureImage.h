// The pixels behind a texture, for the platform's own code.
#pragma once

#include <QImage>
#include <functional>

#include "platform/draw/Texture.h"

struct Texture::Image {
    /// In one of the 32-bit formats, top row first.
    QImage pixels;
    /// Set for vector art, which is drawn afresh at the size that it is shown in.
    std::function<QImage(QSize)> redraw;
};

TexturePtr MakeTexture(QImage pixels);
