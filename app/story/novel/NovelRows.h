// Breaks a novel's line into rows.
#pragma once

#include <functional>
#include <string>
#include <vector>

/// Each row is as long as `fits` allows, and ends between words where the text has any. None for an empty text.
std::vector<std::string> BreakIntoRows(const std::string& text, const std::function<bool(const std::string&)>& fits);
