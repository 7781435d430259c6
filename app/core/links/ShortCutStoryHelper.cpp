/*
 * Copies five ids from a story's reply into the permanent store, under the keys that `LoadStory`
 * reads back.
 */
#include "app/core/links/ShortCutStoryHelper.h"

#include "app/core/config/PrefsDataKey.h"
#include "framework/store/TXPermanentData.h"

void ShortCutStoryHelper::SetStory(const Json& dic) {
    using namespace PrefsDataKey;
    constexpr std::pair<const char*, const char*> kMembers[] = {{RESUME_SCENARIO_ID, "m_scenario_id"},
                                                                {RESUME_STORY_ID, "gstory_id"},
                                                                {RESUME_TITLE_ID, "title_id"},
                                                                {RESUME_TYPE_ID, "story_type_id"},
                                                                {RESUME_CHAPTER_TYPE_ID, "chapter_story_type_id"}};
    for (const auto& [key, member] : kMembers) {
        // Stored as text, which `LoadStory` parses again. A member missing from the reply keeps
        // its earlier value, so the stored ids can stem from different replies.
        if (dic.Has(member)) Tarnix::TXPermanentData::SetData(key, dic[member].ToString());
    }
}
