/*
 * Fills the home page's ranking block and keeps its three grids of rows in step with the chosen
 * range, order and summary tab. On start a task waits for the ranking data, sets the labels and
 * taps, and lets SetRanking read, sort and show the first rows, cloned from one shared template. A
 * change of range or order goes through Rebuild, which clears the grids at once and runs
 * SetRanking after a short wait, while a change of summary tab only switches the visible grid.
 * Drags on the page and OnUpdate move moreStart through its states, which decide when further rows
 * are added.
 */
#include "app/home/blocks/RankingContainer.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/home/HomePaths.h"
#include "app/home/blocks/HomeBlockKind.h"
#include "app/home/blocks/HomeBlocksMessage.h"
#include "app/home/scene/HomeSceneController.h"
#include "app/story/StoryOpeners.h"
#include "framework/Debug.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

using namespace SessionDataKey;
using enum RankingContainer::SCROLL_STATUS;

namespace {

// The week and month colours tint the whole tab area for their range; grey marks the summary tabs
// that are not selected and the second rank.
constexpr char kWeekColor[] = "#CE5296FF", kMonthColor[] = "#8D6DBFFF", kGrey[] = "#9B9B9BFF";
constexpr char kTabs[] = "StoryBannerTable/Tab/";
// Both are in seconds. Another change within the rebuild delay starts that wait again, so several
// quick changes cost one build.
constexpr double kRebuildDelay = 0.3, kReadMoreDelay = 0.5;
constexpr float kRangeIconX = -80;
/// The height of `ContentHeader`, under which the block's table stands.
constexpr float kHeaderHeight = 48;

// Made by the builder without its row, so its taps send no tap log.
const HomeBlockKind kKind({E_HomeLayoutType::rankingLayoutType}, [](const HomeBlockOrder& order) {
    Node& block = order.AddNode(KestleConfig::PREFAB_HOME_LAYOUT_RANKING);
    block.name = "Ranking";
    // A missing label becomes an empty one, which hides the heading and moves the table up.
    block.Get<RankingContainer>().SetHomeBannerHeader(order.row->displayLabel.value_or(""));
});

// Text that is no colour gives white instead of failing, so a wrong constant shows up as a white
// label or badge.
Color ColorOf(const char* text) {
    return Color::Parse(text).value_or(Color::White());
}

void PaintLabel(Node& tab, const Color& color) {
    auto& label = tab.Find<Label>("Label");
    label.color = color;
    label.effectColor = color;
}

}  // namespace

REGISTER_COMPONENT(RankingContainer);

// Orders by number of ratings, then by average, the higher value first in both. With counts 10 and
// 10 and averages 4.0 and 4.5 the first test ties, the second returns 1, and `b` comes first. Zero
// means that both values are equal.
int RankingContainer::CompareCount(const RankingDto& a, const RankingDto& b) {
    if (a.ratingCount != b.ratingCount) return a.ratingCount > b.ratingCount ? -1 : 1;
    if (a.ratingAverage != b.ratingAverage) return a.ratingAverage > b.ratingAverage ? -1 : 1;
    return 0;
}

// The mirror of CompareCount: the average decides, and the number of ratings only breaks ties.
int RankingContainer::CompareAverage(const RankingDto& a, const RankingDto& b) {
    if (a.ratingAverage != b.ratingAverage) return a.ratingAverage > b.ratingAverage ? -1 : 1;
    if (a.ratingCount != b.ratingCount) return a.ratingCount > b.ratingCount ? -1 : 1;
    return 0;
}

void RankingContainer::SetHomeBannerHeader(const std::string& displayLabel) {
    // Without a heading, the block's own table takes its place.
    Find("ContentHeader").SetActive(!displayLabel.empty());
    // With a heading the table stands at -48, just under it; without one it stands at 0.
    Find("StoryBannerTable").position.y = displayLabel.empty() ? 0 : -kHeaderHeight;
    Find<Label>("ContentHeader/Label").SetText(displayLabel);
    Find("ContentHeader/Icon").SetActive(false);
}

// Going back to `none` also drops the frames counted so far, so that the next drag counts from
// zero. The other states leave the count alone.
void RankingContainer::SetMoreStart(SCROLL_STATUS status) {
    moreStart = status;
    if (status == none) _dragvalueCount = 0;
}

void RankingContainer::OnCreate() {
    // It is hidden while no list has it.
    if (Node* frame = Scene::TryFind("ListFrame"); Node* bar = frame ? frame->TryFind("ScrollBarSmall") : nullptr) {
        scrollBar = Ref(bar->Get<ScrollBar>());
    }
    // Without a home scene the limit stays 0.
    if (auto home = HomeSceneController::Singleton()) {
        announceBannerMoveLimit = home->Get<HomeScroll>().AnnouncePosittionMoveLimit();
    }
}

// Ties the block to the page it stands on. If no ScrollView is found above it, `scrollView` stays
// empty, OnUpdate returns at once, and the block keeps its first rows only.
void RankingContainer::OnStart() {
    for (const char* tab : {"Tab2/WeeklyTab/Icon", "Tab2/MonthlyTab/Icon"}) {
        if (Node* icon = TryFind(std::string(kTabs) + tab)) icon->position.x = kRangeIconX;
    }
    if (auto* page = GetNode().FindAbove<ScrollView>()) {
        // Beside the page's own handlers, which keep working.
        scrollView = Ref(*page);
        page->onDragStart.Add(Bind(&RankingContainer::OnDragStarted));
        page->onDragEnd.Add(Bind(&RankingContainer::OnDragFinished));
        page->onStopped.Add(Bind(&RankingContainer::OnStoppedMoving));
    }
    // The template must be known before the task below starts, because SetRanking clones its rows
    // from it.
    mBannerBase = Find(std::string(stories_.gridPath) + "/BannerBase");
    StartTask(SetHomeBanner());
}

// Runs once. Nothing is bound or filled until the ranking tables have arrived; after that it runs
// through without another wait, so the taps, the first rows and `isReady_` come together.
Task RankingContainer::SetHomeBanner() {
    co_await RankingTabDao::Using();

    auto& pullDown = Find<PullDownList>("StoryBannerTable/Sort/SortPullDown");
    pullDown.Clear();
    pullDown.items = {Message::RankingSortAverage, Message::RankingSortCount};
    // This must agree with the initial value of `selectSort`, since no handler is listening yet to
    // carry the choice over.
    pullDown.SetValue(Message::RankingSortCount);
    pullDown.onChange.Add(Bind(&RankingContainer::OnChangePullDown));

    // The paths are node names of the layout, "StorytTab" included, and have to match it letter
    // for letter.
    const std::pair<const char*, const char*> labels[] = {{"Tab2/WeeklyTab", Message::RankingWeekTab},
                                                          {"Tab2/MonthlyTab", Message::RankingMonthTab},
                                                          {"Tab3/TitleTab", Message::RankingTitleTab},
                                                          {"Tab3/StorytTab", Message::RankingStoryTab},
                                                          {"Tab3/CharaTab", Message::RankingCharaTab}};
    for (const auto& [path, text] : labels) Find<Label>(std::string(kTabs) + path + "/Label").SetText(text);
    Find<TapArea>(std::string(kTabs) + "Tab2/WeeklyTab").onTap.Set(Bind(&RankingContainer::OnWeekTab));
    Find<TapArea>(std::string(kTabs) + "Tab2/MonthlyTab").onTap.Set(Bind(&RankingContainer::OnMonthTab));
    Find<TapArea>(std::string(kTabs) + "Tab3/TitleTab").onTap.Set(Bind(&RankingContainer::OnTitleTab));
    Find<TapArea>(std::string(kTabs) + "Tab3/StorytTab").onTap.Set(Bind(&RankingContainer::OnStoryTab));
    Find<TapArea>(std::string(kTabs) + "Tab3/CharaTab").onTap.Set(Bind(&RankingContainer::OnCharaTab));

    // Range and colour are set before the calls below: SetRanking reads the range, and PaintTabs,
    // reached through OnStoryTab, reads both.
    selectRangeTab = RankingDao::RANGE_WEEK;
    selectColor = kWeekColor;
    SetRanking();
    // Going through the tap handler shows the story grid and paints the tabs. It also sends the
    // "RankingStory" log, as a tap would.
    OnStoryTab();
    // Until this is set, ChangeRange ignores its calls and OnUpdate reads no further rows.
    isReady_ = true;
}

// Reads all three lists for the selected range, not just the visible one, so that a change of
// summary tab needs no new build. Without ranking data the lists are empty and no rows appear.
void RankingContainer::SetRanking() {
    Debug::LogError("selectRangeTab = " + std::to_string(selectRangeTab));
    const std::shared_ptr<RankingDao> data = RankingTabDao::rankingDao;
    for (Ranking* ranking : {&titles_, &charas_, &stories_}) {
        ranking->list = data ? data->GetDtoList(selectRangeTab, ranking->summaryType) : Rows<RankingDto>{};
        // `taken` is an index into `list`, so it goes back to zero whenever the list is replaced.
        ranking->taken = 0;
    }
    SortList();
    for (Ranking* ranking : {&titles_, &charas_, &stories_}) TakeRows(*ranking, FirstDisplayCount);
    // The story template goes out of its grid, so that clearing the grid leaves it, and the grid is laid out again.
    if (mBannerBase->Parent() == &Find(stories_.gridPath)) {
        // True on the first build and again after ClearGrid has put the template back.
        mBannerBase->SetParent(&GetNode());
        mBannerBase->SetActive(false);
        // ClearGrid finds the parked template by this name; the two must stay the same.
        mBannerBase->name = "BannerBaseStory";
        Find<Table>(stories_.gridPath).Reposition();
    }
}

// Sorts the three lists by the same order, which has to happen before TakeRows, since a row's
// place in the list becomes its rank. The sort is not stable: entries equal in both count and
// average may stand in either order.
void RankingContainer::SortList() {
    const auto compare =
        selectSort == SORT::AVERAGE ? &RankingContainer::CompareAverage : &RankingContainer::CompareCount;
    for (Ranking* ranking : {&titles_, &charas_, &stories_}) {
        std::ranges::sort(ranking->list,
                          [&](const Row<RankingDto>& a, const Row<RankingDto>& b) { return compare(*a, *b) < 0; });
    }
}

// Adds the next `count` entries, bounded by the list and by the limit of 100. With 25 taken, 25
// asked for and a list of 40, `end` is 40 and 15 entries are gone through. `taken` counts entries,
// not visible rows, because CreateRow may leave one out.
void RankingContainer::TakeRows(Ranking& ranking, int count) {
    const int end = std::min({ranking.taken + count, static_cast<int>(ranking.list.size()), displayLimitCount});
    for (; ranking.taken < end; ++ranking.taken) CreateRow(ranking, ranking.taken, ranking.list[ranking.taken]);
    Find<Table>(ranking.gridPath).Reposition();
}

// Looks up every record the row needs before cloning anything, so an entry that lacks one leaves
// no half-filled row behind. Title entries need only their title; story and character entries need
// a story and that story's title.
void RankingContainer::CreateRow(Ranking& ranking, int index, const Row<RankingDto>& entry) {
    const RankingDto& dto = *entry;
    // A row that cannot be shown still has its rank, which the next row does not take.
    Row<MGstoryDto> story;
    Row<MTitleDto> title;
    Row<MCharaDto> chara;
    if (ranking.summaryType == RankingDao::SUMMARY_TITLE) {
        title = MasterDao::mTitleDao.GetDto(dto.id);
        if (!title) return;
    } else {
        if (ranking.summaryType == RankingDao::SUMMARY_CHARA) {
            chara = MasterDao::mCharaDao.GetDto(dto.id);
            if (!chara || !RankingTabDao::rankingDao) return;
            // A character is shown through a story: the ranking data names it, and the row takes
            // its picture, caption and tap from it.
            story = MasterDao::mGstoryDao.GetDto(RankingTabDao::rankingDao->GetCharaStory(dto.id));
        } else {
            story = MasterDao::mGstoryDao.GetDto(dto.id);
        }
        // Stories of this type get no row, nor do characters whose story is of this type.
        if (!story || story->storyType == MGstoryDao::TYPE_CAPITALIZATION) return;
        title = MasterDao::mTitleDao.GetDto(story->titleId);
        if (!title) return;
    }

    // Turned on by the first row that can really be shown, not by the mere presence of entries.
    Find("StoryBannerTable/BannerPanel").SetActive(true);
    Node& row = mBannerBase->Clone(Find(ranking.gridPath));
    const int rank = index + 1;
    row.name = std::to_string(rank);
    row.Find<Label>("Rank/Label").SetText(std::to_string(rank));
    // Colours for ranks 1 to 3, read at `rank - 1`; from rank 4 on the row keeps the template's
    // own colour.
    static constexpr const char* kRankColors[] = {"#BCAF75FF", kGrey, kWeekColor};
    if (rank <= 3) row.Find<Widget>("Rank").color = ColorOf(kRankColors[rank - 1]);

    // Title rows have no story, so they ask with id 0 here and use the title's own caption below
    // instead.
    const auto caption = RankingTabDao::rankingDao
                             ? RankingTabDao::rankingDao->GetStoryCaption(story ? story->gstoryId : 0)
                             : std::nullopt;
    Action onTap;
    if (ranking.summaryType == RankingDao::SUMMARY_TITLE) {
        row.Find<Label>("Story").SetText(title->name.value_or(""));
        row.Find<Label>("TitleName").SetText("");
        row.Find<Label>("CaptionLabel").SetText(title->caption.value_or(""));
        row.Find("Cover/NewBand").SetActive(false);
        LazyLoadTexture::Show(row.Find<Picture>("Cover/Texture"), title->IntroImgUrl(),
                              [cover = Ref(row.Find("Cover/Loading"))](const TexturePtr&) { cover->SetActive(false); });
        row.Find("Cover/Texture/TitleLogo").SetActive(false);
        onTap = Bind(&RankingContainer::ShowTitleScene, title->titleId);
    } else {
        // A character's row carries the character's name, but its picture and its tap belong to
        // the story found above.
        row.Find<Label>("Story").SetText(chara ? chara->name.value_or("") : story->name.value_or(""));
        row.Find<Label>("TitleName").SetText(Format(Message::RankingTitleText, title->name.value_or("")));
        row.Find<Label>("CaptionLabel").SetText(caption.value_or(""));
        row.Find("Cover/NewBand").SetActive(story->newStoryFlag);
        LazyLoadTexture::Show(row.Find<Picture>("Cover/Texture"), story->ImgUrl(),
                              [cover = Ref(row.Find("Cover/Loading"))](const TexturePtr&) { cover->SetActive(false); });
        LazyLoadTexture::Show(row.Find<Picture>("Cover/Texture/TitleLogo"), title->ImgUrl());
        onTap = Bind(&RankingContainer::ShowPopupStoryDetail, story->gstoryId);
    }
    for (const char* part : {"Rating", "Background", "Num"}) row.Find(part).SetActive(false);
    // The row keeps its record, though its taps are never logged.
    BindItem(row, entry, E_HomeLayoutType::rankingLayoutType, std::move(onTap));
    // The template is inactive once it is parked, so each row is turned on by itself, after it has
    // been filled.
    row.SetActive(true);
}

void RankingContainer::ClearGrid() {
    // A change that comes while the last one's rebuild is still waiting finds the story template back in its grid:
    // destroyed with the rows, it would leave every later ranking without rows.
    for (Ranking* ranking : {&titles_, &charas_, &stories_}) {
        for (Node* row : Find(ranking->gridPath).Children()) {
            if (row != mBannerBase.Get()) row->Destroy();
        }
        // The rows are gone, so the next build has to count from the first entry again.
        ranking->taken = 0;
    }
    // A parked template goes back into its grid under its own name; one that is not parked stays where it is.
    const std::pair<const char*, const char*> parked[] = {{"BannerBaseTitle", titles_.gridPath},
                                                          {"BannerBaseStory", stories_.gridPath},
                                                          {"BannerBaseChara", charas_.gridPath}};
    for (const auto& [name, grid] : parked) {
        if (Node* base = GetNode().TryFind(name)) {
            // The parent is changed first and the name second; from then on SetRanking sees the
            // template in its grid and parks it again.
            base->SetParent(&Find(grid));
            base->name = "BannerBase";
        }
    }
}

// Hands out the block's own record, so that TakeRows moves on the `taken` of the visible ranking.
// Any other value than title or character means stories.
RankingContainer::Ranking& RankingContainer::Selected() {
    if (selectSummaryTab == RankingDao::SUMMARY_TITLE) return titles_;
    if (selectSummaryTab == RankingDao::SUMMARY_CHARA) return charas_;
    return stories_;
}

void RankingContainer::ChangeRange(int rangeType) {
    if (!isReady_ || rangeType == selectRangeTab) return;
    // The range changes at once, while colour and log wait. A second tap on the same tab therefore
    // returns above, even if the rebuild is still to come.
    selectRangeTab = rangeType;
    // The tabs take the range's colour, and the tap is logged, once its list has been built: also when a change of
    // order that came meanwhile builds it in place of this one.
    afterRebuild_.push_back([this, rangeType] {
        // `rangeType` is the tap's own value. Going to month and back to week within the delay
        // leaves two actions, run in order: both taps are logged and the week colour, set last,
        // stays.
        selectColor = rangeType == RankingDao::RANGE_WEEK ? kWeekColor : kMonthColor;
        PaintTabs();
        StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_BUTTON_TAP, ToString(SessionData::Get(SCENE_NAME)), "",
                                             rangeType == RankingDao::RANGE_WEEK ? "RankingWeek" : "RankingMonth", ""));
    });
    Rebuild();
}

// Paints from `selectColor`, `selectRangeTab` and `selectSummaryTab` alone, so it can be repeated
// at any time. The chosen range has a white label on its filled sprite, the other one a label in
// the range's colour.
void RankingContainer::PaintTabs() {
    const Color color = ColorOf(selectColor.c_str());
    const bool isWeek = selectRangeTab == RankingDao::RANGE_WEEK;
    Node& week = Find(std::string(kTabs) + "Tab2/WeeklyTab");
    Node& month = Find(std::string(kTabs) + "Tab2/MonthlyTab");
    week.Get<Sprite>().SetSprite(isWeek ? "tab_rank_on1" : "tab_rank_off1");
    month.Get<Sprite>().SetSprite(isWeek ? "tab_rank_off2" : "tab_rank_on2");
    week.Get<Widget>().color = color;
    month.Get<Widget>().color = color;
    PaintLabel(week, isWeek ? Color::White() : color);
    PaintLabel(month, isWeek ? color : Color::White());

    const std::pair<int, const char*> tabs[] = {{RankingDao::SUMMARY_TITLE, "Tab3/TitleTab"},
                                                {RankingDao::SUMMARY_STORY, "Tab3/StorytTab"},
                                                {RankingDao::SUMMARY_CHARA, "Tab3/CharaTab"}};
    for (const auto& [type, path] : tabs) {
        Node& tab = Find(std::string(kTabs) + path);
        const bool isSelected = type == selectSummaryTab;
        PaintLabel(tab, isSelected ? color : ColorOf(kGrey));
        tab.Find("Line").SetActive(isSelected);
        tab.Find<Widget>("Line").color = color;
    }
}

// Only shows one grid and hides the others; rows read earlier stay in theirs. `button` is the name
// the tap is logged under.
void RankingContainer::SelectSummary(int summaryType, const char* button) {
    selectSummaryTab = summaryType;
    for (Ranking* ranking : {&titles_, &charas_, &stories_}) {
        Find(ranking->gridPath).SetActive(ranking->summaryType == summaryType);
    }
    PaintTabs();
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_BUTTON_TAP, ToString(SessionData::Get(SCENE_NAME)), "",
                                         button, ""));
}

void RankingContainer::OnChangePullDown() {
    // The value is the text shown to the reader, so it is compared with the same message that
    // filled the list.
    const std::string value = Find<PullDownList>("StoryBannerTable/Sort/SortPullDown").Value();
    if (value.empty()) return;
    // The set-up chooses its order before this handler listens, so the first change that arrives here is the
    // reader's own. Ignoring it as the set-up's echo would leave the list in the old order under the order the reader
    // just chose.
    selectSort = value == Message::RankingSortAverage ? SORT::AVERAGE : SORT::COUNT;
    Rebuild();
}

// Empties the grids at once and builds them after the delay. Actions left in `afterRebuild_` by a
// stopped rebuild are kept and run after this one.
void RankingContainer::Rebuild() {
    rebuild_.Stop();
    // Rows of the list before would land in the new one.
    if (readMore_.IsRunning()) {
        readMore_.Stop();
        // The stopped task would have set this at its end. Left at `displaying`, the state would
        // let no later drag begin another reading, as OnDragStarted moves on only from `none` and
        // `displayFinish`.
        moreStart = displayFinish;
    }
    ClearGrid();
    rebuild_ = StartTask(RebuildDelay());
}

Task RankingContainer::RebuildDelay() {
    co_await WaitSeconds(kRebuildDelay);
    SetRanking();
    // The queue is emptied before its actions run, so an action added by one of them would wait
    // for the next build.
    for (const Action& after : std::exchange(afterRebuild_, {})) after();
}

// Arms the reading of more rows. While rows are being added the state is `displaying`, and a new
// drag does not disturb it.
void RankingContainer::OnDragStarted() {
    if (auto home = HomeSceneController::Singleton()) home->Get<HomeScroll>().isOnTap = true;
    if (moreStart == none) moreStart = dragStart;
    if (moreStart == displayFinish) {
        _dragvalueCount = 0;
        moreStart = dragStart;
    }
}

// Leaves `moreStart` as it is, so frames at the page's end still count after the finger has
// lifted.
void RankingContainer::OnDragFinished() {
    if (auto home = HomeSceneController::Singleton()) home->Get<HomeScroll>().isOnTap = false;
}

// Once a reading is over and the page has come to rest, the state returns to `none` with its count
// cleared.
void RankingContainer::OnStoppedMoving() {
    if (moreStart == displayFinish) SetMoreStart(none);
}

void RankingContainer::OnUpdate() {
    if (!scrollView) return;
    ShowScrollBar(scrollView->GetNode().position.y >= announceBannerMoveLimit);
    // The check below asks `displayAnnounce` first, because it can be true only when a scroll bar
    // was found. The count must exceed 20, so the 21st frame at the end starts the reading; the
    // frames need not follow one another directly.
    if (moreStart != dragStart || !isReady_) return;
    // A frame with the page held at its end.
    if (displayAnnounce && scrollBar->Value() >= 1.0f && ++_dragvalueCount > ScrollMoreReadDelay) ReadMore();
}

// Returns when nothing changes, which lets OnUpdate call it each frame. Without a bar
// `displayAnnounce` stays false, and no further rows are read.
void RankingContainer::ShowScrollBar(bool isShown) {
    if (!scrollBar || !scrollView || isShown == displayAnnounce) return;
    displayAnnounce = isShown;
    scrollView->SetBar(isShown ? scrollBar.Get() : nullptr);
    scrollBar->GetNode().SetActive(isShown);
}

void RankingContainer::ReadMore() {
    // Set before the task starts, so that the following frames do not start a second one.
    moreStart = displaying;
    const Ranking& ranking = Selected();
    if (ranking.taken < std::ssize(ranking.list) && ranking.taken < displayLimitCount) {
        readMore_ = StartTask(AddRowsLater());
    } else {
        // The list or the limit of 100 is used up. The state still ends as after a reading, and a
        // later drag may try again.
        moreStart = displayFinish;
    }
}

Task RankingContainer::AddRowsLater() {
    const LoadingScope loading;
    co_await WaitSeconds(kReadMoreDelay);
    // The ranking is chosen after the wait, so the rows go to the tab that is open by then.
    TakeRows(Selected(), MoreDisplayCount);
    moreStart = displayFinish;
}

// The route for the log depends on range and tab and is set before the detail opens. The title tab
// has no route here, since its rows lead to ShowTitleScene.
void RankingContainer::ShowPopupStoryDetail(int gstoryId) {
    Debug::Log("CLICK.STORYID:" + std::to_string(gstoryId));
    const bool isWeek = selectRangeTab == RankingDao::RANGE_WEEK;
    if (selectSummaryTab == RankingDao::SUMMARY_STORY) {
        EventLogDao::SetStoryDetailRoute(isWeek ? EventLogDao::ROUTE_RANKING_WEEK_STORY_TAB
                                                : EventLogDao::ROUTE_RANKING_MONTH_STORY_TAB);
    } else if (selectSummaryTab == RankingDao::SUMMARY_CHARA) {
        EventLogDao::SetStoryDetailRoute(isWeek ? EventLogDao::ROUTE_RANKING_WEEK_CHARA_TAB
                                                : EventLogDao::ROUTE_RANKING_MONTH_CHARA_TAB);
    }
    OpenStoryDetail(gstoryId);
}

void RankingContainer::ShowTitleScene(int titleId) {
    Debug::Log("CLICK.TITLE:" + std::to_string(titleId));
    // Stored before the load begins, so that the id is in place when the scene starts.
    SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
    StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
}
