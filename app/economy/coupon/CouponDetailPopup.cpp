/*
 * Fills one popup with a coupon in one of three forms: a ticket, a small card, or the normal page,
 * which differs again by coupon type. Showing it stores the id, type and mode, hides the parts and
 * starts a task that waits for the coupon list, draws the card, then loads the detail its branch
 * needs. The page is laid out before that second wait and again after it, so the card stands in
 * place while the rest loads. On a story coupon, logo taps and tab taps both end in one rebuild of
 * the story list, and a shared static flag turns away further taps meanwhile.
 */
#include "app/economy/coupon/CouponDetailPopup.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/links/StoryHelper.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/FitToContent.h"
#include "app/data/CampaignTitleListDao.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/coupon/CouponDetailDao.h"
#include "app/economy/coupon/CouponMessage.h"
#include "app/economy/coupon/CouponStoryContainer.h"
#include "app/economy/ticket/BeginnerTicketUsePopup.h"
#include "app/economy/ticket/TicketMessage.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/core/Scope.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(CouponDetailPopup);

using namespace SessionDataKey;

namespace {

// The small form moves the card 200 down, in the frame of the full sheet; our small sheet stands 44 lower in that frame
// than the one the card was placed for, so the card drops by both to sit at the top of it.
constexpr float kMiniCardDrop = 200, kSmallSheetLower = 44;
const Color kPink = Color::Rgb(0xCE5296), kWhite = Color::Rgb(0xFFFFFF);
// Where the folded title panel leaves the scroll, in the numbers of the sheet the popup was first drawn on: the scroll
// panel at (0, -15) with its clip moved by (0, 5). `InOurScroll` turns them into our frame.
constexpr Vec2 kFoldedScrollPosition{0, -15}, kFoldedClipOffset{0, 5};

// The place for our scroll panel that the drawn sheet's numbers name. On that sheet, as on ours, scrolling moves the
// panel one way and its clip the other by as much, so the panel's place plus its clip offset is where its window
// stands whatever has been scrolled: (0, -10) there, which is where the panel lies when its clip is not moved, and
// then its list starts at the window's edge, there as here (that design puts its other lists back at their top with
// an unmoved clip). The two numbers therefore say: the window where it always is, and the list 5 lower than its start.
// Our panel stands elsewhere in the popup (its window hangs from its top), so what carries over is the panel's distance
// from where it lies unmoved: ours goes as far from its own.
Vec2 InOurScroll(const ScrollView& scroll, Vec2 drawnPosition, Vec2 drawnClipOffset) {
    const Vec2 drawnUnmoved = drawnPosition + drawnClipOffset;
    const Vec2 ourUnmoved = scroll.GetNode().position + scroll.Get<Panel>().clipOffset;
    // With the two constants above, the unmoved place is (0, -15) + (0, 5) = (0, -10), so the
    // difference added here is (0, -5). If our panel lies at (0, 20) unmoved, the result is (0,
    // 15), however far it is scrolled at the moment.
    return ourUnmoved + (drawnPosition - drawnUnmoved);
}

// Hides "Loading" and fades the picture in once it is there.
void ShowPicture(Node& holder, const std::string& url, const char* texture = "Texture",
                 const char* loading = "Loading") {
    // The picture may arrive after the holder is gone, so the callback keeps a reference it can
    // test instead of a bare one. The two names are captured as pointers and must outlive the
    // load, which string literals do.
    Ref<Node> kept = &holder;
    auto& picture = holder.Find<Picture>(texture);
    // Clears what the node held before, so that an earlier picture is not seen while the new one
    // loads.
    picture.texture = nullptr;
    LazyLoadTexture::Show(picture, url, [kept, texture, loading](const TexturePtr&) {
        if (!kept) return;
        // The loading mark is optional and looked up with a test, while the texture node must
        // exist.
        if (Node* mark = kept->TryFind(loading)) mark->SetActive(false);
        TweenAlpha::Begin(kept->Find(texture), 1, 0.2f).Restart(0, 1);
    });
}

}  // namespace

void CouponDetailPopup::Describe(Binder<CouponDetailPopup>& bind) {
    bind.Handler("OnCloseButton", &CouponDetailPopup::OnCloseButton);
    bind.Handler("SwitchTitleDisplay", &CouponDetailPopup::SwitchTitleDisplay);
    bind.Handler("SwitchMainTab", &CouponDetailPopup::SwitchMainTab);
    bind.Handler("SwitchSubTab", &CouponDetailPopup::SwitchSubTab);
}

// The popup comes back while its layout task may still be waiting for data, so a caller can read
// its mode and ids at once but should not count on the card being filled.
CouponDetailPopup& CouponDetailPopup::Show(int id, int type, int mode, Action close) {
    auto& popup = CommonPopupManager::ShowPopup<CouponDetailPopup>(KestleConfig::POPUP_COUPON_DETAIL, std::move(close));
    popup.ShowCouponDetailPopup(id, type, mode);
    return popup;
}

// `Show` takes its mode as given and does not ask this itself. A caller that wants the ticket form
// has to pass the mode through here, and one that wants the small form for any coupon passes MINI
// directly.
int CouponDetailPopup::ModeFor(int couponType, int otherwise) {
    return CouponDetailDao::IsBeginnerTicket(couponType) ? TICKET : otherwise;
}

std::string CouponDetailPopup::ValidText(const CouponListDto& coupon) {
    // The expired flag wins over the dates: a flagged coupon gets the expired text even if its end
    // date lies ahead.
    if (coupon.expiredFlag) return Message::CouponValidExpired;
    // A start date that cannot be read becomes the coupon's own `nowDate`, so the text still has a
    // first day to show.
    const DateTime start = DateTime::TryParse(coupon.startDate).value_or(coupon.nowDate);
    const std::optional<DateTime> end = DateTime::TryParse(coupon.endDate);
    // A missing or unreadable end date and the year 9999 both mean that the coupon does not run
    // out. An end in 9999 therefore gives the text with the start day alone, not a period up to
    // that year.
    if (!end || end->Year() == 9999) {
        return Format(Message::CouponValidIndefinitely, start.Year(), start.Month(), start.Day());
    }
    return Format(Message::CouponValidPeriod, start.Year(), start.Month(), start.Day(), end->Year(), end->Month(),
                  end->Day());
}

int CouponDetailPopup::RowNumber(int titleCount, bool isExpanded) {
    // Rounds up to whole rows of four: 9 titles give (9 + 3) / 4 = 3 rows and 8 give 11 / 4 = 2.
    // No titles would give 0, which is raised to 1, so the panel keeps the height of one row.
    // Folded, it is one row whatever the count.
    return isExpanded ? std::max(1, (titleCount + displayTitleCount - 1) / displayTitleCount) : 1;
}

void CouponDetailPopup::ShowCouponDetailPopup(int id, int type, int mode) {
    getItemId_ = id;
    couponType_ = type;
    popupMode_ = mode;
    // Everything that belongs to some form starts hidden, and `SetLayout` switches on what its own
    // form uses. A part added to one branch there needs its name here too, or it can show in the
    // other forms and during loading.
    for (const char* part :
         {"bgStory", "bgGacha", "bgSmall", "CloseButton", "ScrollPanel/Content/Card",
          "ScrollPanel/Content/Card/Caption", "ScrollPanel/Content/TargetLabel", "ScrollPanel/Content/TitleFrame",
          "ScrollPanel/Content/Tabs", "ScrollPanel/Content/StoryContainer", "ScrollPanel/Content/GachaContainer",
          "ScrollPanel/Content/TicketContainer"}) {
        Find(part).SetActive(false);
    }
    Find<ScrollView>("ScrollPanel").ResetPosition();
    StartTask(SetLayout());
}

Task CouponDetailPopup::SetLayout() {
    Node& content = Find("ScrollPanel/Content");
    co_await CampaignTitleListDao::Using();
    const CouponListDto* coupon = CampaignTitleListDao::GetDto(getItemId_);
    // An unknown id leads to one reload of the list and no more. If the coupon is still not found,
    // the pointer stays null and the popup goes on with an empty caption and a card without its
    // count.
    if (!coupon) {
        // A coupon received since the list was loaded is in the next one.
        CampaignTitleListDao::Reset();
        co_await CampaignTitleListDao::Using();
        coupon = CampaignTitleListDao::GetDto(getItemId_);
    }
    // Copied into the task itself, so the caption does not depend on the list's record later on.
    const std::string caption = coupon ? coupon->caption : "";
    auto showCaption = [&] {
        content.Find("Card/Caption").SetActive(true);
        content.Find<Label>("Card/Caption/Label").SetText(caption);
        content.Find("Card/Caption/Label").SetActive(true);
        content.Find("Card/Caption/Label2").SetActive(false);
        content.Find("Card/Caption/LimitTime").SetActive(false);
    };
    auto& target = content.Find<Label>("TargetLabel");

    ShowCard(coupon);
    if (popupMode_ == TICKET) {
        // No close button: a tap beside the card closes it.
        Find("bgStory").SetActive(true);
        content.Find("TicketContainer").SetActive(true);
        target.SetActive(true);
        // Laid out once with the card alone before the wait; `SetTicketContainer` lays the page
        // out again when the ticket's data is there.
        Relayout();
        co_await CouponDetailDao::Using(getItemId_);
        SetTicketContainer();
    } else if (popupMode_ == MINI) {
        Find("bgSmall").SetActive(true);
        showCaption();
        // Moves the panel down by 200 + 44 = 244 from wherever it stands. The step is relative, so
        // it relies on running once for a popup.
        Find("ScrollPanel").position.y -= kMiniCardDrop + kSmallSheetLower;
        Find("CloseZoneButton").SetActive(false);
        Relayout();
    } else {
        Find("CloseButton").SetActive(true);
        if (CouponDetailDao::IsStoryCoupon(couponType_)) {
            Find("bgStory").SetActive(true);
            showCaption();
            target.SetActive(true);
            target.SetText(Message::CouponTargetStories);
            Relayout();
            // Unlike the gacha branch, this one does not fill the page itself: the wait covers the
            // loading of the detail, and the story page is then built by a task of its own.
            co_await GetCouponDetail();
        } else if (couponType_ == CouponDetailDao::GACHA) {
            Find("bgGacha").SetActive(true);
            showCaption();
            target.SetActive(true);
            target.SetText(Message::CouponTargetGacha);
            Relayout();
            co_await CouponDetailDao::Using(getItemId_);
            SetGachaContainer();
        } else {
            // A coupon that is neither for stories nor for gacha has no detail to load, so it
            // shows the card without a caption or target text.
            Find("bgStory").SetActive(true);
            Relayout();
        }
    }
}

void CouponDetailPopup::ShowCard(const CouponListDto* coupon) {
    Node& card = Find("ScrollPanel/Content/Card");
    card.SetActive(true);
    card.Find("Head/Count").SetActive(coupon != nullptr);
    // Without a coupon the card stays visible but its picture, name and validity are left as they
    // were; hiding the count above keeps a meaningless number off the card.
    if (!coupon) return;
    ShowPicture(card.Find("Head"), coupon->ImageUrl());
    card.Find<Label>("Head/Name").SetText(coupon->name);
    card.Find<Label>("Head/Count/Number").SetText(std::to_string(coupon->count));
    card.Find<Label>("Head/UseLimit").SetText(ValidText(*coupon));
}

Task CouponDetailPopup::GetCouponDetail() {
    co_await CouponDetailDao::Using(getItemId_);
    // The title list is kept as a copy in the popup, because the one in `CouponDetailDao` is
    // shared and the logos, rows and heights here must go on agreeing with one list.
    titleList_ = CouponDetailDao::CouponTitleDic;
    StartTask(SetStoryLayout());
}

Task CouponDetailPopup::SetStoryLayout() {
    Find("ScrollPanel/Content/TitleFrame").SetActive(true);
    // The frame starts at the folded height, 30 + 60 = 90. `TitlePanelReposition` later adds to
    // and subtracts from this height, so it must be set before the panel can be opened.
    Find<Widget>("ScrollPanel/Content/TitleFrame").SetHeight(buttonHeight + logoHeight);
    Node& panel = Find("ScrollPanel/Content/TitleFrame/TitlePanel");
    panel.SetActive(true);
    panel.Find("LogoGrid").DestroyChildren();
    // Must be set before the logos are made: `CreateTitleLogo` reads the count to decide whether a
    // logo can be tapped.
    titleCount_ = static_cast<int>(titleList_.size());
    // Up to four titles fit in the folded row, so the button to see more appears from the fifth
    // on.
    panel.Find("Button").SetActive(titleCount_ > displayTitleCount);
    for (const int titleId : titleList_) CreateTitleLogo(titleId);

    co_await NextFrame();
    SetPositionOfTitle();
    Node& tabs = Find("ScrollPanel/Content/Tabs");
    tabs.SetActive(true);
    tabs.Find<Label>("MainTab/Label").SetText(Message::CouponMainStories);
    tabs.Find<Label>("SubTab/Label").SetText(Message::CouponSpecialStories);
    // The tab is set before the story container starts, so that later taps compare against the tab
    // being shown.
    selectStoryTab_ = CouponDetailDao::MAIN;
    Node& stories = Find("ScrollPanel/Content/StoryContainer");
    stories.SetActive(true);
    Relayout();
    stories.Get<CouponStoryContainer>().SetStoryContainer();
}

void CouponDetailPopup::CreateTitleLogo(int titleId) {
    Node& panel = Find("ScrollPanel/Content/TitleFrame/TitlePanel");
    Node& logo = panel.Find("TitleButtonBase").Clone(panel.Find("LogoGrid"));
    // The title id serves as the node's name, and `OnTabTitleButton` finds the logo's mask by it.
    // Another naming scheme would break the narrowing.
    logo.name = std::to_string(titleId);
    logo.SetActive(true);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    if (title) ShowPicture(logo, title->ImgUrl(), "Texture", "Texture/Loading");
    // With a single title there is nothing to narrow, so its logo has neither mask nor button.
    // With more, each logo starts masked, which is the look of a title not chosen.
    const bool isOnly = titleCount_ == 1;
    logo.Find("TitleMask").SetActive(!isOnly);
    logo.Find("Button").SetActive(!isOnly);
    if (!isOnly) logo.Find<Button>("Button").onTap.Set(Bind(&CouponDetailPopup::OnTabTitleButton, titleId));
}

void CouponDetailPopup::SetPositionOfTitle() {
    Node& panel = Find("ScrollPanel/Content/TitleFrame/TitlePanel");
    Node& grid = panel.Find("LogoGrid");
    int counter = 0;
    for (Node* logo : grid.Children()) {
        // Destroyed logos can still be among the children. Counted, they would use up the four
        // places of the folded row and hide logos that should be seen.
        if (logo->IsDoomed()) continue;
        logo->SetActive(displayTitleFlag_ || counter < displayTitleCount);
        ++counter;
    }
    rowNumber_ = RowNumber(titleCount_, displayTitleFlag_);
    panel.Find<Label>("Button/Label").SetText(displayTitleFlag_ ? Message::CouponSeeLess : Message::CouponSeeMore);
    if (!displayTitleFlag_) {
        auto& scroll = Find<ScrollView>("ScrollPanel");
        // The scroll is stopped before it is moved, or motion left over from a swipe could carry
        // it away from the folded position.
        scroll.StopMoving();
        scroll.MoveTo(InOurScroll(scroll, kFoldedScrollPosition, kFoldedClipOffset));
    }
    auto& widget = panel.Get<Widget>();
    // Three rows give 30 + 3 * 60 = 210. The positions below follow from it: the panel at -105,
    // its button at 15 - 105 = -90, which is the bottom line, and the grid at 105 - 30 = 75. One
    // row gives 90, with -45, -30 and 15.
    const int height = buttonHeight + rowNumber_ * logoHeight;
    widget.SetSize(widget.Width(), height);
    // The panel hangs from the top of its frame.
    panel.position.y = static_cast<float>(-height / 2);
    panel.Find("Button").position.y = static_cast<float>(buttonHeight / 2 - height / 2);
    // The logos' rows from the panel's top, each logo in the middle of its cell.
    grid.position.y = static_cast<float>(height / 2 - logoHeight / 2);
    grid.Get<Grid>().Reposition();
    // Skipped while the panel is being opened, since `TitlePanelReposition` lays the page out once
    // the frame has grown too.
    if (!keepsPlaces_) Relayout();
}

void CouponDetailPopup::SwitchTitleDisplay() {
    // The task gets the flag as it is before the flip: true means that the panel is open now and
    // this tap folds it. Flipping first would swap growing and shrinking.
    StartTask(TitlePanelReposition(displayTitleFlag_));
    displayTitleFlag_ = !displayTitleFlag_;
    if (!displayTitleFlag_) return SetPositionOfTitle();
    // Opening, the tabs and the stories keep their places until the next frame, when the reposition moves them the
    // whole way at once: laid out now, they would follow the panel's growth first and the rest a frame later.
    keepsPlaces_ = true;
    SetPositionOfTitle();
    keepsPlaces_ = false;
}

Task CouponDetailPopup::TitlePanelReposition(bool isCollapsing) {
    // By the rows of the open panel, be it opening or closing: the rows of logos less the button's line.
    const int shift = logoHeight * RowNumber(titleCount_, true) - buttonHeight;
    auto& frame = Find<Widget>("ScrollPanel/Content/TitleFrame");
    if (!isCollapsing) co_await NextFrame();
    frame.SetHeight(frame.Height() + (isCollapsing ? -shift : shift));
    Relayout();
    co_await NextFrame();
}

void CouponDetailPopup::OnTabTitleButton(int titleId) {
    // The flag is static, so a rebuild started from one popup also blocks taps in another. It is
    // raised before anything changes, and each path below then starts a rebuild.
    if (isRoll) return;
    isRoll = true;
    Find<CouponStoryContainer>("ScrollPanel/Content/StoryContainer").storyListIdx = 0;
    Node& grid = Find("ScrollPanel/Content/TitleFrame/TitlePanel/LogoGrid");
    const std::string tapped = std::to_string(titleId);
    // A second tap on the chosen title takes the narrowing off: its mask returns and the list is
    // rebuilt with title 0, which stands for no chosen title. The open or folded state of the
    // panel is left alone here.
    if (refineTitleFlag_ && selectTitle_ == titleId) {
        grid.Find(tapped + "/TitleMask").SetActive(true);
        refineTitleFlag_ = false;
        StartTask(ReCreateStoryList(selectStoryTab_, 0));
        selectTitle_ = 0;
        return;
    }
    if (refineTitleFlag_) {
        // Changing from one title to another goes through all logos, so that the old choice is
        // masked again as the new one is unmasked.
        for (Node* logo : grid.Children()) logo->Find("TitleMask").SetActive(logo->name != tapped);
    } else {
        grid.Find(tapped + "/TitleMask").SetActive(false);
        refineTitleFlag_ = true;
    }
    // Choosing a title folds an open panel. The check matters because `SwitchTitleDisplay` toggles
    // and would open a folded one.
    if (displayTitleFlag_) SwitchTitleDisplay();
    StartTask(ReCreateStoryList(selectStoryTab_, titleId));
    selectTitle_ = titleId;
}

void CouponDetailPopup::SwitchMainTab() {
    SelectTab(CouponDetailDao::MAIN);
}

void CouponDetailPopup::SwitchSubTab() {
    SelectTab(CouponDetailDao::SUB);
}

void CouponDetailPopup::SelectTab(int tab) {
    // Tapping the current tab does nothing, so the list is not loaded again and the scroll stays
    // where it is.
    if (tab == selectStoryTab_ || isRoll) return;
    isRoll = true;
    Find<CouponStoryContainer>("ScrollPanel/Content/StoryContainer").storyListIdx = 0;
    Node& tabs = Find("ScrollPanel/Content/Tabs");
    const bool isMain = tab == CouponDetailDao::MAIN;
    // The chosen tab is pink with a white label and the other is the reverse, so all four colours
    // must change together to keep the labels readable.
    tabs.Find<Sprite>("MainTab").color = isMain ? kPink : kWhite;
    tabs.Find<Label>("MainTab/Label").color = isMain ? kWhite : kPink;
    tabs.Find<Sprite>("SubTab").color = isMain ? kWhite : kPink;
    tabs.Find<Label>("SubTab/Label").color = isMain ? kPink : kWhite;
    selectStoryTab_ = tab;
    // The chosen title survives a change of tab; with none chosen `selectTitle_` is 0 and the new
    // tab is not narrowed.
    StartTask(ReCreateStoryList(tab, selectTitle_));
}

Task CouponDetailPopup::ReCreateStoryList(int genreId, int titleId) {
    // The list goes back to its top before the stories change, since a place reached in the old
    // list means nothing in the new one.
    Find<ScrollView>("ScrollPanel").ResetPosition();
    co_await Find<CouponStoryContainer>("ScrollPanel/Content/StoryContainer").ShowGstoryTask(genreId, titleId);
}

void CouponDetailPopup::Relayout() {
    FitToContent::Arrange(Find("ScrollPanel"));
}

void CouponDetailPopup::OnUpdate() {
    // Further loading belongs to the normal page of a story coupon; the other forms and types have
    // no story list to extend.
    if (popupMode_ != NORMAL || !CouponDetailDao::IsStoryCoupon(couponType_)) return;
    const ScrollView* scroll = TryFind<ScrollView>("ScrollPanel");
    if (scroll && readMore_.Update(*scroll)) StartTask(ReadMoreTask());
}

Task CouponDetailPopup::ReadMoreTask() {
    // `OnUpdate` runs again while a load is waiting, so a second task leaves here instead of
    // asking for more stories at the same time.
    if (isReadMore_) co_return;
    const BusyScope reading(isReadMore_);
    co_await Find<CouponStoryContainer>("ScrollPanel/Content/StoryContainer").ReadMore();
    // Told after the wait, so that the scroll watcher learns of the end once the container has
    // finished reading.
    readMore_.Finish();
}

void CouponDetailPopup::SetGachaContainer() {
    Node& container = Find("ScrollPanel/Content/GachaContainer");
    Node& grid = container.Find("GachaGrid");
    // Old banners go first, so filling the grid again does not double them. The series come from
    // `CouponDetailDao`, which must have been loaded for this coupon before the call.
    grid.DestroyChildren();
    int number = 0;
    for (const ApplicableGachaSeriesDto& series : CouponDetailDao::getMGachaDtoList) {
        Node& banner = container.Find("BannerBase").Clone(grid);
        // Zero-padded numbers keep names in list order when compared as text: 0010 comes after
        // 0009, whereas 10 would come before 9.
        banner.name = Format("{0:D4}", ++number);
        banner.SetActive(true);
        ShowPicture(banner, series.BannerImagePath());
        banner.Get<Button>().onTap.Set(Bind(&CouponDetailPopup::OnClickGachaBanner, series.gachaSeriesId));
    }
    grid.Get<Grid>().Reposition();
    container.SetActive(true);
    Relayout();
}

void CouponDetailPopup::OnClickGachaBanner(int gachaSeriesId) {
    SessionData::Delete(GACHA_EVENT_SCENE_GACHA_ID);
    SessionData::Set(CAMPAIGNPOPUP_OPEN_FLAG, false);
    SessionData::Set(GACHA_EVENT_SCENE_GACHA_ID, gachaSeriesId);
    CommonPopupManager::ClosePopup();
    // The scene runs this task, not the popup, which was closed on the line above and could not be
    // relied on to carry it through.
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventTopScene));
}

void CouponDetailPopup::SetTicketContainer() {
    Node& content = Find("ScrollPanel/Content");
    // Looked up again by id after the wait for the ticket, instead of handing over the pointer
    // that `SetLayout` got earlier.
    const CouponListDto* coupon = CampaignTitleListDao::GetDto(getItemId_);
    const std::optional<BeginnerTicketDto>& ticket = CouponDetailDao::getBeginnerDto;
    Node& caption = content.Find("Card/Caption");
    caption.SetActive(true);
    // The ticket form uses the second label together with the time limit, the reverse of the
    // caption in the other forms, so the first must be switched off or both texts would show.
    caption.Find("Label").SetActive(false);
    caption.Find<Label>("Label2").SetText(coupon ? coupon->caption : "");
    caption.Find("Label2").SetActive(true);
    // Without ticket data the limit reads 0 hours and 0 minutes.
    caption.Find<Label>("LimitTime")
        .SetText(
            Format(Message::CouponTicketLimit, ticket ? ticket->limitHours : 0, ticket ? ticket->limitMinutes : 0));
    caption.Find("LimitTime").SetActive(true);

    auto& target = content.Find<Label>("TargetLabel");
    Node& next = content.Find("TicketContainer/NextStoryContainer");
    Node& recommend = content.Find("TicketContainer/RecommendTitleContainer");
    // Counts as reading a story when story id, title id and story name are all there. If one is
    // missing, say a title id of 0, the recommended titles show instead of a half-filled story.
    const bool isReading = ticket && ticket->gstoryId > 0 && ticket->titleId > 0 && !ticket->storyName.empty();
    next.SetActive(isReading);
    recommend.SetActive(!isReading);
    if (isReading) {
        target.SetText(Message::CouponTicketReading);
        next.Find<Label>("StoryLabel").SetText(ticket->storyName);
        ShowPicture(next, ticket->ImgUrl(), "Story/Texture", "Story/Loading");
        auto& button = next.Find<Button>("Button");
        // The next chapter needs both a name and an id. A name with id 0 counts as none: the
        // button then leads to the title's page and spends no ticket.
        const bool hasNext = !ticket->nextStoryName.empty() && ticket->nextScenarioId != 0;
        next.Find("NextStoryLabel").SetActive(hasNext);
        if (hasNext) {
            button.Find<Label>("Label").SetText(Message::CouponTicketUseAndRead);
            next.Find<Label>("NextStoryLabel").SetText(Format(Message::CouponTicketNext, ticket->nextStoryName));
            button.onTap.Set(
                Bind(&CouponDetailPopup::OnUseTicketAndReadButton, ticket->gstoryId, ticket->nextScenarioId));
        } else {
            button.Find<Label>("Label").SetText(Message::CouponTicketOtherStory);
            button.onTap.Set(Bind(&CouponDetailPopup::OnTapTitle, ticket->titleId));
        }
    } else {
        target.SetText(Message::CouponTicketFindStory);
        Node& grid = recommend.Find("Grid");
        grid.DestroyChildren();
        int number = 0;
        for (const int titleId : BeginnerTicketDto::BeginnerTicketTitleList) {
            const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
            // A title without a master record is left out before the number goes up, so the names
            // stay 0001, 0002 and so on without a gap.
            if (!title) continue;
            Node& item = recommend.Find("GridBase").Clone(grid);
            item.name = Format("{0:D4}", ++number);
            item.SetActive(true);
            ShowPicture(item, title->ImgUrl());
            item.Get<Button>().onTap.Set(Bind(&CouponDetailPopup::OnTapTitle, titleId));
        }
        grid.Get<Grid>().Reposition();
    }
    Relayout();
}

void CouponDetailPopup::OnUseTicketAndReadButton(int gstoryId, int scenarioId) {
    // While an unlimited ticket is running, the tap gives a notice and spends nothing.
    if (IsInUse(UserDao::unlimitedTicketInfo)) {
        CommonPopupManager::ShowPopupMessage(
            Message::BeginnerTicketUsingNotice, [] { CommonPopupManager::ClosePopup(); }, 20);
        return;
    }
    StartTask(UseTicketAndRead(gstoryId, scenarioId));
}

// The chapter opens only once the server has taken the ticket; a refusal is told and the popup stays.
Task CouponDetailPopup::UseTicketAndRead(int gstoryId, int scenarioId) {
    // A second tap while the server is still answering ends here, so one ticket is not sent twice.
    if (isUsing_) co_return;
    const BusyScope using_(isUsing_);
    if (!co_await BeginnerTicketUsePopup::Using(getItemId_)) co_return;
    // The story and chapter are put into the session before the scene loads, as that is how the
    // choice is handed over.
    StoryHelper::SetContinueSession(gstoryId, scenarioId);
    StoryHelper::SetSpecialStorySession(UserDao::resumeStoryType, UserDao::resumeChapterStoryType);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

void CouponDetailPopup::OnTapTitle(int titleId) {
    // The title travels to its scene through the session, so it is set before loading starts. The
    // popup is not closed first here, unlike after a tap on a gacha banner.
    SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
    SessionData::Set(TITLE_SCENE_SELECT_TAB_FROM_WEBVIEW, 2);
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}

void CouponDetailPopup::OnCloseButton() {
    // Tasks that still wait for data are stopped before closing, or they could resume and touch
    // the nodes of a closed popup.
    StopAllTasks();
    CommonPopupManager::ClosePopup();
}
