/*
 * Fills a grid with one button per title and opens a title's album popup over it, moving between
 * album, story detail and movie through flags and ids kept in the session. OnCreate reads the
 * marks left by the page the reader comes from, then StartAlbum waits for the title data and sets
 * the order list, whose change handler builds the grid. Closing the album may lead to a story
 * detail, and closing that detail runs StartAlbum again to reopen the album, so StartAlbum must
 * bear being run more than once per scene.
 */
#include "app/personal/album/AlbumListSceneController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/EventLogConfig.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/Overlay.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/personal/PersonalKeys.h"
#include "app/personal/PersonalPaths.h"
#include "app/personal/album/AlbumDao.h"
#include "app/personal/album/AlbumListPopup.h"
#include "app/personal/album/AlbumMessage.h"
#include "app/personal/bookshelf/ShelfTitleButton.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/Sprite.h"

using namespace SessionDataKey;

REGISTER_COMPONENT(AlbumListSceneController);

namespace {

constexpr int kLoadingBehindPopup = 500;
constexpr char kLoadingPanel[] = "Prefabs/Common/LoadingPanel";

}  // namespace

void AlbumListSceneController::Describe(Binder<AlbumListSceneController>&) {}

void AlbumListSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::AlbumSceneName, SelectedFooterButtonType::NONE, true);
    // The panel is created hidden and stays so until a title is tapped; OnAlbumClosed hides it
    // again.
    if (!loadingPanel_) {
        Node& loading = Overlay::Add(kLoadingPanel);
        loading.name = "Loading";
        loadingPanel_ = loading.Get<LoadingPanel>();
        loadingPanel_->Invisibul();
    }
    StartTask(EventLogDao::DoEventLogAPI(EventLogConfig::ACTION_SCREEN_VIEW, "AlbumListScene"));
    titleGrid_ = Find("Frame/ScrollPanel/TitleGrid");
    titleButtonBase_ = Find("Frame/ScrollPanel/TitleButtonBase");
    Find<Label>("Frame/AlbumIcon/TitleLabel").SetText(Message::AlbumTitleLabel);
    // Bound before StartAlbum gives the list its value, because OnChangePullDown is where the
    // title buttons are made.
    Find<PullDownList>("Frame/SortPullDownBase/SortPullDown")
        .onChange.Set(Bind(&AlbumListSceneController::OnChangePullDown));
    // Cleared before the StartAlbum below, which would otherwise open the album left from an
    // earlier visit. On the way back from a story or a movie the album opens later, once the
    // detail closes and its callback sets this flag.
    SessionData::Set(ALBUM_OPEN_POPUP_FLAG, false);

    if (SessionData::Get(STORY_DETAIL_POPUP_FLAG) == 1) {
        // The mark is used up here, so that a later visit does not open the same detail again. The
        // story id is copied because OpenStoryDetailPopup reads ALBUM_SELECT_GSTORY_ID, whichever
        // way the reader came.
        SessionData::Set(STORY_DETAIL_POPUP_FLAG, 0);
        SessionData::Set(ALBUM_SELECT_GSTORY_ID, SessionData::Get(GSTORY_ID));
        SessionData::Set(ALBUM_DETAIL_POPUP_FLAG, true);
        OpenStoryDetailPopup();
    } else if (SessionData::Get(STORY_DETAIL_POPUP_FROM_MOVIE_FLAG) == 1) {
        SessionData::Set(STORY_DETAIL_POPUP_FROM_MOVIE_FLAG, 0);
        SessionData::Set(ALBUM_SELECT_GSTORY_ID, SessionData::Get(MOVIE_GSTORY_ID));
        SessionData::Set(ALBUM_DETAIL_POPUP_FLAG, true);
        OpenStoryDetailPopup();
    } else {
        // A visit that is no return starts with no filter and on the main tab; the two branches
        // above leave both as they were, so the album reopens where it was left.
        SessionData::Set(ALBUM_SELECT_FILTER_ID, 0);
        SessionData::Set(ALBUM_SELECT_TAB, 1);
    }
    currentSortId = SessionData::Get(ALBUM_TITLE_SELECT_SORT_ID, 0);
    StartTask(StartAlbum());
}

void AlbumListSceneController::OnDestroy() {
    // The title data sits in static members and so belongs to no scene; it is reset as this one
    // goes.
    AlbumTitleDao::Reset();
}

Task AlbumListSceneController::StartAlbum() {
    co_await AlbumTitleDao::Using();
    // StartAlbum runs again after each closed story detail, but the scene itself may start only
    // once.
    if (!isStarted_) {
        isStarted_ = true;
        StartTask(CommonSceneManager::StartScene());
    }
    auto& pullDown = Find<PullDownList>("Frame/SortPullDownBase/SortPullDown");
    pullDown.Clear();
    sortNameList = {Message::NewStorySortLabel, Message::ReleaseSortLabel};
    pullDown.items = sortNameList;
    // Any kept value other than 1 selects the first entry, so the index stays within the two
    // names.
    pullDown.SetValue(sortNameList[currentSortId == 1 ? 1 : 0]);
    // The album goes before the detail: with both flags set, the detail waits until OnAlbumClosed
    // finds its flag.
    if (SessionData::Get(ALBUM_OPEN_POPUP_FLAG)) {
        OnTapTitle(SessionData::Get(ALBUM_SELECT_TITLE_ID));
    } else if (SessionData::Get(STORY_DETAIL_POPUP_OPEN_FLAG)) {
        OpenStoryDetailPopup();
    }
}

void AlbumListSceneController::OnChangePullDown() {
    const std::string& value = Find<PullDownList>("Frame/SortPullDownBase/SortPullDown").Value();
    // With no value there is nothing to look up, so the grid and the kept order stay as they are.
    if (value.empty()) return;
    const auto found = std::ranges::find(sortNameList, value);
    currentSortId = found == sortNameList.end() ? 0 : int(found - sortNameList.begin());
    SessionData::Set(ALBUM_TITLE_SELECT_SORT_ID, currentSortId);
    titleGrid_->DestroyChildren();
    const AlbumTitleDto& titles = AlbumTitleDao::AlbumtitleDto;
    for (const int titleId : currentSortId == 1 ? titles.GetReverseTitleIdList() : titles.TitleIdList) {
        CreateTitleButton(titleId);
    }
    titleGrid_->Get<Arranger>().Reposition();
    // The grid's items are counted, not the ids, since CreateTitleButton adds nothing for a title
    // that yields no button.
    Find("Frame/ScrollPanel/EmptyState").SetActive(titleGrid_->Get<Arranger>().Items().empty());
}

void AlbumListSceneController::CreateTitleButton(int titleId) {
    if (Node* button = ShelfTitleButton::Create(*titleButtonBase_, *titleGrid_, titleId, true)) {
        button->Find<Button>("Button").onTap.Set(Bind(&AlbumListSceneController::OnTapTitle, titleId));
    }
}

void AlbumListSceneController::OnTapTitle(int titleId) {
    // Kept so that StartAlbum can reopen this same title after a story detail.
    SessionData::Set(ALBUM_SELECT_TITLE_ID, titleId);
    auto& popup = CommonPopupManager::ShowPopup<AlbumListPopup>(KestleConfig::POPUP_ALBUM_LIST,
                                                                Bind(&AlbumListSceneController::OnAlbumClosed));
    // On the scene's own layer, under the popups' one: it shades the titles, and the album above it takes taps.
    loadingPanel_->GetNode().SetLayer("UI");
    loadingPanel_->Get<Panel>().depth = kLoadingBehindPopup;
    loadingPanel_->SetActive(true);
    popup.SetAlbumList(currentSortId, titleId);
}

void AlbumListSceneController::OnAlbumClosed() {
    if (loadingPanel_) loadingPanel_->Invisibul();
    // The flag is set when the album was closed in favour of a story's detail; on a plain close
    // the reader stays with the titles.
    if (SessionData::Get(STORY_DETAIL_POPUP_OPEN_FLAG)) OpenStoryDetailPopup();
}

void AlbumListSceneController::OpenStoryDetailPopup() {
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_ALBUM_LIST_SCENE_CONTROLLER);
    // Cleared before the detail opens, so that the callback below finds it set only if it was set
    // again in the meantime. In that case the callback leaves the album closed; otherwise it
    // rereads the order and has StartAlbum reopen the album.
    SessionData::Set(STORY_DETAIL_POPUP_OPEN_FLAG, false);
    OpenStoryDetail(SessionData::Get(ALBUM_SELECT_GSTORY_ID), Bind([this] {
                        if (SessionData::Get(STORY_DETAIL_POPUP_OPEN_FLAG)) return;
                        currentSortId = SessionData::Get(ALBUM_TITLE_SELECT_SORT_ID, 0);
                        SessionData::Set(ALBUM_OPEN_POPUP_FLAG, true);
                        StartTask(StartAlbum());
                    }));
}
