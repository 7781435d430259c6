#include "app/core/widgets/DragRow.h"

#include "platform/animation/Tween.h"
#include "platform/input/Input.h"
#include "platform/ui/Placement.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapArea.h"

void DragRow::Describe(Binder<DragRow>& bind) {
    bind.Field("item", &DragRow::item);
    bind.Field("pitch", &DragRow::pitch);
    bind.Field("leastToMove", &DragRow::leastToMove);
    bind.Field("grabsStill", &DragRow::grabsStill);
    bind.Field("pageWhileUndecided", &DragRow::pageWhileUndecided);
    bind.Field("dragArea", &DragRow::dragArea_);
}

void DragRow::OnCreate() {
    if (dragArea_) Listen(*dragArea_);
}

void DragRow::OnLateUpdate() {
    framePointerX_ = Input::Pointer().x;
}

Node& DragRow::AddItem(std::string name) {
    Node& copy = item->Clone(GetNode());
    copy.name = std::move(name);
    copy.position = {pitch * items_.size(), 0};
    copy.SetActive(true);
    Listen(copy.Get<TapArea>());
    items_.push_back(copy);
    return copy;
}

void DragRow::ClearItems() {
    for (const Ref<Node>& old : std::exchange(items_, {})) old->Destroy();
}

void DragRow::GlideTo(float x, float seconds) {
    TweenPosition::Begin(GetNode(), {x, GetNode().position.y}, seconds, Curve::EaseOut());
}

void DragRow::StopGliding() {
    if (auto* glide = TryGet<TweenPosition>()) glide->Stop();
}

void DragRow::Listen(TapArea& area) {
    area.onPress.Add(Bind(&DragRow::Press, Ref(area)));
    area.onDrag.Add(Bind(&DragRow::Drag, Ref(area)));
    area.onRelease.Add(Bind(&DragRow::Release, Ref(area)));
}

void DragRow::Press(Ref<TapArea> area) {
    if (items_.empty() || (!CanMove() && !grabsStill)) return;
    isHeld_ = true;
    swipe_ = {};
    undecided_ = {};
    isSwipe_ = false;
    framePointerX_ = Input::Pointer().x;
    // The page stands still while the row is swiped, and for most rows while the press is undecided too.
    page_ = area->Scroller();
    if (!pageWhileUndecided) area->SetScroller(nullptr);
    OnGrab();
}

void DragRow::Drag(Ref<TapArea> area, Vec2 pixels) {
    if (!isHeld_) return;
    swipe_.pixels += pixels.x;
    const Affine fromScreen = Placement::Of(GetNode()).toScreen.Inverse();
    Vec2 step = fromScreen.MapVector(pixels);
    if (!isSwipe_) {
        // Ten units across make a swipe of the row; ten units up or down first give the drag back to the page.
        undecided_ = undecided_ + step;
        if (std::abs(undecided_.x) < kDecideTravel) {
            if (std::abs(undecided_.y) >= kDecideTravel) {
                // Handed over as the frame's step has just noted where the finger is: it has not moved since.
                framePointerX_ = Input::Pointer().x;
                Release(area);
            }
            return;
        }
        isSwipe_ = true;
        if (pageWhileUndecided) {
            area->SetScroller(nullptr);
            if (ScrollView* page = page_ ? page_->Get() : nullptr) {
                page->SetEnabled(false);
                stoppedPage_ = *page;
            }
        }
        StopGliding();
        // The way gone while the drag was undecided stays behind: the row follows from the frame that decided it.
        step = fromScreen.MapVector({Input::Pointer().x - framePointerX_, 0});
    }
    swipe_.travel += step.x;
    if (CanMove()) OnPull(step.x);
}

void DragRow::Release(Ref<TapArea> area) {
    if (!std::exchange(isHeld_, false)) return;
    if (page_) area->SetScroller(std::exchange(page_, std::nullopt)->Get());
    ResumePage();
    // Events come before the frame's steps: what the finger did since the last step is what came in this frame.
    swipe_.sinceFrame = Input::Pointer().x - framePointerX_;
    OnLetGo(swipe_);
}

void DragRow::ResumePage() {
    if (Ref<ScrollView> page = std::exchange(stoppedPage_, {})) page->SetEnabled(true);
}
