/*
 * Prepares the session for the given chapter, then starts loading the story scene; the load comes
 * last so that the scene finds the session ready.
 */
#include "app/story/clear/ReadOn.h"

#include "app/core/links/StoryHelper.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/MasterDao.h"
#include "platform/core/Scene.h"

void ReadOn(int gstoryId, int scenarioId, int chapterStoryType) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    StoryHelper::SetContinueSession(gstoryId, scenarioId);
    // A story that the master tables lack counts as type 0.
    StoryHelper::SetSpecialStorySession(story ? story->storyType : 0, chapterStoryType);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}
