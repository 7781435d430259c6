// The bridge of the chat scene and of the comic scene. Which of the two it serves follows from the scene's view, since
// the engine lowers the session's story flags before the last script is done with.
#pragma once

#include "app/story/list/ListBridge.h"

class ScriptEngineChatController : public ListBridge {
public:
    static void Describe(Binder<ScriptEngineChatController>& bind);

    TaskOf<bool> OnEndScript(Record config) override;
    Task GoingToOtherScene(Record config) override;
    /// Leaves for the clear scene at once.
    void onClickReturnButton();

protected:
    Traits GetTraits() const override;
    void OnStoryEnded(const Json& reply, PersonalConfig& config) override;
    void RequestClearPopups(const PersonalConfig&) override { CountStoryClear(); }

private:
    bool _returnFlag = false;
};
