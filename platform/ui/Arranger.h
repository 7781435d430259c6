// What grids and tables share: they place their node's children, once at start and again on request.
// Doomed children take no place.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/ui/Widget.h"

class Arranger : public Component {
public:
    /// Names compare byte by byte, so numbers need leading zeros.
    enum class Order { Sibling, Name };

    Order order = Order::Sibling;
    /// Takes the place of `order`: whether the first child goes before the second.
    std::function<bool(const Node&, const Node&)> comesBefore;
    bool skipsHidden = true;
    /// The point of the whole arrangement that lies on the node.
    Pivot pivot = Pivot::TopLeft;

    /// order (sibling, name), skipsHidden, pivot (or arrangeFrom, beside a widget); the handler Reposition.
    static void Describe(Binder<Arranger>& bind);

    /// The children that get a place, in order.
    std::vector<Node*> Items() const;
    /// Places them now.
    void Reposition();
    /// Places them before the frame is drawn.
    void RepositionLater() { isDue_ = true; }
    /// Places now whatever is still waiting for that at or below `node`, so that it can be measured.
    static void Settle(const Node& node);

protected:
    void OnCreate() override { hasStarted_ = false; }
    void OnStart() override;
    void OnLateUpdate() override;
    virtual void Arrange(const std::vector<Node*>& items) = 0;
    bool HasStarted() const { return hasStarted_; }

private:
    bool hasStarted_ = false;
    bool isDue_ = false;
};

constexpr std::array<const char*, 2> FieldNames(Arranger::Order) {
    return {"sibling", "name"};
}
