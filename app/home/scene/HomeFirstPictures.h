// The pictures of the home's first screen, known from its call's reply while the screen before it still fades, so that
// they are on the device, and decoded at the size their widgets will ask for, by the time the home is built.
#pragma once

#include <string>
#include <vector>

#include "app/core/net/CommonWebRequest.h"
#include "platform/data/Json.h"

namespace HomeFirstPictures {

/// The carousel's first banners and the covers and logos of the first entries of the first blocks, from the data of a
/// home reply, each with the pixels that its widget will cover on this screen where the layouts tell it (and no size
/// where they do not); nothing from a reply that cannot be read, which the home itself then reports.
std::vector<CommonWebRequest::PictureAhead> Of(const Json& data);

/// The pictures of the days of the beginner's and come-back series that the reply brings, each once.
std::vector<std::string> BonusPictures(const Json& data);

/// Starts saving them to the picture cache and decoding them (`CommonWebRequest::Prefetch`).
void Prefetch(const Json& data);

}  // namespace HomeFirstPictures
