// The reader's shelf: the lists behind the bookshelf's tabs, and the pages of the stories bought in one title.
//
//     co_await BookshelfDao::Using({{"common_master_check_flag", 1}});
//     for (const auto& [storyId, date] : BookshelfDao::ReadingStoryDic()) ...
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"
#include "platform/data/OrderedMap.h"

/// An id and a text, in the order the server gave them, which is the order they are shown in.
using BookshelfIdMap = OrderedMap<int, std::string>;

class BookshelfDao {
public:
    /// Whether this call was answered. The lists are emptied first, so a failed call leaves them empty.
    static TaskOf<bool> Using(Json sendDic);

    static const BookshelfIdMap& PurchaseTitleDic() { return purchaseTitleDic; }
    static const BookshelfIdMap& FavoriteStoryReleaseDateDic() { return favoriteStoryReleaseDateDic; }
    static const BookshelfIdMap& FavoriteStoryGetDateDic() { return favoriteStoryGetDateDic; }
    static const BookshelfIdMap& CampaignTitleDic() { return campaignTitleDic; }
    static const BookshelfIdMap& ReadingStoryDic() { return readingStoryDic; }
    static const BookshelfIdMap& BookmarkTitleDic() { return bookmarkTitleDic; }
    static const BookshelfIdMap& NewStoryDic() { return newStoryDic; }
    static const BookshelfIdMap& CaptionList() { return captionList; }

    /// Nothing when the story has no caption.
    static std::optional<std::string> GetStoryCaption(int storyId);

    /// Reads a reply's data into the lists, as `Using` does.
    static void Read(const Json& data);
    static void Clear();

    static inline BookshelfIdMap purchaseTitleDic, favoriteStoryReleaseDateDic, favoriteStoryGetDateDic,
        campaignTitleDic, readingStoryDic, bookmarkTitleDic, newStoryDic, captionList;
    static inline std::string favoriteNoImageFileName, favoriteHelpUrl;
};

/// One bought story of a page.
struct BookshelfDto {
    void Read(const Json& row);

    int storyId = 0;
    std::optional<std::string> getDate, storyReleaseDate;
};

using BookshelfPage = std::shared_ptr<const std::vector<BookshelfDto>>;

/// Pages of the stories bought in one title. Every page that was answered is kept for the run, so that the popup can
/// draw again what it showed without asking; an empty page is kept too, since it marks the end.
class BookshelfPurchasedDao {
public:
    static constexpr int LIMIT_ROW_COUNT = 36;

    /// Afterwards `PurchaseStoryList` holds the page, empty when the call failed (which is not kept).
    static Task Using(Json sendDic);

    static const std::vector<BookshelfDto>& PurchaseStoryList() { return *purchaseStoryList; }
    static const BookshelfPage& PurchaseStoryPage() { return purchaseStoryList; }

    /// "title_sort_offset", or empty when the request lacks one of them.
    static std::string ConvertKey(const Json& sendDic);
    static BookshelfPage GetStockData(const Json& sendDic);
    /// The first page kept under a key stays.
    static void SetStockData(const Json& sendDic, BookshelfPage list);
    /// The kept pages from the first up to the one at `offset`, joined, as far as they go without a gap or an empty
    /// page.
    static std::vector<BookshelfDto> GetPreviousStockData(int titleId, int currentSort, int offset);
    static void CleartStockData() { StockDic.clear(); }

    static Json Request(int titleId, int offset, int sort);

    static inline BookshelfPage purchaseStoryList = std::make_shared<const std::vector<BookshelfDto>>();
    static inline std::map<std::string, BookshelfPage> StockDic;
};
