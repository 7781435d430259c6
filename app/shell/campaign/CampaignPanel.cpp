/*
 * Runs the gift box that slides up over a scene, with one tab of titles whose items were received
 * and one of gifts still to take, and the "new" marks around it. OntapCampaignButton slides the
 * box in, StartTask loads the title history and decides which marks are due, and SelectTab fills
 * the chosen tab. A mark is due when a server date sorts after the one stored on the device, which
 * moves forward as things are shown. Session values let the box reopen when the reader comes back
 * from a story, a movie or a web page.
 */
#include "app/shell/campaign/CampaignPanel.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/utility/StringUtility.h"
#include "app/data/FunctionDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/economy/EconomyOpeners.h"
#include "app/rewards/RewardsOpeners.h"
#include "app/shell/ShellKeys.h"
#include "app/shell/campaign/CampaignMessage.h"
#include "app/shell/campaign/CampaignPopups.h"
#include "app/shell/campaign/GiftDao.h"
#include "app/shell/frame/HeaderFooterPanel.h"
#include "app/shell/frame/SlideMenu.h"
#include "app/shell/web/WebViewPopup.h"
#include "app/story/StoryOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(CampaignPanel);

using namespace SessionDataKey;
using namespace Tarnix::TXPermanentData;

namespace {

// Where the box waits below its open place at {0, 0}; it slides in from here and back.
constexpr Vec2 kClosed{0, -854};
// The wait is 0.05 seconds longer than the slide, so the tween has run out before the code after
// the wait moves or hides the box.
constexpr float kSlideSeconds = 0.3f, kSlideWait = 0.35f;
const Color kLabelColorWhite = *Color::Parse("#FFFFFF"), kLabelColorPink = *Color::Parse("#CE5296");

/// The stored date, or the floor before every server date when none is stored. Server dates are of one width, so as
/// texts they sort in time order.
std::string StoredOrFloor(const std::string& key) {
    return HasKeyAndNullOrEmptyCheck(key) ? GetData(key) : std::string();
}

// Strictly later: a date equal to the stored one is not new. An empty date never sorts after
// anything, so a missing server date raises no mark through this test.
bool SortsAfter(const std::string& date, const std::string& key) {
    return date > StoredOrFloor(key);
}

// One key for each title, so that looking at one title leaves the marks of the others standing.
std::string TitleKey(int titleId) {
    return Format(PrefsDataKey::CAMPAIGN_RECIEVE_ITME_TITLE_LATEST_DATE, titleId);
}

}  // namespace

// Null when the scene has no header or its header carries no campaign panel, so callers test the
// result.
CampaignPanel* CampaignPanel::Find() {
    const Ref<HeaderFooterPanel> header = HeaderFooterPanel::Singleton();
    return header ? header->TryGet<CampaignPanel>() : nullptr;
}

void CampaignPanel::OnCreate() {
    root_ = &GetNode().Find("CampaignPanel");
    root_->SetActive(false);
    headerBadge_ = &GetNode().Find("Header/CampaignButton/BatchSprite");
    couponBalloon_ = &GetNode().Find("Header/CampaignButton/CouponNewBalloon");
    couponBalloon_->Find<Label>("Label").SetText(Message::CouponNewBalloon);
    headerBadge_->SetActive(false);
    couponBalloon_->SetActive(false);
    root_->Find<Label>("Header/NameLabel").SetText(Message::CampaignBoxName);

    // This button lies inside the box and closes it. The header has a button of the same path
    // outside the box, which carries the two marks found above.
    root_->Find<Button>("Header/CampaignButton").onTap.Set(Bind(&CampaignPanel::OntapCloseCampaignButton));
    root_->Find<Button>("ReceiveItemTab").onTap.Set(Bind(&CampaignPanel::OnTapReceiveItemTab));
    root_->Find<Button>("GiftTab").onTap.Set(Bind(&CampaignPanel::OnTapGiftTab));
    root_->Find<Button>("ScrollPanel/TitleTable/Campaign").onTap.Set(Bind(&CampaignPanel::OpenCampaignListPopup));
    root_->Find<Button>("GiftGetAllPanel/Button").onTap.Set(Bind([this] { OnTapGiftGet(GIFT_GET_TYPE_ALL, {}); }));
    root_->Find<Button>("CouponButton").onTap.Set(Bind(&CampaignPanel::OnTapCouponButton));
    titleGrid_ = &root_->Find("ScrollPanel/TitleTable/TitleGrid");
    giftGrid_ = &root_->Find("ScrollPanel/GiftGrid");

    // Comes last, because reopening the box uses the nodes found and the taps set above.
    if (!IsRunningScene(SceneName::SceneConnectScene)) Component::StartTask(AfterPlayback());
}

// Both marks are only ever shown here; the taps hide them. The header's mark is not shown while the box is open: the
// box covers it, and shown again before the box has stored the dates it shows, it would still stand once the reader
// has seen the box and closed it. That would be a plainly wrong result: a "new" mark for what she has just looked at.
void CampaignPanel::CheckCampaignBatch() {
    // Nothing to mark until OnCreate has found the nodes.
    if (!headerBadge_) return;
    const std::string& present = UserDao::presentLatestDate;
    // The present date must be later than all three stored dates. SelectTab stores the first two
    // when their tab is shown with its mark, and CheckLatestDate stores the third when the box
    // loads, so opening the box is enough to settle this mark.
    if (!campaignPanelFlag_ && present > GetData(PrefsDataKey::CAMPAIGN_RECIEVE_ITEM_LATEST_DATE) &&
        present > GetData(PrefsDataKey::GIFT_ITEM_LATEST_DATE) &&
        SortsAfter(present, PrefsDataKey::PRESENT_BOX_LATEST_DATE)) {
        headerBadge_->SetActive(true);
    }

    const std::string& coupon = UserDao::couponLatestDate;
    // The balloon gives way to the unlimited ticket's label while that is showing.
    if (GetNode().Find("Header/UnlimitedTicketLabel").IsActive() || coupon.empty()) return;
    if (HasKeyAndNullOrEmptyCheck(PrefsDataKey::COUPON_LATEST_GET_DATE) &&
        !(coupon > GetData(PrefsDataKey::COUPON_LATEST_GET_DATE))) {
        return;
    }
    couponBalloon_->SetActive(true);
}

void CampaignPanel::OntapCampaignButton() {
    // isRoll_ stays set from this tap until CampaignClose has finished its slide, so taps while
    // the box is opening, open or sliding away do nothing.
    if (std::exchange(isRoll_, true)) return;
    auto& menu = Get<SlideMenu>();
    if (menu.menuIsShowing) {
        Component::StartTask(menu.StartSlideFooter(false, true));
    } else {
        SwitchTitleMovie();  // the title's movie holds while the panel covers it
    }
    SessionData::Set(NO_POPUP_WEBVIW, 0);
    if (campaignPanelFlag_) return;
    campaignPanelFlag_ = true;
    root_->SetActive(true);
    Component::StartTask(CampaignOpen());
    // Kept in the session so that AfterPlayback, in the next scene, can tell that the box was open
    // when the reader left.
    SessionData::Set(CAMPAIGNPOPUP_OPEN_FLAG, true);
    headerBadge_->SetActive(false);
    couponBalloon_->SetActive(false);
}

Task CampaignPanel::CampaignOpen() {
    root_->position = kClosed;
    TweenPosition::Begin(*root_, {0, 0}, kSlideSeconds);
    co_await WaitSeconds(kSlideWait);
    root_->position = {0, 0};
    // The load starts after the slide, so the lists are built once the box stands still.
    co_await StartTask();
}

Task CampaignPanel::CampaignClose() {
    TweenPosition::Begin(*root_, kClosed, kSlideSeconds);
    co_await WaitSeconds(kSlideWait);
    // Cleared after the slide and not at the tap: an earlier reopening would have its box hidden
    // and emptied by the lines below.
    isRoll_ = false;
    ClearGrids();
    root_->SetActive(false);
    SwitchTitleMovie();
}

// This method hides the base class's StartTask, which is why tasks are started in this file as
// Component::StartTask. It can run again while the box is open, as after a story's detail closes,
// so it builds its list and dates anew each time.
Task CampaignPanel::StartTask() {
    co_await CampaignTitleListDao::Using();

    // Newest receive date first, in the order of the campaign list's newest first.
    const TitleDates history = CampaignTitleListDao::GetHistoryTitleList();
    // SortIndex gives each title its place, and the pairs are written straight into those places.
    // With titles 7, 3 and 9 at places 2, 0 and 1, the pairs become 3, 9, 7. The places must
    // therefore run from 0 to one less than the size, without repeats.
    std::vector<std::pair<int, std::string>> pairs(history.size());
    for (const auto& [titleId, position] : CampaignListPopup::SortIndex(history, true)) {
        pairs[position] = {titleId, *history.Find(titleId)};
    }
    campaignList_.clear();
    for (const auto& [titleId, date] : pairs) campaignList_.Set(titleId, date);

    recieveItemDate_.reset();
    // The first pair holds the newest date, so it alone decides whether the tab has anything new.
    // The flag is only raised here; leaving or closing the box on that tab lowers it, so a tab not
    // yet looked at keeps its mark for the next opening.
    if (!pairs.empty()) {
        recieveItemDate_ = pairs.front().second;
        if (SortsAfter(*recieveItemDate_, PrefsDataKey::CAMPAIGN_RECIEVE_ITEM_LATEST_DATE)) {
            campaignRecieveItemLatestFlag_ = true;
        }
    }
    if (const auto& gift = CampaignTitleListDao::ustockLatestDate) {
        if (SortsAfter(*gift, PrefsDataKey::GIFT_ITEM_LATEST_DATE)) giftItemLatestFlag_ = true;
    }
    CheckCouponBatch();
    currentTabId_ = SessionData::Get(CAMPAIGN_SELECT_TAB);
    // Tabs count from 1, so a smaller value means that none was chosen.
    if (currentTabId_ < 1) currentTabId_ = RECEIVE_ITEM_TAB;
    CheckLatestDate();
    SelectTab();
    SetCoupon();
    Component::StartTask(CommonSceneManager::StartScene());
}

void CampaignPanel::CheckCouponBatch() {
    // Only ever shows: the coupon list hides it once it has been looked at.
    const std::string& coupon = UserDao::couponLatestDate;
    // With no stored date the mark is shown whatever the coupon date is; otherwise the coupon must
    // be later than the stored one.
    if (SortsAfter(coupon, PrefsDataKey::COUPON_LATEST_GET_DATE) ||
        !HasKeyAndNullOrEmptyCheck(PrefsDataKey::COUPON_LATEST_GET_DATE)) {
        root_->Find("CouponButton/BatchSprite").SetActive(true);
    }
}

void CampaignPanel::CheckLatestDate() {
    const auto& a = recieveItemDate_;
    const auto& b = CampaignTitleListDao::ustockLatestDate;
    if (!a && !b) return;
    // Takes the later of the two dates, or the one that exists. With only a gift date, the test on
    // `a` fails and `*b` is taken; with only a receive date, `!b` takes `*a` and `*b` is never
    // read.
    std::string newest = !b || (a && *a >= *b) ? *a : *b;
    // The header's mark is tested against the present date, so that date is counted in as well;
    // otherwise a present date later than both lists would light the mark again after the box is
    // closed.
    if (UserDao::presentLatestDate >= newest) newest = UserDao::presentLatestDate;
    if (SortsAfter(newest, PrefsDataKey::PRESENT_BOX_LATEST_DATE))
        SetData(PrefsDataKey::PRESENT_BOX_LATEST_DATE, newest);
}

// Redraws the box for currentTabId_, which the caller sets first. The marks are drawn from the
// flags before the dates are stored, so the mark of the open tab stays visible while the reader
// looks at it, though its date already counts as seen.
void CampaignPanel::SelectTab() {
    SessionData::Set(CAMPAIGN_SELECT_TAB, currentTabId_);
    root_->Find("NoDataLabel").SetActive(false);
    ClearGrids();
    SetButtonLayout();

    Node& receiveBadge = root_->Find("ReceiveItemTab/BatchSprite");
    Node& giftBadge = root_->Find("GiftTab/BatchSprite");
    receiveBadge.SetActive(campaignRecieveItemLatestFlag_);
    giftBadge.SetActive(giftItemLatestFlag_);
    if (campaignRecieveItemLatestFlag_ && currentTabId_ == RECEIVE_ITEM_TAB && recieveItemDate_) {
        SetData(PrefsDataKey::CAMPAIGN_RECIEVE_ITEM_LATEST_DATE, *recieveItemDate_);
    }
    if (giftItemLatestFlag_ && currentTabId_ == GIFT_TAB && CampaignTitleListDao::ustockLatestDate) {
        SetData(PrefsDataKey::GIFT_ITEM_LATEST_DATE, *CampaignTitleListDao::ustockLatestDate);
    }

    // Makes any gift answer still on its way out of date. It must come before the new task starts,
    // since that task notes the number as its own.
    ++fill_;
    if (currentTabId_ == GIFT_TAB) {
        Component::StartTask(GetGiftBoxPopupList({}));
    } else {
        SetReceiveItemList();
    }
}

void CampaignPanel::SetButtonLayout() {
    const bool isReceive = currentTabId_ == RECEIVE_ITEM_TAB;
    for (const auto& [name, isSelected] : {std::pair{"ReceiveItemTab", isReceive}, {"GiftTab", !isReceive}}) {
        auto& tab = root_->Find<Sprite>(name);
        tab.SetSprite(isSelected ? "bookshelf_tab_selected" : "bookshelf_tab_unselected");
        tab.SetHeight(isSelected ? 52 : 42);
        tab.Find<Label>("Label").color = isSelected ? kLabelColorWhite : kLabelColorPink;
    }
    root_->Find("ScrollPanel/TitleTable").SetActive(isReceive);
    root_->Find("ScrollPanel/GiftGrid").SetActive(!isReceive);
    // Only hidden here: on the gift tab SetGiftList decides by the number of gifts, once they are
    // loaded.
    if (isReceive) root_->Find("GiftGetAllPanel").SetActive(false);
}

void CampaignPanel::OnTapReceiveItemTab() {
    if (currentTabId_ == RECEIVE_ITEM_TAB) return;
    // The reader is leaving the gift tab and has seen its gifts, so its mark goes with the redraw.
    giftItemLatestFlag_ = false;
    currentTabId_ = RECEIVE_ITEM_TAB;
    SelectTab();
}

void CampaignPanel::OnTapGiftTab() {
    if (currentTabId_ == GIFT_TAB) return;
    // Likewise for the received items, which are being left.
    campaignRecieveItemLatestFlag_ = false;
    currentTabId_ = GIFT_TAB;
    SelectTab();
}

void CampaignPanel::SetReceiveItemList() {
    auto& label = root_->Find<Label>("NoDataLabel");
    Node& placeholder = root_->Find("ScrollPanel/TitleTable/TitleGridDummy");
    if (campaignList_.empty()) {
        label.SetText(Message::ReceiveItemNoDataLabel);
        label.SetActive(true);
        placeholder.SetActive(true);
    } else {
        placeholder.SetActive(false);
        const Node& base = root_->Find("ScrollPanel/TitleButtonBase");
        int index = 0;
        for (const auto& [titleId, date] : campaignList_) {
            // A title that the catalogue does not know gets no button.
            if (!MasterDao::mTitleDao.GetDto(titleId)) continue;
            CreateTitleButton(index++, base.Clone(*titleGrid_), titleId, date);
        }
    }
    ReLayout();
}

// The title must be in the catalogue, since its entry is used without a test; SetReceiveItemList
// skips the others.
void CampaignPanel::CreateTitleButton(int, Node& button, int titleId, const std::string& latestGetDate) {
    const auto title = MasterDao::mTitleDao.GetDto(titleId);
    // OnTapTitle finds the button again by this name to take its mark away.
    button.name = std::to_string(titleId);
    button.scale = {1, 1};
    button.SetActive(true);
    button.Find("TitleTexture/BatchSprite").SetActive(latestGetDate > StoredOrFloor(TitleKey(titleId)));
    button.Find<Button>("Button").onTap.Set(Bind([this, titleId] { OnTapTitle(titleId); }));
    ShowCampaignTitle(button, *title);
}

void CampaignPanel::OnTapTitle(int titleId) {
    // AfterPlayback reads this id to show the same title's popup again when the reader returns to
    // a web page.
    SessionData::Set(CAMPAIGN_SELECT_TITLE_ID, titleId);
    CampaignPopup::Show(titleId, CampaignPopup::DISPLAY_MODE_HISTORY);
    // Stores the date shown, so the mark stays away when the list is built again, until the title
    // has a later one.
    if (const std::string* date = campaignList_.Find(titleId)) SetData(TitleKey(titleId), *date);
    // Looked up by name at the tap, and allowed to be missing, because the grid's buttons are
    // destroyed and made anew on each fill.
    if (Node* button = titleGrid_->TryFind(std::to_string(titleId)))
        button->Find("TitleTexture/BatchSprite").SetActive(false);
}

void CampaignPanel::OpenCampaignListPopup() {
    CampaignListPopup::Show();
    const std::string& latest = HomeDao::campaignLatestDate;
    // Without a campaign date there is nothing to note as seen. The two dates below are only moved
    // forward, never back.
    if (latest.empty()) return;
    if (latest > GetData(PrefsDataKey::NEW_DISPLAY_CAMPAIGN)) SetData(PrefsDataKey::NEW_DISPLAY_CAMPAIGN, latest);
    if (SortsAfter(latest, PrefsDataKey::FOOTER_INFO_BADGE_DATE)) SetData(PrefsDataKey::FOOTER_INFO_BADGE_DATE, latest);
}

void CampaignPanel::SetCoupon() {
    Node& button = root_->Find("CouponButton");
    auto& scroll = root_->Find("ScrollPanel");
    const bool isOn = FunctionDao::Singleton().isEnableCoupon();
    button.SetActive(isOn);
    if (isOn) {
        button.Find<Label>("Label").SetText(Message::CampaignCouponButton);
        // With coupons on, the lists keep the place and window that the layout gave them.
        return;
    }
    // The lists take the button's room, placed by FromBoxFrame so that their window ends on the screen.
    scroll.position = FromBoxFrame({scroll.position.x, 0});
    scroll.Get<Panel>().clipRegion = Rect::Around({0, -160}, {480, 710});
}

void CampaignPanel::OnTapCouponButton() {
    OpenCouponList(Bind(&CampaignPanel::CheckCouponBatch));
}

void CampaignPanel::OntapCloseCampaignButton() {
    // A second tap during the slide finds the flag down and does nothing.
    if (!campaignPanelFlag_) return;
    campaignPanelFlag_ = false;
    // A gift answer that arrives from now on neither fills the grids nor shows its message over
    // the scene.
    ++fill_;
    Component::StartTask(CampaignClose());
    CampaignTitleListDao::Reset();
    SessionData::Set(CAMPAIGNPOPUP_OPEN_FLAG, false);
    // Only the tab being looked at loses its mark. The other keeps its flag, so its mark is there
    // at the next opening.
    if (currentTabId_ == GIFT_TAB) {
        root_->Find("GiftTab/BatchSprite").SetActive(false);
        giftItemLatestFlag_ = false;
    } else {
        root_->Find("ReceiveItemTab/BatchSprite").SetActive(false);
        campaignRecieveItemLatestFlag_ = false;
    }
    couponBalloon_->SetActive(false);
    // Taken and cleared together, so that one visit from the missions leads back to them once and
    // a later ordinary close does not.
    if (std::exchange(missionFlag, false)) OpenMissions();
    SessionData::Set(NO_POPUP_WEBVIW, 1);
}

void CampaignPanel::OpenStoryDetailPopup() {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_CAMPAIGN_PANEL);
    // Lowered before each detail opens, so that on closing it is up only if the detail itself
    // moved on. The story id is read afresh on each pass, which is how the next story comes to be
    // shown.
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, false);
    OpenStoryDetail(SessionData::Get(CAMPAIGN_SELECT_STORY_ID), Bind([this] {
                        // The detail moved on to another story: show that one again.
                        if (SessionData::Get(STORY_DETAIL_POPUP_OPEN_FLAG)) return OpenStoryDetailPopup();
                        Component::StartTask(StartTask());
                    }),
                    StoryDetailFrom::Campaign);
}

// Reopens the box when the reader returns to a scene. A story, a movie and a web page are tried in
// that order and the first match wins; its flag is cleared so that it acts once.
Task CampaignPanel::AfterPlayback() {
    if (!SessionData::Get(CAMPAIGNPOPUP_OPEN_FLAG)) co_return;
    // The open tap starts a second load; that one waits for this.
    Component::StartTask(StartTask());
    if (SessionData::Get(STORY_DETAIL_POPUP_FLAG) == 1) {
        SessionData::Set(STORY_DETAIL_POPUP_FLAG, 0);
        // OpenStoryDetailPopup takes its story from the box's own key, so the id of the story just
        // read is copied there first. The movie case below does the same with the movie's story.
        SessionData::Set(CAMPAIGN_SELECT_STORY_ID, SessionData::Get(GSTORY_ID));
        OntapCampaignButton();
        OpenStoryDetailPopup();
    } else if (SessionData::Get(STORY_DETAIL_POPUP_FROM_MOVIE_FLAG) == 1) {
        SessionData::Set(STORY_DETAIL_POPUP_FROM_MOVIE_FLAG, 0);
        SessionData::Set(CAMPAIGN_SELECT_STORY_ID, SessionData::Get(MOVIE_GSTORY_ID));
        OntapCampaignButton();
        OpenStoryDetailPopup();
    } else if (SessionData::Get(WEBVIEW_POPUP_FLAG) == 1) {
        OntapCampaignButton();
        // Puts back what lay beneath the web page first, the box and then the title's popup in its
        // former mode, and opens the page last.
        CampaignPopup::Show(SessionData::Get(CAMPAIGN_SELECT_TITLE_ID),
                            SessionData::Get(CAMPAIGNPOPUP_SELECT_DISPLAY_MODE));
        SessionData::Set(WEBVIEW_POPUP_FLAG, 0);
        WebViewPopup::Show(SessionData::Take(WEBVIEW_URL));
    }
}

// Serves both to load the list and to take gifts, since the answer brings the status and the gifts
// together. The ids are passed by value because the task still owns them while it waits.
Task CampaignPanel::GetGiftBoxPopupList(std::string stockId) {
    // For example, a tap on one gift starts fill 5 and a tap on another starts fill 6: when the
    // first answer arrives, 5 differs from 6 and it is dropped, leaving the second to draw the
    // list.
    const int fill = fill_;
    co_await GiftDao::Using({{"u_stock_id", stockId}});
    // The reader left the tab or closed the box meanwhile.
    if (fill != fill_) co_return;
    if (GiftDao::giftsAcquiredStatus != GiftDao::STATUS_NONE) ShowAcquiredMessagePopup(GiftDao::giftsAcquiredStatus);
    // After a tap on a gift the old list is still standing, since that path does not go through
    // SelectTab; without this the new gifts would be added below it.
    ClearGrids();
    SetGiftList();
}

void CampaignPanel::ShowAcquiredMessagePopup(int resultStatus) {
    switch (resultStatus) {
        case GiftDao::STATUS_RECEIVED:
            OpenGiftReceipt(GiftDao::acquiredPointsCount, GiftDao::acquiredHeartsCount);
            break;
        case GiftDao::STATUS_AMOUNT_LIMIT:
            CommonPopupManager::ShowSmallPopupMessage(Message::NotAcquiredAmountLimitMessage);
            break;
        case GiftDao::STATUS_TIME_LIMIT:
            CommonPopupManager::ShowSmallPopupMessage(Message::NotAcquiredExceedTimeLimitMessage);
            break;
        // Any other status is passed over without a message, and the list is still redrawn.
        default: break;
    }
}

void CampaignPanel::SetGiftList() {
    const auto& gifts = GiftDao::giftBoxPopupList;
    Node& getAll = root_->Find("GiftGetAllPanel");
    if (gifts.empty()) {
        auto& label = root_->Find<Label>("NoDataLabel");
        label.SetText(Message::GiftNoDataLabel);
        label.SetActive(true);
        getAll.SetActive(false);
    } else {
        const Node& base = root_->Find("ScrollPanel/GiftButtonBase");
        for (size_t i = 0; i < gifts.size(); ++i)
            CreateGiftButton(static_cast<int>(i), base.Clone(*giftGrid_), gifts[i]);
        // One gift has its own button, so the button for all appears from two gifts on. From
        // seven, a spare item is added at the end as well.
        getAll.SetActive(gifts.size() >= 2);
        // Keeps the last gift clear of the button that takes them all.
        if (gifts.size() >= 7) root_->Find("ScrollPanel/GiftButtonBaseDummy").Clone(*giftGrid_).SetActive(true);
    }
    ReLayout();
}

void CampaignPanel::CreateGiftButton(int, Node& button, const GiftDto& gift) {
    button.name = std::to_string(gift.uStockId);
    button.SetActive(true);
    button.Find<Label>("GiftLabel").SetText(gift.sendInfo);
    button.Find<Label>("PointLabel").SetText(gift.itemName);
    button.Find<Label>("LimitLabel")
        .SetText(Format(Message::GiftGetLimitLabel, StringUtility::GetFormattedAmericanStyleDate(gift.receiveEndDate)));
    // The tap comes long after this call, so it holds its own copy of the id and not the reference
    // to the gift.
    const std::string id = std::to_string(gift.uStockId);
    button.Find<Button>("GetButton").onTap.Set(Bind([this, id] { OnTapGiftGet(GIFT_GET_TYPE_BY_ONE, id); }));
    // The picture may arrive after the grid has been cleared, so the callback holds a Ref and
    // tests it before fading the picture in.
    Ref<Node> item = &button;
    LazyLoadTexture::Show(button.Find<Picture>("TitleTexture"), gift.IconFilePath(), [item](const TexturePtr&) {
        if (item) item->Find<TweenAlpha>("TitleTexture").Restart();
    });
}

void CampaignPanel::OnTapGiftGet(int getType, std::string stockId) {
    if (getType == GIFT_GET_TYPE_ALL) {
        stockId.clear();
        // Joins the ids of the gifts last loaded: 12, 15 and 18 give "12,15,18," and the loop
        // below drops the last comma. For a single gift the id passed in is used as it is.
        for (const GiftDto& gift : GiftDao::giftBoxPopupList) stockId += std::to_string(gift.uStockId) + ",";
        while (!stockId.empty() && stockId.back() == ',') stockId.pop_back();
    }
    // Raised before the task starts, so that this request replaces any earlier one still waiting.
    ++fill_;
    Component::StartTask(GetGiftBoxPopupList(std::move(stockId)));
}

void CampaignPanel::ClearGrids() {
    titleGrid_->DestroyChildren();
    giftGrid_->DestroyChildren();
}

void CampaignPanel::ReLayout() {
    // Works from the inside out: the title grid lies in the table, so it is laid out before the
    // table is, and the scroll returns to its start once the contents have their places.
    titleGrid_->Get<Grid>().Reposition();
    giftGrid_->Get<Grid>().Reposition();
    root_->Find<Table>("ScrollPanel/TitleTable").Reposition();
    root_->Find<ScrollView>("ScrollPanel").ResetPosition();
}
