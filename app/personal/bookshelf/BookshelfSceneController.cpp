/*
 * Runs the shelf scene: it picks the starting tab, loads the shelf's lists and fills one of two
 * grids, titles or stories, for the tab shown. `OnCreate` gathers nodes and resting measures, then
 * `StartBookshelf` fetches the data and calls `SelectTab`, through which each change of tab also
 * passes. Popups and story details hand over through flags in `SessionData`, which are written
 * before one closes and read by the callback or task that follows. When a detail closes,
 * `StartBookshelf` runs again, so its steps must bear repeating.
 */
#include "app/personal/bookshelf/BookshelfSceneController.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/tutorial/TutorialUpdateDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/bookshelf/BookshelfDao.h"
#include "app/personal/bookshelf/BookshelfMessage.h"
#include "app/personal/bookshelf/BookshelfPopup.h"
#include "app/personal/bookshelf/ShelfTitleButton.h"
#include "app/shell/ShellOpeners.h"
#include "app/story/StoryOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"

using namespace SessionDataKey;
using namespace Tarnix;

REGISTER_COMPONENT(BookshelfSceneController);

namespace {

const Color kLabelColorWhite = *Color::Parse("#FFFFFF");
const Color kLabelColorPink = *Color::Parse("#CE5296");
constexpr int kSelectedTabHeight = 46, kUnselectedTabHeight = 37;
// The height that the list gains while the sub-tabs are hidden. `SetButtonLayout` moves the list,
// the back and the line by this same amount, so that they stay aligned.
constexpr float kSubTabRow = 56;

/// The menu entry and the header label of each tab.
const char* EntryOf(int tab) {
    // Both bookmark tabs share one entry, as they are sub-tabs of it. The results are also node
    // names in the menu and the header, so they must match the layout; an unknown tab gives "",
    // which matches none of the four entries.
    switch (tab) {
        case BookshelfSceneController::BOOKMARK_TITLE_TAB:
        case BookshelfSceneController::NEW_STORY_TAB: return "Bookmark";
        case BookshelfSceneController::READING_TAB: return "Reading";
        case BookshelfSceneController::PURCHASE_TAB: return "Purchase";
        case BookshelfSceneController::FAVORITE_TAB: return "Favorite";
        default: return "";
    }
}

bool IsTab(int tab) {
    using Scene = BookshelfSceneController;
    return tab == Scene::PURCHASE_TAB || tab == Scene::FAVORITE_TAB || tab == Scene::READING_TAB ||
           tab == Scene::BOOKMARK_TITLE_TAB || tab == Scene::NEW_STORY_TAB;
}

/// Sorts by the text, then turns the order round, so that the latest comes first.
std::vector<int> LatestFirst(std::vector<std::pair<int, std::string>> entries) {
    // The dates are compared as text, so they come out right only in a form that sorts as text,
    // the year first. Equal dates end up in the reverse of their given order: 5 "2020-01-02", 7
    // "2021-03-04", 9 "2020-01-02" sorts to 5, 9, 7 and gives 7, 9, 5. An empty date comes last.
    std::ranges::stable_sort(entries, {}, &std::pair<int, std::string>::second);
    std::ranges::reverse(entries);
    std::vector<int> ids;
    for (const auto& entry : entries) ids.push_back(entry.first);
    return ids;
}

std::map<int, int> Positions(const std::vector<int>& ids) {
    // Turns the order into a place for each id: 7, 9, 5 becomes 7 at 0, 9 at 1 and 5 at 2.
    std::map<int, int> positions;
    for (int i = 0; i < std::ssize(ids); ++i) positions[ids[i]] = i;
    return positions;
}

}  // namespace

void BookshelfSceneController::Describe(Binder<BookshelfSceneController>& bind) {
    bind.Field("scrollPanel", &BookshelfSceneController::scrollPanel_);
    bind.Field("conditionPanel", &BookshelfSceneController::conditionPanel_);
    bind.Handler("OnTapPurchasedTab", &BookshelfSceneController::OnTapPurchasedTab);
    bind.Handler("OnTapFavoriteTab", &BookshelfSceneController::OnTapFavoriteTab);
    bind.Handler("OnTapReadingTab", &BookshelfSceneController::OnTapReadingTab);
    bind.Handler("OnTapBookmarkTitleTab", &BookshelfSceneController::OnTapBookmarkTitleTab);
    bind.Handler("OnTapNewStoryTab", &BookshelfSceneController::OnTapNewStoryTab);
    bind.Handler("OnTapMenuButton", &BookshelfSceneController::OnTapMenuButton);
    bind.Handler("OnTapMenuCancel", &BookshelfSceneController::OnTapMenuCancel);
    bind.Handler("OnBookshelfHelp", &BookshelfSceneController::OnBookshelfHelp);
    bind.Handler("OnTapAlbum", &BookshelfSceneController::OnTapAlbum);
}

std::vector<int> BookshelfSceneController::ReleaseOrder(
    const std::vector<std::pair<int, std::string>>& titleReleaseDates) {
    return LatestFirst(titleReleaseDates);
}

std::vector<int> BookshelfSceneController::PurchaseOrder(
    const std::vector<std::pair<int, std::string>>& titlePurchaseDates) {
    return LatestFirst(titlePurchaseDates);
}

void BookshelfSceneController::OnCreate() {
    // Holds off `OnChangePullDown` while the scene is being built; the tab's list clears it once
    // it is in place.
    isSceneLoadingFlag = true;
    CommonSceneManager::AwakeScene(Message::BookshelfSceneName, SelectedFooterButtonType::BOOKSHELF, true);
    StartTask(EventLogDao::DoEventLogAPI(EventLogConfig::ACTION_SCREEN_VIEW, "BookshelfScene"));

    // The tab chosen in this run comes before the one stored on the device. A value below 1 counts
    // as no choice.
    currentTabId = SessionData::Get(BOOKSHELF_SELECT_TAB, 0);
    if (currentTabId < 1) {
        const std::string stored = TXPermanentData::GetData(PrefsDataKey::BOOKSHELF_SELECT_TAB);
        // A stored number is taken as it stands: one that names no tab builds no list. Text that is no number cannot
        // be read as a tab at all, and rather than fail the shelf's start it opens the reading tab, as nothing stored
        // does.
        currentTabId = Text::TryParseInt(stored).value_or(READING_TAB);
    }
    // A web page that opens the shelf on a tab of its choosing is taken at its word, once.
    if (SessionData::Has(BOOKSHELF_SELECT_TAB_FROM_WEBVIEW)) {
        const int asked = SessionData::Take(BOOKSHELF_SELECT_TAB_FROM_WEBVIEW);
        // A number that names no tab is dropped, and the tab worked out above stands.
        if (IsTab(asked)) currentTabId = asked;
    }

    titleGrid_ = scrollPanel_->Find("TitleGrid");
    storyGrid_ = scrollPanel_->Find("StoryGrid");
    noImage_ = scrollPanel_->Find("TextureFavoriteNoImage");
    titleButtonBase_ = scrollPanel_->Find("TitleButtonBase");
    storyButtonBase_ = scrollPanel_->Find("StoryButtonBase");
    moreStory_ = scrollPanel_->Find("MoreStory");
    scrollView_ = scrollPanel_->Get<ScrollView>();
    pullDown_ = conditionPanel_->Find<PullDownList>("SortPullDownBase/SortPullDown");
    // These measures are taken before `SetButtonLayout` or a scroll moves anything. Later places
    // are worked out from them, so values read after a move would carry that move into each place
    // that follows.
    restingPosition_ = scrollPanel_->position;
    shelfRest_ = scrollPanel_->Parent()->position.y;
    conditionHeight_ = float(conditionPanel_->Find<Sprite>("Back").Height());
    restingClip_ = scrollPanel_->Get<Panel>().clipOffset;

    currentSort = SORT(SessionData::Get(BOOKSHELF_SELECT_TITLE_SORT, 0));

    // The flag is lowered before the shop opens, so that the shop is shown once for each finished
    // chapter and not at each entry.
    if (SessionData::Get(FINISH_UNLIMITED_TICKET) == 1) {
        SessionData::Set(FINISH_UNLIMITED_TICKET, 0);
        OpenShopAsSet();  // on the tab that the end of the chapter chose
    }
    // A detail asked for from elsewhere brings its own tab, which replaces the one chosen above.
    // The story's id is copied because `OpenStoryDetailPopup` reads it from the shelf's key.
    if (SessionData::Get(STORY_DETAIL_POPUP_FLAG) == 1) {
        currentTabId = SessionData::Get(BOOKSHELF_SELECT_TAB, currentTabId);
        SessionData::Set(STORY_DETAIL_POPUP_FLAG, 0);
        SessionData::Set(BOOKSHELF_SELECT_STORY_ID, SessionData::Get(GSTORY_ID));
        OpenStoryDetailPopup();
    }
    pullDown_->onChange.Set(Bind(&BookshelfSceneController::OnChangePullDown));
    // A place kept by `KeepScrollPlace` must outlive this start, as `StartBookshelf` restores it
    // later; otherwise the scene begins at the top with its lists folded.
    if (SessionData::Get(BOOKSHELF_SCROLL_RECOVERY_FLAG) != 1) ScrollReset();
    BookshelfPurchasedDao::CleartStockData();
    ShowTutorial();
    // Comes last, since the task uses the nodes, measures and order set above.
    StartTask(StartBookshelf());
}

Task BookshelfSceneController::StartBookshelf() {
    // The result is not looked at: after a failed call the lists are empty, and the steps below
    // then show an empty shelf and still start the scene.
    co_await BookshelfDao::Using(Json{{"common_master_check_flag", commonMasterCheckFlag}});
    commonMasterCheckFlag = 0;

    std::vector<std::pair<int, std::string>> releases, purchases;
    for (const auto& [titleId, date] : BookshelfDao::PurchaseTitleDic()) {
        purchases.emplace_back(titleId, date);
        // A title unknown to the master data has no release date, so it gets a place in the
        // purchase order alone.
        if (const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId)) {
            releases.emplace_back(titleId, title->releaseDate.value_or(""));
        }
    }
    pReleaseSortIndex = Positions(ReleaseOrder(releases));
    pPurchaseSortIndex = Positions(PurchaseOrder(purchases));

    if (BookshelfDao::BookmarkTitleDic().empty()) {
        // The new stories' tab is disabled below when nothing is bookmarked, so a reader who was
        // on it is moved to the titles' sub-tab beside it.
        if (currentTabId == NEW_STORY_TAB) currentTabId = BOOKMARK_TITLE_TAB;
        auto& picture = noImage_->Get<Picture>();
        // The image may arrive after the node is gone, so the callback holds a Ref and tests it
        // before it starts the fade.
        LazyLoadTexture::Show(picture, MasterDao::mSrcDomain + BookshelfDao::favoriteNoImageFileName,
                              [picture = Ref<Node>(*noImage_)](const TexturePtr&) {
                                  if (picture) picture->Get<TweenAlpha>().Restart();
                              });
        noImage_->SetActive(true);
        conditionPanel_->Find<Button>("NewStoryTab").SetEnabled(false);
    } else {
        // The start task runs again after a story's detail, in which a title may have been bookmarked: the tab left
        // disabled then would refuse the new stories of a shelf that has them, a plainly wrong result.
        conditionPanel_->Find<Button>("NewStoryTab").SetEnabled(true);
    }
    // The tab is built before the scroll place is restored, because an empty list would have no
    // such place to go to.
    SelectTab();
    if (SessionData::Get(BOOKSHELF_SCROLL_RECOVERY_FLAG) == 1) RestoreScrollPlace();
    co_await CommonSceneManager::StartScene();
    // The help page waits for the scene to have started, so that it opens over a finished shelf.
    if (UserDao::GetDtoTutoriaDisplay(TutorialType::BookshelfSceneFirstTime, 0)) OnBookshelfHelp();
}

// Turns a place in the template's measures into one in this layout by keeping the distance from
// rest. With a rest of 100 and a template value of 40, a kept 240 is 200 away from rest and gives
// 300.
BookshelfSceneController::ScrollPlace BookshelfSceneController::ToLayout(ScrollPlace inTemplate) const {
    return {restingPosition_.y + inTemplate.localY - scrollPanelLocalPositionY,
            restingClip_.y + inTemplate.clipY - scrollPanelClipOffsetY};
}

// The inverse of `ToLayout`: in the same example 300 gives 240 again. A change to one must be made
// in the other, or the list shifts at each return.
BookshelfSceneController::ScrollPlace BookshelfSceneController::ToTemplate(ScrollPlace inLayout) const {
    return {inLayout.localY - restingPosition_.y + scrollPanelLocalPositionY,
            inLayout.clipY - restingClip_.y + scrollPanelClipOffsetY};
}

void BookshelfSceneController::KeepScrollPlace() const {
    // What is kept is in template measures, so it still fits if the scene is next built with
    // another resting place.
    const ScrollPlace place = ToTemplate({scrollPanel_->position.y, scrollPanel_->Get<Panel>().clipOffset.y});
    SessionData::Set(BOOKSHELF_SCROLL_RECOVERY_FLAG, 1);
    SessionData::Set(BOOKSHELF_SCROLL_LOCAL_POSITION_Y, place.localY);
    SessionData::Set(BOOKSHELF_SCROLL_CLIP_OFFSET_Y, place.clipY);
}

void BookshelfSceneController::RestoreScrollPlace() {
    // The lists are laid out first, so that the view can reach as far as it was.
    Arranger::Settle(*scrollPanel_);
    // The fallbacks are the template's own values, which `ToLayout` turns into the resting place;
    // with nothing kept, the list stands at its start.
    const ScrollPlace place = ToLayout({SessionData::Get(BOOKSHELF_SCROLL_LOCAL_POSITION_Y, scrollPanelLocalPositionY),
                                        SessionData::Get(BOOKSHELF_SCROLL_CLIP_OFFSET_Y, scrollPanelClipOffsetY)});
    // The view keeps its clip offset with its place.
    scrollView_->MoveTo({restingPosition_.x, place.localY});
    // Lowered after use, so that the next run of `StartBookshelf` does not move the list back to
    // an old place.
    SessionData::Set(BOOKSHELF_SCROLL_RECOVERY_FLAG, 0);
}

void BookshelfSceneController::ScrollReset() {
    SessionData::Set(BOOKSHELF_SCROLL_RECOVERY_FLAG, 0);
    SessionData::Set(BOOKSHELF_SCROLL_LOCAL_POSITION_Y, scrollPanelLocalPositionY);
    SessionData::Set(BOOKSHELF_SCROLL_CLIP_OFFSET_Y, scrollPanelClipOffsetY);
    // The unfolded lists are forgotten along with the place, since a place far down makes sense
    // only in a list of the same length.
    SessionData::Set(BOOKSHELF_SEE_MORE_FAVORITE, 0);
    SessionData::Set(BOOKSHELF_SEE_MORE_NEW_STORY, 0);
    SessionData::Set(BOOKSHELF_SEE_MORE_READING, 0);
}

void BookshelfSceneController::SelectTab() {
    // The session's value serves the return from a detail or another scene, the permanent one the
    // next run of the app. Both are written here, so they do not drift apart.
    SessionData::Set(BOOKSHELF_SELECT_TAB, currentTabId);
    TXPermanentData::SetData(PrefsDataKey::BOOKSHELF_SELECT_TAB, std::to_string(currentTabId));
    titleGrid_->DestroyChildren();
    storyGrid_->DestroyChildren();
    // Emptied together with the grid here and in `OnChangePullDown`, so that the two stay in step.
    list_storygrid.clear();
    scrollPanel_->Find("EmptyState").SetActive(false);
    SetButtonLayout();
    SetHeader();
    SetPopupList();
    OnTapMenuCancel();
    switch (currentTabId) {
        // This tab is a task because it may have to wait for other popups before it opens a
        // title's popup again.
        case PURCHASE_TAB: StartTask(TitleListTask()); break;
        case FAVORITE_TAB:
            SetFavoriteList(0);
            // A list that was unfolded when the reader left is unfolded again at once, so that the
            // kept scroll place is within its length. The reading and new story tabs do the same.
            if (SessionData::Get(BOOKSHELF_SEE_MORE_FAVORITE) == 1) SeeMoreStory(1);
            break;
        case READING_TAB:
            SetReadingList(0);
            if (SessionData::Get(BOOKSHELF_SEE_MORE_READING) == 1) SeeMoreStory(1);
            break;
        case NEW_STORY_TAB:
            SetNewStoryList(0);
            if (SessionData::Get(BOOKSHELF_SEE_MORE_NEW_STORY) == 1) SeeMoreStory(1);
            break;
        case BOOKMARK_TITLE_TAB: SetBookmarkTitleList(); break;
        // A stored number that names no tab ends here. The flags are still lowered, or `OnTapTab`
        // would refuse taps on the real tabs.
        default: isRoll = isSceneLoadingFlag = false; break;
    }
}

void BookshelfSceneController::OnTapTab(int tabId) {
    // A tap on the tab already shown does nothing, and a tap during a change is dropped, so two
    // lists are not built into the same grids.
    if (tabId == currentTabId || isRoll) return;
    isRoll = isSceneLoadingFlag = true;
    scrollView_->ResetPosition();
    ScrollReset();
    // The two tabs with a pull-down start by release each time they are entered. The session is
    // reset too, since `OnStoryDetailClosed` and the title's popup read their order from there.
    if (tabId == PURCHASE_TAB || tabId == FAVORITE_TAB) {
        currentSort = RELEASE;
        SessionData::Set(BOOKSHELF_SELECT_TITLE_SORT, 0);
        SessionData::Set(BOOKSHELF_SELECT_STORY_SORT, 0);
    }
    // Set before `SelectTab`, which takes no argument and reads the tab from here, as do the
    // methods it calls.
    currentTabId = tabId;
    SelectTab();
}

void BookshelfSceneController::SetButtonLayout() {
    const bool isBookmark = currentTabId == BOOKMARK_TITLE_TAB || currentTabId == NEW_STORY_TAB;
    for (const auto& [name, tab] : {std::pair{"TitleListTab", BOOKMARK_TITLE_TAB}, {"NewStoryTab", NEW_STORY_TAB}}) {
        Node& subTab = conditionPanel_->Find(name);
        const bool isSelected = currentTabId == tab;
        auto& sprite = subTab.Get<Sprite>();
        sprite.SetSprite(isSelected ? "bookshelf_tab_selected" : "bookshelf_tab_unselected");
        sprite.SetSize(sprite.Width(), isSelected ? kSelectedTabHeight : kUnselectedTabHeight);
        subTab.Find<Label>("Label").color = isSelected ? kLabelColorWhite : kLabelColorPink;
    }
    // An unknown tab leaves the menu and the panels as they were; both sub-tabs have been drawn as
    // unselected by now.
    if (!isBookmark && currentTabId != READING_TAB && currentTabId != PURCHASE_TAB && currentTabId != FAVORITE_TAB) {
        return;
    }
    Node& menu = Find("MenuPanel/MenuListPopup");
    for (const char* entry : {"Bookmark", "Reading", "Purchase", "Favorite"}) {
        const bool isShown = std::string_view(entry) == EntryOf(currentTabId);
        Node& row = menu.Find(entry);
        row.Find<Label>("Label").color = isShown ? kLabelColorWhite : kLabelColorPink;
        row.Find("Bg").SetActive(isShown);
        // These two icons are tinted like their labels, while the other two change their sprite
        // below.
        if (std::string_view(entry) == "Bookmark" || std::string_view(entry) == "Reading") {
            row.Find<Sprite>("Icon").color = isShown ? kLabelColorWhite : kLabelColorPink;
        }
    }
    menu.Find<Sprite>("Purchase/Icon")
        .SetSprite(currentTabId == PURCHASE_TAB ? "bookshelf_icon_point_selected_en"
                                                : "bookshelf_icon_point_unselected_en");
    menu.Find<Sprite>("Favorite/Icon")
        .SetSprite(currentTabId == FAVORITE_TAB ? "bookshelf_cart_selected" : "bookshelf_cart_unselected");
    // The sub-tabs' row is the list's when they are not shown.
    const float rise = isBookmark ? 0 : kSubTabRow;
    // Worked out from the resting measures and not from the present ones, so that going back and
    // forth between tabs does not add up. With a condition height of 150, the reading tab gives a
    // back of 94 and a line at -93.5, a bookmark tab 150 and -149.5.
    scrollPanel_->Parent()->position.y = shelfRest_ + rise;
    auto& back = conditionPanel_->Find<Sprite>("Back");
    back.SetSize(back.Width(), int(conditionHeight_ - rise));
    conditionPanel_->Find("Line").position.y = 0.5f - conditionHeight_ + rise;
    conditionPanel_->Find("TitleListTab").SetActive(isBookmark);
    conditionPanel_->Find("NewStoryTab").SetActive(isBookmark);
    conditionPanel_->Find("HelpButton").SetActive(isBookmark);
    // `StartBookshelf` switches this picture on for an empty bookmark list whatever the tab, and
    // this line hides it again on the reading, purchase and favorite tabs.
    noImage_->SetActive(isBookmark && BookshelfDao::BookmarkTitleDic().empty());
}

void BookshelfSceneController::SetHeader() {
    for (Node* label : conditionPanel_->Find("MenuHeader").Children()) {
        // The button sits among the labels and must stay visible on each tab, or the menu could
        // not be opened.
        if (label->name == "MenuButton") continue;
        label->SetActive(label->name == EntryOf(currentTabId));
    }
}

void BookshelfSceneController::SetPopupList() {
    Node& base = conditionPanel_->Find("SortPullDownBase");
    pullDown_->Clear();
    base.SetActive(true);
    if (currentTabId == PURCHASE_TAB || currentTabId == FAVORITE_TAB) {
        // The second entry differs by tab but stands for the same order, GET_DATE: the day of
        // purchase on one, of registration on the other.
        const char* second = currentTabId == PURCHASE_TAB ? Message::PurchasedSelectLabel : Message::RegSelectLabel;
        pullDown_->items = {Message::ReleaseSelectLabel, second};
        pullDown_->SetValue(currentSort == RELEASE ? Message::ReleaseSelectLabel : second);
    } else {
        base.SetActive(false);
        // `OnChangePullDown` ignores an empty value, so clearing it here does not count as a
        // choice of order.
        pullDown_->SetValue("");
    }
}

void BookshelfSceneController::OnChangePullDown() {
    if (isSceneLoadingFlag || pullDown_->Value().empty()) return;
    // Anything but the release label means the tab's second entry, so the one comparison serves
    // both tabs.
    currentSort = pullDown_->Value() == Message::ReleaseSelectLabel ? RELEASE : GET_DATE;
    SessionData::Set(BOOKSHELF_SELECT_TITLE_SORT, int(currentSort));
    ScrollReset();
    scrollView_->ResetPosition();
    if (currentTabId == PURCHASE_TAB) {
        // The purchase tab keeps its buttons and only moves them, while the favorites are
        // destroyed and built again in the new order.
        SortTitles();
    } else if (currentTabId == FAVORITE_TAB) {
        storyGrid_->DestroyChildren();
        list_storygrid.clear();
        SetFavoriteList(0);
    }
}

void BookshelfSceneController::SortTitles() {
    const std::map<int, int>& positions = currentSort == RELEASE ? pReleaseSortIndex : pPurchaseSortIndex;
    // The map is ordered by title id, so its pairs are turned round to walk the titles by their
    // place.
    std::vector<std::pair<int, int>> byPosition;
    for (const auto& [titleId, position] : positions) byPosition.emplace_back(position, titleId);
    std::ranges::sort(byPosition);
    int place = 0;
    for (const auto& [position, titleId] : byPosition) {
        // The count goes up only for a title that has a button, so the sibling indices have no
        // gaps. With 7, 9, 5 in order and no button for 9, 7 gets 0 and 5 gets 1.
        if (Node* button = titleGrid_->TryFind(std::to_string(titleId))) button->SetSiblingIndex(place++);
    }
    titleGrid_->Get<Arranger>().Reposition();
}

Task BookshelfSceneController::TitleListTask() {
    for (const auto& [titleId, date] : BookshelfDao::PurchaseTitleDic()) CreateTitleButton(titleId);
    SortTitles();
    ShowEmptyState();
    // Unless a story was opened from a title's popup, the tab is finished here, after opening a
    // detail that is still asked for.
    if (!SessionData::Get(BOOKSHELFPOPUP_OPEN_FLAG)) {
        if (SessionData::Get(STORY_DETAIL_POPUP_OPEN_FLAG)) OpenStoryDetailPopup();
        isRoll = isSceneLoadingFlag = false;
        co_return;
    }
    // The title's popup is to come after a message or an open shop, so each is waited out in turn.
    if (Scene::FindComponent<MessagePopup>()) co_await WaitWhile([] { return Scene::FindComponent<MessagePopup>(); });
    if (IsShopOpen()) co_await WaitWhile(IsShopOpen);
    // Passing false keeps the order, offset and bar value in the session, from which
    // `BookshelfPopup::ShowPopup` finds its pages and place again.
    OnTapTitle(SessionData::Get(BOOKSHELF_SELECT_TITLE_ID), false);
    isRoll = isSceneLoadingFlag = false;
}

void BookshelfSceneController::SetBookmarkTitleList() {
    for (const auto& [titleId, date] : BookshelfDao::BookmarkTitleDic()) CreateTitleButton(titleId);
    titleGrid_->Get<Arranger>().Reposition();
    isRoll = isSceneLoadingFlag = false;
}

void BookshelfSceneController::CreateTitleButton(int titleId) {
    // `Create` may give no button for a title; that title is then left out and the others still
    // follow.
    if (Node* button = ShelfTitleButton::Create(*titleButtonBase_, *titleGrid_, titleId, false)) {
        button->Find<Button>("Button").onTap.Set(Bind(&BookshelfSceneController::OnTapTitle, titleId, true));
    }
}

void BookshelfSceneController::OnTapTitle(int titleId, bool isTap) {
    // A reader's tap starts the popup afresh, sorted by release and at the top. Without the
    // deletion it would open at the place left in another title.
    if (isTap) {
        SessionData::Set(BOOKSHELF_SELECT_STORY_SORT, 0);
        SessionData::Delete(BOOKSHELF_LIMIT_OFFSET, BOOKSHELF_POPUP_SCROLL_BAR_VALUE);
    }
    // The request to open the popup again is used up here, so that a later visit to the purchase
    // tab does not repeat it.
    SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, false);
    SessionData::Set(BOOKSHELF_SELECT_TITLE_ID, titleId);
    if (currentTabId == BOOKMARK_TITLE_TAB) {
        SessionData::Set(TITLE_SCENE_TITLE_ID, titleId);
        Scene::StartTask(CommonSceneManager::LoadScene(SceneName::TitleScene));
    } else if (currentTabId == PURCHASE_TAB) {
        StartTask(OpenBookshelfPopup(titleId));
    }
}

Task BookshelfSceneController::OpenBookshelfPopup(int titleId) {
    CommonWebRequest::GetLoadingPanel().Visible(500);
    // A detail still on screen is waited out, so that the popup does not open while it is shown.
    if (IsStoryDetailShown()) {
        co_await WaitWhile([] { return IsStoryDetailShown(); });
    }
    // The callback tells the two ways out of the popup apart by one flag: `OnTapStory` raises it
    // before closing, which leads on to the detail, and `OnCloseButton` lowers it, which leaves
    // the reader on the shelf.
    auto& popup = CommonPopupManager::ShowPopup<BookshelfPopup>(KestleConfig::POPUP_BOOKSHELF, Bind([this] {
                                                                    CommonWebRequest::GetLoadingPanel().Invisibul();
                                                                    if (SessionData::Get(STORY_DETAIL_POPUP_OPEN_FLAG))
                                                                        OpenStoryDetailPopup();
                                                                }));
    popup.ShowPopup(titleId);
}

void BookshelfSceneController::SetStoryDetailRouteEvent() const {
    switch (currentTabId) {
        case FAVORITE_TAB: EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_BOOKSHELF_FAVORITE_TAB); break;
        case READING_TAB: EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_BOOKSHELF_READING_TAB); break;
        case NEW_STORY_TAB: EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_BOOKSHELF_NEW_STORY_TAB); break;
        // The purchase tab must not set a route here: `BookshelfPopup::OnTapStory` has already set
        // its own, and this runs after it.
        default: break;
    }
}

void BookshelfSceneController::OpenStoryDetailPopup() {
    SetStoryDetailRouteEvent();
    // Lowered before the detail opens, so that when it closes a raised flag can only mean that
    // another story was asked for in the meantime.
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, false);
    OpenStoryDetail(SessionData::Get(BOOKSHELF_SELECT_STORY_ID), Bind(&BookshelfSceneController::OnStoryDetailClosed),
                    StoryDetailFrom::Bookshelf);
}

void BookshelfSceneController::OnStoryDetailClosed() {
    // One detail can lead to the next: the story's id is read again from the session, and the
    // shelf is not reloaded until the last one closes.
    if (SessionData::Get(STORY_DETAIL_POPUP_OPEN_FLAG)) return OpenStoryDetailPopup();
    currentTabId = SessionData::Get(BOOKSHELF_SELECT_TAB, currentTabId);
    // Only a detail left from a title's popup goes back to that popup; one from a story tab would otherwise have the
    // purchase tab open a popup, later, that the reader never asked for.
    if (currentTabId != PURCHASE_TAB) SessionData::Set(BOOKSHELFPOPUP_OPEN_FLAG, false);
    // The order is taken from the session again, as the tab is above, because the reload below
    // builds the list from these two fields.
    currentSort = SORT(SessionData::Get(BOOKSHELF_SELECT_TITLE_SORT, 0));
    StartTask(StartBookshelf());
}

void BookshelfSceneController::OnBookshelfHelp() {
    // The address comes with the shelf's reply, so before an answer, or after a failed call, the
    // button does nothing.
    if (BookshelfDao::favoriteHelpUrl.empty()) return;
    OpenWebPage(BookshelfDao::favoriteHelpUrl);
}

void BookshelfSceneController::ShowTutorial() {
    if (!UserDao::GetDtoTutoriaDisplay(TutorialType::BookshelfSceneFirstTime, 0)) return;
    Node& camera = GetNode();
    // The panel's name guards against a second copy, and `OnTutorialBookshelfClose` finds the
    // panel by the same name.
    if (camera.TryFind(TUTORIAL_BOOKSHELF_PREFAB_NAME)) return;
    Node& panel = Layout::Instantiate(TUTORIAL_BOOKSHELF_PREFAB_PATH, &camera);
    panel.name = TUTORIAL_BOOKSHELF_PREFAB_NAME;
    panel.scale = {1, 1};
    panel.Find("TutorialMask").SetActive(true);
    panel.Find("CaptionSprite").SetActive(true);
    panel.Find<Label>("CaptionSprite/Label").SetText(Message::TutorialMessage24);
    panel.Find<TapArea>("BackGround").onTap.Set(Bind(&BookshelfSceneController::OnTutorialBookshelfClose));
}

void BookshelfSceneController::OnTutorialBookshelfClose() {
    // The panel is looked up and not assumed, and the step is reported either way.
    if (Node* panel = TryFind(TUTORIAL_BOOKSHELF_PREFAB_NAME)) panel->Destroy();
    StartTask(TutorialUpdateDao::Using(TutorialType::BookshelfSceneFirstTime, true, 0));
}

void BookshelfSceneController::OnTapMenuButton() {
    Find("MenuPanel").SetActive(true);
}

void BookshelfSceneController::OnTapMenuCancel() {
    Find("MenuPanel").SetActive(false);
    // `SelectTab` calls this too, so choosing an entry also closes the menu. The fade is wound
    // back to 0 rather than left at 1, for the next time the menu is shown.
    auto& fade = Find<TweenAlpha>("MenuPanel/MenuListPopup");
    fade.from = 0;
    fade.to = 1;
    fade.duration = 0.2f;
    fade.ResetToBeginning();
    fade.PlayForward();
}

void BookshelfSceneController::OnTapAlbum() {
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::AlbumListScene));
}

void BookshelfSceneController::ShowEmptyState() {
    // A tab fills only one of the grids, so the shelf is empty only when both are. The bookmark
    // tabs are left out because they have their own picture for that case.
    const bool isEmpty = titleGrid_->Get<Arranger>().Items().empty() && storyGrid_->Get<Arranger>().Items().empty();
    const bool isBookmark = currentTabId == BOOKMARK_TITLE_TAB || currentTabId == NEW_STORY_TAB;
    scrollPanel_->Find("EmptyState").SetActive(isEmpty && !isBookmark);
}
