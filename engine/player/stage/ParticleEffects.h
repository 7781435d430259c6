// The stage's five kinds of particles. Each has one system behind the characters and one in front, and runs either.
#pragma once

#include "engine/model/Act.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/Scene.h"

namespace ScriptEngine {

class BaseParticleEffect : public Component {
public:
    // A system is null when its template is missing.
    void Attach(ParticleSystem* back, ParticleSystem* front);

    // True when it runs. No act, or no picture, turns it off; an act of another type changes nothing.
    virtual bool On(TexturePtr texture, const std::shared_ptr<ActParticles>& act);
    void Off();
    bool IsActive() const;

    Ref<ParticleSystem> FrontObject;
    Ref<ParticleSystem> BackObject;

protected:
    enum class Edge { Bottom = -1, Top = 1 };

    BaseParticleEffect(ParticleType type, Edge edge) : type_(type), edge_(edge) {}

    // Keeps the present picture when it is given none.
    void Run(const TexturePtr& texture, const ActParticles& act, float positionY, float gravity, float volume);
    float EdgeY() const;
    std::vector<ParticleSystem*> Systems() const;

private:
    ParticleType type_;
    Edge edge_;
};

struct DropEffect : BaseParticleEffect {
    static Ref<DropEffect> Singleton() { return Scene::Single<DropEffect>(); }
    DropEffect() : BaseParticleEffect(ParticleType::DROP, Edge::Top) {}
};

struct RainEffect : BaseParticleEffect {
    static Ref<RainEffect> Singleton() { return Scene::Single<RainEffect>(); }
    RainEffect() : BaseParticleEffect(ParticleType::RAIN, Edge::Top) {}
};

struct SmokeEffect : BaseParticleEffect {
    static Ref<SmokeEffect> Singleton() { return Scene::Single<SmokeEffect>(); }
    SmokeEffect() : BaseParticleEffect(ParticleType::SMOKE, Edge::Bottom) {}
};

struct SparkEffect : BaseParticleEffect {
    static Ref<SparkEffect> Singleton() { return Scene::Single<SparkEffect>(); }
    SparkEffect() : BaseParticleEffect(ParticleType::SPARK, Edge::Bottom) {}
};

// Needs no picture. In a vertical story a negative volume makes it fade in.
class FireEffect : public BaseParticleEffect {
public:
    static Ref<FireEffect> Singleton() { return Scene::Single<FireEffect>(); }
    FireEffect() : BaseParticleEffect(ParticleType::FIRE, Edge::Bottom) {}

    bool On(TexturePtr texture, const std::shared_ptr<ActParticles>& act) override;

    // Scales the colours of the scene's systems that have "fire" or "storyeffect" in their names.
    void ApplyFade(float alpha);

protected:
    void OnLateUpdate() override;

private:
    bool _isFading = false;
    float _fadeTimer = 0;
    std::vector<std::pair<Ref<ParticleSystem>, Gradient>> _origGradients;
};

}  // namespace ScriptEngine
