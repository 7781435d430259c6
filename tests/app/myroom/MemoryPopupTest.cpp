#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomMemoryDao.h"
#include "app/myroom/MyRoomMemoryPopup.h"
#include "app/myroom/MyRoomPaths.h"
#include "platform/data/Format.h"
#include "platform/draw/Texture.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Widget.h"
#include "tests/app/core/CoreTest.h"
#include "tests/app/myroom/ListWindow.h"

class MemoryPopupTest : public CoreTest {
protected:
    MemoryPopupTest() {
        RegisterReader();
        service.Command("set myroom.current 31");
        service.Command("set myroom.charas.31.welcomed true");
        MyRoomDao::charaId = 31;
        Await(MasterDao::Using(false));
        MasterDao::mCacheTypeParamName = "cache_type";
    }
};

// The album asks for the picture of every entry the reader owns as it is built, those below the view too.
TEST_F(MemoryPopupTest, TheAlbumAsksForEveryOwnedPictureAtOnce) {
    auto& popup = CommonPopupManager::ShowPopup<MyRoomMemoryPopup>(KestleConfig::POPUP_MYROOM_MEMORY);
    RunSeconds(3);
    ASSERT_FALSE(MyRoomMemoryDao::albumList.empty());
    const MemoryAlbumDto still = MyRoomMemoryDao::albumList.front();
    MyRoomMemoryDao::albumList.clear();
    for (int i = 0; i < 30; ++i) {
        MemoryAlbumDto entry = still;
        entry.sortNumber = i + 1;
        entry.releaseFlag = i % 10 == 9 ? 0 : 1;
        entry.thumbnailFileName =
            Host("album/" + std::to_string(i) + ".png", ::Texture::Create(4, 4)->EncodePng()) + "?cache_type=2";
        MyRoomMemoryDao::albumList.push_back(entry);
    }
    TakePaths();
    popup.OnAlbumTab();
    RunSeconds(5);
    int asked = 0;
    for (const std::string& path : TakePaths()) asked += path.find("album/") != std::string::npos;
    EXPECT_EQ(asked, 27);
}

// An owned entry shows its picture as soon as it comes, also in a row below the view; a movie looks like any other
// entry. An entry the reader lacks shows the empty frame.
TEST_F(MemoryPopupTest, AnAlbumRowShowsItsPictureOnceItComesWhereverItStands) {
    auto& popup = CommonPopupManager::ShowPopup<MyRoomMemoryPopup>(KestleConfig::POPUP_MYROOM_MEMORY);
    RunSeconds(3);
    ASSERT_FALSE(MyRoomMemoryDao::albumList.empty());
    const MemoryAlbumDto model = MyRoomMemoryDao::albumList.front();
    MyRoomMemoryDao::albumList.clear();
    const struct {
        int type, releaseFlag;
    } entries[] = {{1, 1}, {2, 1}, {3, 1}, {2, 0}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1},
                   {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {2, 1}};
    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) {
        MemoryAlbumDto entry = model;
        entry.sortNumber = i + 1;
        entry.albumType = entries[i].type;
        entry.releaseFlag = entries[i].releaseFlag;
        entry.thumbnailFileName =
            Host("album/" + std::to_string(i) + ".png", ::Texture::Create(4, 4)->EncodePng()) + "?cache_type=2";
        MyRoomMemoryDao::albumList.push_back(entry);
    }
    popup.OnAlbumTab();
    RunSeconds(5);
    const Node& grid = popup.GetNode().Find("ScrollPanel/AlbumContainer/Grid");
    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) {
        const Node& row = grid.Find(Format("{0:D5}", i + 1));
        const bool owned = entries[i].releaseFlag != 0;
        EXPECT_EQ(row.Find("Icon").IsActiveSelf(), owned) << i;
        EXPECT_EQ(row.Find("NoImage").IsActiveSelf(), !owned) << i;
        EXPECT_EQ(row.Find<Picture>("Icon").texture != nullptr, owned) << i;
        EXPECT_FALSE(row.TryFind("MovieMark")) << i;
    }
}

// A filter tapped while a tab change runs is not taken: the rows shown always match the filter that is lit.
TEST_F(MemoryPopupTest, TheRowsShownMatchTheFilterLitAlsoWhenItIsTappedDuringATabChange) {
    auto& popup = CommonPopupManager::ShowPopup<MyRoomMemoryPopup>(KestleConfig::POPUP_MYROOM_MEMORY);
    RunSeconds(3);
    ASSERT_FALSE(MyRoomMemoryDao::albumList.empty());
    MemoryAlbumDto lacking = MyRoomMemoryDao::albumList.front();
    lacking.releaseFlag = 0;
    lacking.sortNumber = 99;
    MyRoomMemoryDao::albumList.push_back(lacking);
    const auto lacksShown = [&] {
        int count = 0;
        for (const Node* row : popup.GetNode().Find("ScrollPanel/AlbumContainer/Grid").Children())
            count += row->IsActiveSelf() && row->TryFind("NoImage") && row->Find("NoImage").IsActiveSelf();
        return count;
    };
    popup.OnAlbumTab();
    RunFrames(1);
    ASSERT_TRUE(popup.isChanging);
    popup.OnOwnButton();
    RunSeconds(2);
    EXPECT_EQ(popup.nowFilterButton == MyRoomMemoryPopup::FILTER::OWN, lacksShown() == 0);
    popup.OnOwnButton();
    RunSeconds(2);
    EXPECT_EQ(popup.nowFilterButton, MyRoomMemoryPopup::FILTER::OWN);
    EXPECT_EQ(lacksShown(), 0);
}

// A filter change puts the list back at its place at rest, and a tab's grid stands at its own place in the list; the
// album's first pictures then show whole at the top of the list's window.
TEST_F(MemoryPopupTest, TheListAndTheAlbumsGridStandAtTheirPlaces) {
    auto& popup = CommonPopupManager::ShowPopup<MyRoomMemoryPopup>(KestleConfig::POPUP_MYROOM_MEMORY);
    RunSeconds(3);
    popup.OnAlbumTab();
    RunSeconds(2);
    popup.OnOwnButton();
    RunSeconds(2);
    popup.OnAllButton();
    RunSeconds(2);
    const Node& scroll = popup.GetNode().Find("ScrollPanel");
    const Node& frame = popup.GetNode();
    EXPECT_FLOAT_EQ(scroll.TransformTo(frame).Map(Vec2()).y, -148);
    EXPECT_EQ(scroll.Get<Panel>().clipOffset, Vec2());
    const Node& grid = scroll.Find("AlbumContainer/Grid");
    EXPECT_EQ(grid.position, Vec2(75, -98));

    ExpectFirstCellAtTheWindowsTop(scroll, grid, frame);
}
