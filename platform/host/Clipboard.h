// The desktop's clipboard, for text.
#pragma once

#include <string>

namespace Clipboard {

std::string GetText();
void SetText(const std::string& text);

}  // namespace Clipboard
