// A picture that fades in once it has arrived, as the lists of characters, items and offers show theirs.
#pragma once

#include <string>

class Node;

/// Loads a picture lazily and fades it in, hiding the loading mark beside it when it arrives.
void ShowFadingPicture(Node& texture, const std::string& url);
