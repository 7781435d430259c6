// The search screen: the one road from a control of the form to the results. It guards the words, runs the search
// call and tells the form, the tag buttons, the result lists and the scroll trigger when a search begins and ends.
#pragma once

#include "app/discover/search/SearchResultDao.h"
#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

class SearchTopSceneController : public Component {
public:
    static void Describe(Binder<SearchTopSceneController>& bind);
    /// Empty outside the search screen.
    static Ref<SearchTopSceneController> Singleton() { return Scene::Single<SearchTopSceneController>(); }

    /// Words shorter than two characters are refused with `OnSearchError`.
    void Search(std::string search_words, SearchResultDao::SortOrderPair orders, SearchResultDto::Category category);

    /// The latest search of the run, which every search rewrites. It outlives the screen.
    static inline std::optional<SearchResultDto::Send> _Send;

    Event<> OnSearchBegin, OnSearchComplete, OnSearchError;
    /// Whether the search that completed last brought an answer; without one the lists claim no empty result.
    bool isAnswered = true;
    /// The search tags have come, or could not be had.
    Event<> OnTagsLoaded;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task Search_core(std::string search_words, SearchResultDao::SortOrderPair orders,
                     SearchResultDto::Category category);
    Task LoadTags();
    /// A story begun from a detail opened here ends by coming back, and the detail opens again.
    void ReturnFromStory();
};
