/*
 * Shows the gacha events in two tabs, the running ones and the back numbers, each with its own
 * grid that is filled when the tab is first shown and kept for later visits. OnCreate settles the
 * tab, then OnStart runs LoadTab, which fetches that tab's list and has CreateEventList clone one
 * banner per event. ChangeTab fades between the grids and calls LoadTab only for a tab not yet
 * fetched. The fetched and failed flags are indexed by tab, while SessionData carries the chosen
 * tab across scene loads.
 */
#include "app/gacha/list/GachaEventListSceneController.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/gacha/GachaMessage.h"
#include "app/gacha/GachaMusic.h"
#include "app/gacha/GachaPictures.h"
#include "app/home/HomeOpeners.h"
#include "app/myroom/MyRoomOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/core/Scope.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/layout/Theme.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

using namespace SessionDataKey;
using namespace Tarnix;

REGISTER_COMPONENT(GachaEventListSceneController);

namespace {

constexpr float kFade = 0.2f;
/// A tab's banners stand built this long before the grid is laid out again and shown.
constexpr double kBuiltRest = 0.3;
/// Where "Event finished." stands on its grey pill.
constexpr Vec2 kGachaEndLabelPosition{102, 0};

// Empty text gives no date without being parsed, so callers test one optional instead of checking
// the field first.
std::optional<DateTime> DateOf(const std::string& text) {
    return text.empty() ? std::nullopt : DateTime::TryParse(text);
}

}  // namespace

// Records the current free start date as seen, in the parsed date's own text form. The footer flag
// is cleared even when there is no date to record.
void HideFreeBadge() {
    if (const auto start = DateOf(HomeDao::freeGachaStartDate)) {
        TXPermanentData::SetData(PrefsDataKey::FREE_GACHA_START_DATE, start->ToString());
    }
    SessionData::Set(FOOTER_GACHA_FREE_FLAG, false);
}

void GachaEventListSceneController::Describe(Binder<GachaEventListSceneController>& bind) {
    bind.Field("activeGrid", &GachaEventListSceneController::activeGrid_);
    bind.Field("backNumberGrid", &GachaEventListSceneController::backNumberGrid_);
    bind.Field("activeBase", &GachaEventListSceneController::activeBase_);
    bind.Field("backNumberBase", &GachaEventListSceneController::backNumberBase_);
    bind.Field("tabs", &GachaEventListSceneController::tabs_);
    bind.Field("failure", &GachaEventListSceneController::failure_);
    bind.Field("scrollPanel", &GachaEventListSceneController::scrollPanel_);
    bind.Handler("OnBackButton", &GachaEventListSceneController::OnBackButton);
    bind.Handler("OnChangeDisplayTab", &GachaEventListSceneController::OnChangeDisplayTab);
    bind.Handler("OnRetry", &GachaEventListSceneController::OnRetry);
}

// Compares strictly: a start on 10 May shows when 3 May was last seen, but not when 10 May was. No
// start date means not free, and nothing seen yet means any start date counts.
bool GachaEventListSceneController::ShowsFree(const std::string& freeStart, const std::string& seenStart) {
    const auto start = DateOf(freeStart);
    const auto seen = DateOf(seenStart);
    return start && (!seen || *seen < *start);
}

// Accepts only a narrow band of ratios: 480 by 269 gives 1.784 and passes. The cast matters, as
// integer division would give 1 here and never match. A zero or negative height is refused before
// the division.
bool GachaEventListSceneController::FitsWideFrame(int width, int height) {
    if (height <= 0) return false;
    const double ratio = static_cast<double>(width) / height;
    return ratio >= 1.78 && ratio <= 1.79;
}

void GachaEventListSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::GachaEventListSceneName, SelectedFooterButtonType::MYROOM);
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "GachaEventListScene"));
    // The stored back number tab is used once and removed, so a later visit does not open on it by
    // accident. Any other stored value leaves the initial tab as it is.
    if (SessionData::Get(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB) == GachaEventListTab::BACK_NUMBER) {
        nowDisplayTab_ = BACK_NUMBER;
        SessionData::Delete(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB);
    }
    // LoadTab reads this field and not nowDisplayTab_, so the two must agree before OnStart starts
    // the first load.
    getTabDataType_ = nowDisplayTab_;
    tabs_->Find<Label>("../BackSceneButton/Label").SetText(Message::GachaEventListBackButton);
    tabs_->Find<Label>("Active/Label").SetText(Message::GachaEventListTabActive);
    tabs_->Find<Label>("BackNumber/Label").SetText(Message::GachaEventListTabBackNumber);
    ChangeTabColor(nowDisplayTab_);
    // The bases serve only as templates for cloning and stay hidden. The grids stay hidden until
    // CreateEventList has filled them.
    activeBase_->SetActive(false);
    backNumberBase_->SetActive(false);
    GridOf(ACTIVE).SetActive(false);
    GridOf(BACK_NUMBER).SetActive(false);
}

void GachaEventListSceneController::OnStart() {
    if (!RoomMusic().empty()) StartTask(GachaMusic::Play(RoomMusic()));  // the room's own music
    StartTask(LoadTab(true));
}

Node& GachaEventListSceneController::GridOf(TAB tab) const {
    return tab == BACK_NUMBER ? *backNumberGrid_ : *activeGrid_;
}

// Fetches the tab named by getTabDataType_, which is copied first so that the whole run works on
// one tab. The fetch must finish before CreateEventList, which reads the list from the same Dao.
// Only the first load passes true for uncover, so the scene appears once its banners stand.
Task GachaEventListSceneController::LoadTab(bool uncover) {
    const TAB tab = getTabDataType_;
    isFailed_[tab] = !co_await GachaEventListDao::Using(tab);
    // Set after a failed fetch too, so returning to this tab shows the failure notice again
    // without a new request. Another attempt goes through OnRetry.
    isGetTabData_[tab] = true;
    co_await CreateEventList(tab);
    if (UserDao::GetDtoTutoriaDisplay(TutorialType::MyRoomGachaFirstTime, 0)) {
        auto close = [] { Scene::StartTask(TutorialUpdateDao::Using(TutorialType::MyRoomGachaFirstTime, true, 0)); };
        OpenTutorialIntro(TutorialIntro::MYROOMEVENT, close);
    }
    HideFreeBadge();
    if (uncover) co_await CommonSceneManager::StartScene();
}

// Adds banners to the grid without clearing it, so it must run once per tab; ChangeTab ensures
// this by checking isGetTabData_.
Task GachaEventListSceneController::CreateEventList(TAB createTab) {
    Node& grid = GridOf(createTab);
    Node& base = createTab == BACK_NUMBER ? *backNumberBase_ : *activeBase_;
    const std::vector<GachaEventListDto> events = GachaEventListDao::getMDtoList();
    if (createTab == ACTIVE && events.empty()) {
        grid.Find<Label>("Empty/EmptyLabel").SetText(Message::GachaEventListEmptyLabel);
        grid.Find("Empty").SetActive(true);
    }
    for (std::size_t index = 0; index < events.size(); ++index) {
        Node& banner = base.Clone(grid);
        banner.SetActive(true);
        CreateEventContainer(banner, events[index], static_cast<int>(index), createTab);
    }
    // Has to come after the empty check above, because on a failed fetch it switches the Empty
    // node off again.
    ShowFailure(createTab);
    nowDisplayTab_ = createTab;
    // A wait of the list's own, which a measure of the way here counts as fixed.
    FixedWaits::Note(kBuiltRest);
    co_await WaitSeconds(kBuiltRest);
    grid.SetActive(true);
    grid.Get<Arranger>().Reposition();
}

void GachaEventListSceneController::CreateEventContainer(Node& banner, const GachaEventListDto& event, int index,
                                                         TAB tab) {
    // Three digits keep the names in list order when sorted as text: index 7 becomes 007 and
    // stands before 010.
    banner.name = Format("{0:D3}", index);
    banner.Find("EventTexture/Loading").SetActive(true);
    GachaPictures::ShowFramed(banner.Find<Picture>("EventTexture"), banner.Find("Texture480Container"),
                              event.BannerImagePath(), FitsWideFrame);
    banner.Find<Label>("CaptionBg/CaptionLabel").SetText(event.detail.value_or(""));

    Node& release = banner.Find("ReleaseIcon");
    // The badge needs both the back number tab and the event's display flag. With exchangeFlag at
    // 1 it shows the points; otherwise it becomes a grey pill 200 wide, without the icon and with
    // its label moved to fit.
    release.SetActive(tab == BACK_NUMBER && event.releasePointDisplayFlag == 1);
    if (tab == BACK_NUMBER && event.releasePointDisplayFlag == 1) {
        auto& label = release.Find<Label>("ReleasePoint");
        if (event.exchangeFlag == 1) {
            label.SetText(Format(Message::GachaEventListReleasePoint, event.releasePoint));
        } else {
            label.SetText(Message::GachaEventListGachaEnd);
            release.Find("Icon").SetActive(false);
            auto& back = release.Find<Sprite>("BackGround");
            back.color = Color{0.5f, 0.5f, 0.5f, 1};
            back.SetWidth(200);
            label.GetNode().position = kGachaEndLabelPosition;
        }
    }
    const bool isActiveTab = tab == ACTIVE;
    banner.Find("EndDateBg").SetActive(isActiveTab);
    // Both badges start switched off, whatever state the template has, and only the active tab may
    // turn one on again.
    banner.Find("NewIcon").SetActive(false);
    banner.Find("FreeIcon").SetActive(false);
    if (isActiveTab) {
        if (const auto end = DateOf(event.endDate.value_or(""))) {
            banner.Find<Label>("EndDateBg/EndDateLabel")
                .SetText(Format(Message::GachaEventListEndDate, end->Month(), end->Day(), end->Hour(), end->Minute()));
        }
        const std::string id = std::to_string(event.mGachaId);
        const bool isNew =
            !TXPermanentData::HasKeyAndNullOrEmptyCheck(Format(PrefsDataKey::GACHA_EVENT_LIST_ACTIVE_NEW, id));
        // The seen date is stored under a key holding this event's id, apart from the single date
        // that HideFreeBadge writes.
        const bool isFree =
            ShowsFree(event.freeGachaStartDate.value_or(""),
                      TXPermanentData::GetData(Format(PrefsDataKey::GACHA_EVENT_LIST_FREE_GACHA_START_DATE, id)));
        banner.Find("FreeIcon").SetActive(isFree);
        // Free wins over new, so an event that is both shows only the free badge.
        banner.Find("NewIcon").SetActive(isNew && !isFree);
    }
    banner.Find<Button>("Button").onTap.Set(Bind(&GachaEventListSceneController::OnEventBanner, event.mGachaId));
}

// Both tabs share one failure node, so this must run for whichever tab comes into view, to hide
// the notice as well as to show it.
void GachaEventListSceneController::ShowFailure(TAB tab) {
    const bool failed = isFailed_[tab];
    failure_->SetActive(failed);
    failure_->Find<Label>("Label").SetText(Message::GachaEventListFailed);
    // A list that could not be fetched does not say that no event runs: that would report the failure as a list
    // without events.
    if (failed && tab == ACTIVE) GridOf(tab).Find("Empty").SetActive(false);
}

// Reloads the whole scene instead of fetching in place, so the fetch flags and grids start afresh.
// The tab is stored first so that OnCreate opens on the same one.
void GachaEventListSceneController::OnRetry() {
    SessionData::Set(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB,
                     nowDisplayTab_ == BACK_NUMBER ? GachaEventListTab::BACK_NUMBER : GachaEventListTab::ACTIVE);
    StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventListScene));
}

void GachaEventListSceneController::OnEventBanner(int mGachaId) {
    ShowEventDetail(mGachaId);
}

// Both values are stored before the load starts. The tab is kept so that the list can reopen where
// the player left it.
void GachaEventListSceneController::ShowEventDetail(int mGachaId) {
    SessionData::Delete(GACHA_EVENT_SCENE_GACHA_ID, GACHA_EVENT_LIST_SCENE_DISPLAY_TAB);
    SessionData::Set(GACHA_EVENT_SCENE_GACHA_ID, mGachaId);
    SessionData::Set(GACHA_EVENT_LIST_SCENE_DISPLAY_TAB,
                     nowDisplayTab_ == BACK_NUMBER ? GachaEventListTab::BACK_NUMBER : GachaEventListTab::ACTIVE);
    StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventTopScene));
}

void GachaEventListSceneController::OnBackButton() {
    StartTask(CommonSceneManager::LoadScene(SceneName::MyRoomScene));
}

// Any number other than BACK_NUMBER counts as ACTIVE, so a stray value from the handler cannot
// index outside the tab flags.
void GachaEventListSceneController::OnChangeDisplayTab(int nextTab) {
    StartTask(ChangeTab(nextTab == BACK_NUMBER ? BACK_NUMBER : ACTIVE));
}

Task GachaEventListSceneController::ChangeTab(TAB nextTab) {
    if (isChanging_ || nextTab == nowDisplayTab_) co_return;
    // Lives as long as the coroutine, so taps are ignored through both fades and any fetch between
    // them.
    const BusyScope changing(isChanging_);
    Node& current = GridOf(nowDisplayTab_);
    co_await TweenAlpha::Begin(current, 0, kFade).Finished();
    current.SetActive(false);
    failure_->SetActive(false);
    ChangeTabColor(nextTab);
    // Both tabs scroll in the same panel, so the old offset would carry over to the next list.
    // Motion is stopped first so that it cannot shift the panel after the reset.
    if (auto* scroll = scrollPanel_->TryGet<ScrollView>()) {
        scroll->StopMoving();
        scroll->ResetPosition();
    }
    Node& next = GridOf(nextTab);
    // Made transparent before either branch activates the grid; otherwise it would flash at full
    // strength before the closing fade.
    TweenProperty::Alpha::Write(next, 0);
    if (isGetTabData_[nextTab]) {
        next.SetActive(true);
        ShowFailure(nextTab);
        nowDisplayTab_ = nextTab;
    } else {
        // CreateEventList, reached through LoadTab, activates the grid and updates nowDisplayTab_,
        // which the other branch does by itself. The scene is already uncovered, hence false.
        getTabDataType_ = nextTab;
        co_await LoadTab(false);
    }
    co_await TweenAlpha::Begin(next, 1, kFade).Finished();
}

// Sets both tabs on every call, so the one left behind returns to its plain look. The selected
// sprite is 46 high against 37 and its label turns white.
void GachaEventListSceneController::ChangeTabColor(TAB selected) {
    for (const auto& [path, tab] : {std::pair{"Active", ACTIVE}, std::pair{"BackNumber", BACK_NUMBER}}) {
        const bool on = tab == selected;
        auto& sprite = tabs_->Find<Sprite>(std::string(path) + "/Sprite");
        sprite.SetSprite(on ? "gacha_event_tab_selected" : "gacha_event_tab_unselected");
        sprite.SetHeight(on ? 46 : 37);
        tabs_->Find<Label>(std::string(path) + "/Label").color = on ? Color::White() : Theme::GetColor("#CE5296");
    }
}
