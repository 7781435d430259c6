/*
 * Turns a particle act into settings on a pair of emitters, one behind the characters and one in
 * front, and shows the one the act's Far picks. On decides whether the act concerns this kind, and
 * Run then sets up both systems before switching them. FireEffect replaces On with its own placing
 * for vertical stories and adds a fade-in, which OnLateUpdate carries on from frame to frame
 * through ApplyFade.
 */
#include "engine/player/stage/ParticleEffects.h"

#include "engine/Host.h"
#include "engine/SiteConfig.h"

namespace ScriptEngine {
namespace {

constexpr float kFadeDuration = 0.5f;
constexpr float kVerticalFireY = -350;
constexpr float kVerticalFireGravity = -0.17f;

bool IsFire(const ParticleSystem& system) {
    const std::string name = Text::ToLower(system.GetNode().name);
    return name.find("fire") != name.npos || name.find("storyeffect") != name.npos;
}

}  // namespace

void BaseParticleEffect::Attach(ParticleSystem* back, ParticleSystem* front) {
    BackObject = back;
    FrontObject = front;
    // Both rest until an act asks for one of them.
    Off();
}

bool BaseParticleEffect::On(TexturePtr texture, const std::shared_ptr<ActParticles>& act) {
    if (!act || !texture) {
        Off();
        return false;
    }
    if (act->Type != type_) return false;
    Run(texture, *act, EdgeY(), act->Speed, act->Volume);
    return true;
}

void BaseParticleEffect::Off() {
    for (ParticleSystem* system : Systems()) system->SetActive(false);
}

bool BaseParticleEffect::IsActive() const {
    return std::ranges::any_of(Systems(), [](ParticleSystem* system) { return system->GetNode().IsActiveSelf(); });
}

void BaseParticleEffect::Run(const TexturePtr& texture, const ActParticles& act, float positionY, float gravity,
                             float volume) {
    // Null when that side's template is missing; then no system matches it below and both end up
    // off.
    const ParticleSystem* chosen = (act.Far == TinyFarType::FRONT ? FrontObject : BackObject).Get();
    // Both stand where the front one stands across the stage, at the edge's height.
    const float x = FrontObject ? FrontObject->GetNode().position.x : 0;
    for (ParticleSystem* system : Systems()) {
        if (texture) system->texture = texture;
        system->GetNode().position = {FrontObject ? x : system->GetNode().position.x, positionY};
        system->gravity = gravity;
        system->rate = volume;
        system->size = act.Size;
        system->SetActive(system == chosen);
    }
}

float BaseParticleEffect::EdgeY() const {
    // The edge's own value is the sign: with a height of 600, Bottom gives -300 and Top 300.
    return static_cast<int>(edge_) * Site::DisplayConfig::Instance().BasicSize().height / 2;
}

std::vector<ParticleSystem*> BaseParticleEffect::Systems() const {
    std::vector systems{BackObject.Get(), FrontObject.Get()};
    std::erase(systems, nullptr);
    return systems;
}

bool FireEffect::On(TexturePtr texture, const std::shared_ptr<ActParticles>& act) {
    if (!act) Off();
    if (!act || act->Type != ParticleType::FIRE) return false;
    const bool isVertical = Host::Instance().IsVerticalStory();
    // The sign of a volume is a flag here and its size the rate: -20 in a vertical story emits 20
    // and fades in.
    Run(texture, *act, isVertical ? kVerticalFireY : EdgeY(), isVertical ? kVerticalFireGravity : act->Speed,
        std::abs(act->Volume));
    _isFading = isVertical && act->Volume < 0;
    _fadeTimer = 0;
    // A full 1 also restores the colours that a fade cut short had left dim.
    if (isVertical) ApplyFade(_isFading ? 0 : 1);
    return true;
}

void FireEffect::OnLateUpdate() {
    if (!_isFading) return;
    _fadeTimer += Clock::UnscaledDeltaTime();
    // Settled before the last call, whose alpha has reached 1 or more and is clamped, so the fade
    // ends on the full colours.
    _isFading = _fadeTimer < kFadeDuration;
    ApplyFade(_fadeTimer / kFadeDuration);
}

void FireEffect::ApplyFade(float alpha) {
    std::erase_if(_origGradients, [](const auto& known) { return !known.first; });
    // Every system of the scene, those at rest too, so that one shown later in the fade is faded with the rest.
    for (ParticleSystem* system : Scene::Root().AllBelow<ParticleSystem>(Node::Search::All)) {
        if (!IsFire(*system) || !system->colorOverLifeEnabled) continue;
        auto known = std::ranges::find(_origGradients, system, [](const auto& entry) { return entry.first.Get(); });
        if (known == _origGradients.end()) known = _origGradients.emplace(known, system, system->colorOverLife);
        // Scaled from the kept original, not from the present colours: after a first step at 0
        // they would stay black for good.
        system->colorOverLife = known->second;
        for (Gradient::Key& key : system->colorOverLife.keys) key.color = key.color * Clamp01(alpha);
    }
}

}  // namespace ScriptEngine
