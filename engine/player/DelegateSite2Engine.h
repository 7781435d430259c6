// How the app's bridges, menus and dialogs drive the engine.
#pragma once

#include <functional>
#include <string>

#include "engine/player/FinishSetting.h"
#include "engine/player/PlaySetting.h"
#include "engine/player/Player.h"
#include "engine/player/TextProgress.h"

namespace ScriptEngine {

enum class StoryJumpType { NONE, SELECTOR, END };
enum class ErrorActionType { NONE, RETRY, FINISH };
using ReadyToShowHistoryHandler = std::function<void(const std::string& json)>;

class DelegateSite2Engine {
public:
    virtual ~DelegateSite2Engine() = default;

    // Ends automatic play; else completes a streaming text; else steps.
    virtual void OnPressAnywhere() = 0;
    virtual void OnFastForward() = 0;
    virtual void OnAutoForward() = 0;  // in an auto mode, the next speed
    virtual void OnStopForward() = 0;
    virtual void OnReceiveTextProgress(TextProgress progress) = 0;  // shows that mode's mark, and hides none
    // For the script that is playing, only a label of its history is sought.
    virtual void OnLoadScript(const std::string& scriptName, int sheetNumber, const std::string& label) = 0;
    virtual void OnSetBgm(bool flag) = 0;
    virtual void OnSetSe(bool flag) = 0;
    virtual void OnSetVoice(bool flag) = 0;
    virtual void OnSetVibration(bool flag) = 0;
    virtual void OnReceiveFinishSetting(FinishSetting setting) = 0;
    virtual void OnReceivePlaySetting(PlaySetting setting) = 0;
    virtual void OnReceiveJumpOrder(StoryJumpType jump) = 0;
    virtual void OnRequestToShowHistory(const ReadyToShowHistoryHandler& callback) = 0;
    virtual void OnShownFullText() = 0;
    virtual void OnShownMenu(bool shown) = 0;
    virtual void OnReceiveErrorAction(ErrorActionType error) = 0;
    virtual void OnSetNovelBgm(bool flag) = 0;
    virtual void OnAudioChanged(const Slots<ArticleSound>& sounds) = 0;  // a channel without a sound falls silent
};

}  // namespace ScriptEngine
