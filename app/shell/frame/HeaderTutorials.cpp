/*
 * Picks the newcomer's hint that the home screen shows, and chains the hints by taps.
 * `ShowTutorialInfo` opens the introduction or goes on to `ShowTutorial`, which puts up the first
 * pointer that applies. A tap on the background clears it, may open start-up pages, looks for the
 * next pointer and then runs `pointerGone_`. What has been shown is remembered in the tutorial
 * records, in the permanent data and in a session flag.
 */
#include "app/shell/frame/HeaderTutorials.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/home/HomeOpeners.h"
#include "app/shell/ShellMessage.h"
#include "app/shell/web/WebViewPopup.h"
#include "framework/account/TXDeviceCheck.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/data/Rounding.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(HeaderTutorials);

using namespace Tarnix::TXPermanentData;
using enum TutorialType;

namespace {

// Where the masks stand in the overlay, which is centred on the screen as the header and the footer are: each lights
// its own button, the one of the campaign's balances in the header, the room's and the shelf's in the footer.
constexpr Vec2 kBeginnerItemMask{135, 400}, kVipMask{97, -390}, kReadingMask{96, -390};

// A session without a stored scene name counts as being at home.
bool IsAtHome() {
    return SessionData::Get(SessionDataKey::SCENE_NAME, SceneName::HomeScene) == SceneName::HomeScene;
}

/// Whether the hint is still to be shown. If so, it counts as shown from now on.
bool TakeIfDue(TutorialType type) {
    // Asking uses the hint up, so a condition should call this last, once everything else in it
    // holds.
    const bool isDue = UserDao::GetDtoTutoriaDisplay(type);
    if (isDue) TutorialUpdateDao::Register(type);
    return isDue;
}

}  // namespace

bool HeaderTutorials::TakeStartupPageIfDue(const MStartupPopupDto& page) {
    const std::string key = Format(PrefsDataKey::STARTUP_POPUP_DATA, page.startupPopupId);
    // A page with no stored time, or with one that cannot be read, is due.
    if (const auto shownAt = Text::TryParseLong(GetData(key))) {
        // By the clock on the wall, so that across a change of summer time a day is still a day.
        const TimeSpan since =
            DateTime::FromUnixSeconds(HomeDao::nowTimeStamp).ToLocal() - DateTime::FromUnixSeconds(*shownAt).ToLocal();
        // With an interval of 24, 23.4 hours round to 23 and the page waits, while 23.5 round to
        // 24 and it is shown. Returning here leaves the stored time alone, so the wait still runs
        // from the last showing.
        if (RoundHalfEven(since.TotalHours()) < page.displayInterval) return false;
    }
    SetData(key, std::to_string(HomeDao::nowTimeStamp));
    return true;
}

void HeaderTutorials::Describe(Binder<HeaderTutorials>& bind) {
    bind.Field("tutorialPanel", &HeaderTutorials::tutorialPanel_);
    bind.Field("mask", &HeaderTutorials::mask_);
    bind.Field("maskBeginnerItem", &HeaderTutorials::maskBeginnerItem_);
    bind.Field("mask6", &HeaderTutorials::mask6_);
    bind.Field("mask2", &HeaderTutorials::mask2_);
    bind.Field("mask5", &HeaderTutorials::mask5_);
    bind.Handler("OntapTutorialBackground", &HeaderTutorials::OntapTutorialBackground);
    bind.Handler("OntapTutorialFreeBanner", &HeaderTutorials::OntapTutorialFreeBanner);
}

void HeaderTutorials::ShowTutorialInfo(Action pointerGone) {
    // Kept before the checks below, so each call replaces the earlier callback, even when nothing
    // is shown.
    pointerGone_ = std::move(pointerGone);
    if (!IsAtHome()) return;
    if (!UserDao::GetDtoTutoriaDisplay(FirstLaunchApp)) return ShowTutorial();
    // `FirstLaunchApp` is registered when the introduction hands over to the story selection, not
    // when it opens, so a reader who quits halfway is still due for it.
    OpenTutorialIntro(TutorialIntro::START, Bind([this] {
                          ShowTutorialTitleList();
                          TutorialUpdateDao::Register(FirstLaunchApp);
                      }));
}

void HeaderTutorials::ShowTutorialTitleList() {
    OpenSelectStoryTutorial([] { TutorialUpdateDao::Register(FirstLaunchApp); });
    StartTask(Tarnix::TXDeviceCheck::StartUpdate());
}

void HeaderTutorials::ShowTutorial() {
    // A due `FooterTitleListButton` is registered without a pointer and ends the call; the
    // pointers below get their turn at the next one.
    if (!IsAtHome() || TakeIfDue(FooterTitleListButton)) return;
    // The first branch that applies wins, which keeps it to one pointer at a time. In the two
    // conditions after this one `TakeIfDue` stands last, so a hint is not used up before the
    // membership or the reading flag holds.
    if (Text::TryParseInt(GetData(PrefsDataKey::LIMITED_ITEM_BEGINNER)).value_or(0) != 0) {
        ShowPointer("BeginnerItemMessageLabel", Message::TutorialMessage26, *maskBeginnerItem_, kBeginnerItemMask);
        // This pointer has no tutorial record, so resetting the value is what keeps it from coming
        // again.
        SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, "0");
    } else if (UserDao::IsSubscriptionMember() && TakeIfDue(FooterVipButton)) {
        ShowPointer("MessageLabel3", Message::TutorialMessage3, *mask_, kVipMask);
    } else if (GetData(PrefsDataKey::READING_STORY_FLAG) == "1" && TakeIfDue(ReadingStory)) {
        ShowPointer("MessageLabel6", Message::TutorialMessage28, *mask6_, kReadingMask);
    } else {
        tutorialPanel_->SetActive(false);
    }
}

void HeaderTutorials::ShowPointer(const char* message, const char* text, Node& mask, Vec2 place) {
    tutorialPanel_->SetActive(true);
    // The `string_view` compares characters, where two plain pointers would compare addresses. A
    // message outside `kMessages` would leave them all hidden.
    for (const char* name : kMessages) tutorialPanel_->Find(name).SetActive(std::string_view(name) == message);
    tutorialPanel_->Find<Label>(std::string(message) + "/Label").SetText(text);
    mask.position = place;
    // The other masks are not touched here: the tap on the background has to put out the last one
    // first.
    mask.SetActive(true);
}

void HeaderTutorials::OntapTutorialBackground() {
    // Clearing comes first, because `ShowTutorial` may light the next pointer at once. `mask2_` is
    // left to `OntapTutorialFreeBanner`.
    tutorialPanel_->SetActive(false);
    for (Ref<Node>* mask : {&mask_, &maskBeginnerItem_, &mask5_, &mask6_}) (*mask)->SetActive(false);
    if (!SessionData::Get(SessionDataKey::STARTUPOPUP_FLAG)) OpenPopup();
    ShowTutorial();
    if (pointerGone_) pointerGone_();
}

void HeaderTutorials::OntapTutorialFreeBanner() {
    tutorialPanel_->Find<TapArea>("Background").SetEnabled(true);
    tutorialPanel_->SetActive(false);
    mask2_->SetActive(false);
}

void HeaderTutorials::OpenPopup() {
    if (!HomeDao::mStartupPopupDao) return;
    const Rows<MStartupPopupDto> pages = HomeDao::mStartupPopupDao->GetDtoList();
    // `num_` outlives the call, since the popup's callback resumes here. Of three pages with the
    // second shown too lately, the first opens, and its callback skips the second and opens the
    // third.
    while (num_ < pages.size()) {
        const MStartupPopupDto& page = *pages[num_++];
        // Set when the last page is reached, whether or not it is then shown, so that later taps
        // on the background no longer come here.
        if (num_ == pages.size()) SessionData::Set(SessionDataKey::STARTUPOPUP_FLAG, true);
        if (!TakeStartupPageIfDue(page)) continue;
        WebViewPopup::Show(page.url.value_or(""), Bind(&HeaderTutorials::OpenPopup));
        return;
    }
}
