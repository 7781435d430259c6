// Turns the script of a vertical story, a JSON list of records, into a story of one sheet with a block for each record,
// and lists the files that it needs.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/StoryBody.h"
#include "platform/data/OrderedMap.h"

namespace ScriptEngine {

class StoryJsonConvert {
public:
    enum class ResourceType { BACKGROUND, CHARA_IMG, BGM, SE, VOICE, FLA, MOVIE };
    using ResourceNames = OrderedMap<ResourceType, std::vector<std::string>>;

    // A kind's folder below the title's folder: on the content host, and on the device.
    static constexpr size_t RES_SERVER = 0;
    static constexpr size_t RES_LOCAL = 1;
    static const std::map<ResourceType, std::array<std::string, 2>> ResourcePath;

    // In front of a speaker, it makes the line a chapter card.
    static constexpr std::string_view CHAPTER_TEXT_PREFIX = "__STORY_CHAPTER__:";

    // Null for anything but a JSON list. Throws when one file is named as two kinds. Unless the current Config has
    // its preLoadFlag set, the files are read from its TempJsonDir.
    std::shared_ptr<StoryBody> CreateStoryBody(std::string_view content);

    // Of the last conversion, each name once. A name that would leave its folder is not listed.
    ResourceNames ResourcesList;
};

}  // namespace ScriptEngine
