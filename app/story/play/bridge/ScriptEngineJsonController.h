// The bridge of the vertical stage. Its scripts are JSON and carry no pictures, so each is fetched together with all
// the files that it names.
#pragma once

#include "app/story/play/bridge/StageBridge.h"

class ScriptEngineJsonController : public StageBridge {
protected:
    Traits GetTraits() const override { return StageTraits({480, 730}, SceneName::ClearPopupVerticalScene); }
    void RegisterWithBuilder() override;
    Json StartMap() const override;
    void ShowGetAlbumCG(Action close) override;
    TaskOf<bool> FetchScript(Record config) override;
    void Prefetch(const std::string& scriptId, const Json& reply) override;
    Task AwaitPrefetch() override;
    Task ShowLoveMeter(Record config) override;
    bool IsPrologue(const MGstoryDto& story) const override;

private:
    /// Each fetch waits for the one before, so this is the only one to wait for.
    TaskHandle lastPrefetch_;
};
