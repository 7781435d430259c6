// Tells a tap area of an event. While one of these lives, `Input::CurrentNode` is that area's node.
#pragma once

#include "platform/ui/TapArea.h"

class Delivery {
public:
    explicit Delivery(TapArea& area) : area_(area), outer_(std::exchange(current_, &area.GetNode())) {}
    Delivery(const Delivery&) = delete;
    ~Delivery() { current_ = outer_; }

    static Node* CurrentNode() { return current_; }

    /// Calls `tell` with each enabled listener on the area's node.
    const Delivery& ToListeners(const std::function<void(TapListener&)>& tell) const;

    template <class... Args>
    void ToHandlers(Event<Args...> TapArea::*event, Args... args) const {
        if (area_.IsAlive()) (area_.*event)(args...);
    }

private:
    static inline Node* current_ = nullptr;

    TapArea& area_;
    Node* outer_;
};
