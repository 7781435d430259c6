// Draws one layout by itself, without the classes of the screen that it belongs to.
#pragma once

#include <filesystem>
#include <string>

/// Throws when the layout, or anything that it names, is missing or broken.
void DrawLayout(const std::string& path, const std::filesystem::path& picture);
