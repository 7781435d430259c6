// Pictures from the downloadable content of the title that is being read.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Task.h"
#include "platform/draw/Texture.h"

/// Null when the file is missing or is no picture, and for a name that would leave the title's folder. With a size in
/// pixels to cover, a larger picture is decoded no larger than it needs to be (`Texture::Decode`).
TexturePtr TitlePicture(std::string_view fileName, Vec2 cover = {});
/// The size that `TitlePicture` would decode it at, from the file's header alone; nothing where it would give null for
/// want of a readable header.
std::optional<Vec2> TitlePictureSize(std::string_view fileName, Vec2 cover);
/// The same, decoded on the workers while the frames go on.
TaskOf<TexturePtr> ReadTitlePicture(std::string fileName, Vec2 cover);
/// Whether there is such a file, without reading it.
bool HasTitlePicture(std::string_view fileName);
/// The same for several, decoded side by side on the workers while the frames go on.
TaskOf<std::vector<TexturePtr>> TitlePictures(std::vector<std::string> fileNames);
