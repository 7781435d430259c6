/*
 * Fills two popups from campaign rows already held by CampaignTitleListDao. Each Show opens its
 * layout and then starts GetCampaignInfo as a task, which clones a template node once per entry
 * and names the clone by its id. In the title list those names link the buttons to the two
 * position maps, so a change of order only moves buttons and builds none. A tapped title opens the
 * second popup for that title, and a tapped campaign there opens its web page. The chosen order,
 * title and display mode go into the session.
 */
#include "app/shell/campaign/CampaignPopups.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/shell/ShellKeys.h"
#include "app/shell/ShellPaths.h"
#include "app/shell/campaign/CampaignMessage.h"
#include "app/shell/web/WebViewPopup.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(CampaignListPopup);
REGISTER_COMPONENT(CampaignPopup);

using namespace SessionDataKey;

namespace {

// Shared by both close buttons. The two flags are cleared before the popup closes, so whatever
// runs during the closing already finds them false.
void CloseTop() {
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, false);
    SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, false);
    CommonPopupManager::ClosePopup();
}

}  // namespace

// Dates are compared as text, which gives time order only while they share one fixed format. With
// 7:"05", 9:"08", 4:"08" the positions are 7=0, 9=1, 4=2; newest first gives 4=0, 9=1, 7=2. The
// sort must be stable for titles of one date to keep a settled order.
OrderedMap<int, int> CampaignListPopup::SortIndex(const TitleDates& dates, bool newestFirst) {
    std::vector<std::pair<int, std::string>> pairs(dates.begin(), dates.end());
    std::ranges::stable_sort(pairs, {}, &std::pair<int, std::string>::second);
    if (newestFirst) std::ranges::reverse(pairs);
    OrderedMap<int, int> positions;
    // The size is read before the entry goes in, so the first title gets position 0.
    for (const auto& [titleId, date] : pairs) positions.Set(titleId, static_cast<int>(positions.size()));
    return positions;
}

void ShowCampaignTitle(Node& button, const MTitleDto& title) {
    button.Find<Label>("Name").SetText(title.name.value_or(""));
    LazyLoadTexture::Show(button.Find<Picture>("TitleTexture/Texture"), title.ImgUrl());
    // The picture can arrive after the button is gone. The callback therefore holds a Ref that it
    // can test, where a captured Node& would dangle.
    Ref<Node> item = &button;
    // The placeholder and the new-mark stay in sight while the picture comes.
    LazyLoadTexture::Show(button.Find<Picture>("TitleTexture"), title.IntroImgUrl(), [item](const TexturePtr&) {
        if (item) item->Find("TitleTexture/Loading").SetActive(false);
    });
}

void CampaignListPopup::Describe(Binder<CampaignListPopup>& bind) {
    bind.Handler("OnCloseButton", &CampaignListPopup::OnCloseButton);
    bind.Handler("OnChangePullDown", &CampaignListPopup::OnChangePullDown);
}

CampaignListPopup& CampaignListPopup::Show(Action close) {
    auto& popup = CommonPopupManager::ShowPopup<CampaignListPopup>(KestleConfig::POPUP_CAMPAIGN_LIST, std::move(close));
    popup.ShowCampaignListPopup();
    return popup;
}

// Both position maps must be ready before SetCampaignList, which ends by sorting with them.
Task CampaignListPopup::GetCampaignInfo() {
    // Campaigns that were never loaded show as none.
    campaignList_ = CampaignTitleListDao::GetCurrentTitleList(0).value_or(TitleDates());
    // New arrivals are ordered by the dates of list 0, latest first; the other order takes the
    // dates of list 1, earliest first. If list 1 was never loaded its map is empty, and sorting by
    // it moves no button.
    cNewArrivalSortIndex_ = SortIndex(campaignList_, true);
    cNearofEndSortIndex_ = SortIndex(CampaignTitleListDao::GetCurrentTitleList(1).value_or(TitleDates()), false);
    SetCampaignList();
    co_await NextFrame();
}

// Adds buttons without removing earlier ones, so it expects an empty grid and is meant to run once
// for each popup shown.
void CampaignListPopup::SetCampaignList() {
    auto& pullDown = Find<PullDownList>("SortPullDownBase/SortPullDown");
    // With nothing stored the order is 1, START_DATE, so the first opening lists new arrivals
    // first.
    currentSort_ = SessionData::Get(CAMPAIGN_SELECT_TITLE_SORT, 1);
    pullDown.Clear();
    pullDown.items = {Message::CampaignNearofEndSelectLabel, Message::CampaignNewArrivalSelectLabel};
    // An order that is neither of the two chooses nothing: the titles stay as the campaigns list them.
    if (currentSort_ == START_DATE) pullDown.SetValue(Message::CampaignNewArrivalSelectLabel);
    if (currentSort_ == END_DATE) pullDown.SetValue(Message::CampaignNearofEndSelectLabel);

    Node& grid = Find("ScrollPanel/TitleGrid");
    if (!campaignList_.empty()) {
        const Node& base = Find("ScrollPanel/TitleButtonBase");
        int index = 0;
        for (const auto& [titleId, date] : campaignList_) {
            // Titles that the catalogue lacks get no button. CreateTitleButton dereferences the
            // same lookup without a test and relies on this check.
            if (!MasterDao::mTitleDao.GetDto(titleId)) continue;
            CreateTitleButton(index++, base.Clone(grid), titleId);
        }
    } else {
        auto& label = Find<Label>("NoDataLabel");
        label.SetText(Message::CampaignNoDataLabel);
        label.SetActive(true);
        Find("SortPullDownBase/SortPullDown").SetActive(false);
        Find("SortPullDownBase/Sprite").SetActive(false);
    }
    // Must follow the loop, since sorting finds the buttons by name among the grid's children.
    GridSort();
    // The list opens at its start; a later change of order leaves it where the reader has it.
    Find<ScrollView>("ScrollPanel").ResetPosition();
}

void CampaignListPopup::CreateTitleButton(int, Node& button, int titleId) {
    const auto title = MasterDao::mTitleDao.GetDto(titleId);
    // GridSort looks the button up by this name, so it has to stay the plain title id.
    button.name = std::to_string(titleId);
    button.scale = {1, 1};
    button.SetActive(true);
    button.Find<Button>("Button").onTap.Set(Bind([this, titleId] { OnTapTitle(titleId); }));
    ShowCampaignTitle(button, *title);
}

// The choice is recognised by its text: the near-end label gives END_DATE and any other text
// START_DATE. It is stored at once, so the next opening starts with the same order.
void CampaignListPopup::OnChangePullDown() {
    const auto& pullDown = Find<PullDownList>("SortPullDownBase/SortPullDown");
    const std::string& value = pullDown.Value();
    if (value.empty()) return;
    Find<Label>("SortPullDownBase/SortPullDown/Label").SetText(value);
    currentSort_ = value == Message::CampaignNearofEndSelectLabel ? END_DATE : START_DATE;
    SessionData::Set(CAMPAIGN_SELECT_TITLE_SORT, currentSort_);
    GridSort();
}

void CampaignListPopup::GridSort() {
    Node& grid = Find("ScrollPanel/TitleGrid");
    if (currentSort_ != END_DATE && currentSort_ != START_DATE) return;
    const auto& positions = currentSort_ == START_DATE ? cNewArrivalSortIndex_ : cNearofEndSortIndex_;
    for (const auto& [titleId, position] : positions) {
        // A map may hold titles without a button, such as those the catalogue lacks or those found
        // only in list 1; they are passed over.
        if (Node* button = grid.TryFind(std::to_string(titleId))) button->SetSiblingIndex(position);
    }
    grid.Get<Grid>().Reposition();
}

// The list is not closed here; the title's campaigns open in a popup of their own.
void CampaignListPopup::OnTapTitle(int titleId) {
    SessionData::Set(CAMPAIGN_SELECT_TITLE_ID, titleId);
    CampaignPopup::Show(titleId, CampaignPopup::DISPLAY_MODE_CURRENT);
}

void CampaignListPopup::OnCloseButton() {
    CloseTop();
}

void CampaignPopup::Describe(Binder<CampaignPopup>& bind) {
    bind.Handler("OnCloseButton", &CampaignPopup::OnCloseButton);
}

CampaignPopup& CampaignPopup::Show(int titleId, int mode, Action close) {
    auto& popup = CommonPopupManager::ShowPopup<CampaignPopup>(KestleConfig::POPUP_CAMPAIGN, std::move(close));
    popup.ShowCampaignPopup(titleId, mode);
    return popup;
}

// Both fields are set before the task starts, because GetCampaignInfo reads the title and the mode
// from them.
void CampaignPopup::ShowCampaignPopup(int displayTitleId, int mode) {
    titleId_ = displayTitleId;
    displayMode_ = mode;
    StartTask(GetCampaignInfo());
}

Task CampaignPopup::GetCampaignInfo() {
    SessionData::Set(CAMPAIGNPOPUP_SELECT_DISPLAY_MODE, displayMode_);
    // Any mode other than DISPLAY_MODE_CURRENT filters as history, while the notice for an empty
    // list further down appears for the two named modes only. Mode 3 without matching rows would
    // thus show neither buttons nor notice.
    const bool isHistory = displayMode_ != DISPLAY_MODE_CURRENT;
    Node& grid = Find("ScrollPanel/CampaignGrid");

    // A title that the catalogue does not know shows as one without campaigns.
    const auto title = MasterDao::mTitleDao.GetDto(titleId_);
    Find<Label>("TitleLabel").SetText(title ? title->name.value_or("") : "");
    int kept = 0;
    if (title) {
        // The colours are kept in fields because CreateCampaignButton paints every button with
        // them; they must be set before the loop.
        titleBgColor_ = title->bgColor4;
        titleChColor_ = title->textColor2;
        const Node& base = Find("ScrollPanel/ButtonBase");
        for (const CampaignTitleListDto& row : CampaignTitleListDao::GetDtoCurrentList(titleId_)) {
            // A row never shows in both modes. Enabled 1 with released 0 is current, released 1 is
            // history whatever the enabled flag says, and enabled 0 with released 0 appears in
            // neither.
            const bool isShown = isHistory ? row.releaseFlag == 1 : row.enableFlag == 1 && row.releaseFlag == 0;
            if (isShown) CreateCampaignButton(kept++, base.Clone(grid), row);
        }
    }
    if (kept == 0 && (displayMode_ == DISPLAY_MODE_CURRENT || displayMode_ == DISPLAY_MODE_HISTORY)) {
        auto& label = Find<Label>("NoDataLabel");
        label.SetText(isHistory ? Message::ReceiveItemNoDataLabel : Message::CampaignNoDataLabel);
        label.SetActive(true);
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollPanel").ResetPosition();
    co_await NextFrame();
}

void CampaignPopup::CreateCampaignButton(int, Node& button, const CampaignTitleListDto& campaign) {
    button.name = std::to_string(campaign.campaignId);
    button.scale = {1, 1};
    button.SetActive(true);
    auto& label = button.Find<Label>("Button/Label");
    label.SetText(campaign.name);
    label.color = titleChColor_;
    auto& face = button.Find<Sprite>("Button");
    face.color = titleBgColor_;
    // The tap handler can outlive the row, so it captures a copy of the id and not the reference.
    const int campaignId = campaign.campaignId;
    face.Get<Button>().onTap.Set(Bind([this, campaignId] { OnTapCampaign(campaignId); }));
}

void CampaignPopup::OnTapCampaign(int campaignId) {
    // The id is turned into text, encoded, and only then put into the page's address.
    WebViewPopup::Show(Format(KestleConfig::WEBVIEW_CAMPAIGN_ITEM, EncryptUtility::Encode(std::to_string(campaignId))));
}

void CampaignPopup::OnCloseButton() {
    CloseTop();
}
