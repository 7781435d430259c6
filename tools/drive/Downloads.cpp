// The commands for downloadable content.
#include "framework/download/TXDownloadApiHandler.h"
#include "platform/data/Text.h"
#include "platform/io/Paths.h"
#include "tools/drive/Journey.h"

namespace {

using Arguments = Journey::Arguments;
using Tarnix::TXDownloadUtility::TXDownloadApiHandler;

// A run that starts its own service looks through the whole script for this command's name
// beforehand and then serves from `OwnShare`, so a file written here in mid-run lands where the
// service reads.
void Publish(Journey& journey, Arguments words) {
    Files::Write(Files::SafeJoin(journey.OwnShare() / "content", words[0].text), words[1].text);
}

void Download(Journey& journey, Arguments words) {
    std::vector<int> groups;
    for (const Word& word : words) groups.push_back(Text::ParseInt(word.text));
    TXDownloadApiHandler handler(groups);
    Stepper download(handler.ConnectStartAsync());
    // The condition does the work: each check advances the download by one `Step`, then a frame
    // runs, for at most 60 seconds of the app's clock. The result is read only if the download
    // ended.
    const bool hasEnded = journey.RunUntil([&] { return !download.Step(); }, 60);
    if (!hasEnded || download.Result() != TXDownloadApiHandler::Result::Success) throw std::runtime_error("it failed");
}

void DeleteFile(Journey&, Arguments words) {
    if (!Files::Delete(Files::SafeJoin(Paths::Persistent(), words[0].text))) throw std::runtime_error("no such file");
}

// A folder in a file's place, as a damaged disk or another program may leave it.
void MakeFolder(Journey&, Arguments words) {
    const Files::Path path = Files::SafeJoin(Paths::Persistent(), words[0].text);
    // Unlike in `delete-file`, it is no failure here if nothing was there to delete.
    Files::Delete(path);
    // The inner folder keeps the outer one from being empty.
    Files::MakeFolder(path / "in-the-way");
}

// A file in the place of a file or a folder.
void MakeFile(Journey&, Arguments words) {
    const Files::Path path = Files::SafeJoin(Paths::Persistent(), words[0].text);
    Files::Delete(path);
    Files::Write(path, "in the way");
}

const Journey::Command commands[] = {{"publish", 2, 2, Publish},
                                     {"download", 0, Journey::kAnyNumber, Download},
                                     {"delete-file", 1, 1, DeleteFile},
                                     {"make-folder", 1, 1, MakeFolder},
                                     {"make-file", 1, 1, MakeFile}};

}  // namespace
