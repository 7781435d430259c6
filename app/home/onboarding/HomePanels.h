// The panels laid over the home screen at its start, one at a time: the story the reader left midway, the next free
// story after one just finished, and the affection a finished story brought. The first two close with their button
// or a downward flick; the third plays its clips after an upward flick from the top of the screen.
#pragma once

#include "platform/core/Binder.h"

/// A press and release that moved far enough.
class FlickPanel : public Component {
public:
    float _flickMagnitude = 50;
    float _flickTime = 0.1f;
    Vec2 _tapStartPosition, _tapEndPosition;
    float _tapTimer = 0;
    bool _animationPlayedFlag = false;

protected:
    void OnUpdate() override;
    /// Whether the movement from start to end, in pixels from the bottom left, counts.
    virtual bool IsFlick(Vec2 start, Vec2 delta) const = 0;
    virtual void OnFlick() = 0;
};

/// What the continue and next-free panels share: a name, a picture, a start button, and the closing fade.
class StoryOfferPanel : public FlickPanel {
public:
    static void Describe(Binder<StoryOfferPanel>& bind);

    void OnCloseButton();
    void PlaySwipe();
    void CloseSwipe();

protected:
    bool IsFlick(Vec2 start, Vec2 delta) const override;
    void OnFlick() override { PlaySwipe(); }
    void Fill(const char* part, const std::string& name, const std::string& picture, Action onRead, Action callback);

private:
    Action _OnCloseCallback;
};

class ContinueStoryPanel : public StoryOfferPanel {
public:
    static constexpr char kPath[] = "Prefabs/Panel/ContinueStoryPanel";

    void SetData(int gstoryId, const std::string& scenarioName, Action callback = {});
    static void OnReadStory(int gstoryId, int continueScenarioId);
};

class NextFreeStoryPanel : public StoryOfferPanel {
public:
    static constexpr char kPath[] = "Prefabs/Panel/NextFreeStoryPanel";

    void SetData(int gstoryId, int scenarioId, const std::string& storyName, const std::string& storyImg,
                 Action callback = {});
    static void OnReadStory(int gstoryId, int nextScenarioId);
};

class ScoreClearStoryPanel : public FlickPanel {
public:
    static constexpr char kPath[] = "Prefabs/Panel/ScoreClearStoryPanel";
    static void Describe(Binder<ScoreClearStoryPanel>& bind);

    /// From the home data's notice.
    void SetData();
    void PlaySwipe() { Play("ScoreClearStorySwipe"); }
    void PlayHeartGetEffect() { Play("ScoreClearStoryHeartGetEffect"); }
    void PlayClose() { Play("ScoreClearStoryClose"); }
    void OnFinished();

    Action _onFinished;

protected:
    bool IsFlick(Vec2 start, Vec2 delta) const override;
    void OnFlick() override { PlaySwipe(); }

private:
    void Play(const char* clip);
};
