// What Qt says at every start without a desktop or a GPU, though its fallbacks serve. Header only: the web program
// filters the same.
#pragma once

#include <QString>

inline bool IsHarmlessQtRemark(const QString& text) {
    return text.contains("XDG_RUNTIME_DIR not set") || text.contains("No suitable graphics backend");
}
