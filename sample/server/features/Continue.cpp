// Where the reader stopped in each title: the story and chapter that the home screen offers to go on with.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Progress.h"

namespace {

// Of each title, the story opened last that is not finished; and of them all, the kind of the one read last, which
// the home screen's offer to go on opens in its own presentation.
void AddToUser(Call& call, Field user) {
    const Story* resumed = nullptr;
    for (const Title& title : call.catalogue.titles) {
        const Story* latest = nullptr;
        for (const Story& story : title.stories) {
            const Progress progress(call, story);
            if (progress.Position() == 0) continue;
            // A story's page goes on in the presentation of the chapter where the reader stopped.
            user["gstory_continue_chapter_story_type"][std::to_string(story.id)] =
                Script::Get(call.catalogue, progress.Position()).ChapterStoryType();
            if (!latest || progress.ReadAt() > Progress(call, *latest).ReadAt()) latest = &story;
        }
        if (!latest) continue;
        const int position = Progress(call, *latest).Position();
        const Script script = Script::Get(call.catalogue, position);
        const std::string titleKey = std::to_string(title.id);
        user["title_continue"][titleKey] = position;
        user["title_continue_gstory"][titleKey] = latest->id;
        user["title_continue_name"][titleKey] = latest->name + ": " + script.chapter.name;
        user["gstory_continue"][std::to_string(latest->id)] = position;
        if (!resumed || Progress(call, *latest).ReadAt() > Progress(call, *resumed).ReadAt()) resumed = latest;
    }
    user["resume_story_type"] = resumed ? resumed->row["storyType"].Int() : 0;
    user["resume_chapter_story_type"] =
        resumed ? Script::Get(call.catalogue, Progress(call, *resumed).Position()).ChapterStoryType() : 0;
}

const Feature kContinue([](Routes& routes) { routes.UserBlock(AddToUser); });

}  // namespace
