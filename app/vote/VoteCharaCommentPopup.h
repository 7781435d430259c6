// Everyone the reader has voted for, each with his word for her, his general rank and a vote button for the general
// ranking and for the division he was voted for in last. Opened from the vote home.
//
//     auto& popup = CommonPopupManager::ShowPopup<VoteCharaCommentPopup>(KestleConfig::POPUP_VOTE_CHARA_COMMENT);
//     popup.SetVoteHomeGetTicket(Bind(&VoteHomeSceneController::SetTicketLabel));
//     popup.SetVoteHomeGoHome(Bind(&VoteHomeSceneController::openGoHomePopup));
//     popup.ShowCharaCommentPop();
#pragma once

#include <string>

#include "app/vote/VotePaths.h"
#include "app/vote/data/VoteRecords.h"
#include "platform/core/Binder.h"

class VoteCharaCommentPopup : public Component {
public:
    static constexpr char InitialNum[] = "00";

    static void Describe(Binder<VoteCharaCommentPopup>& bind);

    /// Loads the list; nothing loads before.
    void ShowCharaCommentPop();
    void SetVoteHomeGetTicket(Action callback) { getTicketCallBack = std::move(callback); }
    /// What the home does when the vote is found closed as the reader goes to vote.
    void SetVoteHomeGoHome(Action callback) { goHomeCallBack = std::move(callback); }
    void OnTapVoteOpenPopup(int charaId, int groupId, const std::string& popupPath, int ambassadorFlag);
    void OnCloseButton();

    int activeType = 0;
    bool voteActive = false, rankingActive = false;
    int voteId = 0;
    Action getTicketCallBack, goHomeCallBack;

protected:
    void OnCreate() override;

private:
    Task Load();
    void CreateVoteChara(int index, const MVoteCharaCommentDto& entry);

    Ref<Node> charaTransform_, charaButtonBase_, noCharaButtonBase_;
};
