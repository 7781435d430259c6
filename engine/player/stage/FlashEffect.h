// Three white frames within twelve. It fires once, however often it is turned on, until it has been turned off.
#pragma once

#include "platform/core/Scene.h"
#include "platform/ui/Picture.h"

namespace ScriptEngine {

class FlashEffect : public Component {
public:
    static constexpr int STEP_MAX = 12;

    static Ref<FlashEffect> Singleton() { return Scene::Single<FlashEffect>(); }

    explicit FlashEffect(Picture& flash) : TextureObject(flash) {}

    void On();
    void Off();

    Ref<Picture> TextureObject;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    enum class StepCode { Off, On, Done };

    void EnableImage(bool enable) { TextureObject->color.a = enable ? 1 : 0; }

    StepCode _Step = StepCode::Off;
    int _StepCount = 0;
};

}  // namespace ScriptEngine
