/*
 * Shows one reader's page: the profile on top, and below it tabs for their reviews, best stories
 * and, on one's own page, liked reviews. ShowPopup wires the buttons and starts StartTask, which
 * loads StoryReviewUserPageDao and then builds the page from its static fields. The first load
 * fills the containers of all the page's tabs, so changing tabs just switches what is shown;
 * paging, sorting and returning from the profile editor go through Restart, which drops the
 * selected list and loads again. nowPageType, set from the reply, decides which of the two sets of
 * tabs and lists the other methods work on.
 */
#include "app/story/review/StoryReviewUserPagePopup.h"

#include <algorithm>
#include <cmath>

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/ReviewCard.h"
#include "app/data/MasterDao.h"
#include "app/data/home/HomeDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/personal/PersonalOpeners.h"
#include "app/story/StoryPaths.h"
#include "app/story/detail/StoryDetailPopup.h"
#include "app/story/review/ReviewMessage.h"
#include "app/story/review/StoryReviewUserPageDao.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(StoryReviewUserPagePopup);

namespace Message {
inline constexpr char StoryReviewUserPageTotalLike[] = "Total Likes: {0}";
inline constexpr char StoryReviewUserPageReview[] = "Comments: {0}";
inline constexpr char StoryReviewUserPageReviewTab[] = "{0}";
inline constexpr char StoryReviewUserPageReadStoryLabel[] = "Story Read";
inline constexpr char StoryReviewUserPageReadTitleLabel[] = "Title Read";
inline constexpr char StoryReviewUserPagePrivateLabel[] = "Will not be viewable to others.";
inline constexpr char StoryReviewUserPageStoryName[] = "Name in story";
inline constexpr char StoryReviewUserPageBirthDay[] = "{0}/{1}";
inline constexpr char StoryReviewUserPageNoSet[] = "Not Set";
inline constexpr char StoryReviewUserPageEditButton[] = "Edit";
inline constexpr char StoryReviewUserPageTabComment[] = "Comment";
inline constexpr char StoryReviewUserPageTabBestStory[] = "Best Stories";
inline constexpr char StoryReviewUserPageTabNiceList[] = "\"Like\" List";
inline constexpr char StoryReviewUserPagePulldownReviewNew[] = "Recent Posts";
inline constexpr char StoryReviewUserPagePulldownReviewOld[] = "Oldest Posts";
inline constexpr char StoryReviewUserPagePulldownLikeLarge[] = "Most Likes";
inline constexpr char StoryReviewUserPagePulldownPrivate[] = "Prioritize Privacy Settings";
inline constexpr char StoryReviewUserPagePulldownLikeNew[] = "Newest Likes";
inline constexpr char StoryReviewUserPagePulldownLikeOld[] = "Oldest Likes";
inline constexpr char StoryReviewUserPagePrivate[] = "Profile has been made private.";
inline constexpr char SelectIconButton[] = "Select Image";
inline constexpr char StoryReviewUserPageJudgeMark[] = "Under Review";
inline constexpr char StoryReviewUserPageRejectMessage[] = "This comment has been deleted for\nviolating our rules.";
inline constexpr char StoryReviewUserPagePoster[] = "Poster:";
inline constexpr char StoryReviewUserPageReviewNoSet[] = "Comment hasn't been posted yet.";
inline constexpr char StoryReviewUserPageLikeNoSet[] = "No Liked comments yet.";
inline constexpr char StoryReviewUserPageBestNoReview[] = "No comments yet.";
}  // namespace Message

namespace {

// The page's own colours, exact to their bytes, which the shared pink and gray of the other screens are not.
constexpr Color kPink = Color::Rgb(0xCE5296);
constexpr Color kGray = Color::Rgb(0x9B9B9B);
constexpr Color kLightGray{0.827451f, 0.827451f, 0.827451f};
// Indexed by TAB, as is kTabs, so both must keep the order of that enum.
constexpr const char* kContainers[] = {"ReviewContainer", "BestStoryContainer", "LikeContainer"};
constexpr const char* kTabs[] = {"ReviewTab", "BestStoryTab", "LikeTab"};
// Indexed by SORT_TYPE, and compared by text to find the type again, so the texts must differ from
// one another. The privacy order has to stay last: SetSortPulldownList cuts the last entry off on
// another reader's page.
constexpr const char* kSorts[] = {
    Message::StoryReviewUserPagePulldownReviewNew, Message::StoryReviewUserPagePulldownReviewOld,
    Message::StoryReviewUserPagePulldownLikeLarge, Message::StoryReviewUserPagePulldownPrivate};
constexpr const char* kLikeSorts[] = {Message::StoryReviewUserPagePulldownLikeNew,
                                      Message::StoryReviewUserPagePulldownLikeOld};

void TintText(Label& label, Color color) {
    label.color = color;
    label.effectColor = color;
}

// Folds a comment to its lines and tells whether anything was cut.
bool Fold(Label& comment, int lines, float size) {
    // The text is first laid out without a limit to learn its full height, then again with the
    // limit; it is set anew after each change of maxLines so that the layout follows. The answer
    // rests on the height, not on a count of lines: against a size of 482, a text 500 high counts
    // as cut and one of exactly 482 does not.
    comment.maxLines = 0;
    comment.SetText(comment.Text());
    const float height = comment.Printed().size.y;
    comment.maxLines = lines;
    comment.SetText(comment.Text());
    return height > size;
}

// Where the marks of one's own review stand: the spoiler's and the investigation's make room for the private mark
// by moving a row down, and the investigation's takes the spoiler's place when that is not shown.
constexpr float kMarkLeft = -196;
constexpr float kMarksBelowPrivate = -160, kBestMarksBelowPrivate = -220;
constexpr float kRejectHeight = -30;

// Moves the spoiler and investigation marks alone; their x is left to ShowOwnMarks.
void MoveMarksBelowPrivate(Node& info, float height) {
    for (const char* mark : {"SpoilMark", "JudgeMark"}) info.Find(mark).position.y = height;
}

// The comment's tap area, fitted to its text as shown (all of a long comment's lines would lie over the entry's
// buttons and the pager below), then as wide as the entry: the entry's design measures it from the comment's place
// there, 135 right of where our comment begins.
constexpr float kCommentTapCenter = 75, kCommentTapWidth = 450;

// Measures the text as it is laid out at the moment, so it has to be called after Fold, and again
// once OnTapNext has unfolded the comment.
void FitCommentTapArea(Label& comment) {
    auto& area = comment.Get<TapArea>();
    const Rect text = comment.TextRect();
    area.center = {StoryReviewUserPagePopup::InComment({kCommentTapCenter, 0}).x, text.Center().y};
    area.size = Vec2{kCommentTapWidth, text.height};
}

// Status 2 is the one shown as "Under Review". With a spoiler mark beside it the investigation
// mark keeps its x from the layout; alone it moves to kMarkLeft, so that no gap is left in front
// of it.
void ShowOwnMarks(Node& info, int spoilFlag, int reportStatus) {
    info.Find("SpoilMark").SetActive(spoilFlag == 1);
    Node& judge = info.Find("JudgeMark");
    judge.SetActive(reportStatus == 2);
    if (reportStatus == 2 && spoilFlag == 0) judge.position.x = kMarkLeft;
}

}  // namespace

void StoryReviewUserPagePopup::Describe(Binder<StoryReviewUserPagePopup>& bind) {
    bind.Handler("OnTapReviewTab", &StoryReviewUserPagePopup::OnTapReviewTab);
    bind.Handler("OnTapBestStoryTab", &StoryReviewUserPagePopup::OnTapBestStoryTab);
    bind.Handler("OnTapLikeTab", &StoryReviewUserPagePopup::OnTapLikeTab);
    bind.Handler("OnChangePullDown", &StoryReviewUserPagePopup::OnChangePullDown);
    bind.Handler("OnChangeLikePullDown", &StoryReviewUserPagePopup::OnChangeLikePullDown);
    bind.Handler("OnProfileEditButton", &StoryReviewUserPagePopup::OnProfileEditButton);
    bind.Handler("OnCloseButton", &StoryReviewUserPagePopup::OnCloseButton);
}

// The private block widens in steps with the name: up to 6 characters give 220, 7 or 8 give 245,
// and 9 or more give 270.
int StoryReviewUserPagePopup::PrivateBlockWidth(int nameLength) {
    return nameLength <= 6 ? 220 : nameLength <= 8 ? 245 : 270;
}

std::string StoryReviewUserPagePopup::OneLine(std::string text) {
    // The pair "\r\n" goes first so that it becomes one space: "a\r\nb" turns into "a b", where
    // replacing "\n" and "\r" singly would leave two. The search goes on at + 1, just past the
    // space put in.
    for (const char* breakText : {"\r\n", "\n", "\r"}) {
        for (std::size_t at = text.find(breakText); at != std::string::npos; at = text.find(breakText, at + 1)) {
            text.replace(at, std::string_view(breakText).size(), " ");
        }
    }
    return text;
}

// One's own page has one place for all its tabs. On another reader's page the best stories, which
// have no pull-down above them, get a place of their own.
StoryReviewUserPagePopup::ListPlace StoryReviewUserPagePopup::ListPlaceOf(PAGE_TYPE page, TAB tab) {
    if (page == SELF) return {77, -149, 406, -50};
    if (tab == BEST_STORY) return {140, -109, 516, -140};
    return {105, -129, 476, -105};
}

// Follows nowPageType, as TabObject and Container do, so these give the right nodes once SetPage
// has run for the reply.
Node& StoryReviewUserPagePopup::ScrollPanel() const {
    return Find(IsSelf() ? "ScrollPanel/ScrollSelf" : "ScrollPanel/ScrollOthers");
}

Node& StoryReviewUserPagePopup::TabObject() const {
    return Find(IsSelf() ? "Tab/TabSelf" : "Tab/TabOthers");
}

Node& StoryReviewUserPagePopup::Container(TAB tab) const {
    return ScrollPanel().Find(kContainers[tab]);
}

// Opens the page without a review to start from: the id is 0 and profile_flag in the request tells
// the two ways of opening apart. The flag must be set before ShowPopup, which starts the request.
void StoryReviewUserPagePopup::ShowPopupProfile() {
    profileFlag = FLAG_ON;
    ShowPopup(0);
}

void StoryReviewUserPagePopup::ShowPopup(int reviewId) {
    nowPage[nowSelectTab] = PAGE_DEFAULT;
    Find<Label>("UserInfo/LabelButton/Label").SetText(Message::SelectIconButton);
    for (const char* path : {"UserInfo/Icon", "UserInfo/NoImage", "UserInfo/LabelButton"}) {
        Find<Button>(path).onTap.Set(Bind(&StoryReviewUserPagePopup::OnTapIconButton));
    }
    // Whether the page is one's own is known only from the reply, so the tabs of both sets are
    // wired here. A set that lacks one of the three tabs is passed over by TryFind.
    for (const char* tabs : {"Tab/TabOthers/", "Tab/TabSelf/"}) {
        for (int tab = REVIEW; tab <= LIKE; ++tab) {
            Button* button = TryFind<Button>(std::string(tabs) + kTabs[tab]);
            if (!button) continue;
            button->onTap.Set(Bind([this, tab] {
                if (tab == REVIEW) OnTapReviewTab();
                if (tab == BEST_STORY) OnTapBestStoryTab();
                if (tab == LIKE) OnTapLikeTab();
            }));
        }
    }
    Find<PullDownList>("Sort/SortPullDown").onChange.Add(Bind(&StoryReviewUserPagePopup::OnChangePullDown));
    Find<PullDownList>("Sort/LikeSortPullDown").onChange.Add(Bind(&StoryReviewUserPagePopup::OnChangeLikePullDown));
    // Reset has to come before the task starts. The Dao is static, so a reply still held from an
    // earlier page would make Using return at once and that page would be shown again.
    StoryReviewUserPageDao::Reset();
    storyReviewId = reviewId;
    // The qualified name is needed because this class's own StartTask hides the one of Component
    // that runs a task.
    Component::StartTask(StartTask());
}

// Loads and then builds, in a fixed order: SetPage first, as it decides which nodes the rest work
// on, then the profile and the lists, and SetChangeTab last, as it lays out and reveals what was
// built.
Task StoryReviewUserPagePopup::StartTask() {
    co_await StoryReviewUserPageDao::Using({{"u_story_review_id", storyReviewId},
                                            {"tab_id", static_cast<int>(nowSelectTab)},
                                            {"sort_type", static_cast<int>(nowSortType)},
                                            {"like_sort_type", static_cast<int>(nowLikeSortType)},
                                            {"page", nowPage[nowSelectTab]},
                                            {"user_info_get_flag", userInfoGetFlag},
                                            {"first_display_flag", isFirstDisplay ? 1 : 0},
                                            {"return_edit_popup_flag", isReturnEditPopup ? 1 : 0},
                                            {"profile_flag", profileFlag}});
    // Another reader's private profile ends here, before anything is built. One's own page is
    // shown even when it is private.
    if (StoryReviewUserPageDao::pageType == OTHERS && StoryReviewUserPageDao::privateFlag == FLAG_ON) {
        // The message closes, and then only the reviewer's page beneath it.
        CommonPopupManager::ShowSmallPopupMessage(Message::StoryReviewUserPagePrivate,
                                                  Bind([] { CommonPopupManager::ClosePopup(); }));
        co_return;
    }
    SetPage();
    SetUserInfo();
    CreateContainer();
    SetSortPulldownList();
    SetChangeTab();
    // Paging is open again from here. The flags below are cleared after the building steps because
    // CreateContainer and the pull-down handlers still need isFirstDisplay, and the request has
    // already carried all three.
    isRoll = false;
    userInfoGetFlag = FLAG_OFF;
    isFirstDisplay = false;
    isReturnEditPopup = false;
}

void StoryReviewUserPagePopup::SetPage() {
    const bool isOthers = StoryReviewUserPageDao::pageType == OTHERS;
    nowPageType = isOthers ? OTHERS : SELF;
    // ShowPopup sets the page of the selected tab alone. The first load also builds the like list
    // of one's own page, whose pager would otherwise start from page 0 and print it.
    if (!isOthers && nowPage[LIKE] == 0) nowPage[LIKE] = PAGE_DEFAULT;
    Node& info = Find("UserInfo");
    info.Find("PrivateProfile").SetActive(!isOthers);
    info.Find("ReviewCount").SetActive(!isOthers);
    Find("EditButton").SetActive(!isOthers);
    info.Find("LabelButton").SetActive(!isOthers);
    info.Find("New").SetActive(!isOthers && HomeDao::profileImageBadgeFlag == FLAG_ON);
    // ShowPopup gave the picture its handler before the page type was known; with the buttons off,
    // a tap on another reader's picture does not open the profile editor.
    info.Find<Button>("Icon").SetEnabled(!isOthers);
    info.Find<Button>("NoImage").SetEnabled(!isOthers);
    if (isOthers) {
        // Without the count of comments and the private block, the reading counts and the introduction move up.
        info.Find("ReadStory").position.y = 246;
        info.Find("ReadTitle").position.y = 246;
        info.Find("Introduction").position.y = 210;
    } else {
        info.Find<Label>("PrivateProfile/Note").SetText(Message::StoryReviewUserPagePrivateLabel);
        info.Find<Label>("PrivateProfile/PlayerName").SetText(Message::StoryReviewUserPageStoryName);
        info.Find<Label>("PrivateProfile/Birthday").SetText(Message::BirthDay);
        Find<Label>("EditButton/Label").SetText(Message::StoryReviewUserPageEditButton);
        for (const char* pullDown : {"Sort/SortPullDown", "Sort/LikeSortPullDown"}) {
            Find(pullDown).position.y = 113;
        }
    }
    Find("Tab/TabOthers").SetActive(isOthers);
    Find("Tab/TabSelf").SetActive(!isOthers);
    Find("ScrollPanel/ScrollOthers").SetActive(isOthers);
    Find("ScrollPanel/ScrollSelf").SetActive(!isOthers);
}

void StoryReviewUserPagePopup::SetUserInfo() {
    using Dao = StoryReviewUserPageDao;
    Node& info = Find("UserInfo");
    const std::string url = Dao::ImageFileName();
    // Icon and NoImage take turns: just one of them is shown, depending on whether there is an
    // address to load from.
    info.Find("Icon").SetActive(!url.empty());
    info.Find("NoImage").SetActive(url.empty());
    if (!url.empty()) LazyLoadTexture::Show(info.Find<Picture>("Icon"), url);
    info.Find<Label>("Name").SetText(Dao::nickname.value_or(""));
    info.Find<Label>("LikeCount").SetText(Format(Message::StoryReviewUserPageTotalLike, Dao::totalLikeCount));
    info.Find<Label>("ReadStory").SetText(Message::StoryReviewUserPageReadStoryLabel);
    info.Find<Label>("ReadStory/Count").SetText(Format("{0:#,0}", Dao::readStoryCount));
    info.Find<Label>("ReadTitle").SetText(Message::StoryReviewUserPageReadTitleLabel);
    info.Find<Label>("ReadTitle/Count").SetText(Format("{0:#,0}", Dao::readTitleCount));
    info.Find<Label>("Introduction").SetText(OneLine(Dao::introduction.value_or("")));
    TabObject().Find<Label>("ReviewTab/Count").SetText(Format(Message::StoryReviewUserPageReviewTab, Dao::reviewCount));
    // The name in the story, the birthday and the count of comments belong to the blocks that
    // SetPage hides on another reader's page.
    if (!IsSelf()) return;
    info.Find<Label>("PrivateProfile/PlayerName/Label").SetText(Dao::name.value_or(""));
    // Counted in code points, not bytes, so that "Zoë" is 3 long and accented or Japanese names do
    // not widen the block too early.
    const int width = PrivateBlockWidth(static_cast<int>(Text::CodePoints(Dao::name.value_or("")).size()));
    info.Find<Widget>("PrivateProfile").SetWidth(width);
    info.Find<Widget>("PrivateProfile/Background").SetWidth(width);
    // Eight digits are read as year, month and day, and the year is not shown: 19900405 gives
    // "04/05". Any other length, such as the single digit of 0, reads as "Not Set".
    const std::string digits = std::to_string(Dao::birthday);
    info.Find<Label>("PrivateProfile/Birthday/Label")
        .SetText(digits.size() == 8
                     ? Format(Message::StoryReviewUserPageBirthDay, digits.substr(4, 2), digits.substr(6, 2))
                     : std::string(Message::StoryReviewUserPageNoSet));
    info.Find<Label>("ReviewCount").SetText(Format(Message::StoryReviewUserPageReview, Dao::reviewCount));
}

// After the first load just the selected list is built again, since Restart emptied no other;
// building another one would add its entries a second time. Best stories are built once. The like
// list exists for one's own page alone.
void StoryReviewUserPagePopup::CreateContainer() {
    if (isFirstDisplay || nowSelectTab == REVIEW) CreateReviewContainer(REVIEW);
    if (isFirstDisplay) CreateBestStoryContainer();
    if (IsSelf() && (isFirstDisplay || nowSelectTab == LIKE)) CreateReviewContainer(LIKE);
}

void StoryReviewUserPagePopup::SetSortPulldownList() {
    // Keeps the two change handlers from acting while the lists are refilled. Each of them
    // restarts the load, and the load comes back here, so a change raised by the refill would set
    // off another round.
    isFilling_ = true;
    auto& sort = Find<PullDownList>("Sort/SortPullDown");
    sort.Clear();
    // Another reader's page offers the first three orders, without the one by privacy setting.
    sort.items.assign(std::begin(kSorts), std::end(kSorts) - (IsSelf() ? 0 : 1));
    sort.SetValue(kSorts[nowSortType], Notify::No);
    auto& likeSort = Find<PullDownList>("Sort/LikeSortPullDown");
    likeSort.Clear();
    likeSort.items.assign(std::begin(kLikeSorts), std::end(kLikeSorts));
    likeSort.SetValue(kLikeSorts[nowLikeSortType], Notify::No);
    isFilling_ = false;
}

void StoryReviewUserPagePopup::OnChangePullDown() {
    const std::string& value = Find<PullDownList>("Sort/SortPullDown").Value();
    if (isFirstDisplay || isFilling_ || value.empty()) return;
    // The pull-down gives back its text, so the type is found by comparing it with kSorts. A new
    // order starts again from the first page, as the old page number means nothing in it.
    for (int sort = EDIT_NEW; sort <= PRIVATE; ++sort) {
        if (value == kSorts[sort]) nowSortType = static_cast<SORT_TYPE>(sort);
    }
    nowPage[REVIEW] = PAGE_DEFAULT;
    Restart();
}

void StoryReviewUserPagePopup::OnChangeLikePullDown() {
    const std::string& value = Find<PullDownList>("Sort/LikeSortPullDown").Value();
    if (isFirstDisplay || isFilling_ || value.empty()) return;
    for (int sort = LIKE_NEW; sort <= LIKE_OLD; ++sort) {
        if (value == kLikeSorts[sort]) nowLikeSortType = static_cast<LIKE_SORT_TYPE>(sort);
    }
    // Resets the like list's page alone; the reviews keep their own page and order.
    nowPage[LIKE] = PAGE_DEFAULT;
    Restart();
}

// Shows the selected tab without loading: it marks the tab, switches containers and pull-downs,
// then moves and clips the list. The panel is transparent from the first step to the last so that
// the list is not seen jumping, and its motion is stopped first so that it does not scroll on in
// the new tab.
void StoryReviewUserPagePopup::SetChangeTab() {
    Node& panel = ScrollPanel();
    auto& view = panel.Get<ScrollView>();
    view.StopMoving();
    panel.Get<Panel>().alpha = 0;
    for (int tab = REVIEW; tab <= LIKE; ++tab) {
        Node* button = TabObject().TryFind(kTabs[tab]);
        if (!button) continue;
        const bool isSelected = tab == nowSelectTab;
        button->Find<Sprite>("Back").SetSprite(isSelected ? "waku_on" : "waku_off");
        const Color color = isSelected ? KestleConfig::COLOR_WHITE : kPink;
        button->Find<Sprite>("Icon").color = color;
        TintText(button->Find<Label>("Label"), color);
        if (Label* count = button->TryFind<Label>("Count")) TintText(*count, color);
        if (Node* container = panel.TryFind(kContainers[tab])) container->SetActive(isSelected);
    }
    TabObject().Find<Label>("ReviewTab/Label").SetText(Message::StoryReviewUserPageTabComment);
    TabObject().Find<Label>("BestStoryTab/Label").SetText(Message::StoryReviewUserPageTabBestStory);
    if (Label* like = TabObject().TryFind<Label>("LikeTab/Label"))
        like->SetText(Message::StoryReviewUserPageTabNiceList);
    Find("Sort/SortPullDown").SetActive(nowSelectTab == REVIEW);
    Find("Sort/LikeSortPullDown").SetActive(nowSelectTab == LIKE);
    // The list stands and is clipped by page and tab: its top edge lower where a pull-down stands above it.
    const ListPlace place = ListPlaceOf(nowPageType, nowSelectTab);
    auto& clip = panel.Get<Panel>();
    panel.position.y = place.height;
    // Just the vertical centre and height change; the layout's horizontal centre and width are
    // kept.
    clip.clipRegion =
        Rect::Around({clip.clipRegion.Center().x, place.clipCenter}, {clip.clipRegion.Size().x, place.clipHeight});
    clip.clipOffset.y = place.clipOffset;
    // The container was made active in the loop above. Its table is laid out before the view
    // returns to its start, so that the start is taken from the final layout.
    Container(nowSelectTab).Get<Table>().Reposition();
    view.ResetPosition();
    clip.alpha = 1;
}

void StoryReviewUserPagePopup::OnTapReviewTab() {
    // A second tap on the open tab is ignored, which keeps the list where the reader scrolled it.
    if (nowSelectTab == REVIEW) return;
    nowSelectTab = REVIEW;
    SetChangeTab();
}

void StoryReviewUserPagePopup::OnTapBestStoryTab() {
    if (nowSelectTab == BEST_STORY) return;
    nowSelectTab = BEST_STORY;
    SetChangeTab();
}

void StoryReviewUserPagePopup::OnTapLikeTab() {
    if (nowSelectTab == LIKE) return;
    nowSelectTab = LIKE;
    SetChangeTab();
}

void StoryReviewUserPagePopup::OnTapPager(int index) {
    // isRoll is set until StartTask has built the new page, so quick taps on the pager do not
    // start several loads. The number of the page already shown does nothing.
    if (isRoll || index == nowPage[nowSelectTab]) return;
    isRoll = true;
    nowPage[nowSelectTab] = index;
    Restart();
}

// Needs the new page, sort order or flags to be set beforehand, as StartTask reads them for its
// request.
void StoryReviewUserPagePopup::Restart() {
    // The best stories are left standing, because CreateContainer does not build them again after
    // the first load.
    if (nowSelectTab != BEST_STORY) DestroyList(nowSelectTab);
    ScrollPanel().Get<ScrollView>().StopMoving();
    ScrollPanel().Get<ScrollView>().ResetPosition();
    StoryReviewUserPageDao::Reset();
    Component::StartTask(StartTask());
}

// Empties a list but leaves the container ready for refilling. It ends inactive, and SetChangeTab
// turns it on again after the load.
void StoryReviewUserPagePopup::DestroyList(TAB tab) {
    Node& panel = ScrollPanel();
    panel.Get<Panel>().alpha = 0;
    Node& container = Container(tab);
    container.SetActive(true);
    panel.position.y = 0;
    panel.Get<Panel>().clipOffset = {};
    panel.Get<ScrollView>().ResetPosition();
    // The pager is part of the container and CreateReviewContainer looks it up again, so it has to
    // survive; the entries and the note for an empty list go.
    for (Node* child : container.Children()) {
        if (child->name != "Z_Pager") child->Destroy();
    }
    container.SetActive(false);
}

// Builds the reviews or the liked reviews from the Dao's list, which must already hold the new
// reply. An empty list gets one note in place of entries and no pager.
void StoryReviewUserPagePopup::CreateReviewContainer(TAB tab) {
    auto& list = tab == REVIEW ? StoryReviewUserPageDao::reviewList : StoryReviewUserPageDao::likeList;
    Node& container = Container(tab);
    Node& pager = container.Find("Z_Pager");
    if (list.empty()) {
        Node& none = Find("ScrollPanel/Base/ReviewNoSet").Clone(container);
        none.name = "00000";
        none.Find<Label>("Label").SetText(tab == REVIEW ? Message::StoryReviewUserPageReviewNoSet
                                                        : Message::StoryReviewUserPageLikeNoSet);
        none.SetActive(true);
        pager.SetActive(false);
    } else {
        // Entries are numbered from 1, so "00001" and on follow the "00000" used by the empty
        // note, and by name all of them come before "Z_Pager".
        for (int index = 0; index < std::ssize(list); ++index) CreateReview(tab, index + 1, list[index]);
        pager.SetActive(true);
        const int maxPage =
            tab == REVIEW ? StoryReviewUserPageDao::reviewListMaxPage : StoryReviewUserPageDao::likeListMaxPage;
        CreatePager(maxPage, tab);
        pager.Find<Label>("NowPage").SetText(Format(Message::NowPage, nowPage[tab], maxPage));
    }
    container.Get<Table>().Reposition();
}

// A reader's own rating is whole, and fills whole stars; a story's average fills the last one in part.
void StoryReviewUserPagePopup::SetStars(Node& info, double score) {
    ReviewCard::ShowStars(info.Find("ReviewPanel"), score);
}

// Builds one entry from a clone of the template. Three cases shape it: a rejected review shows a
// notice, a review in one's own list shows marks, and another reader's review may be covered until
// tapped. The layout comes last, when it is settled which parts are visible.
void StoryReviewUserPagePopup::CreateReview(TAB tab, int index, StoryReviewUserPageReviewDto& dto) {
    Node& entry = Find("ScrollPanel/Base/ReviewBase").Clone(Container(tab));
    entry.name = Format("{0:D5}", index);
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(dto.mGstoryId);
    const Row<MTitleDto> title = story ? MasterDao::mTitleDao.GetDto(story->titleId) : Row<MTitleDto>();
    // Without its story or title in the master data the entry has nothing to show; it stays in the
    // container as an inactive node and the other entries go on as usual.
    if (!story || !title) return entry.SetActive(false);

    Node& info = entry.Find("Info");
    LazyLoadTexture::Show(info.Find<Picture>("Icon"), story->ImgUrl());
    SetStars(info, dto.ratingNumber);
    info.Find<Label>("LikeLabel").SetText(Message::Like);
    info.Find<Label>("LikeCount").SetText(std::to_string(dto.LikeCount()));
    info.Find<Label>("Story").SetText(story->name.value_or(""));
    info.Find<Label>("Title").SetText(title->name.value_or(""));
    info.Find<Label>("ReviewTitle").SetText(dto.reviewTitle.value_or(""));
    auto& comment = info.Find<Label>("ReviewComment");
    comment.SetText(dto.comment.value_or(""));
    // Fold works on the text already in the label, so the comment must be set first. The button to
    // read on appears when something was cut.
    entry.Find("Next").SetActive(Fold(comment, DEFAULT_COMMENT_LINE, DEFAULT_COMMENT_SIZE));
    FitCommentTapArea(comment);
    info.Find<Label>("SpoilMark/Label").SetText(Message::Spoil);
    info.Find<Label>("JudgeMark/Label").SetText(Message::StoryReviewUserPageJudgeMark);
    info.Find<Label>("PrivateMark/Label").SetText(Message::Spoil);
    entry.Find<Label>("Next/Button/Label").SetText(Message::StoryReviewReadNext);

    // Shared by the rejected and the covered entry. For a covered one OnTapSpoil brings the title,
    // comment and like button back, so a part added here may need to be added there.
    const auto hideContent = [&] {
        for (const char* path : {"Info/ReviewTitle", "Info/ReviewComment", "ButtonPanel/LikeButton", "Next",
                                 "Info/SpoilMark", "Info/JudgeMark"}) {
            entry.Find(path).SetActive(false);
        }
    };
    // The like list of one's own page holds other readers' reviews, so it is treated like another
    // reader's page: covers, not marks.
    const bool isOwnList = IsSelf() && tab == REVIEW;
    // Status 3 comes before the other cases: the stars, likes and content give way to the notice,
    // and neither cover nor marks are applied. The story's picture and names stay.
    if (dto.reportStatus == 3) {
        Node& reject = info.Find("Reject");
        reject.SetActive(true);
        reject.Find<Label>("Label").SetText(Message::StoryReviewUserPageRejectMessage);
        reject.position.y = kRejectHeight;
        for (const char* path : {"ReviewPanel", "LikeLabel", "LikeCount"}) info.Find(path).SetActive(false);
        hideContent();
    } else {
        const bool isPrivate = isOwnList && dto.privateFlag == FLAG_ON;
        info.Find("PrivateMark").SetActive(isPrivate);
        if (isPrivate) MoveMarksBelowPrivate(info, kMarksBelowPrivate);
        // One's own reviews carry marks where others' are covered.
        if (isOwnList) {
            if (dto.spoilFlag == FLAG_ON || dto.reportStatus == 2) ShowOwnMarks(info, dto.spoilFlag, dto.reportStatus);
        } else if (ReviewCard::ShowCover(info, dto.spoilFlag, dto.reportStatus)) {
            hideContent();
        }
    }
    entry.Find<Label>("ButtonPanel/ReviewDate").SetText(dto.editDate.value_or(""));
    Node& like = entry.Find("ButtonPanel/LikeButton");
    ChangeLike(like, dto.likeFlag);
    const bool isLikeList = IsSelf() && tab == LIKE;
    info.Find("Sender").SetActive(isLikeList);
    if (isLikeList) {
        info.Find<Label>("Sender").SetText(Message::StoryReviewUserPagePoster);
        info.Find<Label>("Sender/Name").SetText(dto.nickname.value_or(""));
    }
    if (isOwnList) like.SetActive(false);  // one's own reviews cannot be liked
    if (IsSelf()) {
        for (const char* border : {"ButtonPanel/BorderTop", "ButtonPanel/BorderBottom"}) {
            entry.Find(border).SetActive(false);
        }
    }

    // A reload may destroy the entry while a handler or the like request still refers to it; the
    // handlers test the Ref before they use it.
    Ref<Node> held(&entry);
    // The ids are copied for the handlers because dto lives in the Dao's list, which the next
    // reply replaces.
    const int storyId = dto.mGstoryId, reviewId = dto.uStoryReviewId;
    info.Find<Button>("Icon").onTap.Set(Bind(&StoryReviewUserPagePopup::OnTapStoryIcon, storyId));
    entry.Find<Button>("Next/Button").onTap.Set(Bind([this, held] {
        if (held) OnTapNext(*held);
    }));
    like.Get<Button>().onTap.Set(Bind([this, held, reviewId] { Component::StartTask(OnTapLike(held, reviewId)); }));
    info.Find<Button>("Spoil").onTap.Set(Bind([this, held] {
        if (held) OnTapSpoil(*held);
    }));
    entry.SetActive(true);
    entry.Get<Table>().Reposition();
}

void StoryReviewUserPagePopup::CreateBestStoryContainer() {
    Node& container = Container(BEST_STORY);
    // The single note with three "Not Set" lines is for one's own page without any best story. In
    // the other cases all three ranks are built, and CreateBestStory marks the vacant ones itself.
    if (!IsSelf() || !StoryReviewUserPageDao::bestStoryList.empty()) {
        for (int rank = 1; rank <= 3; ++rank) CreateBestStory(rank);
    } else {
        Node& none = Find("ScrollPanel/Base/BestStoryNoSet").Clone(container);
        none.name = "00000";
        for (const char* path : {"1st/Label", "2nd/Label", "3rd/Label"}) {
            none.Find<Label>(path).SetText(Message::StoryReviewUserPageNoSet);
        }
        none.SetActive(true);
    }
    container.Get<Table>().Reposition();
}

void StoryReviewUserPagePopup::CreateBestStory(int rank) {
    Node& entry = Find("ScrollPanel/Base/BestStoryBase").Clone(Container(BEST_STORY));
    // Rank 2 gives the name "002" and the badge "rank_icon_02".
    entry.name = Format("{0:D3}", rank);
    const std::string badge = Format("rank_icon_0{0}", rank);
    // Turns the clone into a vacant place that keeps its rank's badge. It serves both a rank that
    // the reply does not carry and a story missing from the master data, so the three places stay
    // in line.
    const auto notSet = [&] {
        entry.Find<Label>("NoSet/Label").SetText(Message::StoryReviewUserPageNoSet);
        entry.Find<Sprite>("NoSet/Badge").SetSprite(badge);
        entry.Find("NoSet").SetActive(true);
        for (const char* path : {"Info", "Next", "Border"}) entry.Find(path).SetActive(false);
        entry.SetActive(true);
        entry.Get<Table>().Reposition();
    };
    const StoryReviewUserPageBestStoryDto* dto = StoryReviewUserPageDao::GetBestStoryDto(rank);
    if (!dto) return notSet();
    entry.Find("NoSet").SetActive(false);
    const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(dto->mGstoryId);
    const Row<MTitleDto> title = story ? MasterDao::mTitleDao.GetDto(story->titleId) : Row<MTitleDto>();
    if (!story || !title) return notSet();

    Node& info = entry.Find("Info");
    info.Find<Sprite>("Badge").SetSprite(badge);
    LazyLoadTexture::Show(info.Find<Picture>("Icon"), story->ImgUrl());
    // These stars and the count beside them come from the story's ratings in the master data,
    // where CreateReview shows the reader's own rating.
    SetStars(info, static_cast<float>(story->ratingAverage));
    info.Find<Label>("ReviewCount").SetText(Format("({0})", story->ratingCount));
    info.Find<Label>("Story").SetText(story->name.value_or(""));
    info.Find<Label>("Title").SetText(title->name.value_or(""));
    info.Find<Label>("ReviewTitle").SetText(dto->reviewTitle.value_or(""));
    auto& comment = info.Find<Label>("ReviewComment");
    comment.SetText(dto->comment.value_or(""));
    entry.Find("Next").SetActive(Fold(comment, DEFAULT_BEST_STORY_COMMENT_LINE, DEFAULT_BEST_STORY_COMMENT_SIZE));
    FitCommentTapArea(comment);
    // Ranked without a word written: the notice takes the comment's place, centred and gray. A
    // title alone is enough to keep the normal look.
    if (dto->reviewTitle.value_or("").empty() && dto->comment.value_or("").empty()) {
        comment.align = TextAlign::Center;
        comment.SetText(Message::StoryReviewUserPageBestNoReview);
        comment.color = kGray;
    }
    info.Find<Label>("SpoilMark/Label").SetText(Message::Spoil);
    info.Find<Label>("JudgeMark/Label").SetText(Message::StoryReviewUserPageJudgeMark);
    info.Find<Label>("PrivateMark/Label").SetText(Message::Spoil);
    entry.Find<Label>("Next/Button/Label").SetText(Message::StoryReviewReadNext);
    const bool isPrivate = IsSelf() && dto->privateFlag == FLAG_ON;
    info.Find("PrivateMark").SetActive(isPrivate);
    if (isPrivate) MoveMarksBelowPrivate(info, kBestMarksBelowPrivate);
    // Another reader's entry may be covered, one's own gets marks instead. Best stories have no
    // like button to hide, which is why the list of paths is shorter than in CreateReview.
    if (!IsSelf() && ReviewCard::ShowCover(info, dto->spoilFlag, dto->reportStatus)) {
        for (const char* path :
             {"Info/ReviewTitle", "Info/ReviewComment", "Next", "Info/SpoilMark", "Info/JudgeMark"}) {
            entry.Find(path).SetActive(false);
        }
    } else if (IsSelf()) {
        ShowOwnMarks(info, dto->spoilFlag, dto->reportStatus);
    }
    Ref<Node> held(&entry);
    const int storyId = dto->mGstoryId;
    info.Find<Button>("Icon").onTap.Set(Bind(&StoryReviewUserPagePopup::OnTapStoryIcon, storyId));
    entry.Find<Button>("Next/Button").onTap.Set(Bind([this, held] {
        if (held) OnTapNext(*held);
    }));
    info.Find<Button>("Spoil").onTap.Set(Bind([this, held] {
        if (held) OnTapSpoil(*held);
    }));
    entry.SetActive(true);
    entry.Get<Table>().Reposition();
}

// Shows the block of pages that holds the current one. With a PAGER_COUNT of 5, page 7 of 12 gives
// first = 6 / 5 * 5 + 1 = 6, so the buttons read 6 to 10, Prev leads to 5, Next to 11 and End to
// 12.
void StoryReviewUserPagePopup::CreatePager(int maxPage, TAB tab) {
    const int page = nowPage[tab];
    const int first = page <= PAGER_COUNT ? 1 : (page - 1) / PAGER_COUNT * PAGER_COUNT + 1;
    // The first page of the last block: 12 pages give 12 + 1 - 2 = 11. A full last block needs its
    // own case: 10 pages give 10 - 4 = 6, where the other formula would give 11 and leave the
    // forward arrows on for pages 6 to 10.
    const int lastBlock =
        maxPage % PAGER_COUNT == 0 ? maxPage - (PAGER_COUNT - 1) : maxPage + 1 - maxPage % PAGER_COUNT;
    // The arrows move by whole blocks, so they are off when all pages fit in one block, backward
    // ones in the first block and forward ones in the last.
    const bool back = maxPage > PAGER_COUNT && page > PAGER_COUNT;
    const bool go = maxPage > PAGER_COUNT && (page <= PAGER_COUNT || page < lastBlock);
    Node& table = Container(tab).Find("Z_Pager/PageTable");
    for (auto [path, isOn] :
         {std::pair{"PageBack/Start", back}, {"PageBack/Prev", back}, {"PageGo/Next", go}, {"PageGo/End", go}}) {
        table.Find<Widget>(path).color = isOn ? kPink : kLightGray;
        table.Find<Button>(path).SetEnabled(isOn);
    }
    int number = first;
    for (Node* button : table.Find("PageGrid").Children()) {
        // Buttons past the block or the last page are hidden: on page 11 of 12 just 11 and 12
        // remain. The pager outlives reloads, so those still needed are turned on and given their
        // number again.
        if (number > first + PAGER_COUNT - 1 || number > maxPage) {
            button->SetActive(false);
            continue;
        }
        button->Find<Label>("Label").SetText(std::to_string(number));
        button->SetActive(true);
        button->Get<Button>().onTap.Set(Bind(&StoryReviewUserPagePopup::OnTapPager, number));
        ++number;
    }
    table.Find<Button>("PageBack/Start").onTap.Set(Bind(&StoryReviewUserPagePopup::OnTapPager, 1));
    // In the first block first - 1 is 0, and in the last one first + PAGER_COUNT lies past the
    // end; the arrows are disabled there, so these pages are not asked for.
    table.Find<Button>("PageBack/Prev").onTap.Set(Bind(&StoryReviewUserPagePopup::OnTapPager, first - 1));
    table.Find<Button>("PageGo/Next").onTap.Set(Bind(&StoryReviewUserPagePopup::OnTapPager, first + PAGER_COUNT));
    table.Find<Button>("PageGo/End").onTap.Set(Bind(&StoryReviewUserPagePopup::OnTapPager, maxPage));
    table.Find<Table>("PageGrid").Reposition();
    table.Get<Table>().Reposition();
}

void StoryReviewUserPagePopup::ChangeLike(Node& like, int flag) {
    ReviewCard::TintLike(like, flag == FLAG_ON, false, kPink, kGray);
}

void StoryReviewUserPagePopup::OnTapNext(Node& entry) {
    auto& comment = entry.Find<Label>("Info/ReviewComment");
    // The height while folded, taken before the limit is lifted. If it was 480 and the whole text
    // is 720, the marks move down by 240.
    const float cut = comment.Printed().size.y;
    comment.maxLines = 0;
    comment.SetText(comment.Text());
    // The marks below the comment stay below it as it unfolds.
    for (const char* mark : {"Info/SpoilMark", "Info/JudgeMark", "Info/PrivateMark"}) {
        entry.Find(mark).position.y -= comment.Printed().size.y - cut;
    }
    entry.Find("Next").SetActive(false);
    FitCommentTapArea(comment);
    // The entry is laid out first and its container second, because the entries below move by the
    // entry's new height. The order is the same in OnTapSpoil.
    entry.Get<Table>().Reposition();
    Container(nowSelectTab).Get<Table>().Reposition();
}

void StoryReviewUserPagePopup::OnTapSpoil(Node& entry) {
    entry.Find("Info/Spoil").SetActive(false);
    for (const char* path : {"Info/ReviewTitle", "Info/ReviewComment", "Next"}) entry.Find(path).SetActive(true);
    // Best story entries have no like button, so the lookup is made for the two review lists
    // alone.
    if (nowSelectTab != BEST_STORY) entry.Find("ButtonPanel/LikeButton").SetActive(true);
    entry.Get<Table>().Reposition();
    Container(nowSelectTab).Get<Table>().Reposition();
}

// Toggles the like on the server and then repeats the change here; the reply's content is not
// read, just whether it came. The callback hides the button, and it is shown again after the wait
// with or without a reply. Without one, the flag and count stay as they were.
Task StoryReviewUserPagePopup::OnTapLike(Ref<Node> entry, int reviewId) {
    const std::optional<Json> reply = co_await CommonWebRequest::Api(
        KestleConfig::API_REVIEW_LIKE, {{"u_story_review_id", reviewId}}, false, [entry] {
            if (entry) entry->Find("ButtonPanel/LikeButton").SetActive(false);
        });
    // The list may have been reloaded during the wait, which destroys the entry; there is then
    // nothing left to update.
    if (!entry) co_return;
    entry->Find("ButtonPanel/LikeButton").SetActive(true);
    if (!reply) co_return;
    // The record is looked up by id after the wait, as a reply may have replaced the lists
    // meanwhile. Keeping the record in step matters for the next tap, which reads likeFlag from
    // it: an unliked review with 5 likes becomes liked with 6, and the next tap returns it to 5.
    for (auto* list : {&StoryReviewUserPageDao::reviewList, &StoryReviewUserPageDao::likeList}) {
        for (StoryReviewUserPageReviewDto& dto : *list) {
            if (dto.uStoryReviewId != reviewId) continue;
            const bool wasLiked = dto.likeFlag == 1;
            dto.likeFlag = wasLiked ? 0 : 1;
            dto.LikeCount(dto.LikeCount() + (wasLiked ? -1 : 1));  // the record keeps its count rather than go below 0
            entry->Find<Label>("Info/LikeCount").SetText(std::to_string(dto.LikeCount()));
            ChangeLike(entry->Find("ButtonPanel/LikeButton"), dto.likeFlag);
            co_return;
        }
    }
}

void StoryReviewUserPagePopup::OnTapStoryIcon(int mGstoryId) {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_STORY_REVIEW_USER_PAGE_POPUP);
    // One story detail at a time: further taps are ignored until its closing callback clears the
    // flag.
    if (isStoryDetailOpen) return;
    isStoryDetailOpen = true;
    StoryDetailPopup::Show(mGstoryId, Bind([this] { isStoryDetailOpen = false; }));
}

// The page shows what was saved once the editor closes, saved or not.
void StoryReviewUserPagePopup::OnProfileEditButton(bool flag) {
    using Dao = StoryReviewUserPageDao;
    selectIconFlag = false;
    // The callback sets both flags before Restart, because StartTask sends them with the request
    // and clears them after the page is built. The last argument leads back to this method with
    // flag set to true.
    OpenProfileEditor(Dao::introduction.value_or(""), Dao::privateFlag, Dao::mProfileImageId, flag, {}, Bind([this] {
                          isReturnEditPopup = true;
                          userInfoGetFlag = FLAG_ON;
                          Restart();
                      }),
                      Bind(&StoryReviewUserPagePopup::OnProfileEditButton, true));
}

void StoryReviewUserPagePopup::OnTapIconButton() {
    selectIconFlag = true;
    // The flag goes over by value, so the editor still gets true although OnProfileEditButton
    // clears selectIconFlag first.
    OnProfileEditButton(selectIconFlag);
}

void StoryReviewUserPagePopup::OnCloseButton() {
    Find("Sort/SortPullDown").SetActive(false);
    Find("ScrollPanel").SetActive(false);
    CommonPopupManager::ClosePopup();
}
