// The look and timing that the app asks of the engine. Presentations differ only in the stage's size and the waits.
#pragma once

#include <array>

#include "platform/core/Geometry.h"

/// `autoWaits` are the pauses after a text at low, normal and high speed.
void InstallPersonalSiteConfigs(Vec2 basicSize, std::array<float, 3> autoWaits);
