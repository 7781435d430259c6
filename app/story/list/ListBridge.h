// What the bridges of the scrolling presentations share: they leave text, choices and the end of a script to a view.
#pragma once

#include "app/story/list/BlockView.h"
#include "app/story/list/ReaderMenu.h"

class ListBridge : public PlayBridge {
public:
    /// view, menu; the handler OnPressAnywhere, since the view covers the stage that would report a press.
    static void Describe(Binder<ListBridge>& bind);

    void OnEngineStart(std::shared_ptr<ScriptEngine::Config> config) override;

protected:
    bool OnPressAnywhere() override;
    void LockControls(bool isLocked) override;
    void OnStoryStarted(const Json& reply, PersonalConfig& config) override;
    void OnReceiveFinish(ScriptEngine::FinishSetting finish) override;
    void OnDestroy() override;

    Ref<BlockView> view_;
    Ref<ReaderMenu> menu_;
};
