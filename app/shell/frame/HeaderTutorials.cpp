#include "app/shell/frame/HeaderTutorials.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/widgets/Spotlight.h"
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

REGISTER_COMPONENT(HeaderTutorials);

using namespace Tarnix::TXPermanentData;
using enum TutorialType;

namespace {

bool IsAtHome() {
    return SessionData::Get(SessionDataKey::SCENE_NAME, SceneName::HomeScene) == SceneName::HomeScene;
}

/// Whether the hint is still to be shown. If so, it counts as shown from now on.
bool TakeIfDue(TutorialType type) {
    const bool isDue = UserDao::GetDtoTutoriaDisplay(type);
    if (isDue) TutorialUpdateDao::Register(type);
    return isDue;
}

}  // namespace

bool HeaderTutorials::TakeStartupPageIfDue(const MStartupPopupDto& page) {
    const std::string key = Format(PrefsDataKey::STARTUP_POPUP_DATA, page.startupPopupId);
    if (const auto shownAt = Text::TryParseLong(GetData(key))) {
        // By the clock on the wall, so that across a change of summer time a day is still a day.
        const TimeSpan since =
            DateTime::FromUnixSeconds(HomeDao::nowTimeStamp).ToLocal() - DateTime::FromUnixSeconds(*shownAt).ToLocal();
        if (RoundHalfEven(since.TotalHours()) < page.displayInterval) return false;
    }
    SetData(key, std::to_string(HomeDao::nowTimeStamp));
    return true;
}

void HeaderTutorials::Describe(Binder<HeaderTutorials>& bind) {
    bind.Field("tutorialPanel", &HeaderTutorials::tutorialPanel_);
    bind.Handler("OntapTutorialBackground", &HeaderTutorials::OntapTutorialBackground);
}

void HeaderTutorials::ShowTutorialInfo(Action pointerGone) {
    pointerGone_ = std::move(pointerGone);
    if (!IsAtHome()) return;
    if (!UserDao::GetDtoTutoriaDisplay(FirstLaunchApp)) return ShowTutorial();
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
    if (!IsAtHome() || TakeIfDue(FooterTitleListButton)) return;
    if (Text::TryParseInt(GetData(PrefsDataKey::LIMITED_ITEM_BEGINNER)).value_or(0) != 0) {
        SetData(PrefsDataKey::LIMITED_ITEM_BEGINNER, "0");
        PointAt("Header/Balances", Message::TutorialMessage26);
    } else if (UserDao::IsSubscriptionMember() && TakeIfDue(FooterVipButton)) {
        PointAt("Footer/VipButton", Message::TutorialMessage3);
    } else if (GetData(PrefsDataKey::READING_STORY_FLAG) == "1" && TakeIfDue(ReadingStory)) {
        PointAt("Footer/BookshelfButton", Message::TutorialMessage28);
    } else {
        tutorialPanel_->SetActive(false);
    }
}

void HeaderTutorials::PointAt(std::string_view path, const char* text) {
    tutorialPanel_->SetActive(true);
    tutorialPanel_->PointAt(Find(path), text);
}

void HeaderTutorials::OntapTutorialBackground() {
    tutorialPanel_->SetActive(false);
    if (!SessionData::Get(SessionDataKey::STARTUPOPUP_FLAG)) OpenPopup();
    ShowTutorial();
    if (pointerGone_) pointerGone_();
}

void HeaderTutorials::OpenPopup() {
    if (!HomeDao::mStartupPopupDao) return;
    const Rows<MStartupPopupDto> pages = HomeDao::mStartupPopupDao->GetDtoList();
    while (num_ < pages.size()) {
        const MStartupPopupDto& page = *pages[num_++];
        if (num_ == pages.size()) SessionData::Set(SessionDataKey::STARTUPOPUP_FLAG, true);
        if (!TakeStartupPageIfDue(page)) continue;
        WebViewPopup::Show(page.url, Bind(&HeaderTutorials::OpenPopup));
        return;
    }
}
