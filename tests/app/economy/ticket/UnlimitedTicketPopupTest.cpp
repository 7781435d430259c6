/*
 * Checks how the story list of a running unlimited ticket grows page by page and how its character
 * filter narrows it. Open builds a reply of known size from the master data, has the service send
 * it and shows the popup; the tests then work the scroll view or the filter and count the entries
 * in the grid. The figures rest on 60 stories and pages of 27.
 */
#include "app/economy/ticket/UnlimitedTicketPopup.h"

#include "app/core/SessionData.h"
#include "app/core/net/LoadingPanel.h"
#include "app/data/MasterDao.h"
#include "app/economy/EconomyKeys.h"
#include "app/economy/EconomyPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/PullDownList.h"
#include "platform/ui/ScrollView.h"
#include "tests/app/core/CoreTest.h"

using namespace SessionDataKey;

namespace {

class UnlimitedTicketPopupTest : public CoreTest {
protected:
    UnlimitedTicketPopupTest() {
        RegisterReader();
        Await(MasterDao::Using(false));
        // The service takes seconds while the clock gives milliseconds, hence the division; a
        // ticket used 600 seconds ago is ten minutes into its run.
        service.Command("set unlimitedTicket.usedAt " + std::to_string(Clock::UnixMilliseconds() / 1000 - 600));
    }

    /// Covers 60 of the master's stories, each of one of the title's first two characters in turn.
    void Open() {
        // Stops at the first title with two characters or more, leaving titleId and characters
        // belonging together; the filter test needs both characters.
        for (const Row<MTitleDto>& title : MasterDao::mTitleDao.GetDtoList()) {
            if (characters.size() >= 2) break;
            titleId = title->titleId;
            const Rows<MCharaDto>* own = MasterDao::mCharaDao.GetDtoListTitle(titleId);
            characters = own ? *own : Rows<MCharaDto>();
        }
        ASSERT_GE(characters.size(), 2u);
        std::string list;
        int n = 0;
        for (int id = 1; id < 100000 && n < 60; ++id) {
            const Row<MGstoryDto> story = MasterDao::mGstoryDao.GetDto(id);
            // Ids without a story, or whose title is not in the master, are passed over without
            // being counted.
            if (!story || !MasterDao::mTitleDao.GetDto(story->titleId)) continue;
            // Doubled braces come out as single ones, giving entries such as
            // "5":{"m_gstory_id":5,"m_chara_id_list":[9]}. Even n takes the first character and
            // odd n the second, so each has 30 stories.
            list += Format(R"({0}"{1}":{{"m_gstory_id":{1},"m_chara_id_list":[{2}]}})", list.empty() ? "" : ",", id,
                           characters[n % 2]->charaId);
            ++n;
        }
        ASSERT_EQ(n, 60);
        service.Command("fail /api/get_unlimited_ticket_story_list_api.php patch m_gstory_data_list {" + list + "}");
        popup = &CommonPopupManager::ShowPopup<UnlimitedTicketPopup>(KestleConfig::POPUP_UNILIMITED_TICKET);
        popup->ShowUnlimitedTicketPopup(1, titleId);
        RunSeconds(2);
    }

    // Doomed nodes can still be among the children, so counting them too would include entries
    // already on their way out.
    int Entries() const {
        int n = 0;
        for (Node* child : popup->Find("ScrollPanel/StoryGrid").Children())
            n += child->IsActiveSelf() && !child->IsDoomed();
        return n;
    }

    bool IsLoading() const {
        const LoadingPanel* panel = Scene::FindComponent<LoadingPanel>();
        return panel && panel->GetNode().IsActiveSelf();
    }

    int titleId = 0;
    Rows<MCharaDto> characters;
    UnlimitedTicketPopup* popup = nullptr;
};

}  // namespace

// Held at the end of the list, the grid asks for more only once it has stayed there for more than 20 frames.
TEST_F(UnlimitedTicketPopupTest, MoreEntriesComeOnTheTwentyFirstFrameAtTheEnd) {
    Open();
    ASSERT_EQ(Entries(), 27);
    auto& scroll = popup->Find<ScrollView>("ScrollPanel");
    DragAndHold(PointOf(popup->Find("ScrollPanel")), {0, -40}, 2);
    for (int frame = 1; frame <= 21; ++frame) {
        // The amount is put back to the end before each frame, since leaving the end would
        // interrupt the stay being counted.
        scroll.SetAmount(1);
        RunFrames(1);
        EXPECT_EQ(IsLoading(), frame == 21) << frame;
    }
    Release();
    RunSeconds(2);
    EXPECT_EQ(Entries(), 54);

    // A drag begun and let go between two frames still starts the count.
    scroll.BeginDrag();
    scroll.EndDrag();
    for (int frame = 1; frame <= 21; ++frame) {
        scroll.SetAmount(1);
        RunFrames(1);
    }
    RunSeconds(2);
    // The last page is a short one: 27 + 27 + 6 = 60.
    EXPECT_EQ(Entries(), 60);
}

// A character chosen in the filter is remembered by its place in the list, and only its stories are shown.
TEST_F(UnlimitedTicketPopupTest, AChosenCharacterIsKeptByItsPlaceInTheFilter) {
    Open();
    auto& filter = popup->Find<PullDownList>("SortPullDownBase/SortPullDown");
    ASSERT_EQ(filter.items,
              (std::vector<std::string>{"All", characters[0]->name.value_or(""), characters[1]->name.value_or("")}));
    filter.SetValue(characters[1]->name.value_or(""));
    RunFrames(2);
    // "All" has place 0, so the second character has place 2; the place is stored, not the
    // charaId.
    EXPECT_EQ(SessionData::Get(UNLIMITED_TICKET_FILTER_ID), 2);
    // This character has 30 stories, of which the first page shows 27.
    EXPECT_EQ(Entries(), 27);
    filter.SetValue("All");
    RunFrames(2);
    EXPECT_EQ(SessionData::Get(UNLIMITED_TICKET_FILTER_ID), 0);
}
