#include "app/App.h"

#include "platform/io/Paths.h"
#include "platform/io/Settings.h"
#include "platform/layout/Layout.h"

void App::LoadSettings(const std::optional<std::filesystem::path>& file) {
    Settings::Load(file.value_or(Paths::Share() / "config/sample.json"));
}

void App::Start() {
    if (!Paths::LockDataDir()) throw std::runtime_error("another copy is using " + Paths::Persistent().string());
    Layout::Load("Theme/Gallery").Build();
}
