/*
 * Watches the results' scroll view and raises OnScrollDown when a drag has kept it at its end long
 * enough. The state runs from none through dragStart and apiStart to displayFinish, which the
 * listener sets through CallBackedScrollDown, so one page is asked for at a time.
 */
#include "app/discover/search/MainScrollObserver.h"

#include "app/core/widgets/HomeScroll.h"
#include "app/discover/search/SearchTopSceneController.h"
#include "platform/ui/ScrollView.h"

REGISTER_COMPONENT(MainScrollObserver);

void MainScrollObserver::Describe(Binder<MainScrollObserver>& bind) {
    bind.Field("scrollView", &MainScrollObserver::_ScrollView);
}

void MainScrollObserver::OnCreate() {
    _ScrollView->onDragStart.Add(Bind([this] {
        if (m_moreStart == APISTAT::none) m_moreStart = APISTAT::dragStart;
    }));
    _ScrollView->onDragEnd.Add(Bind([this] {
        if (m_moreStart == APISTAT::displayFinish) Reset();
    }));
}

void MainScrollObserver::OnStart() {
    if (const Ref<SearchTopSceneController> scene = SearchTopSceneController::Singleton()) {
        scene->OnSearchComplete.Add(Bind(&MainScrollObserver::Reset));
        scene->OnSearchError.Add(Bind(&MainScrollObserver::Reset));
    }
}

void MainScrollObserver::Reset() {
    m_moreStart = APISTAT::none;
    _dragvalueCount = 0;
}

void MainScrollObserver::CallBackedScrollDown() {
    m_moreStart = APISTAT::displayFinish;
}

void MainScrollObserver::OnUpdate() {
    // The results at their end tell the home frame, which then offers the way back to the top.
    if (_ScrollView->Amount() >= 1) {
        if (const Ref<HomeScroll> home = HomeScroll::Singleton()) home->isBottomSpring = true;
    }
    if (m_moreStart != APISTAT::dragStart || _ScrollView->Amount() < 1) return;
    // Ten frames at the end return here; the eleventh goes on.
    if (++_dragvalueCount < kFramesAtEnd) return;
    // Set before the event, so that a listener answering at once does not have its displayFinish
    // overwritten.
    m_moreStart = APISTAT::apiStart;
    OnScrollDown();
}
