#include "framework/resources/ResourcePathResolver.h"

#include "framework/TXAppConfig.h"
#include "framework/device/TXPlugin.h"
#include "framework/resources/ImageURLCrypt.h"
#include "platform/data/Format.h"

namespace QU4::ResourceLoader::ResourcePathResolver {
namespace {

std::string HostUrl(const char* folder, const std::string& name) {
    return Tarnix::TXAppConfig::SRC_DOMAIN() + folder + (name.starts_with('/') ? "" : "/") + name;
}

Files::Path LocalPath(const char* folder, const std::string& name) {
    return Files::TrySafeJoin(Tarnix::TXPlugin::GetPersistentDataPath() + folder, name).value_or("");
}

}  // namespace

std::string GetImageDownloadURL(const std::string& format, const std::string& id, bool encode) {
    const std::string name = Format(format, id);
    return encode ? HostUrl(ENC_IMG_DIR, ImageURLCrypt::Encrypt(name)) : HostUrl(IMG_DIR, name);
}

Files::Path GetImageLocalFilePath(const std::string& format, const std::string& id, bool encode) {
    return LocalPath(encode ? ENC_IMG_DIR : IMG_DIR, Format(format, id));
}

std::string GetSoundDownloadURL(const std::string& format, const std::string& id) {
    return HostUrl(SOUND_DIR, Format(format, id));
}

Files::Path GetSoundLocalFilePath(const std::string& format, const std::string& id) {
    return LocalPath(SOUND_DIR, Format(format, id));
}

}  // namespace QU4::ResourceLoader::ResourcePathResolver
