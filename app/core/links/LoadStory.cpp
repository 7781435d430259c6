/*
 * Copies the stored ids of the last story into the session and opens the story scene, at once or,
 * from the start scene, when that scene calls `Resume`.
 */
#include "app/core/links/LoadStory.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/scene/CommonSceneManager.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Text.h"

namespace {

// A value that is no number reads as 0, which `Load` takes as no story.
int StoredId(const char* key) {
    return Text::TryParseInt(Tarnix::TXPermanentData::GetData(key)).value_or(0);
}

}  // namespace

using namespace PrefsDataKey;

void LoadStory::Load() {
    using namespace SessionDataKey;
    if (StoredId(RESUME_STORY_ID) == 0) return;
    SessionData::Set(STORY_SCENARIO_ID, StoredId(RESUME_SCENARIO_ID));
    SessionData::Set(STORY_GSTORY_ID, StoredId(RESUME_STORY_ID));
    SessionData::Set(STORY_TITLE_ID, StoredId(RESUME_TITLE_ID));
    SessionData::Set(STORY_CHAPTER_ID, 0);
    SessionData::Set(THREED_TOUCH_START_FLAG, true);
    if (!IsRunningScene(SceneName::TopScene)) StartTask(Resume());
}

Task LoadStory::Resume() {
    // Reads the types from the store, so it needs nothing passed on from `Load`.
    StoryHelper::SetSpecialStorySession(StoredId(RESUME_TYPE_ID), StoredId(RESUME_CHAPTER_TYPE_ID));
    co_await CommonSceneManager::LoadScene(SceneName::StoryScene);
}
