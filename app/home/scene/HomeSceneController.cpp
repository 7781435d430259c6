#include "app/home/scene/HomeSceneController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/XsollaUtility.h"
#include "app/core/widgets/IHomeBanner.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/home/HomeRecommendDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/logs/LogCallDao.h"
#include "app/home/HomeMessage.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/AnnounceContainer.h"
#include "app/home/data/HomeCommonDao.h"
#include "app/home/popups/HomeBonuses.h"
#include "app/home/popups/HomeIconButtons.h"
#include "app/home/popups/HomePopupChain.h"
#include "app/home/scene/HomeFirstPictures.h"
#include "app/home/scene/HomeReplays.h"
#include "app/home/tabs/HomeTabTables.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "framework/device/TXPlugin.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Format.h"
#include "platform/layout/Layout.h"

using namespace SessionDataKey;
using namespace Tarnix;

namespace {

/// Raises the footer's flag for a birthday message that my room has not shown yet.
void CheckCompelMessage(SessionKey<bool> flag, int messageId, const char* shownKey) {
    SessionData::Set(flag, messageId != 0 && Text::TryParseInt(TXPermanentData::GetData(shownKey)) != messageId);
}

void SetFooterBadge() {
    if (auto buttons = HomeIconButtons::Singleton()) buttons->SetFooterBadge();
    CheckCompelMessage(FOOTER_YOUR_BIRTHDAY_MESSAGE_FLAG, HomeDao::yourBirthdayId,
                       PrefsDataKey::MYROOM_YOUR_BIRTHDAY_ID);
    CheckCompelMessage(FOOTER_HIS_BIRTHDAY_MESSAGE_FLAG, HomeDao::hisBirthdayId, PrefsDataKey::MYROOM_HIS_BIRTHDAY_ID);
}

/// The home's calls are made at the tap that leads to it, and the pictures of its first screen are fetched as soon as
/// its reply has named them. Master data that is missing or old is asked for first, and the others wait for it.
const bool kCallsAhead = [] {
    CommonSceneManager::SetCallsAhead(SceneName::HomeScene, [] {
        if (!MasterDao::isDone || MasterDao::isTimeout()) return;
        HomeCommonDao::CallAhead(HomeFirstPictures::Prefetch);
        if (!HomeRecommendDao::isDone) HomeRecommendDao::CallAhead();
    });
    return true;
}();

Task CheckXsollaPaymentNotice() {
    if (XsollaUtility::HasPaymentNotice())
        co_await CommonPopupManager::UntilClosed(XsollaUtility::ShowPaymentNoticePopup);
}

}  // namespace

REGISTER_COMPONENT(HomeSceneController);

void HomeSceneController::Describe(Binder<HomeSceneController>& bind) {
    bind.Field("announcePanel", &HomeSceneController::announcePanel_);
    bind.Field("container", &HomeSceneController::container_);
    bind.Field("loadFailed", &HomeSceneController::loadFailed_);
    bind.Handler("OnRetry", &HomeSceneController::OnRetry);
}

void HomeSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::HomeSceneName, SelectedFooterButtonType::HOME);
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "HomeScene"));
    HomeCommonDao::ReConnect();
}

void HomeSceneController::OnStart() {
    SessionData::Set(DAILY_FREE_ICON_FLAG, true);
    SessionData::Set(HOME_FEATURE_STORY_SEEMORE_POPUP_OPEN_FLAG, 0);
    SessionData::Set(HOME_RECOMMEND_POPUP_OPEN_FLAG, 0);
    StartTask(Open());
}

Task HomeSceneController::Open() {
    loadFailed_->SetActive(!co_await Fetch());
    StartTask(HomeDao::UsingBackUser(SetFooterBadge));
    SetBannerLayout();
    StartTask(CommonSceneManager::StartScene());
    co_await Greet();
    co_await SetupContent();
    // Every block opens a story's page: its layout is planned now, once the home has slid in and draws little, rather
    // than in the frame of the first tap on one.
    co_await NextFrame();
    PlanStoryDetail();
}

TaskOf<bool> HomeSceneController::Fetch() {
    if (MasterDao::isTimeout()) MasterDao::Reset();
    const bool hasMaster = co_await MasterDao::Using(true);
    const bool hasHome = co_await HomeCommonDao::Using();
    if (!HomeRecommendDao::isDone) co_await HomeRecommendDao::Using();
    co_return (hasMaster && hasHome);
}

/// All that may open over the home screen at its start, in order.
Task HomeSceneController::Greet() {
    RefreshCampaignBadge();
    ShowHeaderHints(Bind(&HomeSceneController::ShowScrollBar));
    co_await HomeReplays::ReopenPopups();
    co_await PlayAppealMovieIfDue();
    co_await CheckXsollaPaymentNotice();
    HomeIconButtons::CheckSubscriptionUpdate();
    Get<HomeIconButtons>().SetIconButton();
    SetTimeLimit();
    co_await HomeReplays::FollowLink();
    HomeBonuses::BookReminders();
    co_await Get<HomeBonuses>().StartBeginnerLoginBonus();
    co_await Get<HomeBonuses>().StartComeBackBonus();
    Get<HomeBonuses>().CheckLoginBonus();
    if (!HomeDao::NotificationListActionType(HomeDao::ATION_TYPE_NEWS).empty()) {
        TXPermanentData::SetData(PrefsDataKey::FOOTER_INFO_NEWS_POPUP_FLAG, "1");
    }
    RedrawTicket();
    auto& chain = Get<HomePopupChain>();
    chain.UnlimitedTicketFinishPopup();
    chain.BonusChancePopup();
    if (!UserDao::timeSaleItem.empty()) StartTask(chain.SetSalePopup());
}

void HomeSceneController::SetBannerLayout() {
    if (!HomeDao::mHomeLayoutDao) return Debug::LogError("MHomeLayoutList is null");
    Rows<MHomeLayoutDto> rows;
    for (const Row<MHomeLayoutDto>& row : HomeDao::mHomeLayoutDao->GetDtoList()) {
        // Another tab's carousel stays on that tab. The home's layout table holds every tab's rows too, and the
        // carousel shows only the banners of the row it is given: the last carousel row of the whole table would
        // fill the home's carousel with another tab's banners (or put one on a home that has none) and leave the
        // home's own unseen.
        if (row->homeLayoutType == E_HomeLayoutType::bannerLayoutType && !HomeTabBuild::IsOtherTabsRow(row)) {
            rows.push_back(row);
        }
    }
    // Without an announce table there are no banners to read: the carousel stays hidden rather than reading a table
    // that is not there.
    if (rows.empty() || !HomeDao::mAnnounceBannerDao) return;

    // The last of them, whatever its category.
    announcePanel_->SetActive(true);
    auto& carousel = announcePanel_->Get<AnnounceContainer>();
    carousel.setBanner(rows.back()->homeLayoutId, HomeDao::mAnnounceBannerDao->GetDtoList());
    carousel.SetLayoutData(rows.back());
}

Task HomeSceneController::SetupContent() {
    Node& tab = Layout::Instantiate(KestleConfig::PREFAB_HOME, *container_);
    tab.name = "Home";
    co_await Get<HomeScroll>().SlideIn();
}

Task HomeSceneController::OnRetry() {
    return CommonSceneManager::LoadScene(SceneName::HomeScene);
}

void HomeSceneController::SetTimeLimit() {
    const auto now = DateTime::TryParse(HomeDao::timeSaleLimitNow), limit = DateTime::TryParse(HomeDao::timeSaleLimit);
    // A limit that has passed already is not counted down: each reload would find it passed again, and the home would
    // reload under its loading cover without end.
    if (now && limit && *limit > *now) saleSeconds_ = (*limit - *now).TotalSeconds();
}

void HomeSceneController::OnUpdate() {
    if (!saleSeconds_ || UserDao::timeSaleItem.empty() || (*saleSeconds_ -= Clock::DeltaTime()) >= 0) return;
    StartTask(ReloadHomeDao());
}

Task HomeSceneController::ReloadHomeDao() {
    saleSeconds_.reset();
    HomeCommonDao::ReConnect();
    if (!co_await HomeCommonDao::Using()) co_return;
    if (UserDao::timeSaleItem.empty()) {
        if (Node* sale = Scene::TryFind("IconButtonGroup/Grid/SaleButton")) sale->SetActive(false);
        Get<HomeIconButtons>().RepositionIconGroup();
    }
    SetTimeLimit();
}

namespace {

/// The taps on the items of the blocks go to the tap log.
const bool kLogsBannerTaps = [] {
    IHomeBanner::SetTapLog(HomeSceneController::CallTapJoy);
    return true;
}();

}  // namespace

void HomeSceneController::CallTapJoy(const MHomeLayoutDto& layout, const HomeLayoutBannerItem& item) {
    const auto param = item.GetParam1();
    if (!param) return;
    const int tab =
        layout.homeLayoutType == E_HomeLayoutType::bannerLayoutType ? 0 : SessionData::Get(TAPLOG_HOME_TAB_ID);
    const std::string text = Format(Message::TapHomeBanner, tab, layout.homeLayoutType, layout.homeLayoutId,
                                    layout.name.value_or(""), param->id, param->value, TXPlugin::GetPlatformID());
    Scene::StartTask(LogCallDao::DoLogCallPostAPI(text, LogCallDao::LOG_TYPE::TAPLOG, 0));
}
