/*
 * Loads a random free offer, lays it out by the state the reply gives, and passes taps on to the
 * reader or to the spending popups. LoadTask fills the static records of RandomFreeDao,
 * SetInformation lays the card out from them, and then the card fades in and a new draw is
 * introduced. OnUpdate keeps the running countdown's label current. The spending popups read the
 * same records, while ids and callbacks are handed to them. The message about a story already
 * owned opens a second offer popup from those records without another call.
 */
#include "app/discover/offers/RandomFreePopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/offers/OfferViews.h"
#include "app/discover/offers/OffersMessage.h"
#include "app/discover/offers/RandomFreeDao.h"
#include "app/discover/offers/RandomFreeSpendingPopups.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ProgressBar.h"

REGISTER_COMPONENT(RandomFreePopup);
REGISTER_COMPONENT(RandomFreeHaveStoryMessagePopup);

using namespace SessionDataKey;

namespace {

constexpr char kInformation[] = "PopupPanel/InformationPanel";
constexpr Color kNavy = Color::FromBytes(0x0E, 0x14, 0x3A);

// A draw that can be laid out and read: all four records, and a story and a chapter that are named. An id sent as
// null reads as 0, which names nothing; such a reply is damaged, and is not taken for an offer that has run out.
bool IsDrawComplete() {
    // The presence tests come first because the id tests dereference the same optionals. The story
    // is tested before ChapterInfo() is called, so a call that brought no story ends the test
    // before that accessor can log an early read.
    return RandomFreeDao::randomFreeInfo && RandomFreeDao::gStoryinfo && RandomFreeDao::ChapterInfo() &&
           RandomFreeDao::discountGstoryinfo && RandomFreeDao::gStoryinfo->gstoryId > 0 &&
           RandomFreeDao::ChapterInfo()->scenarioId > 0;
}

}  // namespace

void RandomFreePopup::Describe(Binder<RandomFreePopup>& bind) {
    // SetInformation attaches UnlockPopup and BuyStory to their buttons itself; OnTapNextStory and
    // OnCloseButton it leaves to the names bound here.
    bind.Handler("UnlockPopup", &RandomFreePopup::UnlockPopup);
    bind.Handler("BuyStory", &RandomFreePopup::BuyStory);
    bind.Handler("OnTapNextStory", &RandomFreePopup::OnTapNextStory);
    bind.Handler("OnCloseButton", &RandomFreePopup::OnCloseButton);
}

RandomFreePopup& RandomFreePopup::Show(int randomFreeId, int nextFlag, RandomFreeCallbacks callbacks, Action close) {
    auto& popup = CommonPopupManager::ShowPopup<RandomFreePopup>(KestleConfig::POPUP_RANDOM_FREE, std::move(close));
    // Set before the load starts, because the load hands the callbacks to the message popup and
    // calls drawShown from EffectStep.
    popup.callbacks = std::move(callbacks);
    popup.ShowRandomFreePopup(randomFreeId, nextFlag);
    return popup;
}

void RandomFreePopup::OnCreate() {
    // The panel's tween reports the end of fades in both directions here, and PopupPanelFinish
    // tells them apart.
    Find<TweenAlpha>("PopupPanel").onFinished.Set(Bind(&RandomFreePopup::PopupPanelFinish));
}

void RandomFreePopup::ShowRandomFreePopup(int randomFreeId, int nextFlag) {
    nextStoryFlag = nextFlag;
    StartTask(LoadTask(randomFreeId));
}

// Sets no flag of its own: LoadTask has already put nextStoryFlag back to 0, so this shows the
// current draw again.
void RandomFreePopup::Redisplay(int randomFreeId) {
    StartTask(LoadTask(randomFreeId));
}

Task RandomFreePopup::LoadTask(int randomFreeId) {
    steps_.BeginLoad();
    // The flag is taken and zeroed in one step, so a 1 draws another story, and spends hearts, for
    // one load only. Without that, a later reload of the same popup would send the 1 again.
    const bool isLoaded = co_await RandomFreeDao::Using(
        {{"m_random_free_id", randomFreeId}, {"next_story_flag", std::exchange(nextStoryFlag, 0)}});
    // IsDrawComplete reads the shared records, so it has to be evaluated after the load is
    // awaited. Past this test the code below dereferences those records without checking them
    // again.
    if (!steps_.TakeAnswer(isLoaded, RandomFreeDao::checkResult, IsDrawComplete(), Message::AllStoryClearMessage)) {
        co_return;
    }
    randomFree = randomFreeId;
    randomFreeStory = RandomFreeDao::randomFreeInfo->mRandomFreeStoryId;
    if (RandomFreeDao::randomFreeInfo->haveReadingStoryFlag == 1) {
        // The message lies over this offer, which is still laid out below. Its close action is
        // ClosePopup, so closing the message takes this offer off the stack as well.
        auto& have = CommonPopupManager::ShowPopup<RandomFreeHaveStoryMessagePopup>(
            KestleConfig::POPUP_RANDOM_HAVE_STORY, CommonPopupManager::ClosePopup);
        have.offer = callbacks;
        have.ShowHaveStoryMessagePopup(randomFree, randomFreeStory);
    }
    // SetInformation comes first: it stores the charaId and titleId that EffectStep passes to the
    // reveal.
    SetInformation();
    RedisplayAnimation(false, 0);
    EffectStep();
    steps_.LogView("RandomFreePopup");
}

// No load has run in this new popup, so the ids come from the message popup; otherwise they would
// still be 0. The view is not logged a second time.
void RandomFreePopup::AfterHaveStoryPopup(int randomFreeId, int randomFreeStoryId) {
    randomFree = randomFreeId;
    randomFreeStory = randomFreeStoryId;
    // The records are shared and this popup did not load them itself, so they are checked again
    // before SetInformation dereferences them.
    if (!IsDrawComplete()) return ShowLoadFailed();
    SetInformation();
    RedisplayAnimation(false, 0);
    EffectStep();
}

// Needs a complete draw, which both callers check first. It runs again after each reload of the
// same popup, so it sets every state-dependent element both ways and relies on nothing from the
// layout before.
void RandomFreePopup::SetInformation() {
    const RandomFreeInfoDto& info = *RandomFreeDao::randomFreeInfo;
    const RandomFreeGStoryInfoDto& story = *RandomFreeDao::gStoryinfo;
    const OfferChapterDto& chapter = *RandomFreeDao::ChapterInfo();
    charaId = story.charaId;
    titleId = story.titleId;
    gstoryId = story.gstoryId;
    const Row<MGstoryDto> master = MasterDao::mGstoryDao.GetDto(gstoryId);

    Node& panel = Find(kInformation);
    // Null texts become empty ones here; an empty comment then hides the character's line, as
    // hidesEmptyComment asks.
    steps_.ShowStory(panel, {.charaId = charaId,
                             .titleId = titleId,
                             .gstoryId = gstoryId,
                             .storyName = story.gstoryName.value_or(""),
                             .caption = story.caption.value_or(""),
                             .charaComment = story.charaComment.value_or(""),
                             .charaPicture = story.CharaImg(),
                             .hidesEmptyComment = true});
    panel.Find<Label>("ChapterNameLabel").SetText(chapter.chapterName.value_or(""));
    panel.Find<Label>("DiscountLabel/Header").SetText(Message::RandomFreeDiscounHeaderLabel);
    panel.Find<Label>("DiscountLabel/DiscountPercentage")
        .SetText(Format(Message::RandomFreeDiscounLabel, info.discountPercentage));

    panel.Find<Label>("ReadButton/Label").SetText(Message::RandamStoryReadLabel);
    panel.Find<Button>("ReadButton").onTap.Set(Bind(&RandomFreePopup::StartStory, chapter.scenarioId));
    // The lock only carries the countdown: it takes no taps, and keeps its own look.
    static_cast<Component&>(panel.Find<Button>("LockButton")).SetEnabled(false);
    panel.Find<Button>("UnlockButton").onTap.Set(Bind(&RandomFreePopup::UnlockPopup));

    // Dividing by 5 turns the average into a fraction of the bar, so an average of 5 fills it.
    // Without a master row the bar and the review count both show 0.
    panel.Find<ProgressBar>("Rating").SetValue(master ? static_cast<float>(master->ratingAverage / 5) : 0);
    panel.Find<Label>("RatingNum").SetText(Format(Message::ReviewCount, master ? master->ratingCount : 0));
    // The bar's fill and the count are navy. Its track keeps the layout's light navy: a navy track under a navy fill
    // would show every rating as a full bar.
    for (const char* name : {"Rating/Fill", "RatingNum"}) panel.Find<Widget>(name).color = kNavy;

    // Read wins over Sale, and Sale over Locked.
    enum class State { Read, Sale, Locked };
    // Only the value 1 counts as set. With readFlag 1 and exchangeStoryFlag 1 the state is Read,
    // with 0 and 1 it is Sale, and with 0 and 0 it is Locked.
    const State state = info.readFlag == 1 ? State::Read : info.exchangeStoryFlag == 1 ? State::Sale : State::Locked;
    // Shows or hides a whole group at once. Passing the condition instead of only switching things
    // on also removes what an earlier state left, such as the buy button when a reload turns Sale
    // into Read.
    const auto show = [&](std::initializer_list<const char*> names, bool shown) {
        for (const char* name : names) panel.Find(name).SetActive(shown);
    };
    show({"ReadButton"}, state == State::Read);
    show({"LockButton", "UnlockButton"}, state == State::Locked);
    show({"BuyStoryButton", "SaleCountDownLabel", "DiscountLabel"}, state == State::Sale);
    show({"ChapterNameLabel", "LogoTexture"}, state != State::Sale);
    Find("PopupPanel/PopupHeader").SetActive(state != State::Sale);
    // In the Sale state this writes the discount text too, but the header around it has just been
    // hidden.
    Find<Label>("PopupPanel/PopupHeader/HeaderLabel")
        .SetText(state == State::Read ? std::string(Message::RandomFreePopupHeaderLabel)
                                      : Format(Message::RandomFreePopupAppealHeaderLabel, info.discountPercentage));

    // Both stop before one may start. After a reload from Locked to Sale, a chapter countdown
    // still running would go on writing to the hidden lock, and a stale sale countdown would tell
    // BuyStory that the sale is still on.
    chapterCountDown_.Stop();
    saleCountDown_.Stop();
    if (state == State::Sale) {
        Node& buy = panel.Find("BuyStoryButton");
        buy.Find<Label>("Label").SetText(
            Format(Message::RandomFreeBuyStoryLabel, RandomFreeDao::discountGstoryinfo->needPoints));
        buy.Get<Button>().onTap.Set(Bind(&RandomFreePopup::BuyStory));
        // The end and the present time both come from the reply, so the device's clock is not one
        // of the inputs. A null time is passed as empty text.
        saleCountDown_.Start(info.saleLimitTime.value_or(""), info.nowTime.value_or(""));
    } else if (state == State::Locked) {
        chapterCountDown_.Start(info.unlockTime.value_or(""), info.nowTime.value_or(""));
    }
}

void RandomFreePopup::OnUpdate() {
    const float seconds = Clock::DeltaTime();
    // The label is rewritten only when Advance returns a time; at most one of the two countdowns
    // was started by the last layout.
    if (const std::optional<TimeSpan> left = chapterCountDown_.Advance(seconds)) {
        Find<Label>(std::string(kInformation) + "/LockButton/Label")
            .SetText(OfferCountDown::Write(Message::LockCountDown, *left));
    }
    if (const std::optional<TimeSpan> left = saleCountDown_.Advance(seconds)) {
        Find<Label>(std::string(kInformation) + "/SaleCountDownLabel")
            .SetText(OfferCountDown::Write(Message::RandomFreeStoryLimitTimeLabel, *left));
    }
}

// The reply decides: a draw that the reader has not seen yet is introduced.
void RandomFreePopup::EffectStep() {
    if (RandomFreeDao::randomFreeInfo->effectFlag != 1) return;
    SessionData::Set(RANDOM_FREE_EFFECT_START_FLAG, false);
    if (callbacks.drawShown) callbacks.drawShown();
    // The reveal hides the close controls while it plays, so its end action has to bring them
    // back. The picture, the character and the title are those SetInformation has just shown.
    steps_.Reveal(RandomFreeDao::gStoryinfo->CharaImg(), charaId, titleId, 1,
                  Bind([this] { steps_.ShowCloseControls(true); }));
}

void RandomFreePopup::StartStory(int scenarioId) {
    // Everything needed later is copied before ClosePopup, since this popup's members are not to
    // be relied on once it is closed.
    const int storyId = gstoryId, id = randomFree, draw = randomFreeStory;
    const auto playMode = RandomFreeDao::gStoryinfo->playMode;
    CommonPopupManager::ClosePopup();
    // These values are in the session before the story opens, so that whatever runs from there can
    // find which offer and draw it belongs to.
    SessionData::Set(RANDOM_FREE_POPUP_FLAG, 1);
    SessionData::Set(RANDOM_FREE_ID, id);
    SessionData::Set(RANDOM_FREE_STORY_ID, draw);
    SessionData::Set(PLAY_MODE, playMode);
    StoryHelper::Open(storyId, scenarioId);
}

void RandomFreePopup::UnlockPopup() {
    // Unlike the two popups below, this one gets no close action.
    // RandomFreeUnlockConfirmPopup::OnCloseButton therefore closes twice, once for itself and once
    // for this offer; adding an action here would mean changing that too.
    auto& unlock = CommonPopupManager::ShowPopup<RandomFreeUnlockConfirmPopup>(KestleConfig::POPUP_RANDOM_FREE_UNLOCK);
    unlock.offer = callbacks;
    unlock.ShowPopupRandomFreeUnlock(randomFree, randomFreeStory, RandomFreeDao::randomFreeInfo->unlockHeart,
                                     RandomFreeDao::ChapterInfo()->scenarioId);
}

void RandomFreePopup::BuyStory() {
    auto& exchange = CommonPopupManager::ShowPopup<RandomFreeExchangeStoryPopup>(
        KestleConfig::POPUP_RANDOM_FREE_EXCHANGE, CommonPopupManager::ClosePopup);
    exchange.offer = callbacks;
    // Passes whether the sale is still running at the moment of the tap; when it is not, the
    // exchange popup goes straight to its failure view.
    exchange.ShowPopupExchangeStory(randomFree, saleCountDown_.isRunning);
}

void RandomFreePopup::OnTapNextStory() {
    auto& next = CommonPopupManager::ShowPopup<RandomFreeNextStoryComfirmPopup>(KestleConfig::POPUP_RANDOM_NEXT_FREE,
                                                                                CommonPopupManager::ClosePopup);
    next.offer = callbacks;
    next.ShowPopupRandomFreeStoryExchange(randomFree, randomFreeStory, chapterCountDown_.left,
                                          RandomFreeDao::randomFreeInfo->reLotteryHeart);
}

void RandomFreePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

// With erase false the card only appears and the id has no effect on loading; with erase true the
// end of the fade starts a reload.
void RandomFreePopup::RedisplayAnimation(bool erase, int id) {
    steps_.Fade(erase, id);
}

// The offer on show is loaded again, whichever id the fade kept.
void RandomFreePopup::PopupPanelFinish() {
    // Faded() gives nothing after a fade in. That matters because LoadTask itself ends in a fade
    // in: reloading after every fade would repeat the load without end.
    if (steps_.Faded()) StartTask(LoadTask(randomFree));
}

void RandomFreeHaveStoryMessagePopup::Describe(Binder<RandomFreeHaveStoryMessagePopup>& bind) {
    bind.Handler("OnCloseButton", &RandomFreeHaveStoryMessagePopup::OnCloseButton);
}

void RandomFreeHaveStoryMessagePopup::ShowHaveStoryMessagePopup(int randomFreeId, int randomFreeStoryId) {
    mRandomFreeId = randomFreeId;
    mRandomFreeStoryId = randomFreeStoryId;
    Node& message = Find("MessageContainer");
    message.SetActive(true);
    message.Find<Label>("MessageLabel").SetText(Message::RandomFreeStoryHaveLabel);
    message.Find<Label>("CloseButton/Label").SetText(Message::Close);
}

void RandomFreeHaveStoryMessagePopup::OnCloseButton() {
    // Ids and callbacks are copied out first, as closing ends this popup.
    const int id = mRandomFreeId, draw = mRandomFreeStoryId;
    RandomFreeCallbacks callbacks = offer;
    CommonPopupManager::ClosePopup();  // and the offer beneath with it
    // Opened directly and not through RandomFreePopup::Show, which would start a load;
    // AfterHaveStoryPopup uses the records already there.
    auto& popup = CommonPopupManager::ShowPopup<RandomFreePopup>(KestleConfig::POPUP_RANDOM_FREE);
    popup.callbacks = std::move(callbacks);
    popup.AfterHaveStoryPopup(id, draw);
}
