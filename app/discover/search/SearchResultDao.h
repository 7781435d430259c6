// Searches the catalogue on the server, one page of ten rows at a time, and hands each page to the search screen's
// cache, from which the screen reads what it shows.
//
//     SearchResultDto::Send send("#office romance", Category::gstory, sort.sortType, sort.orderType);
//     send.limit_max = SearchResultDao::_LIMIT_MAX_DEFAULT;
//     co_await SearchResultDao::Using(send, "SearchTop");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/discover/search/SearchResultDto.h"
#include "platform/core/Task.h"

/// The pages that the search screen keeps; it gives its cache to `init`.
class SearchResultStock {
public:
    virtual ~SearchResultStock() = default;
    /// Whether the page of `send` is held, so that it need not be asked for.
    virtual bool Holds(const SearchResultDto::Send& send) const = 0;
    /// Keeps the page that answered `send`.
    virtual void Add(const SearchResultDto::Send& send, const SearchResultDto::Response& response) = 0;
};

class SearchResultDao {
public:
    struct SortOrderPair {
        std::string title;
        SearchResultDto::SortType sortType;
        SearchResultDto::OrderType orderType;
    };

    static constexpr int _LIMIT_MAX_DEFAULT = 10;

    /// Before the first search. The cache made then, the one given or else the search screen's own, stays for the
    /// run; a search made before it makes one too.
    static void init(std::unique_ptr<SearchResultStock> stocker = nullptr);
    /// Skips the call when there are no words or the cache holds the page. Each call stocks its reply under its own
    /// request, so two searches that overlap cannot mix. False when the call was made and brought no answer that
    /// could be read; the request wrapper has told the reader of any failure it saw itself.
    static TaskOf<bool> Using(SearchResultDto::Send sendData, std::string controller = {});
    /// Empties the rows of the latest reply; the cache keeps them.
    static void Clear();
    static SearchResultDto& Dto() { return *m_Dto; }
    /// The sorts the search screen offers, the default first.
    static const std::vector<SortOrderPair>& _SortOrderPair();

    static inline bool isDone = false;
    static inline std::unique_ptr<SearchResultStock> _Stocker;
    static inline std::unique_ptr<SearchResultDto> m_Dto;
};
