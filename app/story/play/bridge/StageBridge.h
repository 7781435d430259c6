// What the landscape and the vertical stage add to the common road: the engine steps line by line, so the bridge serves
// its choices and marks, closes a script as soon as it ends, and passes the chapter's rewards on to the clear scene.
#pragma once

#include "app/story/play/bridge/PlayBridge.h"

class StageBridge : public PlayBridge {
public:
    void OnEngineStart(std::shared_ptr<ScriptEngine::Config> config) override;
    TaskOf<bool> OnEndScript(Record config) override;
    /// The reader's pick, from 0, as the choice dialogs report it: one with a price is paid for first, and the engine
    /// then gets it.
    virtual void OnChoiceSelected(int index);

protected:
    static Traits StageTraits(Vec2 basicSize, SceneName clearScene);

    /// Shows the picture that the last script released, and calls `close` when it has gone.
    virtual void ShowGetAlbumCG(Action close) = 0;
    /// Whether the end of one of its scripts makes the reader one who has read a story.
    virtual bool CountsAsReading(const MGstoryDto& story) const { return !HasHiddenGenre(story); }
    /// What the choices wait for beside the reply to the story start.
    virtual Task AwaitPrefetch() { co_return; }
    /// Takes the coupons that may pay for the script's choices from the reply to its start.
    virtual void ReadCoupons(const Json&) {}

    bool OnPressAnywhere() override;
    void LockControls(bool isLocked) override;
    Json StartMap() const override;
    void OnAfterScriptLoad(Record config) override;
    TaskOf<std::optional<Json>> StoryStart(Record config) override;
    void OnStoryStarted(const Json& reply, PersonalConfig& config) override;
    std::string StoryEndPath() const override;
    Json StoryEndRequest(const PersonalConfig& config) const override;
    void OnNextStoryChecked(PersonalConfig& config) override;
    void OnChapterFinished(Record config) override;
    void BeforeSecretNotice(const PersonalConfig& config) override;
    void RequestClearPopups(const PersonalConfig& config) override;

    void OnAppPause() override { StopAutoPlay(); }
    void OnAppResume() override;
    void OnAppQuit() override;
    void OnDestroy() override;

    /// Logs and reports a change from the last script's end to this one's start of 7 s or more.
    void ReportSlowChange(const PersonalConfig& config) const;

    /// When the last script ended, in real seconds.
    std::optional<double> scriptEndTime_;

private:
    /// What the stage does as the app is paused: back to reading by hand, and the screen may dim.
    void StopAutoPlay();
};
