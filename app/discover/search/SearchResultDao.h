// The search call. It asks the result cache first, and stores each answer there, where the screens read their pages.
#pragma once

#include <memory>

#include "app/discover/search/SearchDataStocker.h"
#include "platform/core/Task.h"

class SearchResultDao {
public:
    static constexpr int _LIMIT_MAX_DEFAULT = 10;

    struct SortOrderPair {
        std::string title;
        SearchResultDto::SortType sortType{};
        SearchResultDto::OrderType orderType{};

        bool operator==(const SortOrderPair&) const = default;
    };
    /// What the sort list offers; the first is the default.
    static const std::vector<SortOrderPair> _SortOrderPair;

    /// Makes the record and the cache, once a run.
    static void init();
    /// Sends nothing when `sendData` has no words or its page is held. True when an answer was stored.
    static TaskOf<bool> Using(SearchResultDto::Send sendData);
    /// Empties the last answer's lists; the cache keeps its pages.
    static void Clear();

    static inline std::unique_ptr<SearchResultDto> _Dto;
    static inline std::unique_ptr<SearchDataStocker> _Stocker;
};
