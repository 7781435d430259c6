// The bridge of the vertical stage. Its scripts are JSON and carry no pictures, so the scripts that may follow are
// fetched at each start together with all the files that they name.
#pragma once

#include "app/story/play/bridge/StageBridge.h"

class ScriptEngineJsonController : public StageBridge {
protected:
    Traits GetTraits() const override { return StageTraits({480, 730}, SceneName::ClearPopupVerticalScene); }
    void RegisterWithBuilder() override;
    Json StartMap() const override;
    void ShowGetAlbumCG(Action close) override;
    TaskOf<bool> FetchScript(Record config) override;
    Task OnScriptFetchFailed() override;
    TaskOf<std::optional<Json>> StoryStart(Record config) override;
    void Prefetch(const std::string& scriptId, const Json& reply) override;
    Task AwaitPrefetch() override;
    Task ShowLoveMeter(Record config) override;
    bool IsPrologue(const MGstoryDto& story) const override;

private:
    /// The scripts that the last start's reply named, whose files the start fetches once they are there.
    std::vector<std::string> following_;
};
