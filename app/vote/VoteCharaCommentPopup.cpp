/*
 * Lists the characters the reader has voted for, one cloned card for each entry of
 * VoteCharaCommentDao. OnCreate empties that list and sets the card template aside;
 * ShowCharaCommentPop then starts Load, which waits for the data, works out what the event's
 * status allows and builds the rows. A tap on a vote button goes through OnTapVoteOpenPopup to the
 * shared voting steps. The two callbacks given by the vote home are read only at that tap, so they
 * must be set before the reader can vote.
 */
#include "app/vote/VoteCharaCommentPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/vote/VoteCharaCell.h"
#include "app/vote/VoteListParts.h"
#include "app/vote/VoteMessage.h"
#include "app/vote/VotePaths.h"
#include "app/vote/VotePopup.h"
#include "app/vote/data/VoteHomeDao.h"
#include "app/vote/data/VoteTicketDao.h"
#include "platform/core/Scene.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(VoteCharaCommentPopup);

using namespace SessionDataKey;

namespace {

constexpr char kTable[] = "ScrollPanel/VoteCharaTable";

}  // namespace

void VoteCharaCommentPopup::Describe(Binder<VoteCharaCommentPopup>& bind) {
    bind.Handler("OnCloseButton", &VoteCharaCommentPopup::OnCloseButton);
}

void VoteCharaCommentPopup::OnCreate() {
    // Drops the entries of an earlier opening, so that Load does not build its cards from them.
    VoteCharaCommentDao::Reset();
    Node& table = Find(kTable);
    for (Node* child : table.Children()) child->SetActive(false);
    charaTransform_ = table.Find("VoteCharaGrid");
    Node& chara = charaTransform_->Find("CharaBase");
    Node& empty = charaTransform_->Find("NoCharaBase");
    // The templates move out of the grid, which then holds only the cards that Load adds, and
    // arranging it leaves no place for them.
    chara.SetParent(&GetNode());
    empty.SetParent(&GetNode());
    chara.SetActive(false);
    empty.SetActive(false);
    charaButtonBase_ = chara;
    noCharaButtonBase_ = empty;
    Find("NotLoaded").SetActive(false);
}

void VoteCharaCommentPopup::ShowCharaCommentPop() {
    StartTask(Load());
}

Task VoteCharaCommentPopup::Load() {
    const bool isLoaded = co_await VoteCharaCommentDao::Using();
    voteId = SessionData::Get(VOTE_ID);
    // The flags follow the vote home's event, which is what the reader sees under this popup.
    activeType = VoteHomeDao::mVoteDto ? VoteHomeDao::mVoteDto->activeStatusId : 0;
    // Status 1 opens both voting and ranking, 2 voting only, 3 ranking only. Without an event the
    // status is 0, so the cards show a dash for the rank and grey vote buttons.
    voteActive = activeType == 1 || activeType == 2;
    rankingActive = activeType == 1 || activeType == 3;
    Find<Label>("TitleBackground/VoteCharaCommentPopupLabel").SetText(Message::VoteCharaCommentPopupLabel);
    // On failure the grid stays hidden, as OnCreate left it, and only the message appears.
    if (!isLoaded) {
        Find("NotLoaded").SetActive(true);
        Find<Label>("NotLoaded/Label").SetText(Message::VoteCommentsNotLoaded);
        co_return;
    }
    const auto& list = VoteCharaCommentDao::mVoteCharaCommentList;
    for (int i = 0; i < std::ssize(list); ++i) CreateVoteChara(i, list[i]);
    // The inner grid is arranged before the table that contains it.
    charaTransform_->Get<Arranger>().Reposition();
    Node& table = Find(kTable);
    table.Get<Arranger>().Reposition();
    charaTransform_->SetActive(true);
}

void VoteCharaCommentPopup::CreateVoteChara(int index, const MVoteCharaCommentDto& entry) {
    Node& row = charaButtonBase_->Clone(*charaTransform_);
    // The index follows the fixed prefix: entry 3 is named "003" and entry 12 "0012".
    row.name = std::string(InitialNum) + std::to_string(index);
    const VoteCharaCard card{
        entry.charaId,     entry.charaName.value_or(""), entry.charaComment.value_or(""), entry.ImgUrl(),
        entry.currentRank, entry.lastVoteGroupId};
    const std::string popup = KestleConfig::POPUP_VOTE;
    // Both buttons lead to the same handler. Group id 0 stands for the general ranking, the last
    // voted group's id for the division.
    VoteCharaCell::Fill(row, card, voteActive, rankingActive,
                        Bind(&VoteCharaCommentPopup::OnTapVoteOpenPopup, entry.charaId, 0, popup, entry.ambassadorFlag),
                        Bind(&VoteCharaCommentPopup::OnTapVoteOpenPopup, entry.charaId, entry.lastVoteGroupId, popup,
                             entry.ambassadorFlag));
    row.SetActive(true);
}

void VoteCharaCommentPopup::OnTapVoteOpenPopup(int charaId, int groupId, const std::string& popupPath,
                                               int ambassadorFlag) {
    // The task belongs to the scene, so that it ends even if this popup closes meanwhile.
    Scene::StartTask(VoteListParts::OpenVote(
        {{"vote_id", voteId}, {"vote_chara_id", charaId}, {"group_id", groupId}}, charaId, voteId, ambassadorFlag,
        VoteListParts::PushedFirst{
            .popupPath = popupPath, .goHome = goHomeCallBack, .useTicket = [callback = getTicketCallBack] {
                if (callback) callback();
            }}));
}

void VoteCharaCommentPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
