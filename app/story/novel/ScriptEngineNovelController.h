// The bridge of the novel scene. A finished chapter waits for the reader to tap the prompt below its last line.
#pragma once

#include "app/story/list/ListBridge.h"

class ScriptEngineNovelController : public ListBridge {
protected:
    Traits GetTraits() const override { return {.sendsStartEvent = false}; }
    /// The novel's engine is told the web site's origin where the stage's is told the API server's.
    Json StartMap() const override;
    void LockControls(bool isLocked) override;
    void OnChapterFinished(Record config) override { view_->UrgeReadNextChapter(std::move(config)); }
};
