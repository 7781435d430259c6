/*
 * Turns a loading picture that it makes itself, once, in the first update that finds a
 * DisplayManager; until then there is nothing to turn.
 */
#include "engine/player/dialogs/NLoadingDialog.h"

#include "engine/SiteConfig.h"
#include "engine/player/cache/TextureManager.h"
#include "engine/player/stage/DisplayManager.h"

namespace ScriptEngine {

REGISTER_COMPONENT(NLoadingDialog);

void NLoadingDialog::OnUpdate() {
    if (!_Texture && DisplayManager::Singleton()) MakeSpinner();
    if (!_Texture) return;
    _Angle = (_Angle + 9) % ANGLE_LIMIT;
    // Integer division holds the picture at steps of 45 degrees: angles 0 to 36 show 0, then 45
    // shows 45, a step every five updates.
    _Texture->GetNode().SetRotation(_Angle / 45 * 45);
}

void NLoadingDialog::MakeSpinner() {
    Node& spinner = GetNode().AddChild("loading");
    spinner.position = Site::DisplayConfig::Instance().BasicSize().Size() * Vec2{0.4f, -0.4f};
    _Texture = spinner.Add<Picture>();
    _Texture->texture = TextureManager::Singleton().LoadFromResources("_loading", TextureManager::MemoryType::STATIC);
    _Texture->SetSize(60, 60);
}

}  // namespace ScriptEngine
