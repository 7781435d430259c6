#include "app/personal/album/ResourceStill.h"

#include "platform/data/Format.h"
#include "platform/host/Desktop.h"

namespace ResourceStill {

namespace {

std::string Folder() {
    return Format("{0}/{1}", PelorinFolder, KestleFolder);
}

}  // namespace

const Files::Path& LocalDir() {
    static const Files::Path folder = Desktop::GalleryFolder(Folder());
    return folder;
}

const std::string& MediaScanDir() {
    static const std::string folder = "Pictures/" + Folder();
    return folder;
}

void MediaScan(const Files::Path& filePath, const std::string&, const std::string&) {
    Desktop::AddToGallery(filePath);
}

}  // namespace ResourceStill
