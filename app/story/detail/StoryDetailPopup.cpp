/*
 * Runs the page of one story from its opening to its closing: a task fetches the story, hands the
 * reply to the page's parts and fades the page in. Show, Redisplay and Reload all end in Open,
 * which stops an opening still under way and starts a new one. gstory_ is therefore the story
 * asked for, while story_ is the row last fetched, null after a failure, and the tap handlers read
 * it. The session flags and ids written along the way tell other scenes whether to open this page
 * or the bookshelf again.
 */
#include "app/story/detail/StoryDetailPopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/SNSShare.h"
#include "app/core/store/ReccomendData.h"
#include "app/core/widgets/FitToContent.h"
#include "app/core/widgets/TitleTint.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UnlimitedTicketDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryPaths.h"
#include "app/story/detail/ChapterList.h"
#include "app/story/detail/StoryButtons.h"
#include "app/story/detail/StoryDetailHints.h"
#include "app/story/detail/StoryDetailMessage.h"
#include "app/story/detail/StoryDetailTabs.h"
#include "app/story/detail/StoryInformationPanel.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(StoryDetailPopup);

using namespace SessionDataKey;

namespace {

// Page and shade fade with the same delay and time, so that Fade can wait for the page alone.
constexpr float kFadeDelay = 0.05f, kFadeTime = 0.35f;

}  // namespace

void StoryDetailPopup::Describe(Binder<StoryDetailPopup>& bind) {
    bind.Handler("Reload", &StoryDetailPopup::Reload);
    bind.Handler("OnWaitOver", &StoryDetailPopup::OnWaitOver);
    bind.Handler("OnCloseButton", &StoryDetailPopup::OnCloseButton);
    bind.Handler("OnTapPreviousStory", &StoryDetailPopup::OnTapPreviousStory);
    bind.Handler("OnTapNextStory", &StoryDetailPopup::OnTapNextStory);
    bind.Handler("OnTapTitleButton", &StoryDetailPopup::OnTapTitleButton);
    bind.Handler("OnTapShereButton", &StoryDetailPopup::OnTapShereButton);
    bind.Handler("OnTapGiftButton", &StoryDetailPopup::OnTapGiftButton);
}

StoryDetailPopup& StoryDetailPopup::Show(int gstoryId, Action close, From from) {
    auto& popup = CommonPopupManager::ShowPopup<StoryDetailPopup>(KestleConfig::POPUP_STORY_DETAIL, std::move(close));
    // Only starts the opening, so the caller may get the page back before its story has been
    // fetched.
    popup.ShowStoryDetailPopup(gstoryId, from);
    return popup;
}

void StoryDetailPopup::InitBookshelfFlag() {
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, false);
    SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, false);
}

void StoryDetailPopup::ShowStoryDetailPopup(int gstoryId, From from) {
    from_ = from;
    Open(gstoryId);
}

void StoryDetailPopup::Redisplay(int gstoryId) {
    // Clearing comes before setting, or the flag set below would be lost. From a list both flags
    // end up false and no id is kept; from the campaign its id is stored and the detail flag is
    // true; from the bookshelf the bookshelf's own flag is left as it was.
    if (from_ != From::Bookshelf) InitBookshelfFlag();
    if (from_ != From::List) {
        SessionData::Set(from_ == From::Bookshelf ? BOOKSHELF_SELECT_STORY_ID : CAMPAIGN_SELECT_STORY_ID, gstoryId);
        SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, true);
    }
    Open(gstoryId);
}

void StoryDetailPopup::Open(int gstoryId) {
    gstory_ = gstoryId;
    // Ends the lock that SwitchTo took, so the arrows work again for the new story.
    isRoll_ = false;
    // Two openings at once would both fill the same page, the slower one last.
    opening_.Stop();
    opening_ = StartTask(ShowStoryPopupTask());
}

Task StoryDetailPopup::ShowStoryPopupTask() {
    StartTask(EventLogDao::LogPopupView("StoryDetailPopup", Format("|story={0}|", gstory_)));
    // On a reload the former story is still in these nodes, and an earlier failure may still be
    // showing.
    for (const char* part : {"PopupPanel", "PopupBackGround", "Failure"}) Find(part).SetActive(false);

    co_await FetchTicketStories();
    // On false a new page has been opened for the same story, and this one must not go on.
    if (!co_await AnnounceEndedTickets()) co_return;
    story_ = co_await FetchStory() ? StoryDetailDao::gStoryinfo : nullptr;
    const Row<MGstoryDto> master = story_ ? MGstoryDao::Singleton().GetDto(story_->gstoryId) : nullptr;
    const Row<MTitleDto> title = story_ ? MasterDao::mTitleDao.GetDto(story_->titleId) : nullptr;
    // A failed fetch leaves story_ null and with it both rows, so this one test covers the fetch
    // and a story or title the master data does not know.
    if (!master || !title) co_return Find("Failure").SetActive(true);

    RememberVisit();
    if (story_->lpUrl && story_->storyDetailHistoryFlag == 1) OpenWebPage(*story_->lpUrl);
    Fill(*master, *title);
    Get<StoryDetailHints>().ShowTutorial();
    co_await Fade(0, 1);
}

Task StoryDetailPopup::FetchTicketStories() const {
    if (!UserDao::unlimitedTicketInfo) co_return;
    // A story unknown to the master data is asked for with title id 0. The outcome is not looked
    // at here, and the opening goes on.
    const Row<MGstoryDto> master = MGstoryDao::Singleton().GetDto(gstory_);
    co_await UnlimitedTicketStoryListDao::Using(
        {{"m_unlimited_ticket_id", UserDao::unlimitedTicketInfo->unlimitedTicketId},
         {"m_title_id", master ? master->titleId : 0}});
}

/// False when another popup has taken this one's place.
TaskOf<bool> StoryDetailPopup::AnnounceEndedTickets() {
    // Held in locals, since the unlimited ticket's data is reset below before its notice is given
    // the row.
    const auto unlimited = UserDao::unlimitedTicketInfo;
    const auto beginner = UserDao::usedBeginnerTicketData;
    if (!HasEnded(unlimited) && !HasEnded(beginner)) co_return true;

    RedrawTicket();
    // When both tickets have ended this one goes first, and the page opened below makes the same
    // check again for the beginner ticket.
    if (HasEnded(unlimited)) {
        // The ticket's own lists may lie underneath, and go with it.
        UserDao::ResetUnlimitedTicketInfo();
        CommonPopupManager::ClosePopup();
        for (const char* list : {"UnlimitedTicketPopup(Clone)", "UnlimitedTicketTitlePopup(Clone)"}) {
            if (Scene::TryFind(list)) CommonPopupManager::ClosePopup();
        }
        // The new page starts with the defaults of Show: no close action, and From::List.
        Show(gstory_);
        ShowUnlimitedTicketEnd(*unlimited);
        co_return false;
    }
    ShowBeginnerTicketEnd(*beginner);
    // The fetch of the story waits until the notice has been closed.
    co_await WaitWhile([] { return Scene::FindComponent<MessagePopup>() != nullptr; });
    co_return true;
}

TaskOf<bool> StoryDetailPopup::FetchStory() const {
    if (!co_await StoryDetailDao::Using({{"gstory_id", gstory_}, {"reward_chapter_appli_flag", 1}})) co_return false;
    // Cleared before the language is looked at: the information panel prefers a translation to the
    // story's own caption, and would otherwise show that of the story before.
    MTranslateDao::gstoryCaptionList = nullptr;
    if (LanguageManager::isDefault()) co_return true;
    co_await MTranslateDao::Using({{"language_code", LanguageManager::currentLanguage()},
                                   {"translation_type", MTranslateDao::TYPE_GSTORY_CAPTION},
                                   {"id", gstory_}});
    // The translation's outcome does not count, as the panel falls back on the story's own
    // caption.
    co_return true;
}

void StoryDetailPopup::RememberVisit() const {
    ReccomendData::Set(gstory_);
    PrefsCustomData::Set(PrefsDataKey::RECCOMEND_NOT_BUY_DATA, gstory_, ReccomendData::kMostStories);
    // For such a story the id just written is taken out again, and one left by an earlier visit
    // goes with it.
    if (story_->storyExchangeFlag == 0 || story_->storyExCompFlag == 1) {
        PrefsCustomData::Remove(PrefsDataKey::RECCOMEND_NOT_BUY_DATA, gstory_);
    }
}

void StoryDetailPopup::Fill(const MGstoryDto& master, const MTitleDto& title) {
    Node& page = Find("PopupPanel");
    page.SetActive(true);
    Find("PopupBackGround").SetActive(true);
    page.Find<Label>("TitleLabel").SetText(story_->titleName);
    // StoryDetailTabs binds its tiles to this component and reads the story from it on a tap, so
    // it has to change with the page.
    Get<StoryActions>().story = story_;
    page.FindBelow<StoryInformationPanel>()->SetInformationPanel(master);
    page.FindBelow<StoryButtons>()->Fill(master, title);
    page.FindBelow<ChapterList>()->SetStoryTab(master);
    page.FindBelow<StoryDetailTabs>()->Fill();

    const Node& links = page.Find("ScrollPanel/Content/StoryTab/Links");
    // A neighbour's id of 0 means there is none, and its whole panel is hidden.
    ShowArrow(links.Find("PreviousPanel"), "PreviousStoryButton", story_->backGstoryId != 0);
    ShowArrow(links.Find("NextPanel"), "NextStoryButton", story_->nextGstoryId != 0);
    SetShareButtons(links.Find("SNSPanel"), StoryDetailDao::giftInfo.displayFlag == 1);

    TitleTint::Paint(GetNode(), title);
    FitToContent::Arrange(page);
    // Measures where the parts stand, so it has to follow Arrange. The tabs call it again once the
    // comments have been laid out.
    page.FindBelow<StoryDetailTabs>()->PlaceTitlePanel();
}

/// Alone, the share button takes the wide form; beside the gift button, the narrow one, and the gift its twin.
void StoryDetailPopup::SetShareButtons(const Node& panel, bool hasGift) {
    struct Form {
        float x;
        int width, labelWidth, fontSize;
        float markX;
    };
    // The labels stand at half scale in their buttons.
    static constexpr Form kWide{-5, 175, 256, 32, -61}, kNarrow{-55, 82, 110, 22, -22};
    const auto shape = [](Node& button, const Form& form) {
        button.position.x = form.x;
        auto& back = button.Get<Widget>();
        back.SetSize(form.width, back.Height());
        auto& label = button.Find<Label>("Label");
        // At half scale the wide label's 256 covers 128 of the button's 175, and the narrow one's
        // 110 covers 55 of 82.
        label.SetWidth(form.labelWidth);
        label.fontSize = form.fontSize;
        button.Find("MarkSprite").position.x = form.markX;
    };
    Node& gift = panel.Find("GiftButton");
    gift.SetActive(hasGift);
    // Shaped for each story, since the one before may have left the button in the other form.
    shape(panel.Find("ShareButton"), hasGift ? kNarrow : kWide);
    // The gift stands at 55 against the share button's -55; its mark stays at -22, on the same
    // side as its twin's.
    if (hasGift) shape(gift, {-kNarrow.x, kNarrow.width, kNarrow.labelWidth, kNarrow.fontSize, kNarrow.markX});
}

/// A shown arrow nudges outwards from the middle of its panel; a hidden one rests there.
void StoryDetailPopup::ShowArrow(Node& panel, const char* button, bool isShown) {
    panel.SetActive(isShown);
    Node& arrow = panel.Find(button);
    // The nudge for an earlier story may have stopped anywhere along its way.
    arrow.position = {};
    auto& nudge = arrow.Get<TweenPosition>();
    if (!isShown) return nudge.Stop();
    nudge.PlayForward();
    nudge.Restart();
}

/// The page and its shade each run their own fade; the page's end is the fade's end.
Task StoryDetailPopup::Fade(float from, float to) {
    // Begin is told only the end value; Restart gives the start as well, so the fade does not
    // depend on the alpha the node has now.
    TweenAlpha::Begin(Find("PopupBackGround"), to, kFadeTime, {}, kFadeDelay).Restart(from, to);
    auto& page = TweenAlpha::Begin(Find("PopupPanel"), to, kFadeTime, {}, kFadeDelay);
    page.Restart(from, to);
    co_await page.Finished();
}

void StoryDetailPopup::OnTapPreviousStory() {
    // The arrow is shown only when this id is not 0, and only after story_ has been filled.
    StartTask(SwitchTo(story_->backGstoryId, EventLogDao::ROUTE_STORY_DETAIL_PREVIOUS));
}

void StoryDetailPopup::OnTapNextStory() {
    StartTask(SwitchTo(story_->nextGstoryId, EventLogDao::ROUTE_STORY_DETAIL_NEXT));
}

Task StoryDetailPopup::SwitchTo(int gstoryId, const char* route) {
    // Sets the flag and reads its old value in one step, so a second tap during the fade does
    // nothing. Open clears it.
    if (std::exchange(isRoll_, true)) co_return;
    EventLogDao::SetStoryDetailRoute(route);
    co_await Fade(1, 0);
    Redisplay(gstoryId);
}

/// Only the server can open the chapter, so it is asked again, but not from under another popup.
Task StoryDetailPopup::OnWaitOver() {
    // Kept to tell after the wait whether another row has taken its place.
    const Row<GStoryInfoDto> waitedFor = story_;
    co_await WaitUntil([this] { return Get<Widget>().color.a == 1; });
    // Each test covers a different moment: another row is on the page, the page is fading out
    // before a switch, or a fetch is already running. During that fade story_ and opening_ have
    // not changed yet, so only isRoll_ tells.
    if (story_ == waitedFor && !isRoll_ && !opening_.IsRunning()) Reload();
}

void StoryDetailPopup::OnTapShereButton() const {
    SNSShare::ShareSNS(story_->gstoryName);
}

Task StoryDetailPopup::OnTapGiftButton() const {
    const std::string question = Format(Message::GiftRemind, story_->gstoryName);
    // Only the left answer goes on; otherwise the flags stay as they are.
    if (co_await CommonPopupManager::Ask(question, Message::Yes, Message::No) != CommonPopupManager::Answer::Left) {
        co_return;
    }
    InitBookshelfFlag();
    OpenGift();
}

void StoryDetailPopup::OnTapTitleButton() {
    SessionData::Set(TITLE_SCENE_TITLE_ID, story_->titleId);
    InitBookshelfFlag();
    CommonPopupManager::ClosePopup();
    // Started on the scene and not on this component, whose popup has just been closed.
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

void StoryDetailPopup::OnCloseButton() {
    // A fetch still under way must not go on to fill the page or put up a notice after the close.
    StopAllTasks();
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, false);
    // True from the bookshelf and false from a list; a page from the campaign leaves the flag as
    // it is.
    if (from_ != From::Campaign) SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, from_ == From::Bookshelf);
    // The search takes in all nodes because PopupPanel is inactive during a fetch and after a
    // failed one, and the page can be closed then too.
    SessionData::Set(HOME_RECOMMEND_POPUP_FAVORITE_DIC,
                     GetNode().FindBelow<StoryButtons>(Node::Search::All)->changeFavoriteDic);
    CommonPopupManager::ClosePopup();
}
