#include "app/story/TitlePicture.h"

#include "app/core/SessionData.h"
#include "app/core/utility/FileUtility.h"
#include "framework/TXAppConfig.h"

TexturePtr TitlePicture(std::string_view fileName) {
    const std::string folder = Tarnix::TXAppConfig::TARNIX_DOWNLOAD_API_DLC_SAVE_ROOT() +
                               std::to_string(SessionData::Get(SessionDataKey::TITLE_ID));
    const std::optional<Files::Path> file = Files::TrySafeJoin(folder, fileName);
    return file ? FileUtility::Texture2DFromFile(*file) : nullptr;
}
