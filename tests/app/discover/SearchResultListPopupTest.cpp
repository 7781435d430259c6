/*
 * Drives the popup through its paging with answers scripted ahead of time, so the story counts do
 * not depend on the service's catalogue. The first page is fetched and its request stored in
 * `_Send` before the popup opens. Three more answers are then lined up, and four rounds of holding
 * the scroll view at its end use them up. Each round checks the count, the offsets asked for and
 * the trigger's state, and starts where the one before it ended.
 */
#include "app/discover/search/SearchDataStocker.h"
#include "app/discover/search/SearchResultDao.h"
#include "app/discover/search/SearchResultListPopup.h"
#include "app/discover/search/SearchTopSceneController.h"
#include "platform/ui/ScrollView.h"
#include "tests/app/discover/SearchTest.h"

namespace {

using Send = SearchResultDto::Send;

class SearchResultListPopupTest : public SearchTest {
protected:
    // Builds one answer with ids running from 101 + `first`: Page(20, 5) holds 121 to 125, and
    // Page(30, 0) holds an empty list.
    static std::string Page(int first, int count) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            if (i) list += ",";
            list += R"({"m_gstory_id": ")" + std::to_string(101 + first + i) + R"(", "total_rating_avg": "3"})";
        }
        return R"({"gstory_list": {"limit_min": )" + std::to_string(first) +
               R"(, "limit_max": 10, "sort_type": 9, "order_type": 1, "list": [)" + list + "]}}";
    }
    // Reading also clears the record of calls, so each round sees just the offsets asked for since
    // the last reading.
    std::vector<int> LimitMins() {
        std::vector<int> mins;
        for (const Json& call : service.Calls("/api/get_search_result_api.php"))
            mins.push_back(call["params"]["limit_min"].ToInt());
        service.Command("forget-calls");
        return mins;
    }
};

// The popup lists the first page of the search, and each read-more asks for the next ten once the list has been held
// at its end for 21 frames: 10, then 20, then 25 stories, and a page that brings none ends the reading for good.
TEST_F(SearchResultListPopupTest, ReadsOnTenAtATimeUntilAPageBringsNone) {
    SearchResultDao::init(std::make_unique<SearchDataStocker>());
    const auto& preset = SearchResultDao::_SortOrderPair()[0];
    Send send("love", SearchResultDto::Category::gstory, preset.sortType, preset.orderType);
    send.limit_max = SearchResultDao::_LIMIT_MAX_DEFAULT;
    service.Command("fail /api/get_search_result_api.php patch . " + Page(0, 10) + " times 1");
    ASSERT_TRUE(Await(SearchResultDao::Using(send, "test")));
    SearchTopSceneController::_Send = send;
    service.Command("forget-calls");
    service.Command("fail /api/get_search_result_api.php patch . " + Page(10, 10) + " times 1");
    service.Command("fail /api/get_search_result_api.php patch . " + Page(20, 5) + " times 1");
    service.Command("fail /api/get_search_result_api.php patch . " + Page(30, 0) + " times 1");
    auto& popup = SearchResultListPopup::Open(SearchResultDto::Category::gstory);
    RunSeconds(1);
    EXPECT_EQ(popup._ListCount, 10);
    auto& scroll = *popup.GetNode().FindBelow<ScrollView>();
    // The offset grows by the page size, not by what came: after 25 stories the third round asks
    // from 30. Its empty page sets `_isOver`, so the fourth round asks for nothing.
    const struct {
        int before, count;
        std::vector<int> asked;
        bool over;
    } rounds[] = {{10, 20, {10}, false}, {20, 25, {20}, false}, {25, 25, {30}, true}, {25, 25, {}, true}};
    for (const auto& r : rounds) {
        DragAndHold(PointOf(scroll.GetNode()), {0, -40}, 2);
        for (int frame = 1; frame <= 20; ++frame) {
            scroll.SetAmount(1);
            RunFrames(1);
        }
        EXPECT_EQ(popup.m_moreStart, SearchResultListPopup::APISTAT::dragStart) << r.count;
        EXPECT_EQ(popup._ListCount, r.before) << "nothing is read before the 21st frame";
        scroll.SetAmount(1);
        RunFrames(1);
        Release();
        RunSeconds(2);
        EXPECT_EQ(popup._ListCount, r.count);
        EXPECT_EQ(LimitMins(), r.asked) << r.count;
        EXPECT_EQ(popup._isOver, r.over) << r.count;
        EXPECT_EQ(popup.m_moreStart, SearchResultListPopup::APISTAT::none) << r.count;
    }
}

}  // namespace
