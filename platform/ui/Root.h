// Scales its node so that everything below is measured in the units of a design size, whatever the screen's.
#pragma once

#include <array>

#include "platform/core/Component.h"

class Root : public Component {
public:
    /// Which side of the design spans the screen. `Contain` shows all of the design; `Cover` leaves no margin.
    enum class Fit { Width, Height, Contain, Cover };

    explicit Root(Vec2 designSize = {480, 854}, Fit fit = Fit::Contain) : designSize_(designSize), fit_(fit) {}
    /// design="480,854" fit="contain"
    static void Describe(Binder<Root>& bind);

    Vec2 DesignSize() const { return designSize_; }
    void SetDesignSize(Vec2 size);
    Fit GetFit() const { return fit_; }
    void SetFit(Fit fit);

    /// The screen's size in design units.
    Vec2 ActiveSize() const;
    int ActiveHeight() const { return static_cast<int>(std::lround(ActiveSize().y)); }
    /// Follows the screen. It is called before every frame is drawn.
    void Rescale();

protected:
    void OnEnable() override { Rescale(); }

private:
    Vec2 designSize_;
    Fit fit_;
};

constexpr std::array<const char*, 4> FieldNames(Root::Fit) {
    return {"width", "height", "contain", "cover"};
}
