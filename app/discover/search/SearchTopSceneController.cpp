#include "app/discover/search/SearchTopSceneController.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/search/SearchDataStocker.h"
#include "app/discover/search/SearchMessage.h"
#include "app/discover/search/SearchTagDao.h"
#include "app/discover/search/SearchTopResultListContainer.h"
#include "app/discover/search/TagListContainer.h"
#include "app/discover/search/UIController.h"
#include "app/story/StoryOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/data/Text.h"

REGISTER_COMPONENT(SearchTopSceneController);

void SearchTopSceneController::Describe(Binder<SearchTopSceneController>&) {}

void SearchTopSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::SearchSceneName);
    if (auto* fade = TryGet<TweenAlpha>()) fade->Restart();
}

// The cover lifts at once, whichever tab the screen opens on; the tags fill in when they come.
void SearchTopSceneController::OnStart() {
    SearchResultDao::init(std::make_unique<SearchDataStocker>());
    StartTask(LoadTags());
    StartTask(CommonSceneManager::StartScene());
    ReturnFromStory();
}

void SearchTopSceneController::ReturnFromStory() {
    if (SessionData::Get(SessionDataKey::STORY_DETAIL_POPUP_FLAG) != 1) return;
    EventLogDao::SetStoryDetailRoute(EventLogDao::ROUTE_STORY_END);
    SessionData::Set(SessionDataKey::STORY_DETAIL_POPUP_FLAG, 0);
    OpenStoryDetail(SessionData::Get(SessionDataKey::GSTORY_ID));
}

Task SearchTopSceneController::LoadTags() {
    co_await SearchTagDao::Using();
    if (const Ref<UIController> ui = UIController::Singleton()) ui->Tags().LineUp();
    for (auto* list : GetNode().AllBelow<SearchTopResultListContainer>(Node::Search::All)) {
        list->SetBanner(SearchTagDao::RecommendGstoryIdList());
    }
    OnTagsLoaded();
}

void SearchTopSceneController::OnDestroy() {
    SearchResultDao::Clear();
}

void SearchTopSceneController::Search(std::string search_words, SearchResultDao::SortOrderPair orders,
                                      SearchResultDto::Category category) {
    if (Text::Utf16Length(search_words) < 2) return OnSearchError();
    StartTask(Search_core(search_words, orders, category));
    const std::string params =
        "|word=" + search_words + "|category=" + FieldNames(category)[static_cast<int>(category)] + "|";
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SEARCH,
                                         ToString(SessionData::Get(SessionDataKey::SCENE_NAME)), "", "", params));
}

Task SearchTopSceneController::Search_core(std::string search_words, SearchResultDao::SortOrderPair orders,
                                           SearchResultDto::Category category) {
    OnSearchBegin();
    if (!_Send) _Send.emplace();
    _Send->SetWords(search_words);
    _Send->limit_min = 0;
    _Send->limit_max = SearchResultDao::_LIMIT_MAX_DEFAULT;
    _Send->sort_type = orders.sortType;
    _Send->order_type = orders.orderType;
    _Send->category = category;
    // The call takes its own copy, so that a search begun meanwhile cannot change what this one stores.
    isAnswered = co_await SearchResultDao::Using(*_Send);
    OnSearchComplete();
    // An answer that could not be read leaves the lists empty, and the request wrapper says nothing of an answer that
    // came: without a word of our own the failure would be reported as success, a search that found nothing.
    if (!isAnswered) co_await CommonPopupManager::Tell(Message::SearchFailed);
}
