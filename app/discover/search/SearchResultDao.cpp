#include "app/discover/search/SearchResultDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/logs/LogCallDao.h"
#include "app/discover/search/SearchMessage.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"

const std::vector<SearchResultDao::SortOrderPair> SearchResultDao::_SortOrderPair = {
    {Message::SortMostReviewed, SearchResultDto::SortType::view_count, SearchResultDto::OrderType::desc},
    {Message::SortNewest, SearchResultDto::SortType::release_date, SearchResultDto::OrderType::desc},
    {Message::SortOldest, SearchResultDto::SortType::release_date, SearchResultDto::OrderType::asc},
};

void SearchResultDao::init() {
    if (!_Dto) _Dto = std::make_unique<SearchResultDto>();
    if (!_Stocker) _Stocker = std::make_unique<SearchDataStocker>();
}

TaskOf<bool> SearchResultDao::Using(SearchResultDto::Send sendData) {
    init();
    _Dto->m_Send = sendData;
    if (!sendData.HasWords() || _Stocker->Get(sendData)) co_return false;
    Clear();
    if (sendData.limit_min == 0) {
        co_await LogCallDao::DoLogCallPostAPI(
            Format(Message::TapSearchWord, static_cast<int>(sendData.category), sendData.org_search_words()),
            LogCallDao::LOG_TYPE::TAPLOG, 1.0f);
    }
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_SEARCH_RESULT, sendData.ToDic());
    // Without the list of its category the answer says nothing, and no results would hide the search for the run.
    const char* list = sendData.category == SearchResultDto::Category::title   ? "title_list"
                       : sendData.category == SearchResultDto::Category::chara ? "chara_list"
                                                                               : "gstory_list";
    if (!reply || !reply->IsObject() || !(*reply)[list].IsObject()) co_return false;
    // The answer is stored under the request that it answers, whatever has been asked since.
    SearchResultDto::Response answer;
    try {
        answer.ToObj(*reply, sendData);
    } catch (const JsonError& error) {
        Debug::LogError(std::string("An unreadable search answer: ") + error.what());
        co_return false;
    }
    _Dto->m_Response = answer;
    _Stocker->AddCurrent(sendData, answer);
    co_return true;
}

void SearchResultDao::Clear() {
    if (_Dto) _Dto->m_Response.Clear();
}
