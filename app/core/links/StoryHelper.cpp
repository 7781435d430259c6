#include "app/core/links/StoryHelper.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/MasterDao.h"
#include "platform/core/Scene.h"

using namespace SessionDataKey;

void StoryHelper::SetContinueSession(int gstoryId, int scenarioId) {
    if (scenarioId < 1) return SessionData::Set(STORY_GSTORY_ID, gstoryId);
    SessionData::Set(STORY_SCENARIO_ID, scenarioId);
    if (MasterDao::mNovelDao.isNovel(gstoryId)) SessionData::Set(PLAY_MODE, ScriptEngine::E_PlayMode::novel);
}

bool StoryHelper::IsUpright(int storyType) {
    return storyType == MGstoryDao::TYPE_JSON || storyType == MGstoryDao::TYPE_JSON_PROLOGUE;
}

// All three are set anew, the others lowered: a story left by a link passes no end that lowers its flag, and a flag
// left raised would open this story in that one's presentation, a stage story as a chat.
void StoryHelper::SetSpecialStorySession(int storyType, int chapterStoryType) {
    const bool isComic =
        storyType == MGstoryDao::TYPE_COMIC || chapterStoryType == KestleConfig::COMIC_STORY_CHAPTER_TYPE;
    const bool isChat = storyType == MGstoryDao::TYPE_CHAT || chapterStoryType == KestleConfig::CHAT_STORY_CHAPTER_TYPE;
    const bool isVertical = IsUpright(storyType);
    SessionData::Set(COMIC_STORY_FLAG, isComic);
    SessionData::Set(CHAT_STORY_FLAG, isChat && !isComic);
    SessionData::Set(VERTICAL_STORY_FLAG, isVertical && !isChat && !isComic);
}

void StoryHelper::Open(int gstoryId, int scenarioId, int chapterStoryType) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    SetContinueSession(gstoryId, scenarioId);
    SetSpecialStorySession(story ? story->storyType : 0, chapterStoryType);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}
