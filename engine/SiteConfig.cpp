/*
 * Holds the built-in particle numbers and the lookups that lead to them. A word becomes a type,
 * and the type picks an effect from whichever configuration is installed. Debug values stand apart
 * and only fill gaps in a Config that the caller owns.
 */
#include "engine/SiteConfig.h"

namespace ScriptEngine::Site {

DefaultParticleConfig::DefaultParticleConfig() {
    // Size comes first, then three volumes and three speeds: Smoke's normal volume is 15.
    Fire = {4, 10, 30, 50, -0.1f, -0.2f, -0.3f};
    Smoke = {30, 5, 15, 30, -0.1f, -0.3f, -0.5f};
    Rain = {0.3f, 30, 60, 90, 0.2f, 0.5f, 1};
    Drop = {0.1f, 5, 15, 30, 0.01f, 0.05f, 0.1f};
    Spark = {0.05f, 20, 50, 100, -0.05f, -0.1f, -0.2f};
}

ParticleType DefaultParticleConfig::ParseType(std::string_view select) {
    return String2Enum<ParticleType>(select);
}

void DebugConfig::Extract(Config* config) const {
    if (!config) return;
    for (auto [field, value] : {std::pair{&Config::ZimvoUid, &DebugConfig::DefaultUid},
                                {&Config::ApiUrl, &DebugConfig::DefaultDomain},
                                {&Config::UserFirstName, &DebugConfig::FirstName},
                                {&Config::UserLastName, &DebugConfig::LastName}}) {
        // Unset and empty count alike; a field with text is kept.
        if ((config->*field).value_or("").empty()) config->*field = this->*value;
    }
}

// Null for NONE, FOG and kinds the installed configuration leaves unset. The pointer reaches into
// that instance and must not outlive it.
const ParticleEffect* DefaultParticleConfig::ParseParticle(ParticleType type) {
    const ParticleConfig& config = Instance();
    auto pointer = [](const std::optional<ParticleEffect>& effect) { return effect ? &*effect : nullptr; };
    switch (type) {
        case ParticleType::DROP: return pointer(config.Drop);
        case ParticleType::SMOKE: return pointer(config.Smoke);
        case ParticleType::RAIN: return pointer(config.Rain);
        case ParticleType::FIRE: return pointer(config.Fire);
        case ParticleType::SPARK: return pointer(config.Spark);
        default: return nullptr;
    }
}

}  // namespace ScriptEngine::Site
