// The developer's overlay for test builds: loads a story by its ids, shows the engine's log and the memory in use, and
// plays the packages that a desktop tool pushes for a debug reader. It draws nothing unless the engine's configuration
// is a debug one.
#pragma once

#include "engine/SiteConfig.h"
#include "engine/player/debug/PackageManager.h"
#include "platform/core/Component.h"

class Camera;
class Label;

namespace ScriptEngine {

class DebugDialog : public Component {
public:
    static constexpr auto DEBUG_LAYER = "Debug";

    enum class DebugMode { NONE, ALL, SWITCH_ONLY };

    struct DebugTextBoxConfig : Site::TextBoxConfig {
        float WaitSkip() const override { return 10; }
        float WaitBack() const override { return 10; }
    };

    explicit DebugDialog(int port = PackageManager::PORT) : Packager(port) {}

    static Ref<DebugDialog> Singleton();  // makes one when the scene has none
    static void Enable(bool enable) { Singleton()->SetActive(enable); }

    void Dump();  // prints what the engine has logged since the last time
    void Print(const std::string& text);

    DebugMode Mode = DebugMode::ALL;
    PackageManager Packager;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnAppQuit() override { Packager.Close(); }

private:
    int ShowLoaderByGui(int y);
    int ShowMemoryByGui(int y);
    void ShowSkipByGui();
    void PlayPushedPackage();

    Ref<Camera> _Camera;
    Ref<Label> _Output;
};

}  // namespace ScriptEngine
