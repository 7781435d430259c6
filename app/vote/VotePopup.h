// One vote: choosing how many tickets to spend on a character (in the general ranking, or in his division, where a
// vote also counts half in the general ranking), confirming and posting it, and the thanks. A fever multiplies every
// ticket.
//
//     auto& popup = CommonPopupManager::ShowPopup<VotePopup>(KestleConfig::POPUP_VOTE);
//     co_await VoteSelectNumberDao::Using({{"vote_id", id}, {"vote_chara_id", chara}, {"group_id", 0}});
//     popup.ShowPopup(chara, id, ambassadorFlag);
#pragma once

#include <string>

#include "app/vote/VotePaths.h"
#include "platform/core/Binder.h"
#include "platform/core/Color.h"

class VotePopup : public Component {
public:
    enum class TAB { MULTI = 1, GROUP = 2 };
    static constexpr Color colorPink = Color::Rgb(0xE52A90), colorPurple = Color::Rgb(0x8346E2);

    static void Describe(Binder<VotePopup>& bind);

    /// Fills it from `VoteSelectNumberDao`, keeping the count chosen last on it.
    void ShowPopup(int charaId, int voteId, int ambassadorFlag);
    void SetVoteHomeUseTicket(Action callback) { useTicketCallBack = std::move(callback); }

    void OnCloseButton();
    void OnTapDrumRoll();
    void OnCloseDrumroll();
    void OnTapRange(int count);
    void OnSendButton();

    /// Tickets of `range` (0 for all held) as votes in the shown ranking.
    static int VotesFor(int range);

    /// The character and flag of the last popup filled; they outlive it.
    static inline int voteCharaId = 0, voteAmbassadorFlag = 0;
    int mVoteId = 0;
    int useTicket = 0;
    bool isDone = false;
    Action useTicketCallBack;

private:
    void SetLayout();
    Task SetDrumRoll();
    void SetCharaInfo();
    void PostTicketCalculation(int range);
    void OnItemCenter(const std::string& centre);
    void Refill();

    TAB currentTab = TAB::MULTI;
    std::string chooseCenterObject;  // the name of the count item chosen last, "" for none
};

class VoteConfirmPopup : public Component {
public:
    enum class TAB { MULTI = 1, GROUP = 2 };
    enum class VoteStatus { Insufficient = 0, Success = 1, NotVote = 2, NotPost = 3 };

    static void Describe(Binder<VoteConfirmPopup>& bind);

    void ShowConfirmPopup(int charaId, int voteId, int useTicket, int ambassadorFlag);
    void OnSendButton();
    void OnCloseButton();

    int ticketCount = 0, voteCharaId = 0, voteAmbassadorFlag = 0, mVoteId = 0;
    bool isDone = false;
    /// Set by the vote popup that opens it: going back fills that again, and the thanks after a vote close it.
    Action back, done;

private:
    void SetLayout();
    Task Post();
    void ShowResultPopup();

    TAB currentTab = TAB::MULTI;
};

class VoteThanksPopup : public Component {
public:
    static void Describe(Binder<VoteThanksPopup>& bind);

    void ShowPopup(int groupId, const std::string& groupName);
    void OnClose();

    /// What closing it closes too: the vote popup, as the confirmation passes it on.
    Action done;
};
