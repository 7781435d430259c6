// Fits the stage to the screen, and again whenever the window changes its size.
#pragma once

#include "engine/Config.h"
#include "platform/core/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"

namespace ScriptEngine {

class DisplayManager : public Component {
public:
    static Ref<DisplayManager> Singleton() { return Scene::Single<DisplayManager>(); }

    static Vec2 StageSize();  // of BackgroundRect; zero in a scene without a stage
    // The tag of the stage while it reaches the screen's left and right edges.
    static constexpr const char* kFillsWidthTag = "FillsWidth";

    void Adjust(const Config& config, const std::vector<Camera*>& cameras);

    Ref<::Root> Root;
    // These are cut off at the stage's edge, so that nothing spills into the margins of a long screen.
    std::vector<Ref<Panel>> FramedPanels;

    // Both are empty until the first Adjust.
    Rect BackgroundRect;  // the stage, in stage units
    Rect CameraRect;  // in fractions of the screen; on a screen wider than the stage it reaches past the top and bottom

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Fit();
    void FitBasicSize(Vec2 real);

    Config::DisplayFitCode fit_{};
    std::vector<Ref<Camera>> cameras_;
    std::optional<Vec2> fittedScreen_;
};

}  // namespace ScriptEngine
