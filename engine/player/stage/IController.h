// The app's side of a story scene. Its bridge sets itself as the stage builder's MainController.
#pragma once

#include <memory>

#include "engine/Config.h"

namespace ScriptEngine::Site {

class IController {
public:
    virtual ~IController() = default;

    virtual void OnEngineAwake() = 0;
    virtual void OnEngineStart(std::shared_ptr<Config> config) = 0;  // null unless the host has one already
};

}  // namespace ScriptEngine::Site
