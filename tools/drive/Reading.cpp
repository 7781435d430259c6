// The command that enters a story without the screens before it.
#include "app/core/SessionData.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/MasterDao.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "tools/drive/Journey.h"

namespace {

// The second word is the chapter's number within the story, not its id: story 1101 with chapter 2
// gives the chapter id 11012.
void Read(Journey& journey, Journey::Arguments words) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(Text::ParseInt(words[0].text));
    if (!story) throw std::runtime_error("the app knows no such story");
    // The sample catalogue's rule for its ids.
    const int chapterId = story->gstoryId * 10 + Text::ParseInt(words[1].text);
    // The session is filled before the scene starts, so that the task finds the chosen story and
    // chapter there from its first step.
    SessionData::Set(SessionDataKey::STORY_TITLE_ID, story->titleId);
    SessionData::Set(SessionDataKey::STORY_GSTORY_ID, story->gstoryId);
    SessionData::Set(SessionDataKey::STORY_CHAPTER_ID, chapterId);
    StoryHelper::SetSpecialStorySession(story->storyType, 0);

    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
    // Either scene counts as opened, so a wait that first looks once StorySceneNovel runs still
    // succeeds.
    const auto isLoading = [] {
        return IsRunningScene(SceneName::StoryScene) || IsRunningScene(SceneName::StorySceneNovel);
    };
    if (!journey.RunUntil(isLoading, 5)) throw std::runtime_error("the loading scene did not open");
}

const Journey::Command command("read", 2, 2, Read);

}  // namespace
