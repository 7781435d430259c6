/*
 * Clears what a story left in the session, then returns; the flags and play mode go before the
 * load is awaited.
 */
#include "app/story/play/StorySession.h"

#include "app/core/SessionData.h"
#include "app/core/scene/CommonSceneManager.h"

using namespace SessionDataKey;

void StorySession::ClearStoryFlags() {
    for (auto flag : {CHAT_STORY_FLAG, COMIC_STORY_FLAG, VERTICAL_STORY_FLAG}) SessionData::Set(flag, false);
}

Task StorySession::Leave() {
    ClearStoryFlags();
    SessionData::Delete(PLAY_MODE);
    co_await CommonSceneManager::LoadReturnScene();
}
