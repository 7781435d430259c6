// Hands things to other programs. Each request is recorded, and a run without a window does no more than that.
#pragma once

#include <filesystem>
#include <string>

namespace Desktop {

/// Opens an http, https or mailto address. Any other is refused, with false, as is one that no program took.
bool OpenUrl(const std::string& url);
/// Puts both on the clipboard and offers them in a new mail. False when no mail program took it.
bool Share(const std::string& text, const std::string& url);
/// Whether the desktop's programs take what the app hands them. With a window the system decides; without one they
/// always do, unless a journey says otherwise.
void SetOpenerWorks(bool works);
/// Only recorded: a desktop has no settings page for an app.
void OpenAppSettings();

/// `folder` below the reader's pictures (`XDG_PICTURES_DIR`, else the desktop's own list, else ~/Pictures); without a
/// window, below "Pictures" in the data folder. It may not exist yet.
std::filesystem::path GalleryFolder(const std::string& folder);
/// Only recorded: a desktop's gallery is the folder itself.
void AddToGallery(const std::filesystem::path& file);

}  // namespace Desktop
