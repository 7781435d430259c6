#include "app/core/language/TranslationHelper.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/net/CommonWebRequest.h"

namespace TranslationHelper {

TaskOf<std::optional<TranslatedPath>> GetTranslatedPath(std::string originalFilePath, std::string gstoryId,
                                                        Row<MTitleDto> titleDto) {
    const Json sendDic{{"src_file_path", originalFilePath},
                       {"lang", LanguageManager::currentLanguage()},
                       {"contents", titleDto->domainName},
                       {"gstory_id", gstoryId}};
    const auto data = co_await CommonWebRequest::Api(KestleConfig::API_GET_TRANSLATE_STORY, sendDic);
    TranslatedPath path;
    if (data && data->Optional("translated_domain", path.domain) &&
        data->Optional("translated_file_path", path.savePath)) {
        co_return path;
    }
    co_return std::nullopt;
}

}  // namespace TranslationHelper
