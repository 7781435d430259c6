// What a reader would see now, web pages and movies included.
#pragma once

#include <filesystem>

/// Writes a PNG file, making the folders above it.
void SaveScreenshot(const std::filesystem::path& file);
