// One title's album in two tabs, main and special stories, with a filter by character and an "All" / "Owned" order.
// An owned picture opens the preview, an owned movie plays, and a locked entry closes the album for the detail of the
// story that unlocks it. The album keeps its tab, filter, order and scroll place in the session for the way back.
#pragma once

#include <functional>
#include <string>

#include "app/core/SessionDataKey.h"
#include "app/data/master/MCharaDao.h"
#include "app/personal/album/AlbumDao.h"
#include "app/personal/album/TouchVoiceListData.h"
#include "platform/core/Binder.h"
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/Task.h"

class Button;
class Picture;

class AlbumListPopup : public Component {
public:
    enum ALBUMTYPE { ALBUM_TYPE_STILL = 1, ALBUM_TYPE_MOVIE = 2, ALBUM_TYPE_VOICE = 3, ALBUM_TYPE_LIVE2D = 4 };
    using SORT = AlbumListSort;
    static constexpr int MAIN_TITLE_TAB = 1, SPECIAL_TITLE_TAB = 2;
    static constexpr float SPRING_POWER = 10.0f;

    static void Describe(Binder<AlbumListPopup>& bind);

    /// `tab` is not used: the tab is the one kept in the session.
    void SetAlbumList(int tab, int titleId);

    void OnTapMainTitleTab() { OnTapTab(MAIN_TITLE_TAB); }
    void OnTapSpecialTitleTab() { OnTapTab(SPECIAL_TITLE_TAB); }
    void OnCloseButton();
    void OnTapThumbnail(std::string downloadFileName);
    void OnTapThumbnailMovie(std::string rawFileName, int gstory);
    void OnTapStory(int storyId, int id);
    void OnChangePullDown();
    void OnChangeSortPullDown();

    /// The entries that a tab shows, in order: of one character's group on the main tab (filter position n > 0
    /// is group n - 1), or of all groups.
    static std::vector<const AlbumDto*> EntriesOf(int tab, int filter, const std::vector<AlbumListDto>& mainList,
                                                  const std::vector<AlbumListDto>& subList);

    int albumTitleId = 0;
    int currentTabId = MAIN_TITLE_TAB;
    SORT currentSort = SORT::ALL;
    int currentFilter = 0;
    std::vector<AlbumListDto> mainAlbumList, subAlbumList;
    std::vector<std::string> charaNameFilterList;
    std::vector<std::string> sortNameList;
    std::vector<std::string> albumPreviewFilterList;
    std::vector<TouchVoiceListData> touchVoiceList;
    Color titleBgColor, titleChColor;
    Vec2 localPanelPositon;
    bool isRoll = false;

protected:
    void OnDestroy() override;

private:
    Task LoadAlbum();
    Task LoadThumbnail(Ref<Picture> picture, Ref<Button> button, std::string url, std::function<void()> tap);
    void FillPullDowns();
    void OnTapTab(int tab);
    void SelectTab();
    void SelectCreateAlbum(const AlbumDto& dto);
    void PositionGrid();

    bool isLoaded_ = false;
};
