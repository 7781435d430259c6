// The title card of the bookshelf and the album: the cast with the logo over it and the name below, in the title's
// colours. Its layout is the theme's piece `ShelfTitleButton`.
#pragma once

#include "platform/core/Node.h"

namespace ShelfTitleButton {

/// A copy of `base` in `grid`, named by the title id, with its pictures fetched when it is first drawn; nothing for a
/// title that the master does not know. The caller binds its "Button". The album's cards also show the title's
/// introduction label, where it has one; the shelf's do not.
Node* Create(const Node& base, Node& grid, int titleId, bool withIntroduction);

}  // namespace ShelfTitleButton
