// What the offers' popups show alike.
#pragma once

#include <string>

class Picture;

/// Says that an offer could not be loaded, and closes the popup beneath with the message.
void ShowLoadFailed();
/// Each picture is put in place when it arrives, in whatever order they come; an empty address shows none.
void ShowOfferPicture(Picture& picture, const std::string& url);
