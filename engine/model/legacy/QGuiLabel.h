// Immediate-mode text for the older story form. Japanese is set character by character on a square grid.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ImmediateGui.h"

namespace ScriptEngine::Legacy {

struct QGuiLabel {
    struct Cell {
        Rect place;
        std::string character;
    };

    static inline bool AreOneByteCharacters = false;

    static void Show(Rect startRect, const std::string& str, const ImmediateGui::Style& style);
    static std::vector<Cell> Arrange(Rect startRect, const std::string& str, const ImmediateGui::Style& style);

    // Sets the flag by whether the input is nearly all one run of ASCII. Fewer than three characters decide nothing.
    static bool CheckOneByteCharacters(const std::string& input);
    // Wraps at spaces, and drops whatever is not ASCII.
    static std::string AddNewLine(Rect startRect, const std::string& input, const ImmediateGui::Style& style);
};

}  // namespace ScriptEngine::Legacy
