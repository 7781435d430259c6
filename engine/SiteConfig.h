// The engine's look and timing. An app changes a value by deriving from its class and installing an instance before the
// engine starts; that stays until another is installed.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/EnumName.h"
#include "engine/model/Article.h"
#include "platform/core/Color.h"

namespace ScriptEngine {

// How large, how many and how fast the particles of one kind are.
struct ParticleEffect {
    float Size = 0;
    float VolumeLittle = 0, VolumeNormal = 0, VolumeMuch = 0;
    float SpeedSlow = 0, SpeedNormal = 0, SpeedFast = 0;
};

struct ParticleConfig {
    virtual ~ParticleConfig() = default;

    std::optional<ParticleEffect> Fire, Smoke, Rain, Drop, Spark;
};

namespace Site {

enum class Language { JAPANESE, ENGLISH };
enum class ScriptFileFormat { BYTES, XML, JSON };

// The current instance of T, which is a Default until one is installed.
template <class T, class Default = T>
class Installed {
public:
    virtual ~Installed() = default;

    static const T& Instance() {
        if (!_Instance) _Instance = std::make_shared<Default>();
        return *_Instance;
    }
    static void SetInstance(std::shared_ptr<T> instance) { _Instance = std::move(instance); }

private:
    static inline std::shared_ptr<T> _Instance;
};

struct SelectorConfig : Installed<SelectorConfig> {
    virtual Color TextColor() const { return Color::White(); }
    virtual SelectorStyleType Style() const { return SelectorStyleType::WITH_CONFIRM; }
    virtual float ChoiceHeight() const { return 70; }
};

struct SystemConfig : Installed<SystemConfig> {
    virtual int TextureAliveCount() const { return 12; }
    virtual Site::Language Language() const { return Site::Language::JAPANESE; }
    virtual Site::ScriptFileFormat ScriptFileFormat() const { return Site::ScriptFileFormat::JSON; }
};

// In seconds.
struct EffectConfig : Installed<EffectConfig> {
    virtual float ShutterSpan() const { return 0.6f; }
    virtual float FadeSpan() const { return 1; }
    virtual float WinkSpan() const { return 2; }
    virtual float WinkSlowlySpan() const { return 4; }
};

struct DefaultParticleConfig : ParticleConfig, Installed<ParticleConfig, DefaultParticleConfig> {
    DefaultParticleConfig();

    static ParticleType ParseType(std::string_view name) { return String2Enum<ParticleType>(name); }
    static const ParticleEffect* ParseParticle(ParticleType type);  // of the installed instance; may be null
};

}  // namespace Site
}  // namespace ScriptEngine
