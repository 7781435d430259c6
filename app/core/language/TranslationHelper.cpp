#include "app/core/language/TranslationHelper.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

namespace TranslationHelper {

Task GetTranslatedPath(std::string originalFilePath, std::string gstoryId, Row<MTitleDto> titleDto,
                       std::function<void(const TranslatedPath&)> onFinishTranslate) {
    Json sendDic{{"src_file_path", originalFilePath},
                 {"lang", LanguageManager::currentLanguage()},
                 {"contents", titleDto->domainName.value_or("")},
                 {"gstory_id", gstoryId}};
    const auto data = co_await CommonWebRequest::Api(KestleConfig::API_GET_TRANSLATE_STORY, sendDic);
    // A number or a flag is taken in its text form. A list or an object has none that could be part of an address:
    // taken, the story would be fetched from a nonsense address and fail to open, so it is no translation, as a
    // missing one is, and the story opens in the original text.
    TranslatedPath path;
    bool isWhole = false;
    ReadReply(data, [&](const Json& reply) {
        isWhole =
            reply.Optional("translated_domain", path.domain) && reply.Optional("translated_file_path", path.savePath);
    });
    if (isWhole && onFinishTranslate) onFinishTranslate(path);
}

}  // namespace TranslationHelper
