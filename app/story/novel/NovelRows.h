// Breaks a novel's line into rows.
#pragma once

#include <string>
#include <vector>

/// Rows of `columns` characters (UTF-16 units) each, the last shorter; none for an empty text. A line break starts a
/// row of its own.
std::vector<std::string> BreakIntoRows(const std::string& text, int columns);
