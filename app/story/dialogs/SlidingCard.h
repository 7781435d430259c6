// What the love meters and the secret-story notice share: a card that rises over the story until it is dismissed.
// A card that has nothing to show stays hidden, so whoever waits for it goes on at once.
#pragma once

#include "platform/core/Scene.h"

class SlidingCard : public Component {
public:
    static constexpr float HIDDEN_POSITION = -360;

    /// shade; the handler Hide.
    static void Describe(Binder<SlidingCard>& bind);

    bool IsShowing() const { return GetNode().IsActiveSelf(); }
    void Hide();

protected:
    /// The scene's card of a class, shown or not. Empty in a scene without one.
    template <class Card>
    static Ref<Card> OfScene() {
        return Scene::Root().FindBelow<Card>(Node::Search::All);
    }

    /// Shows the card and starts `showing`, which awaits `SlideTo`.
    void Open(Task showing);
    Task SlideTo(float y);

private:
    /// Dims the story and takes its taps while the card shows.
    Ref<Node> shade_;
};
