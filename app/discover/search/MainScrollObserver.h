// Tells the keyword tab's lists to read more once the results have been held at their end for a while during a drag.
#pragma once

#include "platform/core/Binder.h"
#include "platform/core/Scene.h"

class ScrollView;

class MainScrollObserver : public Component {
public:
    enum class APISTAT { none, dragStart, apiStart, apiComplete, displayStart, displaying, displayFinish };
    /// Frames at the end before the next page is asked for.
    static constexpr int kFramesAtEnd = 11;

    static void Describe(Binder<MainScrollObserver>& bind);
    static Ref<MainScrollObserver> Singleton() { return Scene::Single<MainScrollObserver>(); }

    /// A list has added its next page, or found none; the drag's end waits for the next drag. When the finger had
    /// already left, the next drag only ends this one, and the drag after it reads on.
    void CallBackedScrollDown();
    /// Waits for the next drag, whatever happened to the one before (a message may have taken its end).
    void Reset();

    Event<> OnScrollDown;
    APISTAT m_moreStart = APISTAT::none;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<ScrollView> _ScrollView;
    int _dragvalueCount = 0;
};
