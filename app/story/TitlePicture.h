// Pictures from the downloadable content of the title that is being read.
#pragma once

#include <string_view>

#include "platform/core/Task.h"
#include "platform/draw/Texture.h"

/// Null when the file is missing or is no picture, and for a name that would leave the title's folder.
TexturePtr TitlePicture(std::string_view fileName);
/// Whether there is such a file, without reading it.
bool HasTitlePicture(std::string_view fileName);
/// The same for several, decoded side by side on the workers while the frames go on.
TaskOf<std::vector<TexturePtr>> TitlePictures(std::vector<std::string> fileNames);
