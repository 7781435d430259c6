// What the materials do to pixels.
#pragma once

#include <QImage>

#include "platform/draw/Material.h"

/// `image` is the picture as it is about to be shown; the material's maps span all of it.
QImage WithMaterial(QImage image, const Material& material);
