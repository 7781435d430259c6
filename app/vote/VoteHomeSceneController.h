// The vote home: the event's banners, news, the buttons to vote, to the ranking, to exchange and to the ticket
// history, help, and the characters voted for last with their word for the reader; in the announcement phase only
// the banners, the news and the event's page. It opens with the event's own popups: the end of the event, the end of
// a reading ticket, the two tutorials and the tickets this visit brought.
#pragma once

#include <string>

#include "app/data/tutorial/TutorialType.h"
#include "app/vote/data/VoteRecords.h"
#include "platform/core/Binder.h"

class VoteHomeSceneController : public Component {
public:
    enum class E_VoteHomeLayoutType {
        bannerLayoutType = 1,
        newsLayoutType,
        buttonLayoutType,
        helpButtonLayoutType,
        voteHistoryLayoutType
    };
    static constexpr char InitialNum[] = "00";
    static constexpr char FirstVisitPage[] = "welcome", FirstVotePage[] = "first_vote";

    static void Describe(Binder<VoteHomeSceneController>& bind);
    /// The controller of the scene that is shown, if it is the vote home.
    static VoteHomeSceneController* Singleton();

    void openGoHomePopup();
    void ShowPopupStoryDetail(int gstoryId);
    void OnTapOpenWebView(const std::string& url);
    void OnTapOpenPopup(const std::string& popupPath);
    void OnTapVoteOpenPopup(int charaId, int groupId, const std::string& popupPath, int ambassadorFlag);
    void TapVoteOfficeButton();
    void TapVoteRankingButton();
    void TapTicketExchangeButton();
    void OnTapTicketHistory();
    void OnTapVoteHistory();
    void OnTapNewsMore();
    void OnTapCommentMore();
    void OnTapBack();
    /// Shows the tickets held on the buttons block, if there is one.
    void SetTicketLabel();

    int activeType = 0;
    bool voteActive = false, rankingActive = false, eventActive = false;
    int voteId = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Task Start();
    Task UpdateTicketNumber();
    void SetVoteHomeLayout();
    Node& Copy(const char* templateName, E_VoteHomeLayoutType kind);
    void CreateAnnounce();
    void CreateNews();
    void CreateVoteButton();
    void CreateHelpButton();
    void CreateVoteHistory();
    void CreateVoteChara(Node& row, const MVoteInfoDto& info);
    void CreateWebView();
    void Reposition();
    void ShowTutorial(VoteTutorialType type, const std::string& actionData);
    void OpenGetVoteTickePopup();
    void ShowNotLoaded();

    bool isUpdating_ = false;
};
