#include "app/personal/album/ResourceStill.h"

#include "platform/data/Format.h"
#include "platform/host/Desktop.h"
#include "platform/host/HostRecord.h"
#include "platform/host/PhoneServices.h"

namespace ResourceStill {

namespace {

/// Named from the gallery's root.
std::string Folder() {
    return Format("/{0}/{1}", PelorinFolder, KestleFolder);
}

}  // namespace

const Files::Path& LocalDir() {
    static const Files::Path folder = MediaScan::getKestleStorageDirectory(Folder());
    return folder;
}

const std::string& MediaScanDir() {
    static const std::string folder = MediaScan::getKestleMediaScanDirectory(Folder());
    return folder;
}

void MediaScan(const Files::Path& filePath, const std::string& relativePath, const std::string& filename) {
    // A desktop's gallery is the folder itself, which needs only the file; the names that a phone's index would
    // take are kept with the record of the call.
    HostRecord::Add("ResourceStill::MediaScan", filePath.string(),
                    {{"relativePath", relativePath}, {"fileName", filename}});
    Desktop::AddToGallery(filePath);
}

}  // namespace ResourceStill
