// The things that a reader can pick in a mini-game: by a tap, a drag or a flick. Each stands for one choice, and tells
// its animator what happens. A pick reaches only those of its own kind.
#pragma once

#include "engine/player/games/Broadcast.h"
#include "engine/player/games/DragObject.h"
#include "platform/animation/Animator.h"

namespace ScriptEngine::Selector {

class Selectorbase : public Component {
public:
    static void Describe(Binder<Selectorbase>& bind);

    int _Number = 0;  // the choice's position

protected:
    void OnCreate() override;
    virtual Broadcast<int>& Picks() const = 0;
    void Pick() { Picks()(_Number); }

    Ref<Animator> _animator;  // by default the node's own

private:
    void HandleOnSelected(int selectedNumber);
    void HandleOnTimeUp();
};

class TappableSelector : public Selectorbase, public TapListener {
public:
    static inline Broadcast<int> OnSelected;

    void OnSelect(bool /*isSelected*/) override { Pick(); }

protected:
    Broadcast<int>& Picks() const override { return OnSelected; }
};

// Picked once its `DragObject`, on the same node, has been let go far enough away and has come back.
class MovedSelector : public Selectorbase {
protected:
    void OnCreate() override;

private:
    void SetDragging(bool isDragging);
};

class DraggableSelector : public MovedSelector {
public:
    static inline Broadcast<int> OnSelected;

protected:
    Broadcast<int>& Picks() const override { return OnSelected; }
};

class FlickableSelector : public MovedSelector {
public:
    static inline Broadcast<int> OnSelected;

protected:
    Broadcast<int>& Picks() const override { return OnSelected; }
};

template <class Listener>
void SubscribeToAllPicks(Listener& listener, void (Listener::*handler)(int)) {
    for (auto* picks :
         {&DraggableSelector::OnSelected, &FlickableSelector::OnSelected, &TappableSelector::OnSelected}) {
        picks->Subscribe(listener, handler);
    }
}

}  // namespace ScriptEngine::Selector
