// The language that the reader chose. Only header and menu names, captions and story scripts are translated, all by the
// server (see `MTranslateDao` and `TranslationHelper`); every other text stays English.
#pragma once

#include <array>
#include <utility>

namespace LanguageManager {

enum class LanguageCode { none = -1, en, fr, de };

inline constexpr std::array<std::pair<const char*, LanguageCode>, 3> languageMap{
    {{"ENGLISH", LanguageCode::en}, {"FRENCH", LanguageCode::fr}, {"GERMAN", LanguageCode::de}}};

/// Reads the stored language into what this run holds.
void LoadLanguageOption();
/// `none` until one has been chosen.
LanguageCode currentLanguage();
/// A change from what this run holds also deletes the cached story scripts, which may be in another language.
void SetCurrentLanguage(LanguageCode language);

constexpr bool isDefaultLang(LanguageCode lang) {
    return lang == LanguageCode::none || lang == LanguageCode::en;
}

inline bool isDefault() {
    return isDefaultLang(currentLanguage());
}

}  // namespace LanguageManager
