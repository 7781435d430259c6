/*
 * Keeps a reader's place as one encoded JSON text in the stored preferences, under a key made from
 * the story type, and builds a configuration from it again.
 */
#include "engine/player/NativeConfig.h"

#include "engine/player/QLSecurityUtil.h"
#include "platform/io/Prefs.h"

namespace ScriptEngine {

void NativeConfig::SaveLocal() const {
    Json position = Json::Object();
    AssignToDictionary(position, SCENARIO_PARAM, ScenarioId);
    AssignToDictionary(position, SHEET_PARAM, SheetNumber);
    AssignToDictionary(position, CHOICE_PARAM, Choiced);
    // The key must be made in the same way here as in LoadLocal and ClearLocal, or the place is
    // never found again.
    Prefs::SetString(GetPreferenceKey(GstoryTypeId.value_or("")), QLSecurityUtil::Encode(position.Dump()));
    Prefs::Save();
}

std::shared_ptr<Config> NativeConfig::LoadLocal(const std::string& storyType) {
    std::string text;
    try {
        text = QLSecurityUtil::Decode(Prefs::GetString(GetPreferenceKey(storyType)));
    } catch (const std::invalid_argument&) {
        return nullptr;  // a damaged position reads as none stored
    }
    // Text that decodes but is not JSON also ends as null.
    const auto position = Json::TryParse(text);
    return position ? Factory(*position) : nullptr;
}

void NativeConfig::ClearLocal(const std::string& storyType) {
    Prefs::DeleteKey(GetPreferenceKey(storyType));
}

}  // namespace ScriptEngine
