#include "app/core/widgets/Carousel.h"

#include "app/core/popup/CommonPopupManager.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Arranger.h"

namespace {

constexpr float kAdvanceSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(Carousel);

void Carousel::Describe(Binder<Carousel>& bind) {
    bind.Base<DragRow>();
    bind.Field("interval", &Carousel::interval);
    bind.Field("waitsUnderPopups", &Carousel::waitsUnderPopups);
    bind.Field("movesOnFromCellReached", &Carousel::movesOnFromCellReached);
    bind.Field("snaps", &Carousel::snaps);
    bind.Field("doubledAt", &Carousel::doubledAt);
    bind.Field("copiesNamedOn", &Carousel::copiesNamedOn);
    bind.Field("dots", &Carousel::dots);
    bind.Field("dot", &Carousel::dot);
}

void Carousel::Fill(int count, const std::function<void(Node&, int)>& fill, std::optional<int> listCount) {
    ClearItems();
    const int listed = listCount.value_or(count);
    const int total = listed == doubledAt ? 2 * count : count;
    // The copies of a doubled list all take the name that follows the list given (the announce block's copies are
    // "2" even when only one of its two banners is of this layout), or each its own place.
    for (int place = 0; place < total; ++place)
        fill(AddItem(std::to_string(copiesNamedOn || place < count ? place : listed)), place % count);
    if (!dots) return;

    dots->DestroyChildren();
    for (int index = 0; index < count; ++index) {
        Node& copy = dot->Clone(*dots);
        copy.name = std::to_string(index);
        copy.SetActive(true);
    }
    dots->Get<Arranger>().Reposition();
    if (Node* first = DotOf(mNowIndex)) first->Get<TweenColor>().Restart();
}

void Carousel::OnUpdate() {
    // Under a popup it would only stir the blur behind it: it waits, and moves a whole interval after the popup goes.
    if (waitsUnderPopups && CommonPopupManager::IsShowingPopup()) idleSeconds_ = 0;
    if (interval <= 0 || !CanMove() || IsHeld() || (idleSeconds_ += Clock::DeltaTime()) <= interval) return;
    const float place = Place();
    MoveTo(static_cast<int>(movesOnFromCellReached ? std::floor(place) : std::lround(place)) + 1, kAdvanceSeconds);
}

void Carousel::OnLateUpdate() {
    DragRow::OnLateUpdate();
    if (!CanMove()) return;
    // At rest 500 items or more from its start, the row is pulled back by 500 items.
    const float far = kPullBackItems * pitch, x = X();
    const int laps = kPullBackItems * std::ssize(Items());
    if (x == restX_ && x > far) {
        X() -= far;
        mNowIndex += laps;
    }
    if (x == restX_ && x < -far) {
        X() += far;
        mNowIndex -= laps;
    }
    restX_ = x;
    // An item that has gone more than half a lap from the middle goes one lap round, at most once a frame; one at half
    // a lap exactly stays on the side where it is. After a pull-back the items thus come back over the frames that
    // follow, a lap a frame.
    for (const Ref<Node>& each : Items()) {
        const float at = x + each->position.x;
        if (at > Lap() / 2) {
            each->position.x -= Lap();
        } else if (at < -Lap() / 2) {
            each->position.x += Lap();
        }
    }
}

void Carousel::OnLetGo(Swipe swipe) {
    // A tenth of the way is enough when the finger went left since the frame before; else, also at rest, it counts as
    // going right.
    if (snaps) MoveTo(static_cast<int>(std::floor(Place() + (swipe.sinceFrame < 0 ? 0.9f : 0.1f))), kSnapSeconds);
}

void Carousel::MoveTo(int place, float seconds) {
    GlideTo(place * -pitch, seconds);
    Node* const was = DotOf(mNowIndex);
    Node* const now = DotOf(place);
    if (was != now) {
        if (was) was->Get<TweenColor>().PlayReverse();
        if (now) now->Get<TweenColor>().Restart();
    }
    mNowIndex = place;
    idleSeconds_ = 0;
}

Node* Carousel::DotOf(int place) const {
    if (!dots) return nullptr;
    const std::vector<Node*> all = dots->Children();
    if (all.empty()) return nullptr;
    const int count = std::ssize(all);
    return all[(place % count + count) % count];
}
