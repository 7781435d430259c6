// The script cache that each play scene gives the engine.
#pragma once

#include "engine/player/cache/StoryResource.h"

class PersonalStoryResource : public ScriptEngine::StoryResource {
public:
    using DownloadedHandler = std::function<void(std::shared_ptr<ScriptEngine::Config>)>;

    /// The bridge's handler of what the server says is to follow a script.
    DownloadedHandler OnCheckedNextStory;
};
