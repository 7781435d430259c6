// Every page of search results that came during the run, so that a search done again, or a page read again, costs no
// request. A search is known by its words, sort and order; the three categories of one search share its entry.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "app/discover/search/SearchResultDao.h"

template <class T>
using Records = std::vector<std::shared_ptr<T>>;

constexpr std::array<const char*, 4> FieldNames(SearchResultDto::Category) {
    return {"all", "title", "gstory", "chara"};
}
constexpr std::array<const char*, 4> FieldNames(SearchResultDto::SortType) {
    return {"hit", "view_count", "review", "release_date"};
}
constexpr std::array<const char*, 2> FieldNames(SearchResultDto::OrderType) {
    return {"desc", "asc"};
}

class SearchDataStocker : public SearchResultStock {
public:
    /// The one that the search call was given, if it was.
    static SearchDataStocker* Current() { return dynamic_cast<SearchDataStocker*>(SearchResultDao::_Stocker.get()); }

    static constexpr int DIC_COUNT_MAX = 30;
    static constexpr int PAGE = 10;

    /// The records of one category, page after page, in the order they came.
    template <class T>
    struct StockData {
        int list_count() const { return static_cast<int>(list.size()); }
        /// Where the last page held begins.
        int limit_min_current() const { return list.size() <= PAGE ? 0 : (list_count() - 1) / PAGE * PAGE; }
        /// Held when the list has ended, or when the last page held begins at `limit_min` or after it.
        bool isGot(int limit_min) const {
            if (isResultNull) return true;
            if (list_count() == 0) return false;
            return limit_min_current() >= limit_min;
        }
        /// From `index` on, at most `count`; empty past the end.
        Records<T> GetRange(int index, int count) const;
        void Add(int limit_min, const Records<T>& records);

        /// An answer came back empty, so there is nothing further.
        bool isResultNull = false;
        Records<T> list;
    };

    struct Stock {
        StockData<SearchResultDto::Title> title;
        StockData<SearchResultDto::Gstory> gstory;
        StockData<SearchResultDto::Chara> chara;
    };

    /// The words without their blanks (ideographic ones too), then the names of the sort and the order: "a b" and "ab"
    /// are one search.
    static std::string ConvertKey(const SearchResultDto::Send& send);

    /// The entry, when it holds the page that `send` asks for in its category.
    const Stock* Get(const SearchResultDto::Send& send) const;
    /// Stores the answer to `sent` under `sent`'s own key.
    void AddCurrent(const SearchResultDto::Send& sent, const SearchResultDto::Response& answer);

    bool Holds(const SearchResultDto::Send& send) const override { return Get(send) != nullptr; }
    void Add(const SearchResultDto::Send& send, const SearchResultDto::Response& answer) override {
        AddCurrent(send, answer);
    }

    /// Empty when the page is not held.
    std::optional<Records<SearchResultDto::Title>> GetTitleListRange(const SearchResultDto::Send& send) const;
    std::optional<Records<SearchResultDto::Gstory>> GetGStoryListRange(const SearchResultDto::Send& send) const;
    std::optional<Records<SearchResultDto::Chara>> GetCharaListRange(const SearchResultDto::Send& send) const;

    int Count() const { return static_cast<int>(order_.size()); }

private:
    void CheckCountMax(const std::string& newKey);
    const Stock* Find(const SearchResultDto::Send& send) const;

    std::map<std::string, Stock> StockDic;
    /// The keys, oldest first.
    std::vector<std::string> order_;
};
