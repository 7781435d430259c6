/*
 * Fetches the shelf's lists and the pages of bought stories, and keeps both in static state that
 * the scene and the popup read. The lists are emptied before each call and filled from its reply,
 * so whoever reads them waits for `Using` to finish. Pages go through a stock keyed by title,
 * order and offset: a kept page is handed out without a call, and a new one is kept only once all
 * its rows were read.
 */
#include "app/personal/bookshelf/BookshelfDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/personal/PersonalPaths.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"

namespace {

/// An id that is not a number, or a value that is not a text, is left out rather than spoiling the rest.
void ReadIdMap(const Json& object, BookshelfIdMap& into) {
    if (!object.IsObject()) return;
    for (const auto& [key, value] : object.Members()) {
        const std::optional<int> id = Text::TryParseInt(key);
        // Null passes as an empty text, so its id stays in the list: of the entries "12": null,
        // "x": "a" and "13": [], only 12 is kept, with "".
        if (!id || !(value.IsString() || value.IsNumber() || value.IsNull())) {
            Debug::LogWarning(Format("The bookshelf left out the entry {0}", key));
            continue;
        }
        into.Set(*id, value.IsNull() ? std::string() : value.ToString());
    }
}

}  // namespace

void BookshelfDao::Clear() {
    for (BookshelfIdMap* map : {&purchaseTitleDic, &favoriteStoryReleaseDateDic, &favoriteStoryGetDateDic,
                                &campaignTitleDic, &readingStoryDic, &bookmarkTitleDic, &newStoryDic, &captionList}) {
        *map = {};
    }
    favoriteNoImageFileName.clear();
    favoriteHelpUrl.clear();
}

void BookshelfDao::Read(const Json& data) {
    if (!data.IsObject()) return;
    ReadIdMap(data["bookshelf_purchase"], purchaseTitleDic);
    ReadIdMap(data["bookshelf_favorite_release_date"], favoriteStoryReleaseDateDic);
    ReadIdMap(data["bookshelf_favorite_get_date"], favoriteStoryGetDateDic);
    ReadIdMap(data["bookshelf_campaign"], campaignTitleDic);
    ReadIdMap(data["bookshelf_reading"], readingStoryDic);
    ReadIdMap(data["bookshelf_bookmark"], bookmarkTitleDic);
    ReadIdMap(data["bookshelf_new_story"], newStoryDic);
    ReadIdMap(data["bookshelf_caption_list"], captionList);
    // A reply without these two texts leaves them as they are, which after `Clear` means empty.
    if (data["favorite_no_image_file_name"].IsString())
        favoriteNoImageFileName = data["favorite_no_image_file_name"].AsString();
    if (data["favorite_help_url"].IsString()) favoriteHelpUrl = data["favorite_help_url"].AsString();
}

TaskOf<bool> BookshelfDao::Using(Json sendDic) {
    // Emptied before the call goes out, so the lists are empty during the wait too, and not just
    // after a failure.
    Clear();
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_BOOKSHELF, std::move(sendDic));
    if (!reply) co_return false;
    Read(*reply);
    co_return true;
}

std::optional<std::string> BookshelfDao::GetStoryCaption(int storyId) {
    if (const std::string* caption = captionList.Find(storyId)) return *caption;
    return std::nullopt;
}

void BookshelfDto::Read(const Json& row) {
    if (!row.IsObject()) return;
    // A row that names no story is damaged: read as 0 it would stand for a story that is not there.
    if (!row["story_id"].HasValue()) throw JsonError("a bought story without story_id");
    row.Required("story_id", storyId);
    if (row["get_date"].IsString()) getDate = row["get_date"].AsString();
    if (row["story_release_date"].IsString()) storyReleaseDate = row["story_release_date"].AsString();
}

Json BookshelfPurchasedDao::Request(int titleId, int offset, int sort) {
    return Json{{"m_title_id", titleId}, {"offset", offset}, {"row_count", LIMIT_ROW_COUNT}, {"sort_type", sort}};
}

std::string BookshelfPurchasedDao::ConvertKey(const Json& sendDic) {
    // Title 12 in order 0 at offset 36 gives "12_0_36". The empty key marks an incomplete request,
    // which the two stock methods neither look up nor keep.
    if (!sendDic.Has("m_title_id") || !sendDic.Has("sort_type") || !sendDic.Has("offset")) return {};
    return Format("{0}_{1}_{2}", sendDic["m_title_id"].ToString(), sendDic["sort_type"].ToString(),
                  sendDic["offset"].ToString());
}

BookshelfPage BookshelfPurchasedDao::GetStockData(const Json& sendDic) {
    const std::string key = ConvertKey(sendDic);
    if (key.empty()) return nullptr;
    const auto found = StockDic.find(key);
    return found == StockDic.end() ? nullptr : found->second;
}

void BookshelfPurchasedDao::SetStockData(const Json& sendDic, BookshelfPage list) {
    const std::string key = ConvertKey(sendDic);
    // try_emplace does not overwrite, so a second answer for the same key is shown by its caller
    // but not kept.
    if (!key.empty()) StockDic.try_emplace(key, std::move(list));
}

std::vector<BookshelfDto> BookshelfPurchasedDao::GetPreviousStockData(int titleId, int currentSort, int offset) {
    std::vector<BookshelfDto> joined;
    // The offset's own page is included: offset 72 reads pages 0, 1 and 2, at offsets 0, 36 and
    // 72. A missing page ends the run, as joining past it would leave out stories in the middle.
    for (int page = 0; page <= offset / LIMIT_ROW_COUNT; ++page) {
        const BookshelfPage kept = GetStockData(Request(titleId, page * LIMIT_ROW_COUNT, currentSort));
        if (!kept || kept->empty()) break;
        joined.insert(joined.end(), kept->begin(), kept->end());
    }
    return joined;
}

Task BookshelfPurchasedDao::Using(Json sendDic) {
    // The page of the call before is dropped first, so that the early returns below leave an empty
    // list and not another request's stories.
    purchaseStoryList = std::make_shared<const std::vector<BookshelfDto>>();
    if (BookshelfPage kept = GetStockData(sendDic)) {
        purchaseStoryList = std::move(kept);
        co_return;
    }
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_BOOKSHELF_PURCHASED, sendDic);
    if (!reply || !reply->IsObject() || !reply->Has("bookshelf_purchase")) co_return;
    const Json& rows = (*reply)["bookshelf_purchase"];
    // Null counts as a page without rows, while a text or an object ends the call and keeps
    // nothing.
    if (!rows.IsArray() && !rows.IsNull()) co_return;
    auto page = std::make_shared<std::vector<BookshelfDto>>();
    try {
        for (const Json& row : rows.Items()) page->push_back(row.To<BookshelfDto>());
    } catch (const JsonError& error) {
        // A damaged page is not kept and shows nothing, as a failed call does, so that it is asked for again.
        Debug::LogWarning("The bookshelf page could not be read");
        Debug::LogException(error);
        co_return;
    }
    purchaseStoryList = page;
    SetStockData(sendDic, std::move(page));
}
