// The engine's look and timing. An app changes a value by deriving from its class and installing an instance before the
// engine starts; that stays until another is installed.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/Config.h"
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

// A place with a depth, as a setting gives it.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr bool operator==(const Vector3&) const = default;
};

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

struct DisplayConfig : Installed<DisplayConfig> {
    enum class OrientationType { ANY, HORIZONTAL, VERTICAL };

    virtual OrientationType Orientation() const { return OrientationType::VERTICAL; }
    virtual Config::DisplayFitCode DisplayFit() const { return Config::DisplayFitCode::HEIGHT; }
    virtual Rect BasicSize() const { return {0, 0, 480, 854}; }
    virtual Rect VerticalStorySize() const { return {0, 0, 480, 730}; }
};

// The waits are pauses after a text, counted in characters.
struct TextBoxConfig : Installed<TextBoxConfig> {
    virtual Color TextColor() const { return Color::White(); }
    virtual Vector3 Position() const { return {-200, 180, 0}; }
    virtual float WaitAutoLow() const { return 200; }
    virtual float WaitAutoNormal() const { return 100; }
    virtual float WaitAutoHigh() const { return 20; }
    virtual float WaitSkip() const { return 10; }
    virtual float WaitBack() const { return 200; }
};

struct SelectorConfig : Installed<SelectorConfig> {
    virtual Color TextColor() const { return Color::White(); }
    virtual SelectorStyleType Style() const { return SelectorStyleType::WITH_CONFIRM; }
    virtual float ChoiceHeight() const { return 70; }
};

struct HistoryConfig : Installed<HistoryConfig> {
    virtual Color TextColor() const { return Color::White(); }
};

struct ErrorConfig : Installed<ErrorConfig> {
    virtual Color TextColor() const { return Color::White(); }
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

struct PlayerConfig : Installed<PlayerConfig> {
    virtual bool IsHistorySavingOnMemory() const { return false; }
};

// Values for trying the engine without the app.
struct DebugConfig : Installed<DebugConfig> {
    std::string DefaultUid = "1";
    std::string DefaultDomain = "https://test.amberwick.example";
    std::string FirstName = "Tess";
    std::string LastName = "Reader";

    // Fills what the configuration leaves empty with these values, one field at a time.
    void Extract(Config* config) const;
};

struct DefaultParticleConfig : ParticleConfig, Installed<ParticleConfig, DefaultParticleConfig> {
    DefaultParticleConfig();

    static ParticleType ParseType(std::string_view select);         // a member's name in any case; else NONE
    static const ParticleEffect* ParseParticle(ParticleType type);  // of the installed instance; may be null
};

}  // namespace Site
}  // namespace ScriptEngine
