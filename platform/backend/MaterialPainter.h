// What the materials do to pixels.
#pragma once

#include <QImage>

#include "platform/draw/Material.h"

/// `image` is the picture as it is about to be shown; the material's maps span all of it.
QImage WithMaterial(QImage image, const Material& material);

/// A wipe changes in every frame while its mask stays, so its work is in two parts: the mask's levels at the size of
/// the picture, then the picture faded by them.
QImage WipeLevels(const Material& material, QSize size);
QImage Wiped(const QImage& image, const QImage& levels, const Material& material);
/// True while the wipe shows all of its picture, whatever its mask.
bool IsWipeWhole(const Material& material);
