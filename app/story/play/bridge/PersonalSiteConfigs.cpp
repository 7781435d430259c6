/*
 * Supplies the engine's site settings as small overrides of its own config types. The installer
 * builds one object for each kind and sets it as that kind's instance, so it has to run again when
 * a scene needs another size or other waits. Only those two values come from the caller; colours,
 * fit and text position are fixed here.
 */
#include "app/story/play/bridge/PersonalSiteConfigs.h"

#include "app/core/config/KestleConfig.h"
#include "engine/SiteConfig.h"

using namespace ScriptEngine;

namespace {

struct PersonalDisplayConfig : Site::DisplayConfig {
    explicit PersonalDisplayConfig(Vec2 size) : size(size) {}
    OrientationType Orientation() const override { return OrientationType::HORIZONTAL; }
    Config::DisplayFitCode DisplayFit() const override { return Config::DisplayFitCode::WIDTH; }
    Rect BasicSize() const override { return {0, 0, size.x, size.y}; }

    Vec2 size;
};

struct PersonalTextBoxConfig : Site::TextBoxConfig {
    explicit PersonalTextBoxConfig(std::array<float, 3> waits) : waits(waits) {}
    Color TextColor() const override { return KestleConfig::STORY_TEXT_COLOR; }
    Site::Vector3 Position() const override { return {-200, 125, 0}; }
    // The array runs from slow to fast: with waits of 100, 30 and 10, low speed pauses for 100 and
    // high speed for 10. Another order would mix up the reader's speed setting.
    float WaitAutoLow() const override { return waits[0]; }
    float WaitAutoNormal() const override { return waits[1]; }
    float WaitAutoHigh() const override { return waits[2]; }
    float WaitBack() const override { return 10; }

    std::array<float, 3> waits;
};

struct PersonalSelectorConfig : Site::SelectorConfig {
    Color TextColor() const override { return KestleConfig::SELECTOR_TEXT_COLOR; }
    SelectorStyleType Style() const override { return SelectorStyleType::DEFAULT; }
};

struct PersonaHistoryConfig : Site::HistoryConfig {
    Color TextColor() const override { return KestleConfig::HISTORY_TEXT_COLOR; }
};

struct PersonaErrorConfig : Site::ErrorConfig {
    Color TextColor() const override { return KestleConfig::ERROR_TEXT_COLOR; }
};

}  // namespace

void InstallPersonalSiteConfigs(Vec2 basicSize, std::array<float, 3> autoWaits) {
    Site::DisplayConfig::SetInstance(std::make_shared<PersonalDisplayConfig>(basicSize));
    Site::TextBoxConfig::SetInstance(std::make_shared<PersonalTextBoxConfig>(autoWaits));
    Site::SelectorConfig::SetInstance(std::make_shared<PersonalSelectorConfig>());
    Site::HistoryConfig::SetInstance(std::make_shared<PersonaHistoryConfig>());
    Site::ErrorConfig::SetInstance(std::make_shared<PersonaErrorConfig>());
    // The system settings use the engine's own class as it stands, with nothing overridden.
    Site::SystemConfig::SetInstance(std::make_shared<Site::SystemConfig>());
}
