// Where the app-wide layers hang in a scene: the cover, the loading indicator and the popup stack.
#pragma once

#include <string_view>

#include "platform/core/Node.h"

namespace Overlay {

/// The node "UIRoot", or else the scene's first root. A scene without any is given one.
Node& UiRoot();
/// Builds a layout under the main camera, or else under the root, and names it after its file.
Node& Add(std::string_view path);
Node& Add(std::string_view path, Node& parent);

}  // namespace Overlay
