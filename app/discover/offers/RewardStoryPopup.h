// A chapter for a rewarded video: the offer with the reward's name, the video, the report of its end, and then the
// chapter. The server decides what the video opens, and for how long.
//
//     auto& popup = CommonPopupManager::ShowPopup<RewardStoryPopup>(KestleConfig::POPUP_REWARD, WhenClosed());
//     popup.gstoryId = story->gstoryId;
//     popup.ShowPopupRewardReleaseItemTypeStory(flag, type, 0, chapter.exchangeItemId, chapter.scenarioId, playMode);
#pragma once

#include <string>

#include "app/core/services/IronSourceManager.h"
#include "app/discover/DiscoverPaths.h"
#include "engine/player/PlayMode.h"
#include "platform/core/Binder.h"

class RewardStoryPopup : public Component {
public:
    enum class DISPLAY_MODE { PLAY, NOMOVIE };

    static constexpr char PARAM_KEY_NAME_EXCHANGE_ITEM_ID[] = "m_exchange_item_id";
    static constexpr int FLAG_OFF = 0, FLAG_ON = 1;
    static constexpr int REWARD_TYPE_ROULETTE = 1, REWARD_TYPE_STORY_CHAPTER = 2, REWARD_TYPE_CHAPTER = 3;
    static constexpr int REWARD_PLAY_FLAG_START = 0, REWARD_PLAY_FLAG_END = 1;

    static void Describe(Binder<RewardStoryPopup>& bind);

    void ShowPopupRewardReleaseItemTypeStory(int rewardEnablePlayFlag, int rewardPlayType, int playFlag,
                                             int exchangeItemId, int scenarioId, ScriptEngine::E_PlayMode playMode);
    void OnPlayRewardButton();
    void OnCloseButton();
    void RewardRegist();

    /// The story of the chapter, for its presentation; the opener sets it.
    int gstoryId = 0;
    DISPLAY_MODE mDisplayMode = DISPLAY_MODE::PLAY;
    int mRewardEnablePlayFlag = 0, mRewardPlayType = REWARD_TYPE_STORY_CHAPTER, mPlayFlag = 0;
    int mExchangeItemId = 0, mScenarioId = 0;
    std::string mItemName;
    ScriptEngine::E_PlayMode storyPlayMode = ScriptEngine::E_PlayMode::normal;

protected:
    void OnCreate() override;
    /// Acts on what the clip's callbacks left in `rewardStatus`, once a frame.
    void OnUpdate() override;

private:
    Task ShowTask();
    Task RegistRewardStory();
    void ShowContainer(const char* name);
    void StartStory(int scenarioId);

    bool isReporting_ = false;
    /// Set by the clip's callbacks only; the frame's check acts on it.
    IronSourceManager::REWARD_STATUS rewardStatus = IronSourceManager::NONE;
    bool loadErrorFlag = false;
};
