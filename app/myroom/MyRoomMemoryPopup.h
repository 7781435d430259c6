// The memories of the room's character, on four tabs: the stories of his levels, his event stories from gacha
// series, the album and his message stories, all of them or only those the reader has. From a row the reader reads
// a story, opens its item detail, views and saves a still, plays a movie or replays a message, which the server is
// told of. Each opening loads them anew. A Lite room's layout has no level tab and the same class behind it.
//
//     CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_MEMORY);
#pragma once

#include <string>

#include "app/myroom/MyRoomPaths.h"
#include "platform/core/Binder.h"

class Picture;
struct MemoryStoryDto;

class MyRoomMemoryPopup : public Component {
public:
    enum class TAB { REWARD, SECRET, ALBUM, MESSAGE };
    enum class FILTER { ALL, OWN };
    static constexpr int ALBUM_TYPE_STILL = 1, ALBUM_TYPE_MOVIE = 2, ALBUM_TYPE_VOICE = 3, ALBUM_TYPE_LIVE2D = 4;
    static constexpr int FLAG_ON = 1, FLAG_OFF = 0;
    static constexpr int COMPEL_MESSAGE_ACTION_TYPE_MEMORY_PLAY = 2;

    static void Describe(Binder<MyRoomMemoryPopup>& bind);

    void OnRewardStoryTab() { StartTask(ChangeTab(TAB::REWARD)); }
    void OnEventStoryTab() { StartTask(ChangeTab(TAB::SECRET)); }
    void OnAlbumTab() { StartTask(ChangeTab(TAB::ALBUM)); }
    void OnMessageTab() { StartTask(ChangeTab(TAB::MESSAGE)); }
    void OnAllButton() { OnFilterTabContents(FILTER::ALL); }
    void OnOwnButton() { OnFilterTabContents(FILTER::OWN); }
    void OnCloseButton();

    void StartStory(int gstoryId);
    void MessageStartStory(int gstoryId);
    void OnStoryThumbnail(const MemoryStoryDto& dto);
    void OnTapThumbnail(std::string downloadFileName);
    void OnTapThumbnailMovie(std::string downloadFileName);

    /// The Lite room's popup: no level tab.
    int lite = 0;

    TAB nowSelectTab = TAB::REWARD;
    FILTER nowFilterButton = FILTER::ALL;
    bool isCreatedRewardStory = false, isCreatedEventStory = false, isCreatedAlbum = false, isCreatedMessage = false;
    bool isChanging = false, isShowPopupFirst = true, isFilterChanging = false;
    int eventStoryReleaseCount = 0, eventStoryAllCount = 0;
    int action_type = 0;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task StartMemories();
    void SetCharaInfo();
    Task ShowPicture(Ref<Picture> picture, std::string url);
    void SetTabEvent();
    void SetFilterButtonEvent();
    void SetUnplayedMessageNewIcon();
    Task ChangeTab(TAB nextTab);
    void OnFilterTabContents(FILTER filterType);
    void SetFilterButton(FILTER filterButton);
    void ResetScroll();
    void BuildTab(TAB tab);
    void CreateRewardStoryContainer();
    void CreateEventStoryContainer();
    void CreateAlbumContainer();
    void CreateMessageContainer();

    Node& Container(TAB tab) const;
    Node& MakeGrid(Node& container, Vec2 place);
    /// A story's row; false when its story or title is not in the master data.
    bool CreateStoryRow(Node& grid, const MemoryStoryDto& story, bool isEvent);
    void SetCounter(int released, int all);
    Vec2 TabBarPosition(TAB tab) const;
    const char* TabName(TAB tab) const;
};
