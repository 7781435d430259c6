// Where the reader stopped in each title: the story and chapter that the home screen offers to go on with.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Progress.h"

namespace {

// Of each title, the story opened last that is not finished.
void AddToUser(Call& call, Field user) {
    for (const Title& title : call.catalogue.titles) {
        const Story* latest = nullptr;
        for (const Story& story : title.stories) {
            const Progress progress(call, story);
            if (progress.Position() == 0) continue;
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
    }
}

const Feature kContinue([](Routes& routes) { routes.UserBlock(AddToUser); });

}  // namespace
