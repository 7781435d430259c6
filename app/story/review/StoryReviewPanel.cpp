/*
 * Shows a story's reviews in a sheet that slides up over the screen, with two sort orders, a pager
 * and a card for each review. Opening, changing tab, turning a page and coming back from a popup
 * all end in StartTask, which loads a page through StoryReviewListDao and has SetLayout build the
 * cards from its static fields. Reloads go through Restart, which first clears the old cards.
 * isRoll holds back tabs and pager while a load they began is running, and gstoryIdList keeps the
 * stories whose lists are open, the latest last.
 */
#include "app/story/review/StoryReviewPanel.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/ReviewCard.h"
#include "app/data/MasterDao.h"
#include "app/story/StoryPaths.h"
#include "app/story/review/ReviewMessage.h"
#include "app/story/review/StoryReviewEditPopup.h"
#include "app/story/review/StoryReviewListDao.h"
#include "app/story/review/StoryReviewReportPopup.h"
#include "app/story/review/StoryReviewUserPagePopup.h"
#include "platform/animation/Tween.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Root.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(StoryReviewPanel);

namespace {

constexpr Color kLightGray{0.827451f, 0.827451f, 0.827451f};
// The wait outlasts the slide by 0.05 seconds, so what follows it finds the sheet at rest.
constexpr float kSlideSeconds = 0.3f, kSlideWait = 0.35f;
constexpr char kTable[] = "ScrollPanel/ReviewTable";
constexpr char kPager[] = "ScrollPanel/ReviewTable/Z_Pager/PageTable";

void Tint(Node& node, Color color) {
    node.Get<Widget>().color = color;
}

// Sets the letters and their effect to one colour, so that no trace of the former tab colour stays
// around the text.
void TintLabel(Label& label, Color color) {
    label.color = color;
    label.effectColor = color;
}

}  // namespace

void StoryReviewPanel::Describe(Binder<StoryReviewPanel>& bind) {
    bind.Handler("OnTapCloseReviewList", &StoryReviewPanel::OnTapCloseReviewList);
    bind.Handler("OnTapNewTab", &StoryReviewPanel::OnTapNewTab);
    bind.Handler("OnTapLikeTab", &StoryReviewPanel::OnTapLikeTab);
}

// Works out the pager's block of page numbers and its arrows from the two numbers alone. Were
// PAGER_COUNT 5, page 7 of 12 would start at (7 - 1) / 5 * 5 + 1 = 6 and list 6 to 10, with prev
// 5, next 11 and both directions on.
StoryReviewPanel::PagerPlan StoryReviewPanel::PlanPager(int nowPage, int maxPage) {
    PagerPlan plan;
    plan.start = nowPage < PAGER_COUNT + 1 ? 1 : (nowPage - 1) / PAGER_COUNT * PAGER_COUNT + 1;
    // First page of the last block. A full last block needs its own case: with blocks of 5 and 10
    // pages it starts at 10 - 4 = 6, where the other formula would give 11 and keep the forward
    // arrows on at the end.
    const int lastBlock =
        maxPage % PAGER_COUNT == 0 ? maxPage - (PAGER_COUNT - 1) : maxPage - maxPage % PAGER_COUNT + 1;
    plan.back = maxPage > PAGER_COUNT && nowPage > PAGER_COUNT;
    plan.go = maxPage > PAGER_COUNT && nowPage < lastBlock;
    for (int page = plan.start; page <= plan.start + PAGER_COUNT - 1 && page <= maxPage; ++page)
        plan.pages.push_back(page);
    // The last page of the block before and the first of the block after. In the first block prev
    // is 0 and in the last one next lies beyond maxPage; back and go are off there, so those
    // numbers can't be tapped.
    plan.prev = plan.start - 1;
    plan.next = plan.start + PAGER_COUNT;
    plan.end = maxPage;
    return plan;
}

// Valid only after OnCreate has set root_; the drag code, which input and updates drive, tests
// root_ before it calls this.
Node& StoryReviewPanel::Root() const {
    return *root_;
}

void StoryReviewPanel::OnCreate() {
    root_ = &Find("StoryReviewPanel");
    // Two copies: the laid-out one stays as it was, so that FitToScreen can start from it at each
    // opening without adding one shift to the next, and the other is the resting place DestroyList
    // scrolls back to.
    scrollPanelPosition_ = laidOutScrollPanelPosition_ = Root().Find("ScrollPanel").position;
    Root().SetActive(false);
    auto& header = Root().Find<TapArea>("Header");
    header.onPress.Add(Bind(&StoryReviewPanel::OnPressHeader));
    header.onRelease.Add(Bind(&StoryReviewPanel::OnDragEnd));
    Root().Find<Button>("Header/CloseButton").onTap.Set(Bind(&StoryReviewPanel::OnTapCloseReviewList));
    Root().Find<Button>("Tab/NewTab").onTap.Set(Bind(&StoryReviewPanel::OnTapNewTab));
    Root().Find<Button>("Tab/LikeTab").onTap.Set(Bind(&StoryReviewPanel::OnTapLikeTab));
    nowPage = PAGE_DEFAULT;
}

// As tall as the screen, whose shape may have changed since the list was last open: the sheet takes its height, the
// header keeps to its top, and the list starts under the tabs, half the height gained above where it was laid out.
void StoryReviewPanel::FitToScreen() {
    const auto* root = GetNode().FindAbove<::Root>();
    if (!root) return;
    constexpr int kLaidOutHeight = 854;
    // A screen shorter than the layout counts as 854, so the list never shifts down. At 1024 the
    // list's start moves up by (1024 - 854) / 2 = 85.
    const int height = std::max(root->ActiveHeight(), kLaidOutHeight);
    Root().Find<Widget>("Sheet").SetHeight(height);
    scrollPanelPosition_ = laidOutScrollPanelPosition_ + Vec2(0, static_cast<float>(height - kLaidOutHeight) / 2);
    // At rest, with no offset: the list's start is where its clip, tied to the tabs and the sheet, begins.
    Node& scroll = Root().Find("ScrollPanel");
    scroll.position = scrollPanelPosition_;
    scroll.Get<Panel>().clipOffset = {};
    scroll.Get<Panel>().UpdateAnchors();
}

// Entry point for a story's list. The id pushed here is popped by ReviewListClose, so the two must
// stay paired. The sheet is active but transparent until the load ends, and firstFlag_ makes that
// load slide it in.
void StoryReviewPanel::OnTapReviewList(int id) {
    gstoryId = id;
    isDestroyView = false;
    gstoryIdList.push_back(id);
    firstFlag_ = true;
    FitToScreen();
    Root().SetActive(true);
    Root().Get<Panel>().alpha = 0;
    // The inner StartTask() creates this class's loading task; the Component:: in front is needed
    // to reach the starter, which that method's name would otherwise hide.
    Component::StartTask(StartTask());
}

Task StoryReviewPanel::StartTask() {
    // Without this, Using would end at once on the page already held and the old reviews would be
    // laid out again.
    StoryReviewListDao::Reset();
    // The failure callback can run long after this point, so it holds a Ref it can test and not a
    // bare reference to the sheet.
    Ref<Node> root = root_;
    co_await StoryReviewListDao::Using({{"m_gstory_id", gstoryId}, {"sort_type", NOW_TAB}, {"page", nowPage}}, [root] {
        if (root) root->Get<Panel>().alpha = 0;
    });
    // Also reached after a failed call, so the sheet comes back with an empty page and the text
    // for no reviews.
    Root().Get<Panel>().alpha = 1;
    if (firstFlag_) {
        firstFlag_ = false;
        // Not awaited: the sheet slides up while the lines below fill it.
        Component::StartTask(ReviewListOpen(SHUT_Y));
    }
    // Back from a reviewer's page the sheet is put in place without a slide. Closing another
    // story's list meanwhile would have left it at SHUT_Y.
    if (backFlag_) {
        Root().position = {0, OPEN_Y};
        backFlag_ = false;
    }
    SetLayout();
    // SetLayout has already placed the cards once. They are placed again after this pause, and
    // only then does the scroll panel, made transparent by DestroyList, become visible.
    co_await WaitSeconds(0.1);
    Root().Find<Table>(kTable).Reposition();
    Root().Find<ScrollView>("ScrollPanel").ResetPosition();
    Root().Find<Panel>("ScrollPanel").alpha = 1;
    // Last, so that a tab or page tapped earlier in the load is ignored and can't start a second
    // load over this one.
    isRoll = false;
}

void StoryReviewPanel::SetLayout() {
    Node& header = Root().Find("Header");
    if (const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(gstoryId)) {
        header.Find<Label>("StoryLabel").SetText(story->name.value_or(""));
        const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story->titleId);
        header.Find<Label>("TitleLabel").SetText(title ? title->name.value_or("") : "");
        LazyLoadTexture::Show(header.Find<Picture>("Texture"), story->ImgUrl());
    } else {
        Root().SetActive(false);
        Component::StartTask(CommonPopupManager::Tell(Message::DataFileFailed));
    }
    SetChangeTab(NOW_TAB);

    Node& table = Root().Find(kTable);
    const Json& own = StoryReviewListDao::ownReviewDic;
    // Writing needs a cleared story and an own review that is not being judged. A missing
    // story_clear_flag counts as not cleared, while a missing report_status holds nothing back;
    // the empty object left by a failed call therefore turns both buttons gray.
    const bool mayWrite =
        own["story_clear_flag"].HasValue() && own["story_clear_flag"].ToInt() != 0 &&
        !(own["report_status"].HasValue() && own["report_status"].ToInt() == StoryReviewListDao::REPORT_STATUS_JUDGE);
    table.Find<Label>("Z_ReviewEdit/ReviewButton/Label").SetText(Message::StoryReviewWrite);
    for (Node* button : {&header.Find("ReviewButton"), &table.Find("Z_ReviewEdit/ReviewButton")}) {
        auto& tap = button->Get<Button>();
        // The same two buttons serve every load, so the handler of an earlier load is dropped
        // first. When writing is not allowed they stay without one.
        tap.onTap.Clear();
        if (mayWrite) tap.onTap.Set(Bind(&StoryReviewPanel::OnTapReview, gstoryId));
        Tint(*button, mayWrite ? KestleConfig::COLOR_PINK : KestleConfig::COLOR_GRAY);
    }
    header.Find<Label>("Note").SetText(Message::StoryReviewLisNoteTop);
    table.Find<Label>("Z_ReviewEdit/Note").SetText(Message::StoryReviewListNoteBottom);

    Node& noData = table.Find("NoDataLabel");
    Node& pager = table.Find("Z_Pager");
    const auto& reviews = StoryReviewListDao::reviewList;
    if (reviews.empty()) {
        noData.Find<Label>("Label").SetText(Message::StoryReviewListNoReview);
        noData.SetActive(true);
        pager.SetActive(false);
    } else {
        noData.SetActive(false);
        for (int index = 0; index < std::ssize(reviews); ++index) CreateReview(index, reviews[index]);
        pager.SetActive(true);
        CreatePager(StoryReviewListDao::maxPage);
        pager.Find<Label>("NowPage").SetText(Format(Message::NowPage, nowPage, StoryReviewListDao::maxPage));
    }
    table.Get<Table>().Reposition();
}

// The selected tab is disabled, so tapping it again can't reload the same list. A value that is
// neither NEW nor LIKE sets the texts and leaves colours and buttons as they were.
void StoryReviewPanel::SetChangeTab(int changeTab) {
    Node& newTab = Root().Find("Tab/NewTab");
    Node& likeTab = Root().Find("Tab/LikeTab");
    newTab.Find<Label>("Label").SetText(Message::NewArrival);
    likeTab.Find<Label>("Label").SetText(Message::LikeOrder);
    if (changeTab != NEW && changeTab != LIKE) return;
    Node& selected = changeTab == LIKE ? likeTab : newTab;
    Node& other = changeTab == LIKE ? newTab : likeTab;
    Tint(selected.Find("TabColor"), KestleConfig::COLOR_PINK);
    TintLabel(selected.Find<Label>("Label"), KestleConfig::COLOR_WHITE);
    Tint(other.Find("TabColor"), KestleConfig::COLOR_WHITE);
    TintLabel(other.Find<Label>("Label"), KestleConfig::COLOR_PINK);
    selected.Get<Button>().SetEnabled(false);
    other.Get<Button>().SetEnabled(true);
}

// The page goes back to the default because a page number means nothing in the other order.
// NOW_TAB is what StartTask sends as sort_type; ReviewListClose resets the page but not the tab.
void StoryReviewPanel::OnTapNewTab() {
    if (isRoll) return;
    NOW_TAB = NEW;
    isRoll = true;
    nowPage = PAGE_DEFAULT;
    Restart();
}

void StoryReviewPanel::OnTapLikeTab() {
    if (isRoll) return;
    NOW_TAB = LIKE;
    isRoll = true;
    nowPage = PAGE_DEFAULT;
    Restart();
}

// Reloads with the current story, tab and page, which callers set beforehand. The old cards go
// first, since SetLayout only adds cards, and any scrolling still under way is stopped so that it
// doesn't carry over into the new page.
void StoryReviewPanel::Restart() {
    DestroyList();
    Root().Find<ScrollView>("ScrollPanel").StopMoving();
    Component::StartTask(StartTask());
}

// Hides the scroll panel until StartTask shows it again, returns it to its start and removes the
// cards.
void StoryReviewPanel::DestroyList() {
    Node& scroll = Root().Find("ScrollPanel");
    scroll.Get<Panel>().alpha = 0;
    scroll.Get<ScrollView>().MoveTo(scrollPanelPosition_);
    scroll.Get<ScrollView>().ResetPosition();
    for (Node* child : Root().Find(kTable).Children()) {
        // The table's fixed children are spared by name, so renaming one in the layout would get
        // it destroyed here. The card template ReviewBase stands outside the table and is not
        // touched.
        if (child->name == "Z_ReviewEdit" || child->name == "Z_Pager" || child->name == "NoDataLabel") continue;
        child->Destroy();
    }
}

// Builds one card from a clone of ReviewBase. Everything is set before the card's own table is
// placed at the end, because covers and the Next button decide which parts take up room.
void StoryReviewPanel::CreateReview(int index, const StoryReviewListDto& dto) {
    Node& table = Root().Find(kTable);
    Node& item = Root().Find("ScrollPanel/ReviewBase").Clone(table);
    // Three digits keep number order in a sort by name: 002 comes before 010, and digits come
    // before the Z_ of the edit row and the pager.
    item.name = Format("{0:D3}", index);
    item.Find("Attention").SetActive(false);
    item.Find("Review/PickUpBatch").SetActive(false);

    Node& info = item.Find("Info");
    info.Find<Label>("Name").SetText(dto.nickname);
    ReviewCard::ShowLikeCount(info.Find<Label>("LikeCount"), dto.likeCount);
    info.Find<Label>("Date").SetText(dto.editDate);
    ReviewCard::ShiftLikeIcon(info.Find("LikeIcon"), dto.likeCount);

    const std::string icon = MasterDao::mProfileImageDao.GetProfileImage(dto.imageId);
    // An image id without a picture gives an empty path; the NoImage node then stands in for the
    // icon and nothing is loaded.
    info.Find("Icon").SetActive(!icon.empty());
    info.Find("NoImage").SetActive(icon.empty());
    if (!icon.empty()) LazyLoadTexture::Show(info.Find<Picture>("Icon"), icon);
    SetReviewPanel(info, static_cast<float>(dto.ratingNumber));

    info.Find<Label>("ReviewTitle").SetText(dto.reviewTitle);
    auto& comment = item.Find<Label>("Review/ReviewComment");
    // Zero lifts the line limit, so the text is laid out whole and its full height can be
    // measured. The limit is then put back and the text set again, which cuts the comment that the
    // reader sees.
    comment.maxLines = 0;
    comment.SetText(dto.comment);
    const float height = comment.Printed().size.y;
    comment.maxLines = DEFAULT_COMMENT_LINE;
    comment.SetText(dto.comment);
    // The whole text's height, in the comment's own units, where thirteen lines stand DEFAULT_COMMENT_SIZE high.
    Node& next = item.Find("Buttons/Next");
    next.SetActive(height > DEFAULT_COMMENT_SIZE);
    next.Find<Label>("Label").SetText(Message::StoryReviewReadNext);

    Node& attention = item.Find("Attention");
    for (const char* cover : {"Judge", "Spoil"}) attention.Find(cover).SetActive(false);
    // A covered card shows only its cover, name and the rest of Info without the title. OnTapSpoil
    // undoes exactly these steps, and only the Spoil cover gets a tap handler.
    if (ReviewCard::ShowCover(attention, dto.spoilFlag, dto.reportStatus)) {
        attention.SetActive(true);
        info.Find("ReviewTitle").SetActive(false);
        item.Find("Review").SetActive(false);
        item.Find("Buttons").SetActive(false);
    }
    Node& like = item.Find("Buttons/Like");
    ChangeLike(like, dto.likeFlag);

    Node& report = item.Find("Buttons/Report");
    const bool isReported = dto.reportFlag == FLAG_ON;
    report.Find<Label>("Label").SetText(isReported ? Message::StoryReviewReported : Message::StoryReviewReport);
    report.Get<Button>().SetEnabled(!isReported);
    if (dto.pickUpFlag == FLAG_ON) item.Find("Review/PickUpBatch").SetActive(true);

    // A private profile has no link.
    const int reviewId = dto.reviewId;
    for (const char* path : {"Icon", "Name"}) {
        auto& tap = info.Find<Button>(path);
        tap.onTap.Clear();
        if (dto.profilePrivateFlag == FLAG_OFF) tap.onTap.Set(Bind(&StoryReviewPanel::OnTapProfile, reviewId));
        tap.SetEnabled(dto.profilePrivateFlag == FLAG_OFF);
    }
    // A reload destroys the cards, so the handlers hold the card through a Ref and test it before
    // use.
    Ref<Node> held(&item);
    next.Get<Button>().onTap.Set(Bind([this, held] {
        if (held) OnTapNext(*held);
    }));
    report.Get<Button>().onTap.Set(Bind(&StoryReviewPanel::OnTapReport, reviewId, dto.nickname, dto.comment));
    // Takes the id and not the dto, which refers into reviewList and doesn't outlive the next
    // load.
    like.Get<Button>().onTap.Set(Bind([this, held, reviewId] { Component::StartTask(OnTapLike(held, reviewId)); }));
    item.Find<Button>("Attention/Spoil").onTap.Set(Bind([this, held] {
        if (held) OnTapSpoil(*held);
    }));
    item.SetActive(true);
    item.Get<Table>().Reposition();
}

void StoryReviewPanel::ChangeLike(Node& like, int flag) {
    ReviewCard::TintLike(like, flag == FLAG_ON, true);
}

// The card before the list: the list's table can only place the cards below once this card has its
// new height.
void StoryReviewPanel::RepositionTables(Node& item) {
    item.Get<Table>().Reposition();
    Root().Find<Table>(kTable).Reposition();
}

void StoryReviewPanel::OnTapNext(Node& item) {
    auto& comment = item.Find<Label>("Review/ReviewComment");
    // Lifts the line limit set in CreateReview; setting the same text again makes the label lay it
    // out whole.
    comment.maxLines = 0;
    comment.SetText(comment.Text());
    item.Find("Buttons/Next").SetActive(false);
    RepositionTables(item);
}

// Turns a spoiler card back into a normal one for this load only; the record keeps its flag, so
// the cover returns with the next load.
void StoryReviewPanel::OnTapSpoil(Node& item) {
    item.Find("Attention").SetActive(false);
    item.Find("Info/ReviewTitle").SetActive(true);
    item.Find("Review").SetActive(true);
    item.Find("Buttons").SetActive(true);
    RepositionTables(item);
}

// Taps are not held back: each sends its own request, and each answer toggles once. The list, hidden while a failed
// call is told of, comes back with an answer; after a call that brought none it stays hidden until the next load.
Task StoryReviewPanel::OnTapLike(Ref<Node> item, int reviewId) {
    Ref<Node> root = root_;
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_REVIEW_LIKE, {{"u_story_review_id", reviewId}}, false, [root] {
            if (root) root->Get<Panel>().alpha = 0;
        });
    if (!reply) co_return;
    // Before the card is tested, so that the sheet is visible again even if a reload has removed
    // the card meanwhile.
    Root().Get<Panel>().alpha = 1;
    if (!item) co_return;
    auto& reviews = StoryReviewListDao::reviewList;
    // Looked up by id after the wait, because a reload may have replaced the whole list and the
    // review may no longer be on the page.
    const auto record = std::ranges::find(reviews, reviewId, &StoryReviewListDto::reviewId);
    if (record == reviews.end()) co_return;
    // Changes the held record and then redraws the count and icon from it, with no reload.
    ReviewCard::ToggleLike(record->likeFlag, record->likeCount);
    ReviewCard::ShowLikeCount(item->Find<Label>("Info/LikeCount"), record->likeCount);
    ChangeLike(item->Find("Buttons/Like"), record->likeFlag);
}

// The sheet is hidden while the editor is up. The reload handed to the popup shows it again and
// fetches the same page, so a new or changed review appears.
void StoryReviewPanel::OnTapReview(int id) {
    Root().SetActive(false);
    CommonPopupManager::ShowPopup<StoryReviewEditPopup>(KestleConfig::POPUP_STORY_REVIEW_EDIT, Bind([this] {
                                                            Root().SetActive(true);
                                                            Restart();
                                                        }))
        .ShowPopup(id);
}

void StoryReviewPanel::OnTapReport(int reviewId, std::string name, std::string comment) {
    Root().SetActive(false);
    CommonPopupManager::ShowPopup<StoryReviewReportPopup>(KestleConfig::POPUP_STORY_REVIEW_REPORT, Bind([this] {
                                                              Root().SetActive(true);
                                                              Restart();
                                                          }))
        .ShowPopup(reviewId, std::move(name), std::move(comment));
}

// The reviewer's page can open other stories and their lists meanwhile; this list comes back to its own story.
void StoryReviewPanel::OnTapProfile(int reviewId) {
    // Remembers how deep this list stands among the open ones. With only story 101 open it is 1; a
    // list for 205 opened from the reviewer's page sets gstoryId to 205, and on return entry 1 - 1
    // = 0 restores 101.
    const std::size_t opened = gstoryIdList.size();
    // Cleared before leaving, since another story's list fills the same table and opening it
    // removes no cards.
    DestroyList();
    Root().SetActive(false);
    CommonPopupManager::ShowPopup<StoryReviewUserPagePopup>(KestleConfig::POPUP_STORY_REVIEW_USER_PAGE,
                                                            Bind([this, opened] {
                                                                Root().SetActive(true);
                                                                // If the ids have shrunk below that depth, there is
                                                                // no entry to go back to and gstoryId stays as it
                                                                // is.
                                                                if (opened >= 1 && opened <= gstoryIdList.size()) {
                                                                    gstoryId = gstoryIdList[opened - 1];
                                                                }
                                                                backFlag_ = true;
                                                                Restart();
                                                            }))
        .ShowPopup(reviewId);
}

// Fills the number buttons already in the layout from the plan and hides those left over. With 3
// pages in the plan, the fourth button and those after it are switched off.
void StoryReviewPanel::CreatePager(int maxPage) {
    const PagerPlan plan = PlanPager(nowPage, maxPage);
    SetGoBackPage(plan.back, plan.go);
    Node& pageTable = Root().Find(kPager);
    std::size_t shown = 0;
    for (Node* button : pageTable.Find("PageGrid").Children()) {
        if (shown >= plan.pages.size()) {
            button->SetActive(false);
            continue;
        }
        const int page = plan.pages[shown++];
        button->Find<Label>("Label").SetText(std::to_string(page));
        button->SetActive(true);
        button->Get<Button>().onTap.Set(Bind(&StoryReviewPanel::OnTapPager, page));
    }
    pageTable.Find<Button>("PageBack/Start").onTap.Set(Bind(&StoryReviewPanel::OnTapPager, 1));
    pageTable.Find<Button>("PageBack/Prev").onTap.Set(Bind(&StoryReviewPanel::OnTapPager, plan.prev));
    pageTable.Find<Button>("PageGo/Next").onTap.Set(Bind(&StoryReviewPanel::OnTapPager, plan.next));
    pageTable.Find<Button>("PageGo/End").onTap.Set(Bind(&StoryReviewPanel::OnTapPager, plan.end));
    pageTable.Find<Table>("PageGrid").Reposition();
    pageTable.Get<Table>().Reposition();
}

// Disabling the arrows matters beyond the colour: their handlers are set even when the plan's
// target lies outside the pages.
void StoryReviewPanel::SetGoBackPage(bool backFlag, bool goFlag) {
    Node& pageTable = Root().Find(kPager);
    for (auto [path, isOn] : {std::pair{"PageBack/Start", backFlag},
                              {"PageBack/Prev", backFlag},
                              {"PageGo/Next", goFlag},
                              {"PageGo/End", goFlag}}) {
        Node& arrow = pageTable.Find(path);
        Tint(arrow, isOn ? KestleConfig::COLOR_PINK : kLightGray);
        arrow.Get<Button>().SetEnabled(isOn);
    }
}

void StoryReviewPanel::OnTapPager(int index) {
    // The current page's number stays tappable but does nothing.
    if (isRoll || index == nowPage) return;
    isRoll = true;
    nowPage = index;
    Restart();
}

void StoryReviewPanel::OnTapCloseReviewList() {
    Component::StartTask(ReviewListClose(OPEN_Y));
}

// Slides to OPEN_Y from the given height: SHUT_Y at the first opening, or wherever a short drag
// left the sheet.
Task StoryReviewPanel::ReviewListOpen(float positionY) {
    Root().SetActive(true);
    Root().position = {0, positionY};
    TweenPosition::Begin(Root(), {0, OPEN_Y}, kSlideSeconds);
    co_await WaitSeconds(kSlideWait);
}

// Starts at OPEN_Y for the close button, or at the drag's last height so that the sheet doesn't
// jump.
Task StoryReviewPanel::ReviewListClose(float positionY) {
    Root().position = {0, positionY};
    TweenPosition::Begin(Root(), {0, SHUT_Y}, kSlideSeconds);
    co_await WaitSeconds(kSlideWait);
    // Only after the slide, or the cards would vanish while the sheet is still in sight.
    // isDestroyView turns true last, when the sheet is cleared and hidden.
    DestroyList();
    nowPage = PAGE_DEFAULT;
    // Takes off the id that OnTapReviewList pushed, leaving the story whose list was open before,
    // if there is one, at the end.
    if (!gstoryIdList.empty()) gstoryIdList.pop_back();
    Root().SetActive(false);
    isDestroyView = true;
}

// The list follows the finger downwards only; let go lower than a hundred units and it slides away.
void StoryReviewPanel::OnPressHeader() {
    isDrag_ = true;
    tapStartPosition_ = Input::Pointer();
}

void StoryReviewPanel::OnUpdate() {
    // The sheet moves only between a press on the header and its release, and not while a popup
    // has it hidden.
    if (!isDrag_ || !root_ || !Root().IsActive()) return;
    FollowFinger();
}

void StoryReviewPanel::FollowFinger() {
    // Turns screen pixels into the layout's 854 units. On a screen 1708 high the rate is 0.5, so a
    // finger 300 pixels lower gives -150, far enough to close. The lower bound of 1 keeps a height
    // of zero from dividing.
    const float screenRate = 854.0f / static_cast<float>(std::max(Screen::Height(), 1));
    const float dy = (Input::Pointer().y - tapStartPosition_.y) * screenRate;
    // Above the starting point nothing is set, so the sheet keeps the last height it was given.
    if (dy < 0) Root().position = {0, dy};
}

// Where the finger was let go decides, also when its last movement comes with the release.
void StoryReviewPanel::OnDragEnd() {
    // A release without a press on the header, or a second release, starts no slide.
    if (!isDrag_) return;
    isDrag_ = false;
    if (root_ && Root().IsActive()) FollowFinger();
    const float y = Root().position.y;
    // A sheet exactly at SNAP_BACK_Y still springs back; only one below it closes.
    if (y >= SNAP_BACK_Y)
        Component::StartTask(ReviewListOpen(y));
    else
        Component::StartTask(ReviewListClose(y));
}

void StoryReviewPanel::SetReviewPanel(Node& info, float score) {
    Node& panel = info.Find("ReviewPanel");
    for (int star = 1; star <= 5; ++star) {
        // Stars are either full or empty. A score of 3 lights the third, as 3 > 2, but not the
        // fourth, as 3 > 3 fails; 0 lights none.
        panel.Find<Sprite>(Format("Review{0}/Filled", star)).fillAmount = score > static_cast<float>(star - 1) ? 1 : 0;
    }
}
