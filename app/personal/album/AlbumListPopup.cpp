/*
 * Fills the album popup for one title: a grid of pictures, movies and locked entries under two
 * tabs, narrowed by a character and an ownership pull-down. Opening it restores the reader's
 * choices from the session and starts a load; once the load ends, with or without an answer, the
 * grid is built. A change of tab or pull-down rebuilds the whole grid from the loaded lists
 * without another request. The choices live in the session, so they outlast the popup when a story
 * is opened from it, and the close button puts them back to their defaults.
 */
#include "app/personal/album/AlbumListPopup.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/MasterDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/album/AlbumListSceneController.h"
#include "app/personal/album/AlbumMessage.h"
#include "app/personal/album/AlbumPreviewPopup.h"
#include "app/personal/album/DownloadMoviePanel.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/draw/Texture.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(AlbumListPopup);

namespace {

// The two colours trade places on the tabs: the selected tab is pink with a white caption, the
// other one white with a pink caption.
const Color kLabelColorWhite = *Color::Parse("#FFFFFF");
const Color kLabelColorPink = *Color::Parse("#CE5296");
// What a locked entry shows in place of its picture.
constexpr char kLockedPicture[] = "Common/storypop_btn_album";

// The first match wins, and a label that is not in the list counts as position 0, which is the
// "all" entry in both pull-downs.
int PositionOf(const std::vector<std::string>& labels, const std::string& value) {
    const auto found = std::ranges::find(labels, value);
    return found == labels.end() ? 0 : int(found - labels.begin());
}

}  // namespace

// The tabs and the close button are bound by name here. The pull-downs get their handlers in
// `LoadAlbum`, and the entries get theirs as they are built.
void AlbumListPopup::Describe(Binder<AlbumListPopup>& bind) {
    bind.Handler("OnTapMainTitleTab", &AlbumListPopup::OnTapMainTitleTab);
    bind.Handler("OnTapSpecialTitleTab", &AlbumListPopup::OnTapSpecialTitleTab);
    bind.Handler("OnCloseButton", &AlbumListPopup::OnCloseButton);
}

// The pointers lead into the lists passed in, so they hold only while those lists are unchanged.
// The special tab ignores the filter.
std::vector<const AlbumDto*> AlbumListPopup::EntriesOf(int tab, int filter, const std::vector<AlbumListDto>& mainList,
                                                       const std::vector<AlbumListDto>& subList) {
    std::vector<const AlbumDto*> entries;
    const auto add = [&](const AlbumListDto& group) {
        for (const AlbumDto& entry : group.albumListDto) entries.push_back(&entry);
    };
    if (tab == SPECIAL_TITLE_TAB) {
        std::ranges::for_each(subList, add);
    } else if (filter > 0) {
        // Position 0 of the pull-down is "all", so the groups are shifted by one: filter 2 takes
        // mainList[1]. This relies on the groups coming in the same order as the names in the
        // pull-down. A filter past the last group, such as 3 with two groups, gives no entries.
        if (filter - 1 < std::ssize(mainList)) add(mainList[filter - 1]);
    } else {
        std::ranges::for_each(mainList, add);
    }
    return entries;
}

void AlbumListPopup::SetAlbumList(int, int titleId) {
    // The mark that asks for the album to be opened is spent once it is open.
    SessionData::Set(ALBUM_OPEN_POPUP_FLAG, false);
    SessionData::Set(ALBUM_SELECT_TITLE_ID, titleId);
    albumTitleId = titleId;
    currentTabId = SessionData::Get(ALBUM_SELECT_TAB, MAIN_TITLE_TAB);
    Find<Label>("ConditionPanel/MainButton/Label").SetText(Message::AlbumMainButton);
    Find<Label>("ConditionPanel/SpecialButton/Label").SetText(Message::AlbumSpecialButton);
    // The panel's resting place, taken before anything scrolls it; `PositionGrid` returns to it
    // when no saved position applies.
    localPanelPositon = Find("ScrollPanel").position;
    // Sort, filter and title id must be set before `FillPullDowns`, which selects the current
    // items from them.
    currentSort = SessionData::Get(ALBUM_SELECT_SORT, SORT::ALL);
    currentFilter = SessionData::Get(ALBUM_SELECT_FILTER_ID, 0);
    FillPullDowns();
    if (const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId)) {
        // The title's colours are kept for the entries, so they have to be set before the grid is
        // built.
        Find<Label>("TitleLabel").SetText(title->name.value_or(""));
        titleBgColor = title->bgColor1;
        titleChColor = title->textColor1;
    }
    // With this mark set, the answer that `AlbumDao` keeps is dropped before the load starts;
    // otherwise `Using` would return at once and the old entries would be shown again. The mark
    // works once.
    if (SessionData::Get(ALBUM_DETAIL_POPUP_FLAG)) {
        AlbumDao::Reset();
        SessionData::Set(ALBUM_DETAIL_POPUP_FLAG, false);
    }
    StartTask(LoadAlbum());
}

// Without an answer the lists are empty, since `Using` clears them before it asks, and the steps
// below still run, so the reader gets the empty state and not a blank panel.
Task AlbumListPopup::LoadAlbum() {
    co_await AlbumDao::Using(Json{{"title_id", albumTitleId}});
    FillPullDowns();
    // Copies, because the lists in `AlbumDao` are shared and are cleared by its next request,
    // while the grid may be rebuilt from these at any change of tab or filter.
    mainAlbumList = AlbumDao::GetMainAlbumList();
    subAlbumList = AlbumDao::GetSubAlbumList();
    // The handlers come after the lists are in place, so that a choice made during the first load
    // cannot rebuild the grid from an album that has not arrived.
    Find<PullDownList>("SortPullDownBase/SortPullDown").onChange.Set(Bind(&AlbumListPopup::OnChangePullDown));
    Find<PullDownList>("SortPullDownBase/PosseesionPullDown").onChange.Set(Bind(&AlbumListPopup::OnChangeSortPullDown));
    isLoaded_ = true;
    SelectTab();
}

void AlbumListPopup::FillPullDowns() {
    auto& filter = Find<PullDownList>("SortPullDownBase/SortPullDown");
    filter.Clear();
    // Without character data for the title the error scene is started, and both pull-downs are
    // left as they are at this point.
    const Rows<MCharaDto>* characters = MasterDao::mCharaDao.GetDtoListTitle(albumTitleId);
    if (!characters) {
        Scene::StartTask(CommonSceneManager::ErrorScene());
        return;
    }
    charaNameFilterList = {Message::AllPullDown};
    for (const Row<MCharaDto>& character : *characters) {
        // A character without a story in this title gets no place in the pull-down, which also
        // keeps the positions in step with the album's groups.
        if (!MasterDao::mGstoryDao.GetDtoListTitleChara(albumTitleId, character->charaId).empty()) {
            charaNameFilterList.push_back(character->name.value_or(""));
        }
    }
    // A remembered position may come from a longer list. With "all" and two characters the size is
    // 3, so a saved 3 falls back to 0, where indexing below would otherwise run past the end.
    if (currentFilter >= std::ssize(charaNameFilterList)) currentFilter = 0;
    filter.items = charaNameFilterList;
    filter.SetValue(charaNameFilterList[currentFilter]);

    auto& order = Find<PullDownList>("SortPullDownBase/PosseesionPullDown");
    order.Clear();
    sortNameList = {Message::AllPullDown, Message::AlbumOwned};
    order.items = sortNameList;
    order.SetValue(sortNameList[currentSort == SORT::POSSEESION ? 1 : 0]);
}

// The one place that builds the grid. The callers set the tab, filter or sort first, and the sort
// also in the session, where `SelectCreateAlbum` reads it.
void AlbumListPopup::SelectTab() {
    SessionData::Set(ALBUM_SELECT_TAB, currentTabId);
    Node& grid = Find("ScrollPanel/AlbumGrid");
    grid.DestroyChildren();
    // These two lists are gathered anew along with the entries; left over, they would let the
    // preview page through pictures of the previous selection.
    albumPreviewFilterList.clear();
    touchVoiceList.clear();
    for (const auto& [name, tab] : {std::pair{"MainButton", MAIN_TITLE_TAB}, {"SpecialButton", SPECIAL_TITLE_TAB}}) {
        Node& button = Find("ConditionPanel").Find(name);
        const bool isSelected = tab == currentTabId;
        button.Get<Sprite>().color = isSelected ? kLabelColorPink : kLabelColorWhite;
        button.Find<Label>("Label").color = isSelected ? kLabelColorWhite : kLabelColorPink;
    }
    // The character filter has no effect on the special tab, so its pull-down is hidden there.
    Find("SortPullDownBase/SortPullDown").SetActive(currentTabId == MAIN_TITLE_TAB);
    for (const AlbumDto* entry : EntriesOf(currentTabId, currentFilter, mainAlbumList, subAlbumList)) {
        SelectCreateAlbum(*entry);
    }
    // Before the load has ended an empty grid says nothing about the album, so the notice waits
    // for it.
    Find("ScrollPanel/EmptyState").SetActive(isLoaded_ && grid.Get<Arranger>().Items().empty());
    isRoll = false;
    PositionGrid();
    // Cleared only after `PositionGrid` has read it, so a saved position is restored once and
    // later rebuilds start from the resting place.
    SessionData::Set(ALBUM_SCROLL_POSITION_FLAG, false);
}

void AlbumListPopup::SelectCreateAlbum(const AlbumDto& dto) {
    const bool isMovie = dto.albumType == ALBUM_TYPE_MOVIE;
    // The preview gets the pictures that are released, in grid order. Movies are left out because
    // they open in their own panel.
    if (dto.releaseFlag && !isMovie) {
        albumPreviewFilterList.push_back(dto.DownloadFileName());
        if (dto.touchVoiceInfoList) touchVoiceList.emplace_back().Set(dto.DownloadFileName(), *dto.touchVoiceInfoList);
    }
    // Only locked entries are dropped here, so the lists filled above match the grid under either
    // sort.
    if (SessionData::Get(ALBUM_SELECT_SORT, SORT::ALL) == SORT::POSSEESION && !dto.releaseFlag) return;

    Node& entry = Find("ScrollPanel/AlbumButtonBase").Clone(Find("ScrollPanel/AlbumGrid"));
    entry.name = std::to_string(dto.albumId);
    entry.scale = {1, 1};
    entry.SetActive(true);
    auto& label = entry.Find<Label>("Label");
    label.color = titleChColor;
    if (const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(dto.gstoryId))
        label.SetText(story->name.value_or(""));
    entry.Find<Sprite>("GradationSprite").color = titleBgColor;
    entry.Find("MovieMark").SetActive(isMovie && dto.releaseFlag);
    entry.Find("VoiceMark").SetActive(dto.touchVoiceInfoList.has_value() && dto.releaseFlag);
    entry.Find("LockMark").SetActive(!dto.releaseFlag);
    auto& button = entry.Find<Button>("Button");
    Node& texture = entry.Find("Texture");
    if (dto.releaseFlag) {
        std::function<void()> tap;
        if (isMovie) {
            // The movie passes the raw `downloadFileName` field, which may be empty and gets its
            // host when tapped; a picture passes the result of `DownloadFileName()`.
            tap = Bind(&AlbumListPopup::OnTapThumbnailMovie, dto.downloadFileName, dto.gstoryId);
        } else {
            tap = Bind(&AlbumListPopup::OnTapThumbnail, dto.DownloadFileName());
        }
        StartTask(LoadThumbnail(&texture.Get<Picture>(), &button, dto.ThumbnailFileName(), std::move(tap)));
    } else {
        // A locked entry needs no download, so it answers at once, and its tap leads to the story
        // it belongs to.
        button.onTap.Set(Bind(&AlbumListPopup::OnTapStory, dto.gstoryId, dto.albumId));
        texture.Find("Loading").SetActive(false);
        texture.Get<Picture>().texture = Texture::Load(kLockedPicture);
        texture.Get<TweenAlpha>().Restart();
    }
}

// The entry answers once its picture's request has ended, with or without a picture, which comes at its own size.
Task AlbumListPopup::LoadThumbnail(Ref<Picture> picture, Ref<Button> button, std::string url,
                                   std::function<void()> tap) {
    const TexturePtr texture = co_await CommonWebRequest::Texture(std::move(url));
    if (texture && picture) {
        picture->Find("Loading").SetActive(false);
        picture->texture = texture;
        picture->Get<TweenAlpha>().Restart();
    }
    // The grid can be rebuilt while the request runs, which destroys this entry, so picture and
    // button are each tested after the wait.
    if (button) button->onTap.Set(std::move(tap));
}

void AlbumListPopup::PositionGrid() {
    Find<Arranger>("ScrollPanel/AlbumGrid").Reposition();
    auto& view = Find<ScrollView>("ScrollPanel");
    Vec2 target = localPanelPositon;
    if (SessionData::Get(ALBUM_SCROLL_POSITION_FLAG)) {
        Arranger::Settle(view.GetNode());
        // Only the height is restored; the horizontal place stays that of the resting position.
        target.y = float(SessionData::Get(ALBUM_SCROLL_VERTICAL_POSITION));
    }
    view.SpringTo(target, SPRING_POWER);
}

void AlbumListPopup::OnChangePullDown() {
    const std::string& value = Find<PullDownList>("SortPullDownBase/SortPullDown").Value();
    // An empty value is no choice, so the current filter stands.
    if (value.empty()) return;
    currentFilter = PositionOf(charaNameFilterList, value);
    SessionData::Set(ALBUM_SELECT_FILTER_ID, currentFilter);
    SelectTab();
}

void AlbumListPopup::OnChangeSortPullDown() {
    const std::string& value = Find<PullDownList>("SortPullDownBase/PosseesionPullDown").Value();
    if (value.empty()) return;
    // Position 1 is the "owned" label, as laid out in `FillPullDowns`; any other position means
    // all.
    currentSort = PositionOf(sortNameList, value) == 1 ? SORT::POSSEESION : SORT::ALL;
    SessionData::Set(ALBUM_SELECT_SORT, currentSort);
    SelectTab();
}

void AlbumListPopup::OnTapTab(int tab) {
    if (tab == currentTabId || isRoll) return;
    // Blocks further tab taps until `SelectTab` has rebuilt the grid and clears it.
    isRoll = true;
    Find<ScrollView>("ScrollPanel").ResetPosition();
    currentTabId = tab;
    SelectTab();
}

void AlbumListPopup::OnTapThumbnail(std::string downloadFileName) {
    auto& preview = CommonPopupManager::ShowPopup<AlbumPreviewPopup>(KestleConfig::POPUP_PREVIEW_ALBUM);
    preview.SetThumnailTexture(std::move(downloadFileName), albumPreviewFilterList);
    if (!touchVoiceList.empty()) preview.SetTouchVoiceBaseData(touchVoiceList);
}

void AlbumListPopup::OnTapThumbnailMovie(std::string rawFileName, int gstory) {
    // An entry without a file of its own has nothing to play: the bare content host is no movie.
    if (rawFileName.empty()) return;
    // Tells the movie's side where to return, falling back to the album scene when no scene name
    // is stored.
    SessionData::Set(MOVIE_RETURN_SCENE, SessionData::Get(SCENE_NAME, SceneName::AlbumListScene));
    SessionData::Set(STORY_DETAIL_POPUP_FROM_MOVIE_FLAG, 1);
    SessionData::Set(MOVIE_GSTORY_ID, gstory);
    // Host and file name are joined as they are, with no separator added.
    DownloadMoviePanel::Show().LocalMoviePlay(MasterDao::mSrcDomain + rawFileName,
                                              std::to_string(SessionData::Get(ALBUM_SELECT_TITLE_ID)));
}

void AlbumListPopup::OnTapStory(int storyId, int) {
    // The next opening must ask the server again, since the story may change what is released.
    AlbumDao::Reset();
    if (!Scene::FindComponent<AlbumListSceneController>()) {
        // Opened from elsewhere, the album has nobody to hand the story over to: it opens the detail itself, over
        // whatever opened the album, and keeps no mark for a scene that will not read it.
        SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, false);
        SessionData::Set(ALBUM_OPEN_POPUP_FLAG, false);
        CommonPopupManager::ClosePopup();
        OpenStoryDetail(storyId);
        return;
    }
    SessionData::Set(ALBUM_SELECT_GSTORY_ID, storyId);
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, true);
    SessionData::Set(ALBUM_OPEN_POPUP_FLAG, true);
    // Read before the popup closes, and kept as a whole number: 412.6 is stored as 413. Tab, sort
    // and filter stay in the session too, so the reopened album looks as it was left.
    SessionData::Set(ALBUM_SCROLL_VERTICAL_POSITION, int(std::lround(Find("ScrollPanel").position.y)));
    SessionData::Set(ALBUM_SCROLL_POSITION_FLAG, true);
    CommonPopupManager::ClosePopup();
}

void AlbumListPopup::OnCloseButton() {
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, false);
    SessionData::Set(ALBUM_OPEN_POPUP_FLAG, false);
    // Unlike leaving for a story, closing forgets the reader's choices, and the next opening
    // starts on the main tab with everything shown.
    SessionData::Set(ALBUM_SELECT_FILTER_ID, 0);
    SessionData::Set(ALBUM_SELECT_SORT, SORT::ALL);
    SessionData::Set(ALBUM_SELECT_TAB, MAIN_TITLE_TAB);
    AlbumDao::Reset();
    CommonPopupManager::ClosePopup();
}

// `AlbumDao` is static and outlives the popup, so its answer is also dropped when the popup goes
// away without the close button.
void AlbumListPopup::OnDestroy() {
    AlbumDao::Reset();
}
