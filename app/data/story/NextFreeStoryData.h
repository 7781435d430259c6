// The offer of the next story's free first episode, kept on the device so that the home screen can make it again.
// It is stored as "story id,scenario id,name,picture address"; a name may itself hold commas.
#pragma once

#include <optional>
#include <string>

struct NextFreeStoryData {
    int gstoryId = 0;
    int scenarioId = 0;
    std::string storyName;
    std::string storyImage;

    void Store() const;
    static std::optional<NextFreeStoryData> Load();
    /// The ids come first and the address last; whatever lies between is the name.
    static std::optional<NextFreeStoryData> Parse(const std::string& stored);
    static void Delete();
};
