// The recommended-title cell of the first title choice and of the diagnosis result, and the start of a title's
// prologue.
#pragma once

#include <string>

#include "platform/core/Event.h"

class Node;

namespace TitleCells {

/// The title's tutorial banner, its caption in the title's colour, "Details" and "Read for free". A title without
/// banners gets only its picture place. "Read for free" springs when pressed, and so does "Details" if asked.
void SetRecommended(Node& cell, int titleId, const std::string& caption, Action onDetails, Action onPrologue,
                    bool detailsSpring);
/// Opens the title's guide page in the web view.
void ShowTitleGuide(int titleId);
/// Reads the first story of the title's prologue row. A title without one starts nothing.
void StartPrologue(int titleId);

}  // namespace TitleCells
