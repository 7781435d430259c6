// What the offers' popups show alike.
#pragma once

#include <string>

class Node;
class Picture;

/// Says that an offer could not be loaded, and closes the popup beneath with the message.
void ShowLoadFailed();
/// Each picture is put in place when it arrives, in whatever order they come; an empty address shows none.
void ShowOfferPicture(Picture& picture, const std::string& url);
/// Fades the popup's panel and its background out (`erase`) or in; the panel's tween tells when it is done.
void FadeOfferPanels(Node& popup, bool erase);
