// Emits small pictures from a rectangle around its node, and moves them in the node's coordinates.
#pragma once

#include "platform/animation/Curve.h"
#include "platform/draw/Texture.h"
#include "platform/ui/Drawable.h"

/// Colours over 0 to 1; white without keys. In a layout: "0: white/0; 0.2: white; 1: #FF800000".
struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;

    Color At(float time) const;
};

void ParseField(FieldText field, Gradient& gradient);

class ParticleSystem : public Drawable {
public:
    /// The fields; the handlers Emit and Clear.
    static void Describe(Binder<ParticleSystem>& bind);

    /// Without one the particles are plain squares.
    TexturePtr texture;
    /// Particles a second.
    float rate = 10;
    /// So many are emitted at once whenever the system is enabled.
    int burst = 0;
    int mostParticles = 500;
    float lifetime = 2;
    Vec2 area;
    /// How many of the node's units make one unit of `size`, `speed` and `gravity`.
    float unit = 1;
    /// A particle's width; its height follows the picture's shape.
    float size = 16;
    float speed = 0;
    /// In degrees: 90 is up. Each particle differs by up to half of `spread`.
    float direction = 90;
    float spread = 0;
    /// Times 9.81 units a second squared, downwards.
    float gravity = 0;
    /// The share by which size, speed and lifetime differ at random, either way.
    float variation = 0;
    /// The fastest turning, in degrees a second.
    float spin = 0;
    /// How far particles swing from side to side, in the node's units.
    float sway = 0;
    Gradient colorOverLife;
    /// Off, the particles keep their white from birth to end and the gradient is not used.
    bool colorOverLifeEnabled = true;
    /// A factor on the size; without keys the size stays.
    Curve sizeOverLife;

    void Emit(int count);
    void Clear();
    int Count() const { return static_cast<int>(particles_.size()); }

    Rect DrawBounds() const override { return bounds_; }
    void Draw(DrawList& list) const override;

protected:
    void OnEnable() override { Emit(burst); }
    void OnUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float lifetime;
        float spin;
        /// Radians, so that the particles do not sway and turn in step.
        float phase;
        float age = 0;
    };

    Rect RectOf(const Particle& particle) const;

    std::vector<Particle> particles_;
    /// The fraction of a particle that is still owed.
    float owed_ = 0;
    Rect bounds_;
};
