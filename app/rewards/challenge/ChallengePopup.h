// The missions board: timed, standing and completed missions in three tabs. An open row shows its progress and leads
// to where its goal is met, or, for a tap mission, completes it on the spot; the reward button leads to the roulette,
// and the completed tab to the gift box. Anything that leaves and comes back shows a fresh board.
//
//     ChallengePopup::Show();
#pragma once

#include "app/core/SessionDataKey.h"
#include "platform/core/Binder.h"
#include "platform/data/DateTime.h"

class ChallengePopup : public Component {
public:
    using TAB = ChallengePopupTab;
    enum class TransitionType { None, StoryDetail, Shop, TapChallenge, TitleScene, Transfer, DailyFree, Notification };

    static constexpr char mChallengeHelpUrl[] = "/webview/challenge_help.php";

    static void Describe(Binder<ChallengePopup>& bind);

    /// A new board on top of the popups.
    static ChallengePopup& Show();
    /// Closes the board on top, if it is one, and shows a fresh one.
    static void Refresh();

    void OnCloseButton();
    void OnLimitedChallengeButton();
    void OnNormalChallengeButton();
    void OnClearChallengeButton();
    void OnChallengeHelp();
    void OnOpenGiftButton();
    void OnRewardButton();
    void ShowRouletteRemaining();

protected:
    void OnCreate() override;

private:
    Task ShowTask();
    Task ChangeTab(TAB nextTab);
    /// Whether the server answered; 0 asks only for what the reader has done elsewhere.
    TaskOf<bool> CheckChallenge(int challengeId);
    void CreateChallengeContainer(TAB tab);
    void CreateClearChallengeContainer();
    void BindJump(TAB tab, Node& row, const struct ChallengeListDto& record);
    void ShowPopupStoryDetail(int gstoryId);
    void ShowPopupShop();
    void ShowTapChallenge(std::string message, int challengeId);
    Task ShowTapChallengeClear(int challengeId);
    void ShowTitleScene(int titleId, int charaId);
    void ShowPopupTransfer();
    void ShowPopupDailyFree(int dailyFreeId);
    void ShowPopupNotification();
    Node& Container(TAB tab) const;
    bool IsRewardOn() const;
    void ShowCount(int newCount);

    TAB mNowTab = TAB::LIMITED_CHALLENGE;
    bool isChanging = false, isFirst = true, isClose = false;
    bool isGet[3] = {}, isCreated[3] = {};
    /// The tab's list did not come, or could not be read.
    bool isMissing[3] = {};
    /// The last view time read; a tab whose key is empty keeps the one before.
    DateTime previousViewTime;
    std::string englishHeaderText;
};

/// The thanks after a tap mission; its opener's close action shows a fresh board.
class ChallengeThanksPopup : public Component {
public:
    static void Describe(Binder<ChallengeThanksPopup>& bind);
    void OnClose();

protected:
    void OnCreate() override;

private:
    bool isClose = false;
};
