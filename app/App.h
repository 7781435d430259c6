// The way into the app, for its own program and for the tools that run it without a window.
#pragma once

#include <filesystem>
#include <optional>

namespace App {

/// Loads the deployment settings: `file`, or else those for the local service.
void LoadSettings(const std::optional<std::filesystem::path>& file);
/// Checks the settings, claims the data folder, connects the layers and asks for the first scene.
/// Throws, with one line for the user, when the app cannot run.
void Start();

}  // namespace App
