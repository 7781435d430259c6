// What the two title lists draw alike on an item: its two pictures, its introduction label and its caption.
#pragma once

#include <string>

#include "app/data/master/MTitleDao.h"

class Node;

namespace TitleItem {

/// In the reader's language where there is a translation.
std::string CaptionOf(const MTitleDto& title);
/// "ThumbnailTexture" and "TitleTexture", each hiding its "Loading" when the picture comes; the second fades in.
void ShowPictures(Node& item, const MTitleDto& title);
/// "AdSprite" with its "Label", hidden for a title without one.
void ShowLabel(Node& item, int titleId);

}  // namespace TitleItem
