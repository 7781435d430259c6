// A story engine of its own for a bridge under test: ready to play, and handing the end of its story back to the
// bridge as the app's engine does.
#pragma once

#include <memory>

#include "app/core/SessionData.h"
#include "app/data/MasterDao.h"
#include "app/story/play/PersonalConfig.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioPlayer.h"
#include "platform/core/Node.h"
#include "tests/app/core/CoreTest.h"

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

/// What a story's end needs around its bridge: a clear scene to go to, a registered reader with the masters, and the
/// story's title.
class StoryEndTest : public CoreTest {
protected:
    explicit StoryEndTest(int titleId) {
        Files::Write(dataDir.path / "assets" / "Scenes" / "ClearPopupScene.xml", "<Screen/>");
        RegisterReader();
        Await(MasterDao::Using(false));
        SessionData::Set(SessionDataKey::TITLE_ID, titleId);
    }
};
