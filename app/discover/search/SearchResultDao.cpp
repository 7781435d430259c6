#include "app/discover/search/SearchResultDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/data/logs/LogCallDao.h"
#include "app/discover/DiscoverPaths.h"
#include "app/discover/search/SearchDataStocker.h"
#include "app/discover/search/SearchMessage.h"
#include "platform/data/Format.h"

void SearchResultDao::init(std::unique_ptr<SearchResultStock> stocker) {
    if (!m_Dto) m_Dto = std::make_unique<SearchResultDto>();
    if (!_Stocker) _Stocker = stocker ? std::move(stocker) : std::make_unique<SearchDataStocker>();
}

void SearchResultDao::Clear() {
    if (m_Dto) m_Dto->m_Response.Clear();
}

const std::vector<SearchResultDao::SortOrderPair>& SearchResultDao::_SortOrderPair() {
    using enum SearchResultDto::SortType;
    using enum SearchResultDto::OrderType;
    static const std::vector<SortOrderPair> presets{{Message::SearchStrings::SortByReviewCountDesc, view_count, desc},
                                                    {Message::SearchStrings::SortByReleaseDayDesc, release_date, desc},
                                                    {Message::SearchStrings::SortByReleaseDayAsc, release_date, asc}};
    return presets;
}

TaskOf<bool> SearchResultDao::Using(SearchResultDto::Send sendData, std::string controller) {
    init();
    m_Dto->m_Send = sendData;
    if (sendData.tags.empty() && sendData.free_words.empty()) co_return true;
    if (_Stocker && _Stocker->Holds(sendData)) co_return true;

    Clear();
    isDone = false;
    Json body = sendData.ToDic();
    if (sendData.limit_min == 0) {
        co_await LogCallDao::DoLogCallPostAPI(
            Format(Message::TapSearchWord, static_cast<int>(sendData.category), sendData.org_search_words()),
            LogCallDao::LOG_TYPE::TAPLOG, 1.0f);
    }
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_SEARCH_RESULT, body);
    // An answer that is no object is no answer at all, rather than one without results.
    if (!reply || !reply->IsObject()) co_return false;

    // Read into a reply of this call's own, so that one that overlaps it cannot write into its rows. A value that
    // cannot be read (a count that is no number) makes it a damaged answer, which is neither kept nor shown.
    SearchResultDto::Response response;
    if (!ReadReply(reply, [&](const Json& data) { response.ToObj(data, sendData); })) co_return false;
    m_Dto->m_Response = response;
    // Kept under this call's own request rather than the latest one's: a page of the search before, still on its way
    // when the reader begins another, would be kept as the new search's first page and shown as its results.
    if (_Stocker) _Stocker->Add(sendData, response);
    isDone = true;
    co_return true;
}
