// Finds the files that ship with the program by resource path ("Prefabs/Popup/MessagePopup"): first in the added
// roots, latest first, then in Share()/assets, then in Share()/generated.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Resources {

// Extensions have their dot: Find("Sounds/tap", {".mp3", ".wav"}). A path that would leave the roots finds nothing.
std::optional<std::filesystem::path> Find(std::string_view path,
                                          std::initializer_list<std::string_view> extensions = {""});
std::optional<std::string> Read(std::string_view path, std::initializer_list<std::string_view> extensions = {""});

// The resource paths of all such files at any depth below `folder` ("" for everywhere), sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

void AddRoot(const std::filesystem::path& folder);

}  // namespace Resources
