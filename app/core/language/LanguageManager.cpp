#include "app/core/language/LanguageManager.h"

#include "app/core/utility/FileUtility.h"
#include "platform/io/Prefs.h"

namespace LanguageManager {

namespace {

constexpr char LANGUAGE_CODE_KEY[] = "LANGUAGE_CODE";

/// What this run holds: `none` until the store has been read or a language written.
LanguageCode _currentLanguage = LanguageCode::none;

}  // namespace

void LoadLanguageOption() {
    _currentLanguage =
        static_cast<LanguageCode>(Prefs::GetInt(LANGUAGE_CODE_KEY, static_cast<int>(LanguageCode::none)));
}

LanguageCode currentLanguage() {
    // Nothing stored reads as `none` too, so the store is asked again until a language is chosen.
    if (_currentLanguage == LanguageCode::none) LoadLanguageOption();
    return _currentLanguage;
}

void SetCurrentLanguage(LanguageCode language) {
    // Against what this run holds, so the first choice of a run drops the scripts even if it was stored already.
    if (language == _currentLanguage) return;
    Prefs::SetInt(LANGUAGE_CODE_KEY, static_cast<int>(language));
    _currentLanguage = language;
    Prefs::Save();
    FileUtility::DeleteDirectory(FileUtility::GetCacheDirPath(FileUtility::CACHE_TYPE::Story));
}

}  // namespace LanguageManager
