/*
 * Runs a popup of tabs over lists that MyRoomMemoryDao loads. The opening resets the DAO, waits
 * for its load, then fills the character's header, starts the first tab and wires the buttons.
 * ChangeTab is the one way to show a tab: it has BuildTab make the rows, then moves the bar and
 * fades the containers. Level stories, event stories and the album keep their grid behind an
 * isCreated flag; a filter change clears these flags and sends the current tab through ChangeTab
 * again. The rows' buttons lead out to stories, item details, stills and movies.
 */
#include "app/myroom/MyRoomMemoryPopup.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/FadingPicture.h"
#include "app/data/MasterDao.h"
#include "app/gacha/GachaOpeners.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomMemoryDao.h"
#include "app/myroom/MyRoomMemoryMessage.h"
#include "app/myroom/MyRoomPaths.h"
#include "app/personal/PersonalOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(MyRoomMemoryPopup);

using namespace SessionDataKey;
using TAB = MyRoomMemoryPopup::TAB;
using FILTER = MyRoomMemoryPopup::FILTER;

namespace {

// Cells to a line of the album's grid; CreateAlbumContainer fills the last line up to this number.
constexpr int kColumns = 3;
constexpr char kMovieFolder[] = "room";
constexpr Color kPink = Color::FromBytes(0xCE, 0x52, 0x96), kWhite = Color::White();
// TabName indexes this table by the TAB value, so the entries must stand in the enum's order. The
// names are also parts of node paths: "Album" gives both "AlbumContainer" and "AlbumTab".
constexpr std::pair<TAB, const char*> kTabs[] = {
    {TAB::REWARD, "RewardStory"}, {TAB::SECRET, "EventStory"}, {TAB::ALBUM, "Album"}, {TAB::MESSAGE, "Message"}};
// Where the tab bar stands under each tab: four tabs, or the Lite room's three.
constexpr Vec2 kTabBar[] = {{-170, -24}, {-55, -24}, {55, -24}, {170, -24}};
// The first entry keeps the index equal to the TAB value although Lite has no level tab: SECRET is
// 1 and gives {-140, -24}.
constexpr Vec2 kLiteTabBar[] = {{0, -24}, {-140, -24}, {0, -24}, {140, -24}};

// Where the list rests, and where each tab's grid stands in it: from the list's left edge and 12 below its top.
constexpr float SCROLL_POSITION_Y = -148;
constexpr Vec2 GRID_POSITION_REWARD_STORY{230, -50}, GRID_POSITION_EVENT_STORY{230, -50}, GRID_POSITION_ALBUM{75, -98},
    GRID_POSITION_MESSAGE{230, -50};

std::string Counter(int released, int all) {
    return std::to_string(released) + "/" + std::to_string(all);
}

// Pads to five digits, so that 7 becomes "00007" and names compare as text in the same order as
// their numbers, from 0 to 99999.
std::string RowName(int sortNumber) {
    return Format("{0:D5}", sortNumber);
}

}  // namespace

// The names are plain strings: renaming a method here leaves its string as it was, and whatever
// refers to the string must be changed separately.
void MyRoomMemoryPopup::Describe(Binder<MyRoomMemoryPopup>& bind) {
    bind.Field("lite", &MyRoomMemoryPopup::lite);
    bind.Handler("OnRewardStoryTab", &MyRoomMemoryPopup::OnRewardStoryTab);
    bind.Handler("OnEventStoryTab", &MyRoomMemoryPopup::OnEventStoryTab);
    bind.Handler("OnAlbumTab", &MyRoomMemoryPopup::OnAlbumTab);
    bind.Handler("OnMessageTab", &MyRoomMemoryPopup::OnMessageTab);
    bind.Handler("OnAllButton", &MyRoomMemoryPopup::OnAllButton);
    bind.Handler("OnOwnButton", &MyRoomMemoryPopup::OnOwnButton);
    bind.Handler("OnCloseButton", &MyRoomMemoryPopup::OnCloseButton);
}

const char* MyRoomMemoryPopup::TabName(TAB tab) const {
    return kTabs[static_cast<int>(tab)].second;
}

// The node's name comes from kTabs and not from the enum: TAB::SECRET finds "EventStoryContainer"
// under ScrollPanel.
Node& MyRoomMemoryPopup::Container(TAB tab) const {
    return Find("ScrollPanel").Find(std::string(TabName(tab)) + "Container");
}

Vec2 MyRoomMemoryPopup::TabBarPosition(TAB tab) const {
    return (lite ? kLiteTabBar : kTabBar)[static_cast<int>(tab)];
}

void MyRoomMemoryPopup::OnCreate() {
    Find("ScrollPanel").SetActive(true);
    Find<Label>("Header/Label").SetText(Message::RoomMemoryPopupHeaderLabel);
    const std::pair<TAB, const char*> labels[] = {{TAB::REWARD, Message::RoomMemoryPopupRewardStoryTab},
                                                  {TAB::SECRET, Message::RoomMemoryPopupEventStoryTab},
                                                  {TAB::ALBUM, Message::RoomMemoryPopupAlbumTab},
                                                  {TAB::MESSAGE, Message::RoomMemoryPopupMeaageTab}};
    for (const auto& [tab, text] : labels) {
        // A Lite layout has no level tab, so neither its container nor its label is looked up.
        if (lite && tab == TAB::REWARD) continue;
        // The containers start hidden; the fade-in of ChangeTab activates the chosen one.
        Container(tab).SetActive(false);
        Find("TabPanel").Find<Label>(std::string(TabName(tab)) + "Tab/Label").SetText(text);
    }
    Find<Label>("FilterButtonPanel/AllButton/Label").SetText(Message::RoomMemoryPopupAll);
    Find<Label>("FilterButtonPanel/OwnButton/Label").SetText(Message::RoomMemoryPopupOwn);
    // Has to come before StartMemories awaits MyRoomMemoryDao::Using, since each opening is meant
    // to load the memories again.
    MyRoomMemoryDao::Reset();
}

void MyRoomMemoryPopup::OnStart() {
    StartTask(StartMemories());
}

// A failed load still lays the tabs out, from what the run's last load brought.
Task MyRoomMemoryPopup::StartMemories() {
    // The header, the rows and the new mark all read the DAO, and the taps are wired after this
    // wait too, so that no tab is built while the load is still under way.
    co_await MyRoomMemoryDao::Using();
    SetCharaInfo();
    StartTask(ChangeTab(lite ? TAB::SECRET : TAB::REWARD));
    SetTabEvent();
    SetFilterButtonEvent();
    SetUnplayedMessageNewIcon();
}

// The icon comes from the master row of MyRoomDao::charaId, the name from the loaded memories, so
// one can be missing without the other. Without the row the picture stays as it is; without the
// name the label is emptied.
void MyRoomMemoryPopup::SetCharaInfo() {
    if (const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(MyRoomDao::charaId))
        StartTask(ShowPicture(Find<Picture>("CharaInfo/CharaIcon"), chara->ImgUrl()));
    Find<Label>("CharaInfo/CharaName").SetText(MyRoomMemoryDao::CharaName().value_or(""));
}

// Asked for at once, for a row below the view too, and put in place when it comes.
Task MyRoomMemoryPopup::ShowPicture(Ref<Picture> picture, std::string url) {
    // An empty address asks for nothing and leaves the picture as it is.
    if (url.empty()) co_return;
    const TexturePtr texture = co_await CommonWebRequest::Texture(std::move(url), LazyLoadTexture::CoverOf(*picture));
    // Checked again after the wait, because a filter change can have destroyed the picture's row
    // while the texture was on its way. Before the wait the picture is used unchecked, so it must
    // exist when the task starts.
    if (texture && picture) picture->texture = texture;
}

void MyRoomMemoryPopup::SetTabEvent() {
    Node& tabs = Find("TabPanel");
    if (!lite) tabs.Find<Button>("RewardStoryTab").onTap.Set(Bind(&MyRoomMemoryPopup::OnRewardStoryTab));
    tabs.Find<Button>("EventStoryTab").onTap.Set(Bind(&MyRoomMemoryPopup::OnEventStoryTab));
    tabs.Find<Button>("AlbumTab").onTap.Set(Bind(&MyRoomMemoryPopup::OnAlbumTab));
    tabs.Find<Button>("MessageTab").onTap.Set(Bind(&MyRoomMemoryPopup::OnMessageTab));
}

void MyRoomMemoryPopup::SetFilterButtonEvent() {
    Find<Button>("FilterButtonPanel/AllButton").onTap.Set(Bind(&MyRoomMemoryPopup::OnAllButton));
    Find<Button>("FilterButtonPanel/OwnButton").onTap.Set(Bind(&MyRoomMemoryPopup::OnOwnButton));
}

// Set at the opening only: the popup never takes the mark away.
void MyRoomMemoryPopup::SetUnplayedMessageNewIcon() {
    if (MyRoomMemoryDao::UnplayedMessageFlag() == FLAG_ON) Find("TabPanel/MessageTab/NewIcon").SetActive(true);
}

// Shows a tab in one of two ways. With isShowPopupFirst set, at the opening and after a filter
// change, the bar is put in place at once and the tab only fades in. Otherwise the bar slides, the
// old container fades out in half the bar's duration and the new one then fades in over the whole
// of it: a duration of 0.2 gives 0.1 out and 0.2 in. A call made while another runs is dropped,
// not queued.
Task MyRoomMemoryPopup::ChangeTab(TAB nextTab) {
    if (isChanging) co_return;
    // The first showing must pass even for the same tab: nowSelectTab is already REWARD at the
    // opening, and a filter change asks for the tab that is open.
    if (!isShowPopupFirst && nextTab == nowSelectTab) co_return;
    isChanging = true;
    Node& tabs = Find("TabPanel");
    const Ref<Node> next = Container(nextTab);
    auto& bar = tabs.Find<TweenPosition>("TabBar");
    const float duration = bar.duration;
    // On a change between tabs the new container is still inactive here, so its rows are made out
    // of sight before the fade-in shows them.
    BuildTab(nextTab);
    tabs.Find<TweenColor>(std::string(TabName(nextTab)) + "Tab/Label").PlayForward();

    const auto fadeIn = [next, duration] {
        auto& fade = next->Get<TweenAlpha>();
        // Set at each fade-in because the fade-out below halves it on the same tween: a tab that
        // left in 0.1 would otherwise come back in 0.1 as well.
        fade.duration = duration;
        next->SetActive(true);
        fade.SetEnabled(true);
        fade.Restart(0, 1);
    };
    if (isShowPopupFirst) {
        bar.GetNode().position = TabBarPosition(nextTab);
        fadeIn();
        // Keeps isChanging set until the fade is over, so that a tap in the middle starts no
        // second change on the same containers.
        co_await WaitSeconds(duration);
    } else {
        bar.Restart(bar.GetNode().position, TabBarPosition(nextTab));
        tabs.Find<TweenColor>(std::string(TabName(nowSelectTab)) + "Tab/Label").PlayReverse();
        const Ref<Node> leaving = Container(nowSelectTab);
        auto& fadeOut = leaving->Get<TweenAlpha>();
        fadeOut.duration = duration / 2;
        fadeOut.SetEnabled(true);
        fadeOut.Restart(1, 0);
        co_await WaitSeconds(duration / 2);
        leaving->SetActive(false);
        // The list jumps to its top while neither container is shown: the old one is hidden by now
        // and the new one not yet active.
        ResetScroll();
        fadeIn();
        co_await WaitSeconds(duration);
    }
    // Set after the fades, since until here nowSelectTab names the tab that is leaving, whose
    // label and container the steps above need.
    nowSelectTab = nextTab;
    // isFilterChanging is cleared here alone, so a filter change counts as finished only when the
    // ChangeTab it started has run to its end.
    isChanging = isShowPopupFirst = isFilterChanging = false;
}

// Back to the list's place at rest, whatever the rows shown now: a filter change resets it before the tab is built
// again, and a place measured on the rows that are about to go would leave a band above the new ones.
void MyRoomMemoryPopup::ResetScroll() {
    auto& scroll = Find<ScrollView>("ScrollPanel");
    // Motion comes first: a list still gliding would leave the place that is set next. Only y is
    // put back; x stays as it is.
    scroll.StopMoving();
    scroll.GetNode().position.y = SCROLL_POSITION_Y;
    scroll.Get<Panel>().clipOffset = {};
}

// Refused while a tab change runs too. That change has built its tab already, and the rebuild that a new filter starts
// would be dropped while it runs: the list would then show, under the filter just lit, rows that it does not choose,
// such as entries the reader lacks under "Acquired", a plainly wrong list, until another tab is opened.
void MyRoomMemoryPopup::OnFilterTabContents(FILTER filterType) {
    if (filterType == nowFilterButton || isFilterChanging || isChanging) return;
    isFilterChanging = true;
    ResetScroll();
    nowFilterButton = filterType;
    SetFilterButton(filterType);
    // The tabs whose rows depend on the filter are built again, the open one at once and the
    // others when they are next shown.
    isCreatedRewardStory = isCreatedEventStory = isCreatedAlbum = false;
    // Makes ChangeTab accept the tab that is already open, and skip the fade-out and the slide of
    // the bar.
    isShowPopupFirst = true;
    StartTask(ChangeTab(nowSelectTab));
}

// ALL gives "tab_rank_on1" and "tab_rank_off2", OWN gives "tab_rank_off1" and "tab_rank_on2". The
// background is tinted pink in both states, so the sprite and the text's colour tell them apart.
// The opening does not call this and shows the look that the layout has.
void MyRoomMemoryPopup::SetFilterButton(FILTER filterButton) {
    const bool isAll = filterButton == FILTER::ALL;
    const auto look = [](Node& button, const char* sprite, bool isOn) {
        auto& back = button.Get<Sprite>();
        back.color = kPink;
        back.SetSprite(sprite);
        auto& label = button.Find<Label>("Label");
        label.color = label.effectColor = isOn ? kWhite : kPink;
    };
    look(Find("FilterButtonPanel/AllButton"), isAll ? "tab_rank_on1" : "tab_rank_off1", isAll);
    look(Find("FilterButtonPanel/OwnButton"), isAll ? "tab_rank_off2" : "tab_rank_on2", !isAll);
}

void MyRoomMemoryPopup::BuildTab(TAB tab) {
    switch (tab) {
        case TAB::REWARD: return CreateRewardStoryContainer();
        case TAB::SECRET: return CreateEventStoryContainer();
        case TAB::ALBUM: return CreateAlbumContainer();
        case TAB::MESSAGE: return CreateMessageContainer();
    }
}

// One label serves the tabs that have a count, so each sets it at every showing, even when its
// grid is kept. 3 released of 12 shows as "3/12".
void MyRoomMemoryPopup::SetCounter(int released, int all) {
    Find<Label>("PossessionNumber").SetText(Counter(released, all));
}

// A fresh grid from the container's template at the tab's place; the template's row is in it.
Node& MyRoomMemoryPopup::MakeGrid(Node& container, Vec2 place) {
    if (Node* old = container.TryFind("Grid")) {
        // Without its name the old grid cannot be found as "Grid" in place of the new one, even if
        // it is still there after Destroy.
        old->name.clear();
        old->Destroy();
    }
    Node& base = container.Find("GridBase");
    // The template is active while it is copied, so that the copy is active too, and is hidden
    // again afterwards.
    base.SetActive(true);
    Node& grid = base.Clone(container);
    grid.name = "Grid";
    grid.scale = {1, 1};
    grid.position = place;
    base.SetActive(false);
    return grid;
}

bool MyRoomMemoryPopup::CreateStoryRow(Node& grid, const MemoryStoryDto& story, bool isEvent) {
    const Row<MGstoryDto> master = MasterDao::mGstoryDao.GetDto(story.GstoryId());
    const Row<MTitleDto> title = master ? MasterDao::mTitleDao.GetDto(master->titleId) : Row<MTitleDto>{};
    // Tested before the row is cloned, so a false return leaves no half-filled row in the grid.
    if (!master || !title) return false;
    Node& row = grid.Find("ItemBase").Clone(grid);
    row.name = RowName(story.SortNumber());
    Node& icon = row.Find("Icon");
    ShowFadingPicture(icon, master->ImgUrl());
    LazyLoadTexture::Show(row.Find<Picture>("TitleLogo"), title->ImgUrl());
    row.Find("NewBand").SetActive(story.NewFlag() == FLAG_ON);
    row.Find<Label>("Story").SetText(master->name.value_or(""));
    row.Find<Label>("Details").SetText((isEvent ? story.GachaSeriesTitle() : story.Details()).value_or(""));
    const bool isReleased = story.ReleaseFlag() == FLAG_ON;
    row.Find<Button>("ReadButton").onTap.Set(Bind(&MyRoomMemoryPopup::StartStory, story.GstoryId()));
    row.Find("ReadButton").SetActive(isReleased);
    Node& locked = row.Find("NoLabel");
    locked.SetActive(!isReleased);
    // Only a level story explains its lock: the notice goes into the locked label and the story's
    // details into the label inside it. The Details line is then hidden below, or the same text
    // would stand there twice. A locked event story keeps the layout's own lock text and its
    // Details line.
    if (!isEvent && !isReleased) {
        locked.Get<Label>().SetText(Message::RoomMemoryPopupNoStoryLabel);
        locked.Find<Label>("Label").SetText(story.Details().value_or(""));
    }
    row.Find("Details").SetActive(isEvent || isReleased);
    // Wired whether or not the story is released; OnStoryThumbnail passes the release flag on to
    // the item detail.
    icon.Get<Button>().onTap.Set(Bind(&MyRoomMemoryPopup::OnStoryThumbnail, story));
    row.SetActive(true);
    return true;
}

void MyRoomMemoryPopup::CreateRewardStoryContainer() {
    Find("PossessionNumber").SetActive(true);
    if (isCreatedRewardStory) {
        return SetCounter(MyRoomMemoryDao::RewardStoryReleaseCount(), MyRoomMemoryDao::RewardStoryAllCount());
    }
    Node& container = Container(TAB::REWARD);
    Node& grid = MakeGrid(container, GRID_POSITION_REWARD_STORY);
    // Set on the template, so that each row cloned from it below already has the caption.
    grid.Find<Label>("ItemBase/ReadButton/Label").SetText(Message::RoomMemoryPopupReadItem);
    int rows = 0;
    for (const MemoryStoryDto& story : MyRoomMemoryDao::RewardStoryList()) {
        if (nowFilterButton == FILTER::OWN && story.ReleaseFlag() == FLAG_OFF) continue;
        // A story the master data does not know ends the building; it is tried again at the next showing.
        if (!CreateStoryRow(grid, story, false)) return;
        ++rows;
    }
    auto& empty = container.Find<Label>("EmptyLabel");
    // The label stays in the container when the grid is replaced, so what an earlier filter showed
    // is hidden first.
    empty.GetNode().SetActive(false);
    // "All" looks at the loaded list, "Acquired" at the rows that passed the filter. Five stories
    // with none released give five locked rows under "All", and no rows but the text "No items
    // obtained" under "Acquired".
    if (MyRoomMemoryDao::RewardStoryList().empty() && nowFilterButton == FILTER::ALL) {
        empty.SetText(Message::MyRoomCharaStoryAddLater);
        empty.GetNode().SetActive(true);
    }
    if (nowFilterButton == FILTER::OWN && rows == 0) {
        empty.SetText(Message::MyRoomCharaNoneItem);
        empty.GetNode().SetActive(true);
    }
    // The template must not appear among the rows, so it is hidden before the grid places them.
    grid.Find("ItemBase").SetActive(false);
    grid.Get<Grid>().Reposition();
    SetCounter(MyRoomMemoryDao::RewardStoryReleaseCount(), MyRoomMemoryDao::RewardStoryAllCount());
    isCreatedRewardStory = true;
}

void MyRoomMemoryPopup::CreateEventStoryContainer() {
    Find("PossessionNumber").SetActive(true);
    if (isCreatedEventStory) return SetCounter(eventStoryReleaseCount, eventStoryAllCount);
    Node& container = Container(TAB::SECRET);
    Node& grid = MakeGrid(container, GRID_POSITION_EVENT_STORY);
    grid.Find<Label>("ItemBase/ReadButton/Label").SetText(Message::RoomMemoryPopupReadItem);
    int rows = 0, leftOut = 0, leftOutReleased = 0;
    for (const MemoryStoryDto& story : MyRoomMemoryDao::EventStoryList()) {
        const Row<MGstoryDto> master = MasterDao::mGstoryDao.GetDto(story.GstoryId());
        if (!master) return;
        // Only the gacha series' own stories are event stories here, whatever the filter.
        if (master->genreId != MGenreDao::GENRE_ID_LOTO) {
            // Counted before the filter is tested, so that the totals come out the same under
            // "All" and "Acquired".
            ++leftOut;
            if (story.ReleaseFlag() == FLAG_ON) ++leftOutReleased;
            continue;
        }
        if (nowFilterButton == FILTER::OWN && story.ReleaseFlag() == FLAG_OFF) continue;
        if (!CreateStoryRow(grid, story, true)) return;
        ++rows;
    }
    auto& empty = container.Find<Label>("EmptyLabel");
    // Under "All" an empty tab gets no text, unlike the level stories, where one announces stories
    // to come.
    empty.GetNode().SetActive(nowFilterButton == FILTER::OWN && rows == 0);
    empty.SetText(Message::MyRoomCharaNoneItem);
    grid.Find("ItemBase").SetActive(false);
    grid.Get<Grid>().Reposition();
    // The loaded totals are taken to cover the whole list, so the stories left out above are
    // subtracted. With 10 stories, 4 of them released, and 3 left out, 1 of these released, the
    // counter shows "3/7". The results are kept in fields for later showings, which do not go
    // through the list again.
    eventStoryReleaseCount = MyRoomMemoryDao::EventStoryReleaseCount() - leftOutReleased;
    eventStoryAllCount = MyRoomMemoryDao::EventStoryAllCount() - leftOut;
    SetCounter(eventStoryReleaseCount, eventStoryAllCount);
    isCreatedEventStory = true;
}

void MyRoomMemoryPopup::CreateAlbumContainer() {
    Find("PossessionNumber").SetActive(true);
    if (isCreatedAlbum) return SetCounter(MyRoomMemoryDao::AlbumReleaseCount(), MyRoomMemoryDao::AlbumAllCount());
    Node& container = Container(TAB::ALBUM);
    Node& grid = MakeGrid(container, GRID_POSITION_ALBUM);
    Node& base = grid.Find("ItemBase");
    int rows = 0;
    for (const MemoryAlbumDto& entry : MyRoomMemoryDao::AlbumList()) {
        // Any value but 0 counts as owned, while a story's read button asks for FLAG_ON exactly.
        const bool isOwned = entry.ReleaseFlag() != 0;
        if (nowFilterButton == FILTER::OWN && !isOwned) continue;
        Node& row = base.Clone(grid);
        row.name = RowName(entry.SortNumber());
        row.Find("Icon").SetActive(isOwned);
        row.Find("NoImage").SetActive(!isOwned);
        // An entry the reader lacks shows NoImage, loads no thumbnail and gets no handler. Of the
        // owned ones only stills and movies get a handler here; other album types show their
        // picture alone.
        if (isOwned) {
            StartTask(ShowPicture(row.Find<Picture>("Icon"), entry.ThumbnailFileName()));
            auto& button = row.Get<Button>();
            if (entry.AlbumType() == ALBUM_TYPE_STILL) {
                button.onTap.Set(Bind(&MyRoomMemoryPopup::OnTapThumbnail, entry.DownloadFileName()));
            } else if (entry.AlbumType() == ALBUM_TYPE_MOVIE) {
                button.onTap.Set(Bind(&MyRoomMemoryPopup::OnTapThumbnailMovie, entry.DownloadFileName()));
            }
        }
        row.Find("NewBand").SetActive(entry.NewFlag() == FLAG_ON);
        row.Find<Label>("Label").SetText(entry.Name().value_or(""));
        row.SetActive(true);
        ++rows;
    }
    auto& empty = container.Find<Label>("EmptyLabel");
    empty.GetNode().SetActive(nowFilterButton == FILTER::OWN && rows == 0);
    empty.SetText(Message::MyRoomCharaNoneItem);
    // Here rows counts entries, not lines of the grid. Seven entries leave 7 % 3 = 1, so two
    // dummies complete the last line. Six leave 0, and without this test the loop would add three
    // dummies, a whole empty line.
    if (rows % kColumns != 0) {
        for (int filler = 0; filler < kColumns - rows % kColumns; ++filler)
            container.Find("DummySprite").Clone(grid).SetActive(true);
    }
    base.SetActive(false);
    grid.Get<Grid>().Reposition();
    SetCounter(MyRoomMemoryDao::AlbumReleaseCount(), MyRoomMemoryDao::AlbumAllCount());
    isCreatedAlbum = true;
}

// Built anew at every showing, whatever the filter.
void MyRoomMemoryPopup::CreateMessageContainer() {
    // Messages have no count, so the shared label is hidden; the other tabs turn it on again when
    // they are built or shown.
    Find("PossessionNumber").SetActive(false);
    Node& grid = MakeGrid(Container(TAB::MESSAGE), GRID_POSITION_MESSAGE);
    Node& base = grid.Find("ItemBase");
    for (const MemoryMessageDto& message : MyRoomMemoryDao::MessageList()) {
        Node& row = base.Clone(grid);
        row.name = RowName(message.SortNumber());
        row.Find("NewBand").SetActive(message.UnplayedFlag() == FLAG_ON);
        row.Find<Label>("DateLabel").SetText(message.StartDate().value_or(""));
        row.Find<Label>("TitleLabel").SetText(message.Caption().value_or(""));
        // Goes through MessageStartStory and not straight to StartStory, so that the replay is
        // reported to the server.
        row.Find<Button>("ReadButton").onTap.Set(Bind(&MyRoomMemoryPopup::MessageStartStory, message.GstoryId()));
        row.Find<Label>("ReadButton/Label").SetText(Message::RoomMemoryPopupReadItem);
        row.Find("ReadButton").SetActive(true);
        row.SetActive(true);
    }
    base.SetActive(false);
    grid.Get<Grid>().Reposition();
    isCreatedMessage = true;
}

void MyRoomMemoryPopup::StartStory(int gstoryId) {
    CommonPopupManager::ClosePopup();
    // LoadScene is given only the scene's name, so the story's id travels in SessionData and must
    // be there before the load starts.
    SessionData::Set(STORY_GSTORY_ID, gstoryId);
    // Started on the Scene and not with the popup's own StartTask: the popup has just been closed,
    // and the load has to go on without it.
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::StoryScene));
}

// Reported as a replay however often it was played; nothing waits for the answer.
void MyRoomMemoryPopup::MessageStartStory(int gstoryId) {
    StartStory(gstoryId);
    action_type = COMPEL_MESSAGE_ACTION_TYPE_MEMORY_PLAY;
    // The lambda captures nothing and takes its values as parameters. A coroutine copies its
    // parameters into its own frame, whereas captures would live in the lambda object, which is
    // gone when this statement ends, while the request is still waiting.
    Scene::StartTask([](int story, int type) -> Task {
        co_await CommonWebRequest::Api(KestleConfig::API_POST_COMPEL_MESSAGE,
                                       {{"m_gstory_id", story}, {"play_message_type", type}});
    }(gstoryId, action_type));
}

void MyRoomMemoryPopup::OnStoryThumbnail(const MemoryStoryDto& dto) {
    OpenItemDetail(dto.GetItemId(), dto.ReleaseFlag(), false, "");
}

void MyRoomMemoryPopup::OnTapThumbnail(std::string downloadFileName) {
    OpenStill(std::move(downloadFileName), true);
}

void MyRoomMemoryPopup::OnTapThumbnailMovie(std::string downloadFileName) {
    if (downloadFileName.empty()) return;
    // Stored before the movie opens, as the scene to return to, with HomeScene when no scene name
    // is kept. An entry without a file has left above and does not touch it.
    SessionData::Set(MOVIE_RETURN_SCENE, SessionData::Get(SCENE_NAME, SceneName::HomeScene));
    OpenMovie(downloadFileName, kMovieFolder);
}

void MyRoomMemoryPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
