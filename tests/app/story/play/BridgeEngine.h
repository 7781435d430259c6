// A story engine of its own for a bridge under test: ready to play, and handing the end of its story back to the
// bridge as the app's engine does.
#pragma once

#include <memory>

#include "app/story/play/PersonalConfig.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioPlayer.h"
#include "platform/core/Node.h"

template <class Bridge>
ScriptEngine::StoryHandler& GiveEngine(Bridge& bridge) {
    auto& engine = Node::Create("Engine").Add<ScriptEngine::StoryHandler>();
    engine.AudioPlayerBgm = engine.AudioPlayerSe = engine.AudioPlayerVoice =
        engine.GetNode().template Add<ScriptEngine::AudioPlayer>();
    engine.UseConfig(std::make_shared<PersonalConfig>());
    bridge._Handler = engine;
    bridge.State = PlayBridge::ControllState::READY;
    engine.Engine2Site.OnGotoAnotherScene.Set([&bridge](std::shared_ptr<ScriptEngine::Config> config) {
        bridge.StartTask(bridge.GoingToOtherScene(std::dynamic_pointer_cast<PersonalConfig>(config)));
    });
    return engine;
}
