/*
 * Emits particles, moves them and draws them. An update first emits what the rate owes, then ages
 * and moves every particle, removes the old ones and rebuilds the bounds. Size, sway, turning and
 * colour are not stored as they change but worked out from a particle's age, and `RectOf` serves
 * both bounds and drawing so that the two agree.
 */
#include "platform/animation/ParticleSystem.h"

#include <numbers>

#include "platform/animation/Keys.h"
#include "platform/core/Random.h"
#include "platform/draw/DrawList.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float kGravity = 9.81f;
// A full swing takes 2π / 2, about 3.1 seconds.
constexpr float kSwayRadiansPerSecond = 2;

}  // namespace

// Before the first key and after the last the colour stands still. Between keys at 0.2 and 1, time
// 0.6 is halfway.
Color Gradient::At(float time) const {
    if (keys.empty()) return Color::White();
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->color;
    const Key& previous = next[-1];
    if (next == keys.end()) return previous.color;
    return Lerp(previous.color, next->color, (time - previous.time) / (next->time - previous.time));
}

void ParseField(FieldText field, Gradient& gradient) {
    gradient = {};
    for (const auto& [time, value] : SplitKeys(field, ';')) {
        gradient.keys.push_back({time});
        ParseField(value, gradient.keys.back().color);
    }
}

void ParticleSystem::Describe(Binder<ParticleSystem>& bind) {
    bind.Base<Drawable>();
    bind.Field("texture", &ParticleSystem::texture);
    bind.Field("rate", &ParticleSystem::rate);
    bind.Field("burst", &ParticleSystem::burst);
    bind.Field("mostParticles", &ParticleSystem::mostParticles);
    bind.Field("lifetime", &ParticleSystem::lifetime);
    bind.Field("area", &ParticleSystem::area);
    bind.Field("unit", &ParticleSystem::unit);
    bind.Field("size", &ParticleSystem::size);
    bind.Field("speed", &ParticleSystem::speed);
    bind.Field("direction", &ParticleSystem::direction);
    bind.Field("spread", &ParticleSystem::spread);
    bind.Field("gravity", &ParticleSystem::gravity);
    bind.Field("variation", &ParticleSystem::variation);
    bind.Field("spin", &ParticleSystem::spin);
    bind.Field("sway", &ParticleSystem::sway);
    bind.Field("colorOverLife", &ParticleSystem::colorOverLife);
    bind.Field("colorOverLifeEnabled", &ParticleSystem::colorOverLifeEnabled);
    bind.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    bind.Handler("Emit", &ParticleSystem::Emit);
    bind.Handler("Clear", &ParticleSystem::Clear);
}

// Stops at `mostParticles`; whatever is left of `count` is dropped, not kept for later.
void ParticleSystem::Emit(int count) {
    // A `variation` of 0.2 gives a factor between 0.8 and 1.2.
    const auto varied = [&](float value) { return value * Random::Float(1 - variation, 1 + variation); };
    // Centred on zero: a spread of 30 around direction 90 gives 75 to 105 degrees.
    const auto within = [](float range) { return Random::Float(-range / 2, range / 2); };
    for (int i = 0; i < count && Count() < mostParticles; ++i) {
        const Vec2 heading = Affine::From({}, {1, 1}, direction + within(spread)).xAxis;
        // The area is in the node's own units, while speed and size are multiplied by `unit`. The
        // range is doubled for spin so that it runs from -spin to spin.
        particles_.push_back({.position = {within(area.x), within(area.y)},
                              .velocity = heading * varied(speed * unit),
                              .size = varied(size * unit),
                              .lifetime = varied(lifetime),
                              .spin = within(2 * spin),
                              .phase = within(2 * std::numbers::pi_v<float>)});
    }
}

// Also forgets the owed fraction, so emission starts afresh when the system is enabled again.
void ParticleSystem::Clear() {
    particles_.clear();
    owed_ = 0;
    bounds_ = {};
}

void ParticleSystem::OnUpdate() {
    const float elapsed = Clock::DeltaTime();
    // At 10 a second, a step of 0.25 seconds owes 2.5: two are emitted and 0.5 is carried over.
    // The cap keeps a very long step from asking for more than the system can hold.
    if (rate > 0) owed_ = std::min(owed_ + rate * elapsed, static_cast<float>(mostParticles));
    Emit(static_cast<int>(owed_));
    // The whole part goes even if there was no room for it, so a full system builds up no backlog.
    owed_ -= std::floor(owed_);

    for (Particle& particle : particles_) {
        particle.age += elapsed;
        particle.velocity.y -= gravity * kGravity * unit * elapsed;
        particle.position += particle.velocity * elapsed;
    }
    // Comes before the bounds, since `RectOf` divides by the lifetime and expects an age below it.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Started from nothing each time, so the bounds shrink as particles die.
    bounds_ = {};
    for (const Particle& particle : particles_) bounds_ = bounds_.United(RectOf(particle));
}

Rect ParticleSystem::RectOf(const Particle& particle) const {
    // A curve without keys returns the time itself, which would grow particles from nothing, so
    // that case is a factor of 1.
    const float width =
        particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.At(particle.age / particle.lifetime));
    // A picture 64 wide and 32 high at width 16 is 8 high. A picture of width 0 is divided by 1
    // instead.
    const float height = texture ? width * texture->Height() / std::max(texture->Width(), 1) : width;
    // The swing is added to the rectangle only; the stored position keeps to its straight or
    // falling path.
    const float swing = sway * std::sin(particle.phase + particle.age * kSwayRadiansPerSecond);
    return Rect::Around(particle.position + Vec2{swing, 0}, {width, height});
}

void ParticleSystem::Draw(DrawList& list) const {
    // No two particles have the same size, so a copy of the picture scaled for one would be wasted.
    list.context.isResizing = true;
    const Paint paint = texture ? Paint(TexturePaint{texture}) : Paint(SolidPaint{});
    for (const Particle& particle : particles_) {
        const Rect rect = RectOf(particle);
        // Here the phase acts as a head start in seconds, so particles begin at different angles;
        // with no spin they all stay upright.
        const float degrees = particle.spin * (particle.age + particle.phase);
        const Color color = colorOverLifeEnabled ? colorOverLife.At(particle.age / particle.lifetime) : Color::White();
        // The rectangle is centred on the origin and then moved into place, so each particle turns
        // about its own middle.
        list.Add(paint, Rect::Around({}, rect.Size()), color, Affine::From(rect.Center(), {1, 1}, degrees));
    }
}
