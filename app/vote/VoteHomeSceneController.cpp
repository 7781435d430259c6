/*
 * Builds the vote home from the loaded event and runs its notices, pages and ticket count. Start
 * loads the data, turns the event's status into three flags, has SetVoteHomeLayout clone hidden
 * template blocks into the contents table, and then shows the notices that are due. The clones get
 * numbered names, and the table sorts by these, so the order on the page does not depend on the
 * order of creation. The ticket count lives in VoteHomeDao, and SetTicketLabel redraws it after
 * votes, exchanges and updates. NO_POPUP_WEBVIW tells OnUpdate whether the embedded event page is
 * shown in full or faint.
 */
#include "app/vote/VoteHomeSceneController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/ButtonActionManager.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryOpeners.h"
#include "app/vote/VoteAnnounceContainer.h"
#include "app/vote/VoteCharaCell.h"
#include "app/vote/VoteCharaCommentPopup.h"
#include "app/vote/VoteListParts.h"
#include "app/vote/VoteMessage.h"
#include "app/vote/VotePaths.h"
#include "app/vote/VotePopup.h"
#include "app/vote/VoteTicketPopup.h"
#include "app/vote/data/VoteHomeDao.h"
#include "app/vote/data/VoteTicketDao.h"
#include "framework/Debug.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(VoteHomeSceneController);

using namespace SessionDataKey;
using Kind = VoteHomeSceneController::E_VoteHomeLayoutType;

namespace {

constexpr char kTable[] = "List/ScrollPanel/ContentsTable";
// Starts with the name that Copy gives the button block, so it must match InitialNum followed by
// the number of buttonLayoutType. If they drift apart, SetTicketLabel finds no label and the count
// stops being drawn.
constexpr char kTicketCount[] = "003/TicketHistoryButton/TicketCount";
constexpr Color kHelpTint = Color::Rgb(0xAE5DA1);
constexpr int kNewsRows = 2, kVoteRows = 2;
constexpr float kNewsRow = 52, kHeader = 52, kCharaRow = 184, kHelpRow = 112;

std::string WithVote(const char* page, int voteId) {
    return Format(page, voteId);
}

// Blocks by the number of their names, then the rest by name.
bool ComesBefore(const Node& a, const Node& b) {
    // Numbers compare by value, so "0010" comes after "009", where plain text order would put it
    // first.
    const std::optional<int> left = Text::TryParseInt(a.name), right = Text::TryParseInt(b.name);
    if (left && right) return *left < *right;
    // Two numbers have already been dealt with, so a difference here means that exactly one name
    // is a number, and that one goes first. "003" therefore stands before "Webview".
    if (left != right) return left.has_value();
    return a.name < b.name;
}

}  // namespace

void VoteHomeSceneController::Describe(Binder<VoteHomeSceneController>& bind) {
    bind.Handler("TapVoteOfficeButton", &VoteHomeSceneController::TapVoteOfficeButton);
    bind.Handler("TapVoteRankingButton", &VoteHomeSceneController::TapVoteRankingButton);
    bind.Handler("TapTicketExchangeButton", &VoteHomeSceneController::TapTicketExchangeButton);
    bind.Handler("OnTapTicketHistory", &VoteHomeSceneController::OnTapTicketHistory);
    bind.Handler("OnTapVoteHistory", &VoteHomeSceneController::OnTapVoteHistory);
    bind.Handler("OnTapNewsMore", &VoteHomeSceneController::OnTapNewsMore);
    bind.Handler("OnTapCommentMore", &VoteHomeSceneController::OnTapCommentMore);
    bind.Handler("OnTapBack", &VoteHomeSceneController::OnTapBack);
}

// Searches the scene on every call; no pointer is kept here that could outlive the controller.
VoteHomeSceneController* VoteHomeSceneController::Singleton() {
    return Scene::FindComponent<VoteHomeSceneController>();
}

void VoteHomeSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(SessionData::Get(VOTE_TOP_NAME), SelectedFooterButtonType::NONE, true);
    StartTask(EventLogDao::DoEventLogAPI(EventLogConfig::ACTION_SCREEN_VIEW, "VoteHomeScene"));
    VoteHomeDao::Reset();
    // The children of the table are templates. They stay hidden for the whole visit, and only the
    // clones made by Copy are switched on.
    for (Node* block : Find(kTable).Children()) block->SetActive(false);
    // Has to be in place before Start arranges the table, or the blocks would not follow their
    // numbers.
    Find(kTable).Get<Arranger>().comesBefore = ComesBefore;
    Find("NotLoaded").SetActive(false);
    // The visit begins with the flag at 0, which keeps an event page faint until a notice or page
    // that was opened has finished and sets it to 1.
    SessionData::Set(NO_POPUP_WEBVIW, 0);
}

void VoteHomeSceneController::OnStart() {
    StartTask(Start());
}

Task VoteHomeSceneController::Start() {
    voteId = SessionData::Get(VOTE_ID);
    co_await MasterDao::Using(true);
    const bool isLoaded = co_await VoteHomeDao::Using();
    // A load that succeeds but brings no event is treated like a failed one, since everything
    // below reads the event.
    if (!isLoaded || !VoteHomeDao::mVoteDto) {
        ShowNotLoaded();
        co_return;
    }
    // Refers into the DAO's own record. That holds because this task does not wait again after
    // this line.
    const MVoteDto& event = *VoteHomeDao::mVoteDto;
    // The id in the session wins; the event's own id fills in when the scene was entered without
    // one. The requests and web pages of this screen use the result.
    if (voteId == 0) voteId = event.mVoteId;
    // A colour with alpha 0 counts as none given, and the scene keeps its own background.
    if (event.bgColor.a > 0) Find<Widget>("BackgroundPanel/Background").color = event.bgColor;

    activeType = event.activeStatusId;
    // Status 1 opens voting and ranking, 2 voting only, 3 ranking only, and 5 switches to the
    // event layout. With any other status, such as 0, the three flags stay false.
    voteActive = activeType == 1 || activeType == 2;
    rankingActive = activeType == 1 || activeType == 3;
    eventActive = activeType == 5;
    SetVoteHomeLayout();
    // Comes after the layout because the builders set the heights of their blocks, and the table
    // can only be arranged once these are known.
    Find(kTable).Get<Arranger>().Reposition();
    // The ended event says so, and the visit's other notices still come, over that message.
    if (activeType == 0) openGoHomePopup();

    RedrawTicket();
    // The two ticket checks are independent, so a reader whose two timed tickets have both ended
    // gets both notices.
    if (UserDao::unlimitedTicketInfo && UserDao::unlimitedTicketInfo->ticketUseStatus == TimedTicketDto::kEnded)
        ShowUnlimitedTicketEnd(*UserDao::unlimitedTicketInfo);
    if (UserDao::usedBeginnerTicketData && UserDao::usedBeginnerTicketData->ticketUseStatus == TimedTicketDto::kEnded)
        ShowBeginnerTicketEnd(*UserDao::usedBeginnerTicketData);

    const bool isFirstVisit = UserDao::GetDtoVoteTutoriaDisplay(voteId, VoteTutorialType::VoteHomeFirstTime);
    if (isFirstVisit) ShowTutorial(VoteTutorialType::VoteHomeFirstTime, FirstVisitPage);
    // Without votes there is no first-vote guide to consider. On a first visit the ticket notice
    // is left to the guide, because ShowTutorial passes it on as the page's callback; otherwise it
    // opens directly.
    if (VoteHomeDao::mVoteInfoList.empty()) {
        if (!isFirstVisit) OpenGetVoteTickePopup();
        co_return;
    }
    if (UserDao::GetDtoVoteTutoriaDisplay(voteId, VoteTutorialType::VoteFirstTime)) {
        ShowTutorial(VoteTutorialType::VoteFirstTime, FirstVotePage);
    } else if (!isFirstVisit) {
        OpenGetVoteTickePopup();
    }
}

void VoteHomeSceneController::ShowNotLoaded() {
    Find("NotLoaded").SetActive(true);
    Find<Label>("NotLoaded/Label").SetText(Message::VoteHomeNotLoaded);
    // SetVoteHomeLayout makes this call on the normal path. It is skipped when loading fails, so
    // the scene has to be started here.
    StartTask(CommonSceneManager::StartScene());
}

void VoteHomeSceneController::OnTapBack() {
    StartTask(CommonSceneManager::LoadScene(SceneName::HomeScene));
}

void VoteHomeSceneController::SetVoteHomeLayout() {
    if (eventActive) {
        CreateAnnounce();
        CreateNews();
        // Drags on the blocks go to the banners and the event's page, not to the page around them.
        Find<ScrollView>("List/ScrollPanel").SetEnabled(false);
        CreateWebView();
    } else {
        CreateAnnounce();
        // News must be built before the buttons: CreateNews may hide a part of the button
        // template, and CreateVoteButton copies that template as it finds it.
        CreateNews();
        CreateVoteButton();
        CreateHelpButton();
        CreateVoteHistory();
    }
    StartTask(CommonSceneManager::StartScene());
}

// Clones a template beside itself in the contents table and names it InitialNum plus the kind's
// number. That number decides the block's place on the page, and code that looks for the block
// later relies on the name.
Node& VoteHomeSceneController::Copy(const char* templateName, Kind kind) {
    Node& table = Find(kTable);
    Node& copy = table.Find(templateName).Clone(table);
    copy.name = std::string(InitialNum) + std::to_string(static_cast<int>(kind));
    copy.SetActive(true);
    return copy;
}

void VoteHomeSceneController::CreateAnnounce() {
    // Without banners no block is made at all, so no empty space is left for it.
    if (VoteHomeDao::mVoteAnnounceBannerList.empty()) return;
    Copy("2Announce", Kind::bannerLayoutType)
        .Get<VoteAnnounceContainer>()
        .setBanner(Bind(&VoteHomeSceneController::ShowPopupStoryDetail));
}

void VoteHomeSceneController::CreateNews() {
    const auto& topics = VoteHomeDao::mVoteNewsTopicList;
    const int count = static_cast<int>(topics.size());
    // Changes the template, not a copy, so it only takes effect if CreateVoteButton runs later. It
    // applies to a single topic as well as to none, which is why it stands before the return.
    if (count <= 1) Find(std::string(kTable) + "/4Buttons/Container").SetActive(false);
    if (count == 0) return;
    Node& block = Copy("3News", Kind::newsLayoutType);
    Node& table = block.Find("NewsBannerTable");
    table.Find<Label>("ContentHeader/Label").SetText(Message::VoteNewsLabel);
    Node& more = table.Find("ContentHeader/MoreView");
    more.Find<Label>("Label").SetText(Message::VoteMoreViewLabel);
    // Two topics fit on the page, so the link to the rest appears from the third on.
    more.SetActive(count >= 3);
    Node& grid = table.Find("BannerGrid");
    Node& base = grid.Find("BannerBase");
    const int rows = std::min(count, kNewsRows);
    for (int i = 0; i < rows; ++i) {
        const MVoteNewsTopicDto& topic = topics[i];
        Node& row = base.Clone(grid);
        row.name = std::string(InitialNum) + std::to_string(i);
        row.SetActive(true);
        const std::string date = topic.displayDate.value_or("");
        // For text in the form YYYY-MM-DD this takes the month from position 5 and the day from
        // position 8. Shorter or absent text leaves the label empty; substr would throw if the
        // start lay beyond the end.
        row.Find<Label>("MonthDays")
            .SetText(date.size() >= 10 ? Format(Message::VoteTopicsDate, date.substr(5, 2), date.substr(8, 2)) : "");
        row.Find<Label>("NewsName").SetText(topic.voteTopicsTitle.value_or(""));
        row.Get<Button>().onTap.Set(Bind(&VoteHomeSceneController::OnTapOpenWebView, topic.linkUrl.value_or("")));
    }
    base.SetActive(false);
    grid.Get<Arranger>().Reposition();
    // The header, the rows and a margin: two topics give 52 + 2 * 52 + 12 = 168, one gives 116.
    block.Get<Widget>().SetHeight(static_cast<int>(kHeader + rows * kNewsRow + 12));
}

void VoteHomeSceneController::CreateVoteButton() {
    Node& block = Copy("4Buttons", Kind::buttonLayoutType);
    if (const auto& images = VoteHomeDao::mVoteImageInfoDto) {
        // An image name that is absent or empty becomes an empty address, and the loop then leaves
        // that button's own picture in place.
        const std::pair<const char*, std::string> pictures[] = {
            {"VotePopupButton", images->voteButton.value_or("").empty() ? "" : images->VoteButtonImage()},
            {"VoteRankingButton", images->rankingButton.value_or("").empty() ? "" : images->RankingButtonImage()},
            {"TicketExchangeButton", images->exchangeButton.value_or("").empty() ? "" : images->ExchangeButtonImage()},
            {"TicketHistoryButton",
             images->voteTicketTapButtonImage.value_or("").empty() ? "" : images->VoteTicketTapButtonImgage()}};
        for (const auto& [name, url] : pictures) {
            if (!url.empty()) LazyLoadTexture::Show(block.Find<Picture>(std::string(name) + "/Texture"), url);
        }
    }
    Node& vote = block.Find("VotePopupButton");
    Node& exchange = block.Find("TicketExchangeButton");
    Node& ranking = block.Find("VoteRankingButton");
    // Ticket exchange follows the voting flag, not the ranking flag: with status 3 the ranking
    // button works while these two are closed.
    if (voteActive) {
        vote.Get<Button>().onTap.Set(Bind(&VoteHomeSceneController::TapVoteOfficeButton));
        const auto& fever = VoteHomeDao::mFeverDto;
        // Odds of 1 change nothing for the reader, so the mark is switched on only for other
        // values; 2 is shown as "×2".
        if (fever && fever->feverOdds != 1) {
            Node& mark = vote.Find("FeverTexture");
            mark.SetActive(true);
            mark.Find<Label>("Odds").SetText(Format("×{0}", fever->feverOdds));
            if (!fever->feverImageFileName.value_or("").empty())
                LazyLoadTexture::Show(mark.Find<Picture>("Texture"), fever->ImgUrl());
        }
        exchange.Get<Button>().onTap.Set(Bind(&VoteHomeSceneController::TapTicketExchangeButton));
    } else {
        // Closed, though not greyed: only the characters' own buttons go grey.
        VoteCharaCell::Close(vote, false);
        VoteCharaCell::Close(exchange, false);
    }
    if (rankingActive) {
        ranking.Get<Button>().onTap.Set(Bind(&VoteHomeSceneController::TapVoteRankingButton));
    } else {
        VoteCharaCell::Close(ranking, false);
    }
    Node& tickets = block.Find("TicketHistoryButton");
    if (const VoteText icon = VoteHomeDao::mVoteDto->TicketIconUrl()) {
        auto& picture = tickets.Find<Picture>("TicketIcon");
        // The icon is always 63 wide and keeps its shape: a texture of 126 by 84 has the ratio 1.5
        // and is shown 63 by 42. The height check prevents a division by zero, and the Ref covers
        // a page left before the icon arrives.
        LazyLoadTexture::Show(picture, *icon, [ref = Ref<Picture>(picture)](const TexturePtr& texture) {
            if (!texture || texture->Height() == 0 || !ref) return;
            const double ratio = static_cast<double>(texture->Width()) / texture->Height();
            ref->SetSize(63, static_cast<int>(std::nearbyint(63 / ratio)));
        });
    }
    tickets.Get<Button>().onTap.Set(Bind(&VoteHomeSceneController::OnTapTicketHistory));
    // Works only after Copy, because the label is looked up through the name of the new block.
    SetTicketLabel();
}

void VoteHomeSceneController::SetTicketLabel() {
    // The event layout has no button block, so a missing label is normal and is passed over.
    // Popups can therefore call this whatever the layout is.
    if (Node* label = Find(kTable).TryFind(kTicketCount)) {
        label->Get<Label>().SetText(Format(Message::VoteTicket, VoteHomeDao::totalTicketCount));
    }
}

void VoteHomeSceneController::CreateHelpButton() {
    const auto& topics = VoteHomeDao::mVoteHelpTopicList;
    Node& block = Copy("6HelpButton", Kind::helpButtonLayoutType);
    Node& grid = block.Find("HelpButtonGrid");
    Node& base = grid.Find("DetailBase");
    for (int i = 0; i < std::ssize(topics); ++i) {
        Node& row = base.Clone(grid);
        row.name = std::string(InitialNum) + std::to_string(i);
        row.SetActive(true);
        row.Find<Sprite>("Frame").color = kHelpTint;
        // Only the fade is done here; unlike the character pictures, these keep the size the row
        // gives them.
        LazyLoadTexture::Show(row.Find<Picture>("Texture"), topics[i].ImgUrl(),
                              [ref = Ref<Node>(row.Find("Texture"))](const TexturePtr& texture) {
                                  if (texture && ref) TweenAlpha::Begin(*ref, 1, 0.25f).Restart(0, 1);
                              });
        row.Get<Button>().onTap.Set(Bind(&VoteHomeSceneController::OnTapOpenWebView, topics[i].linkUrl.value_or("")));
    }
    base.SetActive(false);
    grid.Get<Arranger>().Reposition();
    // Three topics give 3 * 112 + 8 = 344.
    block.Get<Widget>().SetHeight(static_cast<int>(topics.size() * kHelpRow + 8));
    // The block is copied before the topics are counted, so with none it is hidden again here.
    block.SetActive(!topics.empty());
}

void VoteHomeSceneController::CreateVoteHistory() {
    const auto& list = VoteHomeDao::mVoteInfoList;
    const int count = static_cast<int>(list.size());
    Node& block = Copy("7VoteHistory", Kind::voteHistoryLayoutType);
    Node& table = block.Find("VoteCharaTable");
    table.Find<Label>("ContentHeader/Label").SetText(Message::VoteHistoryLabel);
    Node& more = table.Find("ContentHeader/MoreView");
    more.Find<Label>("Label").SetText(Message::VoteMoreViewLabel);
    more.SetActive(count >= 3);
    Node& grid = table.Find("VoteCharaGrid");
    Node& charaBase = grid.Find("CharaBase");
    Node& emptyBase = grid.Find("NoCharaBase");
    float height = kHeader;
    // With no votes a single row with a message takes the place of the cards, and its own height
    // is added instead of the fixed card height.
    if (count == 0) {
        Node& row = emptyBase.Clone(grid);
        row.name = std::string(InitialNum) + "0";
        row.SetActive(true);
        row.Find<Label>("CommentLabel").SetText(Message::NoVoteHistoryLabel);
        height += row.Get<Widget>().Height() + 8;
    }
    // Shows at most two cards, in the order of the list; the link above covers the rest from the
    // third on.
    for (int i = 0; i < std::min(count, kVoteRows); ++i) {
        Node& row = charaBase.Clone(grid);
        row.name = std::string(InitialNum) + std::to_string(i);
        row.SetActive(true);
        CreateVoteChara(row, list[i]);
        height += kCharaRow;
    }
    charaBase.SetActive(false);
    emptyBase.SetActive(false);
    grid.Get<Arranger>().Reposition();
    Node& history = table.Find("VoteHistoryButton");
    history.Find<Label>("Button/Label").SetText(Message::VoteHistoryButtonLabel);
    // The button hangs below the rows, with y falling down the page. Two cards give a height of 52
    // + 2 * 184 = 420, so the button stands at -448 and the block becomes 492 high.
    history.position.y = -height - 28;
    block.Get<Widget>().SetHeight(static_cast<int>(height + 72));
}

void VoteHomeSceneController::CreateVoteChara(Node& row, const MVoteInfoDto& info) {
    const VoteCharaCard card{info.charaId,  info.name.value_or(""), info.comment.value_or(""),
                             info.ImgUrl(), info.currentRank,       info.lastVoteGroupId};
    const std::string popup = KestleConfig::POPUP_VOTE;
    // Group id 0 selects the general ranking and carries the character's ambassador flag. The
    // division button passes the last voted group and 0 for the flag.
    VoteCharaCell::Fill(
        row, card, voteActive, rankingActive,
        Bind(&VoteHomeSceneController::OnTapVoteOpenPopup, info.charaId, 0, popup, info.ambassadorFlag),
        Bind(&VoteHomeSceneController::OnTapVoteOpenPopup, info.charaId, info.lastVoteGroupId, popup, 0));
}

void VoteHomeSceneController::CreateWebView() {
    Node& table = Find(kTable);
    Node& copy = table.Find("WebView").Clone(table);
    // The name has no number, so ComesBefore puts the page below the numbered blocks. OnUpdate
    // looks for exactly this spelling, which differs from the template's "WebView".
    copy.name = "Webview";
    copy.SetActive(true);
    ShowEventWebPage(copy.Find("WebviewPanel"), WithVote(KestleConfig::WEBVIEW_VOTE_SCENE_EVENT, voteId));
}

void VoteHomeSceneController::OnUpdate() {
    if (VoteHomeDao::UpdateTicketFlag) {
        // Cleared before the request starts. Otherwise every frame would start another one until
        // the reply came, and a new change during the wait would be lost.
        VoteHomeDao::UpdateTicketFlag = false;
        StartTask(UpdateTicketNumber());
    }
    if (eventActive) {
        // The page exists only in the event layout, and not before Start has built it, so a
        // missing node is passed over.
        if (Node* page = Find(kTable).TryFind("Webview/WebviewPanel")) {
            page->Get<Widget>().color.a = SessionData::Get(NO_POPUP_WEBVIW) == 1 ? 1.0f : 0.1f;
        }
    }
}

Task VoteHomeSceneController::UpdateTicketNumber() {
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_VOTE_TICKET_NUMBER, {{"vote_id", voteId}});
    // Starts from the count already shown. A reply that cannot be read leaves that count and the
    // label as they are, and an equal count skips the redraw.
    int count = VoteHomeDao::totalTicketCount;
    if (!ReadReply(reply, [&](const Json& data) { count = data.Get<int>("ticket_count"); })) co_return;
    if (count == VoteHomeDao::totalTicketCount) co_return;
    VoteHomeDao::totalTicketCount = count;
    SetTicketLabel();
}

void VoteHomeSceneController::openGoHomePopup() {
    // Captures nothing of this controller and starts its task on the scene, so it does not depend
    // on the controller still being there. The OK button itself only closes the popup.
    const auto home = [] { Scene::StartTask(CommonSceneManager::LoadScene(SceneName::HomeScene)); };
    CommonPopupManager::ShowSmallPopupMessage(Message::VoteStatusNotVote,
                                              {Message::OK, [] { CommonPopupManager::ClosePopup(); }}, home);
}

void VoteHomeSceneController::ShowPopupStoryDetail(int gstoryId) {
    Debug::Log("CLICK.STORYID:" + std::to_string(gstoryId));
    // Makes an embedded event page faint while the story is open; the callback brings it back.
    SessionData::Set(NO_POPUP_WEBVIW, 0);
    OpenStoryDetail(gstoryId, [] { SessionData::Set(NO_POPUP_WEBVIW, 1); });
}

// The news rows, the help buttons and both histories open their pages through here, so the flag is
// lowered and raised in one place.
void VoteHomeSceneController::OnTapOpenWebView(const std::string& url) {
    SessionData::Set(NO_POPUP_WEBVIW, 0);
    OpenWebPage(url, [] { SessionData::Set(NO_POPUP_WEBVIW, 1); });
}

void VoteHomeSceneController::OnTapOpenPopup(const std::string& popupPath) {
    auto& popup = CommonPopupManager::ShowPopup<VoteCharaCommentPopup>(popupPath);
    // Both callbacks are handed over before the list starts loading, so they are in place by the
    // time a vote button can be tapped.
    popup.SetVoteHomeGetTicket(Bind(&VoteHomeSceneController::SetTicketLabel));
    popup.SetVoteHomeGoHome(Bind(&VoteHomeSceneController::openGoHomePopup));
    popup.ShowCharaCommentPop();
}

void VoteHomeSceneController::OnTapNewsMore() {
    OnTapOpenWebView(WithVote(KestleConfig::WEBVIEW_VOTE_NEWS_TOPICS, voteId));
}

void VoteHomeSceneController::OnTapCommentMore() {
    OnTapOpenPopup(KestleConfig::POPUP_VOTE_CHARA_COMMENT);
}

void VoteHomeSceneController::OnTapTicketHistory() {
    OnTapOpenWebView(WithVote(KestleConfig::WEBVIEW_VOTE_TICKET_HISTORY, voteId));
}

void VoteHomeSceneController::OnTapVoteHistory() {
    OnTapOpenWebView(WithVote(KestleConfig::WEBVIEW_VOTE_HISTORY, voteId));
}

void VoteHomeSceneController::OnTapVoteOpenPopup(int charaId, int groupId, const std::string& popupPath,
                                                 int ambassadorFlag) {
    // Using a ticket calls SetTicketLabel, which draws the count held in VoteHomeDao and asks the
    // server for nothing.
    StartTask(VoteListParts::OpenVote(
        {{"vote_id", voteId}, {"vote_chara_id", charaId}, {"group_id", groupId}, {"ambassador_flag", ambassadorFlag}},
        charaId, voteId, ambassadorFlag,
        VoteListParts::PushedFirst{.popupPath = popupPath,
                                   .goHome = Bind(&VoteHomeSceneController::openGoHomePopup),
                                   .useTicket = Bind(&VoteHomeSceneController::SetTicketLabel)}));
}

void VoteHomeSceneController::TapVoteOfficeButton() {
    StartTask(CommonSceneManager::LoadScene(SceneName::VoteOfficeScene));
}

void VoteHomeSceneController::TapVoteRankingButton() {
    StartTask(CommonSceneManager::LoadScene(SceneName::VoteRankingScene));
}

void VoteHomeSceneController::TapTicketExchangeButton() {
    CommonPopupManager::ShowPopup<VoteTicketPopup>(KestleConfig::POPUP_VOTE_TICKET_EXCHANGE).getTicketCallBack =
        Bind(&VoteHomeSceneController::SetTicketLabel);
}

void VoteHomeSceneController::ShowTutorial(VoteTutorialType type, const std::string& actionData) {
    // The ticket notice is passed as the page's callback, so it follows the guide instead of
    // covering it.
    OpenWebPage(Format(KestleConfig::WEBVIEW_COMMON_VOTE, voteId, actionData),
                Bind(&VoteHomeSceneController::OpenGetVoteTickePopup));
    // Runs on the scene and does not wait for the reader to finish the page.
    Scene::StartTask(VoteTutorialUpdateDao::Using(voteId, type));
}

void VoteHomeSceneController::OpenGetVoteTickePopup() {
    // Reached from Start or from a guide that Start opened, in both cases after the event was
    // found to be present.
    const MVoteDto& event = *VoteHomeDao::mVoteDto;
    // With no tickets to announce there is no popup whose callback could raise the flag, so it is
    // set to 1 at once. Without this an event page would stay faint.
    if (event.ticketNumber < 1) {
        SessionData::Set(NO_POPUP_WEBVIW, 1);
        return;
    }
    CommonPopupManager::ShowSmallPopupMessage(
        Format(Message::VoteTicketAcquiredLabelTop, event.ticketName.value_or(""), event.ticketNumber) +
            Message::VoteTicketComfirmMessageTop,
        {Message::Yes, [] { CommonPopupManager::ClosePopup(); }}, [] { SessionData::Set(NO_POPUP_WEBVIW, 1); });
}
