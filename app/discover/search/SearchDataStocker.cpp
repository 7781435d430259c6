/*
 * Keeps search answers in memory, one entry for each key that ConvertKey builds, with a separate
 * row list for title, gstory and chara. SearchResultDao asks Holds before a request and hands the
 * answer to Add; the range getters then cut a page out of the list. StockDic holds the entries and
 * order_ their keys by age, so the two have to change together.
 */
#include "app/discover/search/SearchDataStocker.h"

#include <algorithm>

#include "platform/core/Binder.h"
#include "platform/data/Text.h"

using Category = SearchResultDto::Category;

namespace {

// The value is itself the index, so each FieldNames array has to follow the order of its enum.
template <class Enum>
std::string NameOf(Enum value) {
    return FieldNames(value)[static_cast<int>(value)];
}

}  // namespace

template <class T>
Records<T> SearchDataStocker::StockData<T>::GetRange(int index, int count) const {
    // With 23 records, index 20 and count 10 give the last 3, and index 30 gives none.
    if (index < 0 || index >= list_count()) return {};
    const auto begin = list.begin() + index;
    return Records<T>(begin, begin + std::min(count, list_count() - index));
}

template <class T>
void SearchDataStocker::StockData<T>::Add(int limit_min, const Records<T>& records) {
    // After an empty answer isGot is true for any page. Other rows go on the end whatever
    // limit_min says, so pages have to arrive in order for GetRange to find them by position.
    if (records.empty()) {
        isResultNull = true;
    } else if (!isGot(limit_min)) {
        // A page that is held already is dropped.
        list.insert(list.end(), records.begin(), records.end());
    }
}

// The words without their blanks: "a b" and "ab" are one search.
std::string SearchDataStocker::ConvertKey(const SearchResultDto::Send& send) {
    const std::string words = Text::Replace(Text::Replace(Text::Trim(send.org_search_words()), " ", ""), "\u3000", "");
    // "a b" by view_count, desc becomes "abview_countdesc"; category and page stay out of the key.
    return words + NameOf(send.sort_type) + NameOf(send.order_type);
}

const SearchDataStocker::Stock* SearchDataStocker::Find(const SearchResultDto::Send& send) const {
    const auto found = StockDic.find(ConvertKey(send));
    return found == StockDic.end() ? nullptr : &found->second;
}

const SearchDataStocker::Stock* SearchDataStocker::Get(const SearchResultDto::Send& send) const {
    const Stock* stock = Find(send);
    if (!stock) return nullptr;
    switch (send.category) {
        case Category::title: return stock->title.isGot(send.limit_min) ? stock : nullptr;
        case Category::gstory: return stock->gstory.isGot(send.limit_min) ? stock : nullptr;
        case Category::chara: return stock->chara.isGot(send.limit_min) ? stock : nullptr;
        default: return nullptr;
    }
}

void SearchDataStocker::AddCurrent(const SearchResultDto::Send& sent, const SearchResultDto::Response& answer) {
    const std::string key = ConvertKey(sent);
    CheckCountMax(key);
    if (!StockDic.contains(key)) {
        StockDic[key];
        order_.push_back(key);
    }
    Stock& stock = StockDic[key];
    switch (sent.category) {
        case Category::title: return stock.title.Add(sent.limit_min, answer.title_list.list);
        case Category::gstory: return stock.gstory.Add(sent.limit_min, answer.gstory_list.list);
        case Category::chara: return stock.chara.Add(sent.limit_min, answer.chara_list.list);
        default: return;
    }
}

void SearchDataStocker::CheckCountMax(const std::string& newKey) {
    // The 31st key pushes out the one added first; reading an entry does not renew its place. A
    // pointer that Get returned for the dropped entry dangles afterwards.
    if (StockDic.contains(newKey) || Count() < DIC_COUNT_MAX) return;
    StockDic.erase(order_.front());
    order_.erase(order_.begin());
}

std::optional<Records<SearchResultDto::Title>> SearchDataStocker::GetTitleListRange(
    const SearchResultDto::Send& send) const {
    const Stock* stock = Find(send);
    // No value means the page has to be fetched; an empty list means it is held and has no rows.
    // limit_max is a row count, not an end position.
    if (!stock || !stock->title.isGot(send.limit_min)) return std::nullopt;
    return stock->title.GetRange(send.limit_min, send.limit_max);
}

std::optional<Records<SearchResultDto::Gstory>> SearchDataStocker::GetGStoryListRange(
    const SearchResultDto::Send& send) const {
    const Stock* stock = Find(send);
    if (!stock || !stock->gstory.isGot(send.limit_min)) return std::nullopt;
    return stock->gstory.GetRange(send.limit_min, send.limit_max);
}

std::optional<Records<SearchResultDto::Chara>> SearchDataStocker::GetCharaListRange(
    const SearchResultDto::Send& send) const {
    const Stock* stock = Find(send);
    if (!stock || !stock->chara.isGot(send.limit_min)) return std::nullopt;
    return stock->chara.GetRange(send.limit_min, send.limit_max);
}

// GetRange and Add are defined in this file, so other files can link to them only for the types
// listed here.
template struct SearchDataStocker::StockData<SearchResultDto::Title>;
template struct SearchDataStocker::StockData<SearchResultDto::Gstory>;
template struct SearchDataStocker::StockData<SearchResultDto::Chara>;
