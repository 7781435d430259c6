// Where the files of the story in the session lie, on the content host and on the device, and their fetching.
// A file that is there is never fetched again.
#pragma once

#include "app/data/master/MTitleDao.h"
#include "framework/download/TXDownloadApiHandler.h"
#include "platform/io/Files.h"

namespace StoryFiles {

/// Empty when the master data does not know it.
Row<MTitleDto> Title();
/// Whether the title is known and the id stays inside its folder. All that takes a script id demands this.
bool CanFetch(const std::string& scriptId);

// Each ends in "/".
std::string ScriptFolder(int gstoryId);
std::string VerticalFolder();
std::string MaterialFolder();

Files::Path ScriptPath(int gstoryId, const std::string& scriptId);
/// Fetches the package, in the reader's language. A failure lets the reader retry or give up.
TaskOf<bool> DownloadScript(std::string gstoryId, std::string scriptId, Files::Path savePath);
/// A sound, a movie or a picture that a script names. One that fails is just missing.
Task DownloadScriptMaterial(std::string fileName);
/// Those files one after another, in their order.
Task DownloadScriptMaterials(std::vector<std::string> fileNames);
/// Everything that the script at `script` names, so that a script fetched in mid-story, an ending among them, has its
/// voices and movies too. An unreadable script names nothing.
Task DownloadMaterialsOf(Files::Path script, bool isChat);

/// What the loading card shows of a report of those files: the bar's share, counting the file on its way as done, and
/// the whole percent of the label.
struct Progress {
    float share = 0;
    int percent = 0;
};
Progress ProgressOf(const Tarnix::TXDownloadUtility::TXDownloadApiHandler::ProgressInfo& info);

/// Brings the downloadable content of the title and the story up to date, and deletes that of the titles which have
/// not been read for the master data's keep period. It runs the download again until a run reports its end, and
/// tells of no failure.
Task DownloadMaterials(Tarnix::TXDownloadUtility::TXDownloadApiHandler::ProgressReporter onProgress = {});

}  // namespace StoryFiles
