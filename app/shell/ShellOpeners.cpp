/*
 * Passes calls from other features on to the header, panels, popups and movie manager of the
 * frame, so that callers need none of their types. Parts of the scene are looked up at the moment
 * of the call, and nothing is kept here between calls.
 */
#include "app/shell/ShellOpeners.h"

#include "app/core/SessionData.h"
#include "app/shell/campaign/CampaignPanel.h"
#include "app/shell/campaign/CampaignPopups.h"
#include "app/shell/frame/HeaderFooterPanel.h"
#include "app/shell/frame/HeaderTutorials.h"
#include "app/shell/frame/TicketCountDown.h"
#include "app/shell/frame/TicketTutorials.h"
#include "app/shell/movie/AppealMovieManager.h"
#include "app/shell/web/EventWebviewPanel.h"
#include "app/shell/web/WebViewPopup.h"
#include "platform/core/Scene.h"

void OpenWebPage(const std::string& url, Action close) {
    WebViewPopup::Show(url, std::move(close));
}

void WatchWebPages(std::function<void(Node& page)> opened, Action closed) {
    WebViewPopup::Watch({.opened = std::move(opened), .closed = std::move(closed)});
}

void ShowEventWebPage(Node& panel, const std::string& url) {
    panel.Get<EventWebviewPanel>().SetUrl(url);
}

std::string SceneHeaderName(const std::string& title) {
    return HeaderFooterPanel::GetSceneHeaderName(title);
}

void RedrawTicket() {
    HeaderFooterPanel::SetUnlimitedTicket();
}

// The clock's value is static and can be read without a header, so the header is tested first. A
// default DateTime stands for a clock that has not been set.
std::optional<DateTime> HeaderClock() {
    if (!HeaderFooterPanel::Singleton() || TicketCountDown::nowTimeDelta == DateTime()) return std::nullopt;
    return TicketCountDown::nowTimeDelta;
}

void RecolorHeader() {
    if (const auto header = HeaderFooterPanel::Singleton()) header->SetColor();
}

void ShowHeaderHints() {
    HeaderFooterPanel::Singleton()->Get<HeaderTutorials>().ShowTutorialInfo();
}

void ShowUnlimitedTicketHint() {
    if (const Ref<TicketTutorials> tutorials = Scene::Single<TicketTutorials>()) tutorials->ShowUnlitedTicketTutorial();
}

bool TakeStartupPageIfDue(const MStartupPopupDto& page) {
    return HeaderTutorials::TakeStartupPageIfDue(page);
}

void RefreshCampaignBadge() {
    if (CampaignPanel* panel = CampaignPanel::Find()) panel->CheckCampaignBatch();
}

void OpenGiftBoxFromMissions() {
    // Stored before the tap below, because the box reads its tab from the session when it loads.
    // The mission flag then makes the next close of the box lead back to the missions.
    SessionData::Set(SessionDataKey::CAMPAIGN_SELECT_TAB, CampaignPanel::GIFT_TAB);
    CampaignPanel::missionFlag = true;
    if (CampaignPanel* panel = CampaignPanel::Find()) panel->OntapCampaignButton();
}

void OpenCampaignList() {
    CampaignListPopup::Show();
}

Task PlayAppealMovieIfDue() {
    if (AppealMovieManager::IsPlayable()) co_await AppealMovieManager::PlayAppealMovie();
}
