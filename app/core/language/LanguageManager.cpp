#include "app/core/language/LanguageManager.h"

#include "app/core/utility/FileUtility.h"
#include "platform/io/Prefs.h"

namespace LanguageManager {

constexpr char LANGUAGE_CODE_KEY[] = "LANGUAGE_CODE";

LanguageCode currentLanguage() {
    return static_cast<LanguageCode>(Prefs::GetInt(LANGUAGE_CODE_KEY, static_cast<int>(LanguageCode::none)));
}

void SetCurrentLanguage(LanguageCode language) {
    if (language == currentLanguage()) return;
    Prefs::SetInt(LANGUAGE_CODE_KEY, static_cast<int>(language));
    Prefs::Save();
    FileUtility::DeleteDirectory(FileUtility::GetCacheDirPath(FileUtility::CACHE_TYPE::Story));
}

}  // namespace LanguageManager
