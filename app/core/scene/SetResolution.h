// Holds the screen upright or on its side.
#pragma once

#include "platform/core/Screen.h"

namespace SetResolution {

enum class Resolution { Portrait, LandScape_Left };

inline void Set(Resolution resolution) {
    using enum Screen::Orientation;
    Screen::SetOrientation(resolution == Resolution::Portrait ? Portrait : Landscape);
}

inline bool IsScreenPortrait() {
    return Screen::GetOrientation() == Screen::Orientation::Portrait;
}

inline void ResetFirstLeftOrientation() {
    Set(Resolution::LandScape_Left);
}

}  // namespace SetResolution
