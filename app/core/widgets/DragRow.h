// A row of like items that the reader drags sideways, inside a page that scrolls up and down. A drag goes to the one or
// the other by the way that it sets off. The row moves its own node; `Carousel` and `SnapRow` say how.
#pragma once

#include "platform/core/Binder.h"

class ScrollView;
class TapArea;

class DragRow : public Component {
public:
    /// Hidden, and with a tap area. Each item is a copy of it.
    Ref<Node> item;
    /// From the middle of one item to that of the next.
    float pitch = 100;
    /// With fewer items the row stands still.
    int leastToMove = 2;
    /// A row that stands still takes a press all the same: the page does not follow a finger that set off sideways on
    /// it, until it lets go.
    bool grabsStill = false;
    /// The page goes on following the finger until the drag turns out to be a swipe of the row; only then is the
    /// page's scrolling switched off, until the row is let go. Otherwise the page stands still from the press.
    bool pageWhileUndecided = false;

    /// The fields, and dragArea: a tap area behind the items, for the gaps between them.
    static void Describe(Binder<DragRow>& bind);

    Node& AddItem(std::string name);
    const std::vector<Ref<Node>>& Items() const { return items_; }

protected:
    static constexpr float kSnapSeconds = 0.2f;
    /// In the row's units: the travel that tells a swipe of the row from a scroll of the page.
    static constexpr float kDecideTravel = 10;

    /// In the row's units; to the right is positive.
    struct Swipe {
        float travel = 0;
        /// In screen pixels: how far the finger went between the row's step of the frame before and letting go; to the
        /// right is positive. 0 when it let go where that step last saw it.
        float sinceFrame = 0;
        /// In screen pixels, from where the finger pressed; to the right is positive.
        float pixels = 0;
    };

    void OnCreate() override;
    /// Notes where the finger is, as the frame ends; a row that has its own late step calls this first.
    void OnLateUpdate() override;
    /// A row that goes while held gives the page its scrolling back.
    void OnDisable() override { ResumePage(); }
    virtual void OnGrab() {}
    virtual void OnPull(float step) { X() += step; }
    /// Also when the page takes the drag over.
    virtual void OnLetGo(Swipe swipe) = 0;

    float& X() const { return GetNode().position.x; }
    bool CanMove() const { return std::ssize(items_) >= leastToMove; }
    bool IsHeld() const { return isHeld_; }
    void GlideTo(float x, float seconds);
    void StopGliding();
    void ClearItems();

private:
    void Listen(TapArea& area);
    void Press(Ref<TapArea> area);
    void Drag(Ref<TapArea> area, Vec2 pixels);
    void Release(Ref<TapArea> area);
    void ResumePage();

    Ref<TapArea> dragArea_;
    std::vector<Ref<Node>> items_;
    bool isHeld_ = false;
    Swipe swipe_;
    /// The pointer's x at the end of the frame before, in screen pixels.
    float framePointerX_ = 0;
    /// While the row is held: the link to the page that it cut.
    std::optional<Ref<ScrollView>> page_;
    /// The travel of a press not yet known to be a swipe of the row or a scroll of the page.
    Vec2 undecided_;
    bool isSwipe_ = false;
    /// The page whose scrolling a swipe of the row switched off.
    Ref<ScrollView> stoppedPage_;
};
