/*
 * Runs the three panels laid over the home screen. FlickPanel turns a press and release into a
 * flick, and each kind of panel decides which direction counts and what follows. The two offer
 * panels fade out and then close through the same path as their button, while the score panel
 * plays an animator clip and is destroyed in OnFinished. Reading a story first stores the session
 * and then loads the story scene.
 */
#include "app/home/onboarding/HomePanels.h"

#include <cmath>

#include "app/core/SessionData.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/FadingPicture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/BonusRecords.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/home/popups/HomeChainMessage.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(ContinueStoryPanel);
REGISTER_COMPONENT(NextFreeStoryPanel);
REGISTER_COMPONENT(ScoreClearStoryPanel);

namespace {

/// How far above the bottom of the screen, in its pixels, the score-clear panel's flick must begin. On a window lower
/// than this no flick sends the panel away, and it leaves by itself.
constexpr float kTopOfScreen = 700;

}  // namespace

// The timer is reset at every release and advanced nowhere, so a flick may take as long as it likes.
void FlickPanel::OnUpdate() {
    if (Input::WasPressed()) _tapStartPosition = Input::Pointer();
    if (!Input::WasReleased()) return;
    _tapEndPosition = Input::Pointer();
    const Vec2 delta = _tapEndPosition - _tapStartPosition;
    // A tap that doesn't move has length 0 and fails the first test. Once the flag is set, further
    // flicks are ignored while the panel is leaving.
    if (std::hypot(delta.x, delta.y) >= _flickMagnitude && _tapTimer <= _flickTime && !_animationPlayedFlag &&
        IsFlick(_tapStartPosition, delta)) {
        OnFlick();
    }
    _tapTimer = 0;
}

void StoryOfferPanel::Describe(Binder<StoryOfferPanel>& bind) {
    bind.Handler("OnCloseButton", &StoryOfferPanel::OnCloseButton);
}

bool StoryOfferPanel::IsFlick(Vec2, Vec2 delta) const {
    // The y axis points up, so a downward flick has a negative y. From (100, 500) to (110, 420)
    // the delta is (10, -80): about 81 pixels long and steeper than wide, so it counts. An exact
    // diagonal such as (60, -60) does not.
    return delta.y <= 0 && std::abs(delta.x) < std::abs(delta.y);
}

void StoryOfferPanel::Fill(const char* part, const std::string& name, const std::string& picture, Action onRead,
                           Action callback) {
    Node& panel = Find(part);
    panel.Find<Label>("Name").SetText(name);
    ShowFadingPicture(panel.Find("Texture"), picture);
    panel.Find("StartButton").Get<Button>().onTap.Set(std::move(onRead));
    panel.SetActive(true);
    // An empty callback doesn't replace one given earlier.
    if (callback) _OnCloseCallback = std::move(callback);
}

void StoryOfferPanel::OnCloseButton() {
    // The callback is taken out of the member before it is called, so it runs at most once even if
    // the button is tapped during the fade and both reach this method.
    if (Action callback = std::exchange(_OnCloseCallback, {})) callback();
    GetNode().Destroy();
}

void StoryOfferPanel::PlaySwipe() {
    if (_animationPlayedFlag) return;
    // The flag is checked here and not in CloseSwipe, so a direct call to CloseSwipe starts a fade
    // each time.
    CloseSwipe();
    _animationPlayedFlag = true;
}

void StoryOfferPanel::CloseSwipe() {
    // Full opacity is written first, so the fade starts from 1. The close callback runs only when
    // its 0.3 seconds are over.
    TweenProperty::Alpha::Write(GetNode(), 1);
    TweenAlpha::Begin(GetNode(), 0, 0.3f).onFinished.Add(Bind(&StoryOfferPanel::OnCloseButton));
}

void ContinueStoryPanel::SetData(int gstoryId, const std::string& scenarioName, Action callback) {
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId);
    // Looked up when the panel is filled and captured by the button, so a tap opens this scenario
    // even if the reader's progress changes meanwhile.
    const int scenario = UserDao::GetGstoryContinueScenario(gstoryId);
    Fill(
        "ContinueStory", scenarioName, story ? story->ImgUrl() : "",
        [gstoryId, scenario] { OnReadStory(gstoryId, scenario); }, std::move(callback));
}

void ContinueStoryPanel::OnReadStory(int gstoryId, int continueScenarioId) {
    // Both types are copied before the session calls, so the special session gets the values as
    // they stood at the tap.
    const int storyType = UserDao::resumeStoryType, chapterStoryType = UserDao::resumeChapterStoryType;
    StoryHelper::SetContinueSession(gstoryId, continueScenarioId);
    StoryHelper::SetSpecialStorySession(storyType, chapterStoryType);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

void NextFreeStoryPanel::SetData(int gstoryId, int scenarioId, const std::string& storyName,
                                 const std::string& storyImg, Action callback) {
    Fill(
        "NextFreeStory", storyName, storyImg, [gstoryId, scenarioId] { OnReadStory(gstoryId, scenarioId); },
        std::move(callback));
}

void NextFreeStoryPanel::OnReadStory(int gstoryId, int nextScenarioId) {
    StoryHelper::SetContinueSession(gstoryId, nextScenarioId);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
    // Logging is a task of its own, so the scene load doesn't wait for it.
    Scene::StartTask(LogCallDao::DoLogCallPostAPI(Format(Message::TapReadNextStoryFromHome, gstoryId),
                                                  LogCallDao::LOG_TYPE::NEXT_STORY_RECOMMEND, 1.0f));
}

void ScoreClearStoryPanel::Describe(Binder<ScoreClearStoryPanel>& bind) {
    bind.Handler("PlaySwipe", &ScoreClearStoryPanel::PlaySwipe);
    bind.Handler("PlayHeartGetEffect", &ScoreClearStoryPanel::PlayHeartGetEffect);
    bind.Handler("PlayClose", &ScoreClearStoryPanel::PlayClose);
    bind.Handler("OnFinished", &ScoreClearStoryPanel::OnFinished);
}

void ScoreClearStoryPanel::SetData() {
    // Stays at its defaults when there is no notice or it can't be read: a throw in the conversion
    // comes before the assignment. The panel is then still shown, with whatever the lookups below
    // find.
    ScoreNoticeListDto notice;
    if (HomeDao::scoreNoticeListDto && HomeDao::scoreNoticeListDto->IsObject()) {
        try {
            notice = HomeDao::scoreNoticeListDto->To<ScoreNoticeListDto>();
        } catch (const JsonError&) {
        }
    }
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(notice.gstoryId);
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(notice.charaId);
    // A missing row and a row without a name both give an empty text.
    const std::string storyName = story ? story->name.value_or("") : "",
                      charaName = chara ? chara->name.value_or("") : "";
    Node& part = Find("ScoreClearStory");
    part.Find<Label>("Label").SetText(Format(Message::ScoreClearLabel, charaName, notice.score));
    part.Find<Label>("Caption").SetText(Format(Message::ScoreClearCaption, storyName, notice.score));
    part.Find<Label>("Status/StatusLabel").SetText(Message::ScoreClearStatus);
    ShowFadingPicture(part.Find("Texture"), story ? story->ImgUrl() : "");
    part.SetActive(true);
}

bool ScoreClearStoryPanel::IsFlick(Vec2 start, Vec2 delta) const {
    // Upward this time, and only from high enough: from (300, 900) to (320, 1000) counts, while
    // the same movement begun at a height of 700 or less does not.
    return delta.y >= 0 && start.y > kTopOfScreen && std::abs(delta.x) < std::abs(delta.y);
}

void ScoreClearStoryPanel::Play(const char* clip) {
    // One flag serves all the clips, so only the first one requested plays, and it also ends the
    // watch for flicks.
    if (_animationPlayedFlag) return;
    Get<Animator>().Play(clip);
    _animationPlayedFlag = true;
}

void ScoreClearStoryPanel::OnFinished() {
    // Called before the node is destroyed, so the panel still exists while the callback runs.
    if (_onFinished) _onFinished();
    GetNode().Destroy();
}
