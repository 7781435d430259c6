// Pictures from the downloadable content of the title that is being read.
#pragma once

#include <string_view>

#include "platform/draw/Texture.h"

/// Null when the file is missing or is no picture, and for a name that would leave the title's folder.
TexturePtr TitlePicture(std::string_view fileName);
