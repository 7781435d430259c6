// Every page of search results that came during the run, so that a search done again, or a page read again, costs no
// request. A search is known by its words, sort and order; the three categories of one search share its entry.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/discover/search/SearchResultDto.h"

class SearchDataStocker {
public:
    static constexpr int DIC_COUNT_MAX = 30;
    static constexpr int PAGE = 10;

    /// The records of one category, page after page. A page is only ever appended where the list ends.
    template <class T>
    struct StockData {
        int list_count() const { return static_cast<int>(list.size()); }
        /// Where the last page held begins.
        int limit_min_current() const { return list.size() <= PAGE ? 0 : (list_count() - 1) / PAGE * PAGE; }
        bool isGot(int limit_min) const { return isResultNull || list_count() > limit_min; }
        /// From `index` on, at most `count`; empty past the end.
        Rows<T> GetRange(int index, int count) const;
        void Add(int limit_min, const Rows<T>& records);

        /// An answer came back empty, so there is nothing further.
        bool isResultNull = false;
        Rows<T> list;
    };

    struct Stock {
        StockData<SearchResultDto::Title> title;
        StockData<SearchResultDto::Gstory> gstory;
        StockData<SearchResultDto::Chara> chara;
    };

    /// The words as sent, spaces and all, then the sort and the order: "a b" and "ab" are two searches.
    static std::string ConvertKey(const SearchResultDto::Send& send);

    /// The entry, when it holds the page that `send` asks for in its category.
    const Stock* Get(const SearchResultDto::Send& send) const;
    /// Stores the answer to `sent` under `sent`'s own key.
    void AddCurrent(const SearchResultDto::Send& sent, const SearchResultDto::Response& answer);

    /// Empty when the page is not held.
    std::optional<Rows<SearchResultDto::Title>> GetTitleListRange(const SearchResultDto::Send& send) const;
    std::optional<Rows<SearchResultDto::Gstory>> GetGStoryListRange(const SearchResultDto::Send& send) const;
    std::optional<Rows<SearchResultDto::Chara>> GetCharaListRange(const SearchResultDto::Send& send) const;

    int Count() const { return static_cast<int>(order_.size()); }

private:
    void CheckCountMax(const std::string& newKey);
    const Stock* Find(const SearchResultDto::Send& send) const;

    std::map<std::string, Stock> StockDic;
    /// The keys, oldest first.
    std::vector<std::string> order_;
};
