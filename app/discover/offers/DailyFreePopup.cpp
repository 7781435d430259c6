/*
 * Shows the daily free character with his story, its chapters and a countdown to the next one.
 * Show leads to LoadTask, which fills DailyFreeDao's static records and lays the card out from
 * them. Then come, in turn, a help page on the first visit, the reveal if the session flag asks
 * for it, and the first-time hints. Each of these starts the next when it ends or is skipped.
 * Meanwhile OnUpdate fits the card to the screen and keeps the countdown going.
 */
#include "app/discover/offers/DailyFreePopup.h"

#include <cmath>
#include "app/rewards/RewardsOpeners.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/offers/DailyFreeDao.h"
#include "app/discover/offers/DailyFreeExchangeComfirmPopup.h"
#include "app/discover/offers/OfferViews.h"
#include "app/discover/offers/OffersMessage.h"
#include "app/discover/title/CharaIntroductionPopup.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(DailyFreePopup);

using namespace SessionDataKey;

namespace {

constexpr char kInformation[] = "PopupPanel/ScrollPanel/InformationPanel";
constexpr char kStoryTab[] = "PopupPanel/ScrollPanel/StoryTab";
constexpr Color kNavy = Color::FromBytes(0x0E, 0x14, 0x3A), kPink = Color::FromBytes(0xCE, 0x52, 0x96);
// Has to match the texts listed in TutorialStep and the numbered masks and labels of the layout,
// which are found by number from 1 up to this.
constexpr int kTutorialSteps = 4;

SceneName SceneOfOpener() {
    // An opener that has left no scene name counts as the home scene.
    return SessionData::Get(SCENE_NAME, SceneName::HomeScene);
}

}  // namespace

void DailyFreePopup::Describe(Binder<DailyFreePopup>& bind) {
    bind.Handler("OnTapNextCharaGacha", &DailyFreePopup::OnTapNextCharaGacha);
    bind.Handler("OnTapTitleGuide", &DailyFreePopup::OnTapTitleGuide);
    bind.Handler("OnTapCharaGuide", &DailyFreePopup::OnTapCharaGuide);
    bind.Handler("OnTapStoryDetail", &DailyFreePopup::OnTapStoryDetail);
    bind.Handler("OnCloseButton", &DailyFreePopup::OnCloseButton);
    bind.Handler("OntapTutorialBackground", &DailyFreePopup::OntapTutorialBackground);
}

DailyFreePopup& DailyFreePopup::Show(int dailyFreeId, Action met) {
    auto& popup = CommonPopupManager::ShowPopup<DailyFreePopup>(KestleConfig::POPUP_DAILY_FREE);
    // Stored before loading starts, because EffectStep calls it at the end of that load.
    popup.met = std::move(met);
    popup.ShowDailyFreePopup(dailyFreeId);
    return popup;
}

void DailyFreePopup::OnCreate() {
    // The end of the panel's fade is what starts a pending load; see PopupPanelFinish.
    Find<TweenAlpha>("PopupPanel").onFinished.Set(Bind(&DailyFreePopup::PopupPanelFinish));
}

void DailyFreePopup::ShowDailyFreePopup(int dailyFreeId) {
    // The id is also kept in the preferences here, which Redisplay does not do.
    Prefs::SetInt("DailyFreeId", dailyFreeId);
    StartTask(LoadTask(dailyFreeId));
}

void DailyFreePopup::Redisplay(int dailyFreeId) {
    StartTask(LoadTask(dailyFreeId));
}

// Loads the offer and builds the whole card from it. It serves the first showing as well as a
// redisplay, so each step below has to bear being run again on a card that is already filled.
Task DailyFreePopup::LoadTask(int dailyFreeId) {
    steps_.BeginLoad();
    // The result covers this call only, while the records are static; TakeAnswer is therefore
    // given the outcome, the check result and the presence of both records together.
    const bool isLoaded = co_await DailyFreeDao::Using({{"m_daily_free_id", dailyFreeId}});
    // A reply without his records cannot be laid out, and reads as one with nobody left to meet.
    if (!steps_.TakeAnswer(isLoaded, DailyFreeDao::checkResult, DailyFreeDao::dailyFreeInfo && DailyFreeDao::gStoryinfo,
                           Message::AllCharaClearMessage, Message::AllCharaClearMessage)) {
        co_return;
    }
    // Set only once the answer is accepted. The way to the next character, the notifications and
    // the session all use this id later.
    dailyFree = dailyFreeId;
    SessionData::Set(DAILY_FREE_ID, dailyFreeId);
    // Comes first because it copies the story, title and character ids into the members that the
    // reveal and the buttons use.
    SetInformation();
    SetStoryTab();
    RedisplayAnimation(false, 0);

    // On the first visit the reveal and the hints wait until the help page calls back. LogView
    // below does not wait for that.
    if (UserDao::GetDtoTutoriaDisplay(TutorialType::DailyFreePopupFirstTime)) {
        OpenWebPage(KestleConfig::WEBVIEW_HOME_DAILY_FREE_HELP(), Bind(&DailyFreePopup::EffectStep));
    } else {
        EffectStep();
    }
    steps_.LogView("DailyFreePopup");
}

void DailyFreePopup::SetInformation() {
    // Both records are dereferenced unchecked. LoadTask calls this only after TakeAnswer has
    // accepted an answer with both present.
    const DailyFreeInfoDto& info = *DailyFreeDao::dailyFreeInfo;
    const DailyFreeGStoryInfoDto& story = *DailyFreeDao::gStoryinfo;
    gstoryId = story.gstoryId;
    titleId = story.titleId;
    charaId = info.charaId;
    steps_.ShowStory(Find(kInformation), {.charaId = charaId,
                                          .titleId = titleId,
                                          .gstoryId = gstoryId,
                                          .storyName = story.gstoryName.value_or(""),
                                          .caption = story.caption.value_or(""),
                                          .charaComment = info.charaComment.value_or(""),
                                          .charaPicture = info.CharaImg()});
    Node& panel = Find(kInformation);
    panel.Find<Label>("CharaCaptionLabel").SetText(info.charaDetail.value_or(""));
    // The countdown runs from the server's own two times, so the device's clock setting does not
    // enter into it. A missing time is passed as empty text.
    countDown_.Start(info.nextReleaseTime.value_or(""), info.nowTime.value_or(""));

    const std::pair<const char*, const char*> buttons[] = {{"Guides/Button1", Message::TitleGuide},
                                                           {"Guides/Button2", Message::CharaGuide},
                                                           {"Guides/Button3", Message::ReadStory}};
    for (const auto& [name, text] : buttons) {
        Node& button = panel.Find(name);
        button.Find<Label>("Label").SetText(text);
        button.SetActive(true);
    }
    panel.Find<Button>("Guides/Button1").onTap.Set(Bind(&DailyFreePopup::OnTapTitleGuide));
    panel.Find<Button>("Guides/Button2").onTap.Set(Bind(&DailyFreePopup::OnTapCharaGuide));
    panel.Find<Button>("Guides/Button3").onTap.Set(Bind(&DailyFreePopup::OnTapStoryDetail));
}

// The card is laid out 800 high; on a taller screen it reaches the screen's height less its margins, as its list does.
// The height it gains goes to the character's stage, which grows both ways: what lies on the stage's top keeps to it,
// and what lies below the stage moves down with its foot. The first-time hints follow, their frame of the stage growing
// with it.
void DailyFreePopup::FitToCard() {
    constexpr float kLaidOutHeight = 800;
    // On a card 960 high the gain is 160: the stage grows by 160, its top rises by 80 and what
    // lies below sinks by 80. If the card later measures 900, the gain is 100 and `by` is -60, so
    // only the difference is applied.
    const float gained = Find<Widget>("PopupPanel").Size().y - kLaidOutHeight;
    const float by = gained - fittedGain_;
    // This runs every frame; once the card is fitted it ends here, and without this check of the
    // difference the parts would drift further each frame.
    if (by == 0) return;
    fittedGain_ = gained;
    const auto grow = [by](Widget& widget) { widget.SetHeight(widget.Height() + static_cast<int>(by)); };
    const auto lower = [by](Node& node) { node.position.y -= by / 2; };
    Node& information = Find(kInformation);
    for (const char* grows : {"Stage", "CharaTexture"}) grow(information.Find<Widget>(grows));
    for (const char* onTop : {"LogoTexture", "CharaComment"}) information.Find(onTop).position.y += by / 2;
    for (const char* below : {"CountDownBack", "CountDownLabel", "CharaLabel", "CharaCaptionLabel", "Guides",
                              "StoryCard", "ThumbnailTexture", "StoryLabel", "CaptionLabel"}) {
        lower(information.Find(below));
    }
    for (const char* below : {kStoryTab, "PopupPanel/ScrollPanel/Button0"}) lower(Find(below));

    Node& hints = Find("TutorialPanel");
    grow(hints.Find<Widget>("TutorialMask1"));
    for (const char* below : {"TutorialMask2", "TutorialMask3", "TutorialMask4", "MessageLabel1", "MessageLabel2",
                              "MessageLabel3", "MessageLabel4"}) {
        lower(hints.Find(below));
    }
}

void DailyFreePopup::OnUpdate() {
    FitToCard();
    // Advance gives a value only when there is a time to show, so the label is not rewritten on
    // every frame.
    if (const std::optional<TimeSpan> left = countDown_.Advance(Clock::DeltaTime())) {
        Find<Label>(std::string(kInformation) + "/CountDownLabel")
            .SetText(OfferCountDown::Write(Message::CountDown, *left));
    }
}

// The chapters' card stands at its place on the card as laid out 800 high; on a taller card it stands as much lower as
// the stage's growth has moved what lies below the stage.
void DailyFreePopup::SetStoryTab() {
    Node& tab = Find(kStoryTab);
    // Worked out from the fixed place and not from the current one, so that loading again does not
    // lower the card twice. It agrees with FitToCard whichever runs first, as both move the tab by
    // half the gain.
    tab.position = kStoryTabPosition - Vec2{0, fittedGain_ / 2};
    Node& grid = tab.Find("StoryGrid");
    // Buttons from an earlier load are removed first, or a redisplay would add the new chapters to
    // the old ones.
    grid.DestroyChildren();
    for (const OfferChapterDto& chapter : DailyFreeDao::ChapterInfoList()) CreateEpisodeButton(grid, chapter);
    // The template is only there to be cloned. It is hidden after the loop, and the clones are
    // switched on one by one.
    tab.Find("EpisodeButtonBase").SetActive(false);

    auto& arranger = grid.Get<Grid>();
    arranger.Reposition();
    grid.position = kStoryGridPosition;
    auto& background = tab.Find<Widget>("TabBackground");
    // Counted from the grid and not from the chapter list, since chapters that CreateEpisodeButton
    // leaves out have no button to make room for.
    background.SetHeight(TabHeight(static_cast<int>(arranger.Items().size()), arranger.perLine, arranger.cell.y));
    tab.SetActive(!DailyFreeDao::ChapterInfoList().empty());
    // The background hangs down from its position: with its top at -20 and a height of 190 the
    // lower edge is at -210. When the tab is hidden its top is passed instead, and the button
    // moves up into the free space.
    PlaceNextCharaButton(tab.IsActiveSelf() ? background.GetNode().position.y - static_cast<float>(background.Height())
                                            : background.GetNode().position.y);
}

// Rounds the number of lines up and adds 10 units. Five buttons at two to a line give (5 + 2 - 1)
// / 2 = 3 lines, so cells 60 high need 190. A perLine below 1 counts as 1, which also keeps the
// division from being by zero.
int DailyFreePopup::TabHeight(int buttons, int perLine, float cellHeight) {
    const int lines = (buttons + std::max(perLine, 1) - 1) / std::max(perLine, 1);
    return static_cast<int>(static_cast<float>(lines) * cellHeight) + 10;
}

// The way to the next character follows the chapters' card, whose height goes with the chapters, and so does the
// hint that points at it.
void DailyFreePopup::PlaceNextCharaButton(float tabBottom) {
    Node& button = Find("PopupPanel/ScrollPanel/Button0");
    // tabBottom is measured from the tab's position, hence the sum. The button is placed by its
    // centre: with the tab at -500, tabBottom at -210 and a button 80 high, the centre is at -750
    // less the gap.
    const float y = Find(kStoryTab).position.y + tabBottom - kNextCharaGap - button.Get<Widget>().Size().y / 2;
    // The hint is moved by the same distance as the button, not to a computed place, so it keeps
    // its offset from the button across reloads.
    const float by = y - button.position.y;
    button.position.y = y;
    for (const char* hint : {"TutorialPanel/TutorialMask4", "TutorialPanel/MessageLabel4"}) Find(hint).position.y += by;
}

// A chapter whose sort number is not a whole number cannot take its place among the others and is left out: read as a
// number regardless, it would fail and stop the popup's build midway, a popup that never finishes opening.
void DailyFreePopup::CreateEpisodeButton(Node& grid, const OfferChapterDto& chapter) {
    // Chapters not meant for display get no button at all, so the grid closes up without a hole.
    if (chapter.displayFlag == 0) return;
    const std::optional<int> sortNo = Text::TryParseInt(chapter.sortNo.value_or(""));
    if (!sortNo) return;
    Node& button = Find(std::string(kStoryTab) + "/EpisodeButtonBase").Clone(grid);
    // Padded to two digits, so that as text 02 comes before 10.
    button.name = Format("{0:00}", *sortNo);
    button.scale = {1, 1};
    // After the first load the template is hidden, and a clone of it has to be switched on.
    button.SetActive(true);
    button.Get<Widget>().color = kNavy;
    button.Find<Widget>("Background").color = Color::White();
    button.Find<Label>("Label").color = kNavy;
    button.Find<Label>("Label").SetText(chapter.chapterName.value_or(""));
    Node& cleared = button.Find("IconTexture");
    cleared.SetActive(chapter.chapterClearType != CHAPTER_CLEAR_TYPE_NOT_CLEARED);
    cleared.Get<Widget>().color = kNavy;
    Node& continues = button.Find("ContinueTexture");
    continues.SetActive(chapter.isContinueFlag);
    continues.Get<Widget>().color = kPink;
    continues.Find<Widget>("Backgrounf").color = Color::White();
    button.Get<Button>().onTap.Set(Bind(&DailyFreePopup::StartStory, chapter.scenarioId));
}

void DailyFreePopup::EffectStep() {
    // The flag is raised when the reader leaves the exchange popup by its effect button. Without
    // it there is no reveal, `met` is not called, and the hints follow at once.
    if (!SessionData::Get(DAILY_FREE_EFFECT_START_FLAG, false)) return TutorialStep();
    // Lowered before the reveal starts, so that loading the popup again does not play it a second
    // time.
    SessionData::Set(DAILY_FREE_EFFECT_START_FLAG, false);
    // The home's daily free icon shows only while that flag is raised.
    if (SceneOfOpener() == SceneName::HomeScene) SessionData::Set(DAILY_FREE_ICON_FLAG, false);
    if (met) met();
    steps_.Reveal(DailyFreeDao::dailyFreeInfo->CharaImg(), charaId, titleId, 0, Bind(&DailyFreePopup::EffectEnd));
}

void DailyFreePopup::EffectEnd() {
    steps_.ShowCloseControls(true);
    HomeDao::isFirstFrag.Set(dailyFree, false);
    // The earlier notification under this id is cancelled even when the reader has turned these
    // off. A new one, set for the time left on the countdown, is reserved only if they are on.
    LocalPushHelper::CancelLocalPush(dailyFree + LOCALPUSH_DAILY_FREE);
    constexpr int kDailyFreeNotification = 5;
    if (UserDao::pushFlag(kDailyFreeNotification)) {
        LocalPushHelper::ReserveLocalPush(Message::LocalPushDailyFree, static_cast<int>(countDown_.left.TotalSeconds()),
                                          dailyFree + LOCALPUSH_DAILY_FREE);
    }
    TutorialStep();
}

void DailyFreePopup::ShowTutorialStep(int step, bool shown) {
    Node& panel = Find("TutorialPanel");
    panel.Find(Format("TutorialMask{0}", step)).SetActive(shown);
    panel.Find(Format("MessageLabel{0}", step)).SetActive(shown);
}

// Sets up the four hints with the first one showing, or clears them away if the reader has already
// seen them. The zone that closes the popup is switched off meanwhile, so that a tap moves the
// hints on and does not close the card.
void DailyFreePopup::TutorialStep() {
    Node& panel = Find("TutorialPanel");
    if (!UserDao::GetDtoTutoriaDisplay(TutorialType::DailyFreePopupFirstTime)) {
        panel.SetActive(false);
        Find("CloseZoneButton").SetActive(true);
        return;
    }
    panel.SetActive(true);
    panel.Find("Background").SetActive(true);
    const char* texts[] = {Message::DailyFreeTutorialMessage1, Message::DailyFreeTutorialMessage2,
                           Message::DailyFreeTutorialMessage3, Message::DailyFreeTutorialMessage4};
    for (int step = 1; step <= kTutorialSteps; ++step) {
        ShowTutorialStep(step, step == 1);
        panel.Find<Label>(Format("MessageLabel{0}/Label", step)).SetText(texts[step - 1]);
    }
    Find("CloseZoneButton").SetActive(false);
    tutorialCnt = 1;
}

void DailyFreePopup::OntapTutorialBackground() {
    // With tutorialCnt at 1, 2 and 3 a tap swaps that hint for the next one. The tap at 4 ends the
    // hints, gives the closing zone back and records them as seen, so leaving before the last tap
    // means they come again.
    if (tutorialCnt >= 1 && tutorialCnt < kTutorialSteps) {
        ShowTutorialStep(tutorialCnt, false);
        ShowTutorialStep(tutorialCnt + 1, true);
        // The next label bobs 10 units down and back from where it stands.
        Node& label = Find("TutorialPanel").Find(Format("MessageLabel{0}", tutorialCnt + 1));
        auto& bob = label.Get<TweenPosition>();
        // Both ends are taken from where the label stands now, because FitToCard and
        // PlaceNextCharaButton may have moved it from its place in the layout.
        bob.from = label.position;
        bob.to = label.position + Vec2{0, -10};
        bob.Restart();
    } else {
        Find("TutorialPanel").SetActive(false);
        Find("CloseZoneButton").SetActive(true);
        StartTask(TutorialUpdateDao::Using(TutorialType::DailyFreePopupFirstTime, true, 0));
    }
    ++tutorialCnt;
}

void DailyFreePopup::StartStory(int scenarioId) {
    // What the story needs is copied before the popup closes, and the session keys are set before
    // StoryHelper::Open, so that they are in place when the story starts.
    const int storyId = gstoryId;
    const auto playMode =
        DailyFreeDao::gStoryinfo ? DailyFreeDao::gStoryinfo->playMode : ScriptEngine::E_PlayMode::normal;
    const int id = dailyFree;
    CommonPopupManager::ClosePopup();
    SessionData::Set(DAILY_FREE_POPUP_FLAG, 1);
    SessionData::Set(DAILY_FREE_ID, id);
    SessionData::Set(PLAY_MODE, playMode);
    StoryHelper::Open(storyId, scenarioId);
}

void DailyFreePopup::OnTapNextCharaGacha() {
    // The id, the time left and `met` are copied before closing; the exchange popup hands `met`
    // back when it opens this one again.
    const int id = dailyFree;
    const TimeSpan left = countDown_.left;
    Action reopenedMet = met;
    CommonPopupManager::ClosePopup();
    auto& exchange =
        CommonPopupManager::ShowPopup<DailyFreeExchangeComfirmPopup>(KestleConfig::POPUP_DAILY_FREE_EXCHANGE);
    exchange.met = std::move(reopenedMet);
    exchange.ShowPopupDailyFreeExchange(id, left);
}

void DailyFreePopup::OnTapTitleGuide() {
    OpenWebPage(Format(KestleConfig::WEBVIEW_COMMON_TITLE(), titleId));
}

void DailyFreePopup::OnTapCharaGuide() {
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(charaId);
    // Without the character's row or a first picture the tap does nothing. The second picture is
    // passed on even if it is empty.
    if (!chara || chara->IntroductionImgUrl1().empty()) return;
    CharaIntroductionPopup::Show(chara->IntroductionImgUrl1(), chara->IntroductionImgUrl2());
}

void DailyFreePopup::OnTapStoryDetail() {
    SessionData::Set(EVENT_LOG_STORY_DETAL_ROUTE, std::string(EventLogDao::ROUTE_DAILY_FREE_POPUP));
    // Opens the main story named in the character's record, which can differ from the sample story
    // on this card; the sample's id serves only when there is no record.
    OpenStoryDetail(DailyFreeDao::dailyFreeInfo ? DailyFreeDao::dailyFreeInfo->mainPartGstoryId : gstoryId);
}

void DailyFreePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
    // Closing ends the offer for the session. StartStory and the way to the exchange leave the id
    // in place.
    SessionData::Set(DAILY_FREE_ID, 0);
    // A mission board beneath shows what this changed.
    RefreshMissions();
}

void DailyFreePopup::RedisplayAnimation(bool erase, int dailyFreeId) {
    steps_.Fade(erase, dailyFreeId);
}

void DailyFreePopup::PopupPanelFinish() {
    // Faded gives an id when the fade that has ended was one that leads to a load, and that offer
    // is then loaded. After any other fade nothing follows.
    if (const std::optional<int> id = steps_.Faded()) StartTask(LoadTask(*id));
}
