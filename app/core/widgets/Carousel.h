// An endless row. As it comes, it snaps to an item when let go and moves on by itself, though not under a popup; the
// layout gives the numbers, and says where a row waits or moves on otherwise.
//
//     <Carousel name="BannerGrid" pitch="420" item="@BannerBase" dots="@DotGrid" dot="@DotBase"/>
//     carousel.Fill(banners.size(), [&](Node& item, int index) { ... });
#pragma once

#include <optional>

#include "app/core/widgets/DragRow.h"

class Carousel : public DragRow {
public:
    /// Seconds between two moves of its own; 0 for none.
    float interval = 5.5f;
    /// Under a popup the time to the next move stands still, and starts again from nothing when the popup goes.
    bool waitsUnderPopups = true;
    /// A move of its own goes on from the item whose cell the row has reached, rather than from the nearest one.
    bool movesOnFromCellReached = false;
    bool snaps = true;
    /// A list of exactly this length is shown twice over, or its wrap would be seen.
    int doubledAt = 2;
    /// The copies of a doubled list are named on from the originals, each by its place, rather than all alike.
    bool copiesNamedOn = false;
    /// The row of page dots, if there is one, and a hidden dot whose colour tween lights it.
    Ref<Node> dots, dot;

    static void Describe(Binder<Carousel>& bind);

    /// Replaces the items with one for each index from 0, named by it; the copies of a doubled list are all named
    /// by the length of the list given (`listCount`, else `count`), or by their places with `copiesNamedOn`. The list
    /// is doubled when `listCount` (the items' own count unless given) is `doubledAt`.
    void Fill(int count, const std::function<void(Node& item, int index)>& fill, std::optional<int> listCount = {});

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnGrab() override { StopGliding(); }
    void OnLetGo(Swipe swipe) override;

private:
    float Lap() const { return pitch * Items().size(); }
    /// In items from the first, and without bounds.
    float Place() const { return X() / -pitch; }
    void MoveTo(int place, float seconds);
    /// The dot of a place, counted from the first without bounds.
    Node* DotOf(int place) const;

    static constexpr int kPullBackItems = 500;

    /// The place last moved to, whose dot is lit. A pull-back moves it on by 500 laps, so its dot stays lit.
    int mNowIndex = 0;

    float idleSeconds_ = 0;
    /// Where the row stood in the frame before.
    float restX_ = 0;
};
