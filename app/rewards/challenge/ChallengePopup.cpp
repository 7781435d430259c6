/*
 * Builds the missions board: three tabs whose lists are fetched on the first visit and made into
 * rows once, with taps that lead to other screens. OnCreate hides the menu and starts ShowTask,
 * which runs a progress check, adapts the layout, loads translations and opens the first tab
 * through ChangeTab. All tab changes take that path, and isGet, isMissing and isCreated remember
 * what has been done for each tab. Several jumps pass Refresh as a callback; it replaces the board
 * with a new one, so the lists are fetched again.
 */
#include "app/rewards/challenge/ChallengePopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/language/LanguageManager.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/AdjustSettings.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/ListGrid.h"
#include "app/core/widgets/TapAction.h"
#include "app/data/MTranslateDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/economy/EconomyOpeners.h"
#include "app/home/HomeOpeners.h"
#include "app/personal/PersonalOpeners.h"
#include "app/rewards/RewardsKeys.h"
#include "app/rewards/RewardsPaths.h"
#include "app/rewards/challenge/ChallengeListDao.h"
#include "app/rewards/challenge/ChallengeMessage.h"
#include "app/rewards/roulette/RoulettePopup.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(ChallengePopup);
REGISTER_COMPONENT(ChallengeThanksPopup);

using namespace SessionDataKey;
using namespace Tarnix;
using TAB = ChallengePopup::TAB;
using Jump = ChallengePopup::TransitionType;

namespace {

// Seconds for the menu's fade, the marker's slide and the incoming tab; the outgoing tab takes
// half.
constexpr float kTabSlide = 0.3f;

/// The scrolled area's places: with the reward button, and taller without it.
struct ScrollPlace {
    // The completed tab has a shorter clip of its own. resetY and resetOffset together are the
    // scroll's starting place and have to be set as a pair.
    Rect openClip, clearClip;
    float resetY;
    Vec2 resetOffset;
};
// Position, offset and clip centre add up so that one edge stays put. With the button, -107 + 59 -
// 77 = -125, and half of 400 either way gives 75 and -325; without it, -7 + 9 - 77 = -75, and half
// of 500 gives 175 and -325. The clear clips end at -325 as well, so changing one number means
// checking the others.
const ScrollPlace kRewardOn{Rect::Around({0, -77}, {430, 400}), Rect::Around({0, -101}, {430, 352}), -107, {0, 59}};
const ScrollPlace kRewardOff{Rect::Around({0, -77}, {430, 500}), Rect::Around({0, -101}, {430, 452}), -7, {0, 9}};
constexpr Vec2 kRewardOffTabPosition{0, 215};
constexpr float kNewBatchCountX = 192;
constexpr Vec2 kGridPosition{215, -60};

const ScrollPlace& Scrolling(bool isRewardOn) {
    return isRewardOn ? kRewardOn : kRewardOff;
}
const Color kGrey{0.5f, 0.5f, 0.5f, 1};

struct Place {
    const char *container, *button;
    float x;
};

// Indexed by the value of TAB, so the order has to follow the enum. The x is where the marker
// stands for that tab.
constexpr Place kPlaces[] = {{"LimitedChallengeContainer", "LimitedChallengeTab", -130},
                             {"NormalChallengeContainer", "NormalChallengeTab", 0},
                             {"ClearChallengeContainer", "ClearChallengeTab", 130}};

const Place& PlaceOf(TAB tab) {
    return kPlaces[static_cast<int>(tab)];
}

std::string RowName(size_t index) {
    // Row 7 becomes "00007". The padding keeps the names in list order when compared as text, up
    // to 99999.
    return Format("{0:D5}", static_cast<int>(index));
}

// A server date; the least date when it does not read, so that a bad one neither hides rows nor marks them.
DateTime ParseDate(const std::optional<std::string>& text) {
    return DateTime::TryParse(text.value_or("")).value_or(DateTime());
}

Task Fade(Node& node, float from, float to, float seconds) {
    // Waiting for the tween's own length lets a caller switch the node off right after awaiting
    // this.
    TweenAlpha::Begin(node, to, seconds).Restart(from, to);
    co_await WaitSeconds(seconds);
}

// The default language takes the reply's text directly. Another one takes the translation, then
// the reply's text, then an empty string.
std::string Name(int id, const std::optional<std::string>& english) {
    if (LanguageManager::isDefault()) return english.value_or("");
    return MTranslateDao::GetChallengeNameById(id).value_or(english.value_or(""));
}

std::string Details(int id, const std::optional<std::string>& english) {
    if (LanguageManager::isDefault()) return english.value_or("");
    return MTranslateDao::GetChallengeDetailById(id).value_or(english.value_or(""));
}

const char* StoredViewKey(TAB tab) {
    // Called for the timed and the standing tab, each of which stores its own last viewing time.
    return tab == TAB::LIMITED_CHALLENGE ? PrefsDataKey::NEW_DISPLAY_LIMITED_CHALLENGE
                                         : PrefsDataKey::NEW_DISPLAY_NORMAL_CHALLENGE;
}

void ShowIcon(Node& row, const std::string& url) {
    // An empty address leaves the picture as the template has it.
    if (!url.empty()) LazyLoadTexture::Show(row.Find<Picture>("Icon"), url);
}

}  // namespace

void ChallengePopup::Describe(Binder<ChallengePopup>& bind) {
    bind.Handler("OnCloseButton", &ChallengePopup::OnCloseButton);
    bind.Handler("OnLimitedChallengeButton", &ChallengePopup::OnLimitedChallengeButton);
    bind.Handler("OnNormalChallengeButton", &ChallengePopup::OnNormalChallengeButton);
    bind.Handler("OnClearChallengeButton", &ChallengePopup::OnClearChallengeButton);
    bind.Handler("OnChallengeHelp", &ChallengePopup::OnChallengeHelp);
    bind.Handler("OnOpenGiftButton", &ChallengePopup::OnOpenGiftButton);
    bind.Handler("OnRewardButton", &ChallengePopup::OnRewardButton);
}

ChallengePopup& ChallengePopup::Show() {
    return CommonPopupManager::ShowPopup<ChallengePopup>(KestleConfig::POPUP_CHALLENGE);
}

// Closing goes through OnCloseButton, so its guard and the session flag are kept up. With no board
// open, this just shows one.
void ChallengePopup::Refresh() {
    if (Scene::Single<ChallengePopup>()) {
        // The board is the popup on top whenever its jumps come back.
        Scene::Single<ChallengePopup>()->OnCloseButton();
    }
    Show();
}

Node& ChallengePopup::Container(TAB tab) const {
    return Find("ChallengeMenu/ScrollPanel").Find(PlaceOf(tab).container);
}

bool ChallengePopup::IsRewardOn() const {
    // Both functions have to be enabled. The answer decides the reward button, the tabs' position
    // and the clip sizes, which belong together.
    return MasterDao::functionDao.isEnableReward() && MasterDao::functionDao.isEnableRewardRoulette();
}

void ChallengePopup::OnCreate() {
    Find("ChallengeMenu").SetActive(false);
    Find("ChallengeMenu/GiftPanel").SetActive(false);
    Find("CloseButton").SetActive(true);
    // Kept before ShowTask writes to the label, since the translated header is looked up from this
    // text.
    englishHeaderText = Find<Label>("ChallengeMenu/ControllePanel/Header/ChallengeLabel").Text();
    Find("ChallengeMenu/ControllePanel/Tab/NewBatchCount").position.x = kNewBatchCountX;
    // The position in kPlaces is cast back to a TAB, the reverse of PlaceOf.
    for (const Place& place : kPlaces) Container(static_cast<TAB>(&place - kPlaces)).SetActive(false);
    // OnCloseButton sets this to 1 again.
    SessionData::Set(NO_POPUP_WEBVIW, 0);
    StartTask(ShowTask());
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_POPUP_VIEW, ToString(SessionData::Get(SCENE_NAME)),
                                         "ChallengePopup"));
}

Task ChallengePopup::ShowTask() {
    // Awaited first, so the lists are asked for after the server's check. The result is ignored:
    // the board opens even when the call fails.
    co_await CheckChallenge(0);
    if (!IsRewardOn()) {
        if (Node* button = TryFind("ChallengeMenu/ControllePanel/RewardButton")) button->SetActive(false);
        if (Node* tabs = TryFind("ChallengeMenu/ControllePanel/Tab")) tabs->position = kRewardOffTabPosition;
        Node& scroll = Find("ChallengeMenu/ScrollPanel");
        scroll.position.y = kRewardOff.resetY;
        scroll.Get<Panel>().clipOffset = kRewardOff.resetOffset;
    }
    auto& header = Find<Label>("ChallengeMenu/ControllePanel/Header/ChallengeLabel");
    if (!LanguageManager::isDefault()) {
        // Awaited before any row is built: rows take their names once, and translations arriving
        // later would not show.
        co_await MTranslateDao::Using({{"language_code", static_cast<int>(LanguageManager::currentLanguage())},
                                       {"translation_type", MTranslateDao::TYPE_CHALLENGES_NAME}});
        header.SetText(SceneHeaderName(englishHeaderText));
    } else {
        header.SetText(englishHeaderText);
    }

    Node& menu = Find("ChallengeMenu");
    // Transparent before it is switched on, so the full menu does not flash up. The fade then runs
    // beside the first tab's loading instead of delaying it.
    menu.Get<Widget>().color.a = 0;
    menu.SetActive(true);
    StartTask(Fade(menu, 0, 1, kTabSlide));
    const TAB first = SessionData::Get(CHALLENGE_POPUP_TAB, TAB::NORMAL_CHALLENGE);
    // Placed now because ChangeTab moves the marker only after the list's call has ended.
    Find("ChallengeMenu/ControllePanel/Tab/TabBar").position.x = PlaceOf(first).x;
    co_await ChangeTab(first);
}

Task ChallengePopup::ChangeTab(TAB nextTab) {
    const int index = static_cast<int>(nextTab);
    // isChanging drops taps while a change waits for the network or a fade; otherwise two changes
    // would interleave and share mNowTab. The first call passes even when its tab equals mNowTab,
    // as no tab is shown yet.
    if (isChanging || (!isFirst && nextTab == mNowTab)) co_return;
    isChanging = true;
    // Asked for once in a board, whatever the answer; a list that did not come stays so until the board is opened anew.
    if (!isGet[index]) {
        bool isRead = false;
        switch (nextTab) {
            // The literals here and below equal ChallengeListDao::LIMITED and NORMAL.
            case TAB::LIMITED_CHALLENGE: isRead = co_await ChallengeListDao::Using({{"challenge_type", 1}}); break;
            case TAB::NORMAL_CHALLENGE: isRead = co_await ChallengeListDao::Using({{"challenge_type", 0}}); break;
            case TAB::CLEAR_CHALLENGE: isRead = co_await ClearChallengeListDao::Using(); break;
        }
        isGet[index] = true;
        isMissing[index] = !isRead;
    }
    // Rows are built while the new tab's container is still hidden, so it fades in complete.
    if (nextTab == TAB::CLEAR_CHALLENGE) {
        CreateClearChallengeContainer();
        SessionData::Set(FOOTER_CHALLENGE_CLEAR_COUNT, 0);
    } else {
        CreateChallengeContainer(nextTab);
    }
    Node& tabs = Find("ChallengeMenu/ControllePanel/Tab");
    const auto tabTween = [&](TAB tab) -> TweenColor& {
        return tabs.Find<TweenColor>(std::string(PlaceOf(tab).button) + "/Label");
    };
    tabTween(nextTab).PlayForward();
    ShowRouletteRemaining();
    // Tested after the fetch because the list replies set this count. At zero the completed tab
    // turns grey and takes no taps.
    if (ChallengeListDao::clearChallengeCount == 0) {
        Node& cleared = tabs.Find("ClearChallengeTab");
        cleared.Find<Label>("Label").color = kGrey;
        cleared.Get<TapArea>().SetEnabled(false);
    }

    Node& marker = tabs.Find("TabBar");
    const Vec2 target{PlaceOf(nextTab).x, marker.position.y};
    if (!isFirst) {
        TweenPosition::Begin(marker, target, kTabSlide);
        tabTween(mNowTab).PlayReverse();
        Node& shown = Container(mNowTab);
        // The old tab is gone before the scroll is reset, so its rows are not seen jumping. It
        // takes 0.15 seconds to leave and the new one 0.3 to appear, while the marker slides
        // alongside.
        co_await Fade(shown, 1, 0, kTabSlide / 2);
        shown.SetActive(false);
        Node& scroll = Find("ChallengeMenu/ScrollPanel");
        // Movement left over from the old list could otherwise disturb the position set next.
        scroll.Get<ScrollView>().StopMoving();
        scroll.position.y = Scrolling(IsRewardOn()).resetY;
        scroll.Get<Panel>().clipOffset = Scrolling(IsRewardOn()).resetOffset;
    } else {
        marker.position = target;
    }
    Node& content = Container(nextTab);
    // Written before the node is switched on, so that not even one frame shows it in full.
    TweenProperty::Alpha::Write(content, 0);
    content.SetActive(true);
    co_await Fade(content, 0, 1, kTabSlide);
    // The state changes only at the end: until then mNowTab names the tab being left and further
    // taps are dropped.
    isChanging = false;
    isFirst = false;
    mNowTab = nextTab;
}

void ChallengePopup::ShowCount(int newCount) {
    Node& badge = Find("ChallengeMenu/ControllePanel/Tab/NewBatchCount");
    badge.SetActive(newCount != 0);
    if (newCount != 0) badge.Find<Label>("Label").SetText(std::to_string(newCount));
}

void ChallengePopup::CreateChallengeContainer(TAB tab) {
    // Everything up to the isCreated test runs on each change to this tab, since the clip, the
    // gift panel and the counts are shared between tabs. The rows below are built once for each
    // board.
    Find<Panel>("ChallengeMenu/ScrollPanel").clipRegion = Scrolling(IsRewardOn()).openClip;
    Find("ChallengeMenu/GiftPanel").SetActive(false);
    ShowCount(ChallengeListDao::newClearChallengeCount);
    Find("ChallengeMenu/ControllePanel/Tab/ClearChallengeCount").SetActive(false);
    const int index = static_cast<int>(tab);
    if (isCreated[index]) return;

    Node& container = Container(tab);
    Node& grid = ListGrid::Renew(container);
    grid.position = kGridPosition;
    grid.scale = {1, 1};
    Node& item = grid.Find("ItemBase");
    // The server's time is used, not the device's, so a wrong device clock changes neither the
    // time left nor the new marks.
    const DateTime nowTime = ParseDate(ChallengeListDao::nowTime);
    const std::string stored = TXPermanentData::GetData(StoredViewKey(tab));
    if (!stored.empty()) previousViewTime = ParseDate(stored);

    const bool isLimited = tab == TAB::LIMITED_CHALLENGE;
    const auto& list = isLimited ? ChallengeListDao::LimitedChallengeList() : ChallengeListDao::NormalChallengeList();
    for (size_t i = 0; i < list.size(); ++i) {
        const ChallengeListDto& record = list[i];
        // ItemBase is the template and is switched off after the loop; each clone is switched on
        // by itself.
        Node& row = item.Clone(grid);
        row.name = RowName(i);
        row.SetActive(true);
        BindJump(tab, row, record);
        if (isLimited) {
            // Days, then hours, then minutes, and no less than 1 minute: 23 hours 59 minutes shows
            // 23 hours, while 20 seconds left, or a limit already past, shows 1 minute.
            const TimeSpan left = ParseDate(record.LimitTime) - nowTime;
            row.Find<Label>("Limit/Label")
                .SetText(left.Days() >= 1 ? Format(Message::ChallengeLimitTimeDays, left.Days())
                         : left.Hours() >= 1
                             ? Format(Message::ChallengeLimitTimeHours, left.Hours())
                             : Format(Message::ChallengeLimitTimeMinutes, left.Minutes() >= 1 ? left.Minutes() : 1));
        }
        row.Find<Label>("Name/Label").SetText(Name(record.ChallengeId, record.ChallengeName));
        row.Find<Label>("Details").SetText(Details(record.ChallengeId, record.ChallengeDetails));
        row.Find<Label>("Add/Label").SetText(record.LabelMessage.value_or(""));
        ShowIcon(row, record.ImgUrl());
        // A mission with no count to reach shows an empty bar.
        row.Find<ProgressBar>("Bar").SetValue(
            record.MaxClearCount > 0 ? static_cast<float>(record.NowClearCount) / record.MaxClearCount : 0.0f);
        row.Find<Label>("Bar/Label").SetText(Format("{0}/{1}", record.NowClearCount, record.MaxClearCount));
        // Marks missions that began after the previous viewing: last viewed at 12:00, one started
        // at 13:00 is marked. An unreadable start becomes the least date, which is later than
        // nothing.
        row.Find("NewBatch").SetActive(ParseDate(record.StartDate) > previousViewTime);
    }
    item.SetActive(false);
    Node& empty = grid.Find("NoChallenge");
    // A list that did not come is not told as a board without missions: that would state a plainly wrong result, and
    // after a reply that could not be read, of which the request wrapper tells nothing, pass the failure for an answer.
    if (isMissing[index]) {
        empty.Find<Label>("label").SetText(Message::ChallengesNotLoaded);
    } else if (list.empty()) {
        empty.Find<Label>("label").SetText(isLimited ? Message::NoLimitedChallenge : Message::NoNormalChallenge);
    }
    // The text is seen only without rows: a list that broke off after two rows still shows those
    // two.
    empty.SetActive(list.empty());
    grid.Get<Table>().Reposition();
    // Becomes the reference for the next board; the rows above were compared with the time read
    // before this.
    TXPermanentData::SetData(StoredViewKey(tab), ChallengeListDao::nowTime.value_or(""));
    isCreated[index] = true;
}

void ChallengePopup::BindJump(TAB tab, Node& row, const ChallengeListDto& record) {
    Node& frame = row.Find("BackGroundFrame");
    const std::optional<TransitionInfoDto>& jump = record.transitionInfo;
    const auto type = static_cast<Jump>(jump ? jump->transitionType : 0);
    const bool isLimited = tab == TAB::LIMITED_CHALLENGE;
    std::optional<int> dailyFree;
    // The first offer's id is taken as the row is built and bound into its tap. Rows are built
    // once, so offers that change later do not reach it.
    if (type == Jump::DailyFree && HomeDao::mDailyFree && !HomeDao::mDailyFree->Offers().empty()) {
        dailyFree = HomeDao::mDailyFree->Offers().front()->dailyFreeId;
    }
    // Without a jump the frame is hidden, and the tap target with it. A type the switch does not
    // handle keeps its frame but gets no action.
    if (!jump || type == Jump::None) {
        frame.SetActive(false);
        return;
    }
    // While the home holds no daily free story there is none to open: the row keeps its frame and takes no tap.
    if (type == Jump::DailyFree && !dailyFree) return;
    switch (type) {
        case Jump::StoryDetail:
            TapAction::Set(frame, Bind(&ChallengePopup::ShowPopupStoryDetail, jump->gstoryId));
            break;
        case Jump::Shop: TapAction::Set(frame, Bind(&ChallengePopup::ShowPopupShop)); break;
        case Jump::TapChallenge:
            TapAction::Set(frame,
                           Bind(&ChallengePopup::ShowTapChallenge, jump->explainText.value_or(""), record.ChallengeId));
            break;
        case Jump::TitleScene:
            TapAction::Set(frame, Bind(&ChallengePopup::ShowTitleScene, jump->titleId, jump->charaId));
            break;
        case Jump::Transfer: TapAction::Set(frame, Bind(&ChallengePopup::ShowPopupTransfer)); break;
        case Jump::DailyFree: TapAction::Set(frame, Bind(&ChallengePopup::ShowPopupDailyFree, *dailyFree)); break;
        case Jump::Notification:
            // On the timed tab such a row keeps its frame without an action.
            if (!isLimited) TapAction::Set(frame, Bind(&ChallengePopup::ShowPopupNotification));
            break;
        default: break;
    }
}

void ChallengePopup::CreateClearChallengeContainer() {
    // As in CreateChallengeContainer, this first part runs on each change to the tab and reverses
    // what the other two set.
    Find<Panel>("ChallengeMenu/ScrollPanel").clipRegion = Scrolling(IsRewardOn()).clearClip;
    Find("ChallengeMenu/GiftPanel").SetActive(true);
    ShowCount(ClearChallengeListDao::newClearChallengeCount);
    Node& count = Find("ChallengeMenu/ControllePanel/Tab/ClearChallengeCount");
    count.SetActive(true);
    // The figure is the length of the list received, not clearChallengeCount, so it is 0 when the
    // call brought no rows.
    count.Find<Label>("Label").SetText(
        Format(Message::ClearChallengeCount, static_cast<int>(ClearChallengeListDao::ClearChallengeList().size())));
    const int index = static_cast<int>(TAB::CLEAR_CHALLENGE);
    if (isCreated[index]) return;

    Node& container = Container(TAB::CLEAR_CHALLENGE);
    Node& grid = ListGrid::Renew(container);
    grid.position = kGridPosition;
    grid.scale = {1, 1};
    Node& item = grid.Find("ItemBase");
    const auto& list = ClearChallengeListDao::ClearChallengeList();
    for (size_t i = 0; i < list.size(); ++i) {
        const ClearChallengeListDto& record = list[i];
        Node& row = item.Clone(grid);
        row.name = RowName(i);
        row.SetActive(true);
        row.Find<Label>("Name/Label").SetText(Name(record.MChallengeId, record.ChallengeName));
        row.Find<Label>("Details").SetText(Details(record.MChallengeId, record.ChallengeDetails));
        // Parsed without ParseDate, whose least date would be printed as if it were real. An
        // unreadable date leaves the place after the words empty.
        const auto cleared = DateTime::TryParse(record.ClearDate.value_or(""));
        row.Find<Label>("ClearDate")
            .SetText(Format(Message::ChallengeClearDate, cleared ? cleared->ToString("yyyy/M/d") : ""));
        row.Find<Label>("Add/Label").SetText(record.LabelMessage.value_or(""));
        ShowIcon(row, record.ImgUrl());
        // Only status 1 counts as new, and exactly one of the two marks is shown.
        const bool isNew = record.ChallengeStatus == 1;
        row.Find<Sprite>("BackGround").SetSprite(isNew ? "challenge_bg_02" : "challenge_bg_03");
        row.Find("NewClear").SetActive(isNew);
        row.Find("Clear").SetActive(!isNew);
    }
    item.SetActive(false);
    grid.Get<Table>().Reposition();
    isCreated[index] = true;
}

void ChallengePopup::ShowRouletteRemaining() {
    // Runs at each tab change and is handed to the roulette popup as a callback. A count of 3
    // gives "3 times left today", 0 or less the closing line; a layout without the label is
    // accepted.
    if (Node* label = TryFind("ChallengeMenu/ControllePanel/RewardButton/Label")) {
        label->Get<Label>().SetText(UserDao::rouletteRemainingCount < 1
                                        ? std::string(Message::ChallengeRewardEnd)
                                        : Format(Message::ChallengeRewardRemaining, UserDao::rouletteRemainingCount));
    }
}

TaskOf<bool> ChallengePopup::CheckChallenge(int challengeId) {
    Json post = Json::Object();
    // 0 stands for no particular mission, and the key is then left out.
    if (challengeId != 0) post.Set("m_challenge_id", challengeId);
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_CHECK_CHALLENGE, post);
    // False means that no reply came. True says only that one did, whatever it holds.
    if (!reply) co_return false;
    if (reply->IsObject()) {
        // The key's presence decides and its value is not read, so one reply can set off all three
        // events.
        if (reply->Has("challenge_clear_flag_exchenge")) AdjustSettings::TrackEventBeginnerMissonExchange();
        if (reply->Has("challenge_clear_flag_special")) AdjustSettings::TrackEventBeginnerMissoSpecialStory();
        if (reply->Has("challenge_clear_flag_story")) AdjustSettings::TrackEventBeginnerMissonStory();
    }
    co_await NextFrame();
    co_return true;
}

void ChallengePopup::OnLimitedChallengeButton() {
    StartTask(ChangeTab(TAB::LIMITED_CHALLENGE));
}

void ChallengePopup::OnNormalChallengeButton() {
    StartTask(ChangeTab(TAB::NORMAL_CHALLENGE));
}

void ChallengePopup::OnClearChallengeButton() {
    StartTask(ChangeTab(TAB::CLEAR_CHALLENGE));
}

void ChallengePopup::ShowPopupStoryDetail(int gstoryId) {
    // Recorded before the detail opens, so that the route is in place by then.
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_CHALLENGE_POPUP);
    OpenStoryDetail(gstoryId, &ChallengePopup::Refresh);
}

void ChallengePopup::ShowPopupShop() {
    // Opens the tab remembered in the session, or the point tab when none is.
    OpenShop(SessionData::Get(SHOP_POPUP_TAB, ShopPopupTab::POINT), &ChallengePopup::Refresh);
}

void ChallengePopup::ShowTapChallenge(std::string message, int challengeId) {
    CommonPopupManager::ShowSmallPopupMessage(
        message, {}, 20, {.buttonLabel1 = Message::Yes, .buttonClick1 = Bind([this, challengeId] {
                                                            // The question closes before the check starts, so
                                                            // the thanks popup does not open on top of it.
                                                            CommonPopupManager::ClosePopup();
                                                            StartTask(ShowTapChallengeClear(challengeId));
                                                        })},
        true, false, KestleConfig::LABEL_COLOR_NAVY);
}

// Thanks come only with the server's word that the mission is done.
Task ChallengePopup::ShowTapChallengeClear(int challengeId) {
    // Without a reply this ends with no popup, and the board stays as it was.
    if (!co_await CheckChallenge(challengeId)) co_return;
    CommonPopupManager::ShowPopup(KestleConfig::POPUP_THANKS_CHALLENGE, &ChallengePopup::Refresh);
    RefreshCampaignBadge();
}

void ChallengePopup::ShowTitleScene(int titleId, int charaId) {
    // A character id takes precedence: title 12 with character 0 asks about the title, title 12
    // with character 5 about the character, and Yes then also stores that character for the title
    // scene.
    std::string message;
    if (charaId != 0) {
        if (const auto chara = MasterDao::mCharaDao.GetDto(charaId)) {
            message = Format(Message::ShowCharaSceneMessage, chara->name.value_or(""));
        }
    } else if (const auto title = MasterDao::mTitleDao.GetDto(titleId)) {
        message = Format(Message::ShowTitleSceneMessage, title->name.value_or(""));
    }
    CommonPopupManager::ShowSmallPopupMessage(
        message, {}, 20,
        {.buttonLabel1 = Message::Yes,
         .buttonClick1 =
             [titleId, charaId] {
                 // This runs after ShowTitleScene has returned, which is why both ids are captured
                 // by value.
                 CommonPopupManager::ClosePopup();
                 SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
                 if (charaId != 0) {
                     SessionData::Set(TITLE_SCENE_SELECT_TAB_FROM_WEBVIEW, 2);
                     SessionData::Set(TITLE_SCENE_SELECT_CHARA, charaId);
                 }
                 StartResidentTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
             },
         .buttonLabel2 = Message::No,
         .buttonClick2 = CommonPopupManager::ClosePopup},
        false, false, KestleConfig::LABEL_COLOR_NAVY);
}

void ChallengePopup::ShowPopupTransfer() {
    OpenTransfer(&ChallengePopup::Refresh);
}

void ChallengePopup::ShowPopupDailyFree(int dailyFreeId) {
    // An id that isFirstFrag does not hold counts as not the first time.
    const auto first = HomeDao::isFirstFrag.Find(dailyFreeId);
    SessionData::Set(DAILY_FREE_EFFECT_START_FLAG, first && *first);
    HomeOpeners::ShowPopupDailyFree(dailyFreeId);
}

void ChallengePopup::ShowPopupNotification() {
    OpenNotificationSettings(&ChallengePopup::Refresh);
}

void ChallengePopup::OnRewardButton() {
    CommonPopupManager::ShowPopup<RoulettePopup>(KestleConfig::POPUP_ROULETTE,
                                                 Bind(&ChallengePopup::ShowRouletteRemaining))
        .SetRoulettePopup();
}

void ChallengePopup::OnOpenGiftButton() {
    // The board closes before the gift box opens; in the other order, ClosePopup would take the
    // gift box, then on top.
    CommonPopupManager::ClosePopup();
    OpenGiftBoxFromMissions();
}

void ChallengePopup::OnChallengeHelp() {
    OpenWebPage(mChallengeHelpUrl);
}

void ChallengePopup::OnCloseButton() {
    // Only the first call gets through; a second tap would otherwise close whatever popup lies
    // beneath.
    if (std::exchange(isClose, true)) return;
    SessionData::Set(NO_POPUP_WEBVIW, 1);
    CommonPopupManager::ClosePopup();
}

void ChallengeThanksPopup::Describe(Binder<ChallengeThanksPopup>& bind) {
    bind.Handler("OnClose", &ChallengeThanksPopup::OnClose);
}

void ChallengeThanksPopup::OnCreate() {
    Find<Label>("Label").SetText(Message::ChallengeThanksPopupLabel);
    Find<Label>("Button/Label").SetText(Message::Close);
}

void ChallengeThanksPopup::OnClose() {
    // The same guard as on the board, so a double tap closes one popup and not two.
    if (!std::exchange(isClose, true)) CommonPopupManager::ClosePopup();
}
