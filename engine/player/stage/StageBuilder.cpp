/*
 * Builds the whole stage in code: a root, one camera for each layer in use, the panels below them
 * with their effects, the audio players, and last the StoryHandler that runs on them. OnStart
 * begins the task that calls Build, and a frame later the imported prefabs are made. The steps
 * hand their results on through plan_ and the tables of cameras, panels, movies, particle prefabs
 * and audio players. AttachScripts reads those tables, so it has to come after the steps that fill
 * them.
 */
#include "engine/player/stage/StageBuilder.h"

#include "engine/EnumName.h"
#include "engine/player/BuiltIn.h"
#include "engine/player/PermanentMemory.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/audio/AudioEffectPlayer.h"
#include "engine/player/audio/AudioPlayer.h"
#include "engine/player/debug/DebugDialog.h"
#include "engine/player/dialogs/NGameDialog.h"
#include "engine/player/dialogs/NLoadingDialog.h"
#include "engine/player/stage/AnimationEffect.h"
#include "engine/player/stage/BlindEffect.h"
#include "engine/player/stage/DisplayManager.h"
#include "engine/player/stage/FlashEffect.h"
#include "engine/player/stage/ImageEffect.h"
#include "engine/player/stage/MoviePlayer.h"
#include "engine/player/stage/ParticleEffects.h"
#include "engine/player/stage/PlayerEffect.h"
#include "engine/player/stage/PrefabEffect.h"
#include "framework/Debug.h"
#include "platform/animation/Tween.h"
#include "platform/core/Screen.h"
#include "platform/ui/TapArea.h"

namespace ScriptEngine {
namespace {

constexpr int kPanelDepthStep = 100;
// On a stage of 1280 by 720 a tile is 160 by 160, so a square picture stays square at 16:9.
constexpr Vec2 kBackMaskTiles{8, 4.5f};  // on the stage's own size
constexpr float kBackMaskFadeSeconds = 1;

template <class Enum>
std::string NodeName(Enum member) {
    // Lower case matters: AttachScripts looks up "bgm" or "fire" by names made here.
    return Text::ToLower(EnumName(member));
}

template <class T>
T& AddWidget(Node& parent, std::string name, Vec2 size, int depth = 0) {
    T& widget = parent.AddChild(std::move(name)).Add<T>();
    // Fractions are cut off, and an empty size gives a widget of 0 by 0.
    widget.SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
    widget.depth = depth;
    return widget;
}

template <class Effect>
void MakeLayers(Node& panel, const std::vector<FarType>& layers) {
    for (FarType layer : layers) {
        Node& node = panel.AddChild(NodeName(layer));
        // The picture goes on first because ImageEffect relies on it. Its depth is the layer's
        // number, so renumbering FarType restacks the pictures.
        if constexpr (std::is_same_v<Effect, ImageEffect>) node.Add<Picture>().depth = static_cast<int>(layer);
        node.Add<Effect>();
    }
}

void MakeCameraEffects(Node& panel) {
    auto picture = [&](const char* name, int depth) -> Picture& { return AddWidget<Picture>(panel, name, {}, depth); };
    // Made in a statement of its own, so that it is the first child whatever order the arguments
    // below are evaluated in.
    Picture& left = picture("blind_l", 0);
    BlindEffect& blind = panel.Add<BlindEffect>(left, picture("blind_r", 0));
    blind.WinkImage = Texture::TryLoad(BuiltInPath("wink"));
    if (!blind.WinkImage) Debug::LogWarning("WINK IMAGE is NOT found !");
    panel.Add<FlashEffect>(picture("flash", 1));
    panel.Add<PlayerEffect>();
}

}  // namespace

std::string StageBuilder::LayerName(CameraLayer layer) {
    using enum CameraLayer;
    static const std::map<CameraLayer, std::string> kNames{
        {Back, "Back"},   {Main, "Main"}, {Front, "Front"},           {Widget, "Widget"},
        {Debug, "Debug"}, {UI, "UI"},     {BackEffect, "BackEffect"}, {MainEffect, "MainEffect"}};
    // Throws for a layer without an entry, so a new CameraLayer needs one above. These names also
    // go into node layers, panel names and particle keys.
    return kNames.at(layer);
}

void StageBuilder::Describe(Binder<StageBuilder>& bind) {
    bind.Field("firstScenarioId", &StageBuilder::FisrtScenarioId);
    bind.Field("isDebug", &StageBuilder::IsDebug);
    bind.Field("importPrefabs", &StageBuilder::ImportPrefabs);
    bind.Field("additionalCameras", &StageBuilder::AdditionalCameras);
}

void StageBuilder::ControllerSlot::Set(Component& controller) {
    // The warning does not stop the change: the later controller replaces the earlier one.
    if (controller_) Debug::LogWarning("Main controller is ALREADY assigned !");
    controller_ = controller;
}

std::vector<Camera*> StageBuilder::GetCameras() const {
    std::vector<Camera*> cameras;
    for (const auto& [layer, camera] : _Cameras) cameras.push_back(camera.Get());
    for (const Ref<Camera>& camera : AdditionalCameras) cameras.push_back(camera.Get());
    // Refs that point to no camera, as an unfilled additional one, are dropped, so callers get no
    // nulls.
    std::erase(cameras, nullptr);
    return cameras;
}

void StageBuilder::Clear() {
    _Cameras.clear();
    // MakePanel derives depths from this table's size, so it must be empty before a build.
    _Panels.clear();
    _Prefabs.clear();
    _Audios.clear();
}

std::vector<FarType> StageBuilder::CharacterLayers() {
    return {FarType::BACK_FAR, FarType::BACK, FarType::BASE_R, FarType::BASE_C, FarType::BASE_L};
}

int StageBuilder::Scaled(float length, int times, int over) {
    // The length loses its fraction first, and multiplying before dividing keeps the result
    // closer: 100.9 times 16 over 9 is 1600 / 9 = 177, where dividing first would give 176. The
    // product has to fit an int.
    return over == 0 ? 0 : static_cast<int>(length) * times / over;
}

// A portrait story fits the width of a screen held upright. A window wider than high is no phone held upright:
// fitted to its width, the story's column would be cut off above and below, its texts and choices with it, so it
// fits the height there as a landscape screen does.
bool StageBuilder::FitsWidth() {
    // A square window still counts as upright; one of 1280 by 720 does not.
    return Screen::GetOrientation() == Screen::Orientation::Portrait && Screen::Height() >= Screen::Width();
}

void StageBuilder::OnCreate() {
    if (IsDebug) DebugDialog::Enable(true);
    if (Site::IController* controller = Controller().Get()) {
        // This comes ahead of the build, which waits for OnStart. A controller assigned after this
        // point misses the call.
        controller->OnEngineAwake();
    } else {
        Debug::LogWarning("Main controller is NOT assigned !");
    }
}

void StageBuilder::OnStart() {
    // Stored before the build starts, so the id is in place by the time the StoryHandler is added.
    // An empty id leaves the stored value as it is.
    if (!FisrtScenarioId.empty()) {
        PermanentMemory::Singleton()->SetHash(StoryHandler::MY_SCENE,
                                              Json::Object().Set("scenario_id", FisrtScenarioId));
    }
    StartTask(Starting());
}

Task StageBuilder::Starting() {
    Build();
    // The stage's own nodes get a frame to themselves before the prefabs join them.
    co_await NextFrame();
    for (const Layout& prefab : ImportPrefabs) prefab.Instantiate();
}

void StageBuilder::Build() {
    // A handler in the scene means that a stage is standing. This comes before Clear, so the
    // tables and the plan are not touched then.
    if (StoryHandler::Singleton()) return OnBuiltAlready();
    Clear();
    // The root, the cameras and the panels take their sizes and layers from the plan, so it is
    // made first.
    plan_ = MakePlan();
    MakeRoot();
    MakeClearCamera();
    MakeAudio();
    for (const PanelInfo& info : Panels()) MakePanel(info);
    AttachScripts();
}

void StageBuilder::MakeRoot() {
    Node& root = Node::Create(plan_.rootName);
    _Root = root.Add<Root>(plan_.size, FitsWidth() ? Root::Fit::Width : Root::Fit::Height);
    root.Add<Panel>();
}

void StageBuilder::MakeClearCamera() {
    Node& node = _Root->GetNode().AddChild("camera_clear");
    // CenterOf gives its cameras no clear colour; the black behind the stage comes from this one.
    node.Add<Camera>().clear = Color::Black();
    StartTask(ShowingBackMask(node));
}

// The pattern that shows where the stage cameras draw nothing, at the stage's own size, tiled eight times across.
Task StageBuilder::ShowingBackMask(Ref<Node> camera) {
    const TexturePtr texture = Texture::TryLoad(BuiltInPath(CAMERAMASK_NAME));
    // Without the picture the background just stays black.
    if (!texture) co_return;
    co_await WaitFrames(3);
    // The camera may have been destroyed during the wait, which is why it is held by a Ref and
    // tested again.
    if (!camera) co_return;
    Node& center = AddWidget<Widget>(*camera, "center", plan_.size).GetNode();
    Picture& mask = AddWidget<Picture>(center, "camera_mask", plan_.size);
    // The uv below runs to 8 and 4.5, past the picture's edge at 1, and only a repeating texture
    // tiles there.
    texture->wrap = Texture::Wrap::Repeat;
    mask.texture = texture;
    mask.uv = {0, 0, kBackMaskTiles.x, kBackMaskTiles.y};
    // Starts invisible, so the tween has the full way from 0 to 1 to go.
    mask.color.a = 0;
    TweenAlpha::Begin(mask.GetNode(), 1, kBackMaskFadeSeconds);
}

void StageBuilder::MakeAudio() {
    Node& root = Node::Create(AUDIO_ROOT);
    root.AddChild("effect").Add<AudioEffectPlayer>();
    for (SoundSourceType source : {SoundSourceType::BGM, SoundSourceType::SE, SoundSourceType::VOICE}) {
        AudioPlayer& player = root.AddChild(NodeName(source)).Add<AudioPlayer>();
        // Music loops; sound effects and voices play once through.
        player.IsLoop = source == SoundSourceType::BGM;
        _Audios[NodeName(source)] = player;
    }
}

std::vector<StageBuilder::PanelInfo> StageBuilder::Panels() {
    using enum CameraLayer;
    const std::vector back{FarType::TEMPORARY, FarType::BACKGROUND};
    const std::vector front{FarType::FRONT, FarType::FRONT_NEAR};
    // The layer lists are copied into the closures, since the locals here are gone by the time
    // MakePanel calls them.
    auto with = [](auto make, std::vector<FarType> layers) { return [=](Node& panel) { make(panel, layers); }; };
    auto movie = [this](TinyFarType far) {
        return [this, far](Node& panel) { _Movies[far] = panel.Add<MoviePlayer>(); };
    };
    auto particles = [this](Node& panel) { MakeParticles(panel); };
    auto backImages = [this, back](Node& panel) {
        // A bare picture with no ImageEffect on it, so it is not one of the layers that articles
        // fill and clear.
        AddWidget<Picture>(panel, "immortal", plan_.size, -1).texture = Texture::TryLoad(BuiltInPath(BG_MASK_NAME));
        MakeLayers<ImageEffect>(panel, back);
    };
    auto anywhere = [this](Node& panel) {
        // The tap area also marks this panel for AttachScripts, which leaves it out of the framed
        // ones.
        panel.Add<TapArea>().size = plan_.tapSize;
        panel.Add<NGameDialog>();
    };
    // The order counts: MakePanel gives each entry a greater depth than the one before, so moving
    // a line changes what lies over what.
    return {
        {Back, "images", backImages},
        {Back, "animations", with(MakeLayers<AnimationEffect>, back)},
        {Back, "prefabs", with(MakeLayers<PrefabEffect>, back)},
        {Back, "movies", movie(TinyFarType::BACK)},
        {BackEffect, "particles", particles},
        {Main, "images", with(MakeLayers<ImageEffect>, plan_.mainLayers)},
        {Main, "animations", with(MakeLayers<AnimationEffect>, plan_.mainLayers)},
        {Main, "prefabs", with(MakeLayers<PrefabEffect>, plan_.mainLayers)},
        {Front, "images", with(MakeLayers<ImageEffect>, front)},
        {Front, "animations", with(MakeLayers<AnimationEffect>, front)},
        {Front, "prefabs", with(MakeLayers<PrefabEffect>, front)},
        {Front, "movies", movie(TinyFarType::FRONT)},
        {MainEffect, "particles", particles},
        {Widget, "effects", MakeCameraEffects},
        {Widget, "anywhere", anywhere},
        {Widget, "loading", [](Node& panel) { panel.Add<NLoadingDialog>(); }},
    };
}

void StageBuilder::MakePanel(const PanelInfo& info) {
    Node& node = CenterOf(info.Layer).AddChild(Text::ToLower(LayerName(info.Layer)) + "-" + info.PanelName);
    // Entered before the depth is worked out, so the first panel, "back-images", gets 100 * (1 +
    // 1) = 200 and the second 300. Two panels of the same layer and name would share one entry.
    _Panels[node.name] = node;
    node.Add<Panel>().depth = kPanelDepthStep * static_cast<int>(_Panels.size() + 1);
    info.OnSetupPanel(node);
}

// A layer's first panel makes its camera.
Node& StageBuilder::CenterOf(CameraLayer layer) {
    // Asking for an unknown layer adds an empty entry, and the reference lets the new camera be
    // stored straight into it.
    Ref<Camera>& camera = _Cameras[layer];
    if (!camera) {
        Node& node = _Root->GetNode().AddChild("camera_" + Text::ToLower(LayerName(layer)));
        node.SetLayer(LayerName(layer));
        camera = node.Add<Camera>();
        // The enum's number orders the cameras, so renumbering CameraLayer changes how they stack.
        camera->depth = static_cast<int>(layer);
        AddWidget<Widget>(node, "center", plan_.screenSize, camera->depth);
    }
    return camera->Find("center");
}

void StageBuilder::MakeParticles(Node& panel) {
    using enum ParticleType;
    for (ParticleType kind : {FIRE, SMOKE, RAIN, DROP, SPARK}) {
        // Fire's template depends on the plan, while the others are named after their kind.
        const Layout prefab = Layout::TryLoad(BuiltInPath(kind == FIRE ? plan_.fireTemplate : NodeName(kind)));
        if (!prefab) continue;
        Node& node = prefab.Instantiate(panel);
        // Whatever template was used, the node is named after its kind, so the key below comes out
        // the same.
        node.name = NodeName(kind);
        // A key reads like "BackEffect-fire", with the layer's name in its own case, and
        // AttachParticles has to build it in the same way.
        _Prefabs[node.GetLayer().Name() + "-" + node.name] = node;
    }
}

void StageBuilder::AttachScripts() {
    Node& root = _Root->GetNode();
    StoryHandler& host = root.Add<StoryHandler>();
    // These keys must match the names MakeAudio stored: an unknown one would quietly yield an
    // empty player.
    host.AudioPlayerBgm = _Audios["bgm"];
    host.AudioPlayerSe = _Audios["se"];
    host.AudioPlayerVoice = _Audios["voice"];
    host.MoviePlayers = _Movies;
    // The closure holds its own copy of the slot and asks it for the controller only when the
    // story starts, so a missing one is simply passed over.
    host.OnStarted = [slot = Controller()](std::shared_ptr<Config> config) {
        if (Site::IController* controller = slot.Get()) controller->OnEngineStart(std::move(config));
    };

    DisplayManager& display = root.Add<DisplayManager>();
    display.Root = _Root;
    for (const auto& [name, panel] : _Panels) {
        if (!panel->TryGet<TapArea>()) display.FramedPanels.emplace_back(panel->Get<Panel>());
    }

    Node& particles = root.AddChild("particles");
    AttachParticles<FireEffect>(particles, "fire");
    AttachParticles<SmokeEffect>(particles, "smoke");
    AttachParticles<RainEffect>(particles, "rain");
    AttachParticles<DropEffect>(particles, "drop");
    AttachParticles<SparkEffect>(particles, "spark");
}

template <class Effect>
void StageBuilder::AttachParticles(Node& node, const std::string& kind) {
    auto system = [&](CameraLayer layer) -> ParticleSystem* {
        const auto found = _Prefabs.find(LayerName(layer) + "-" + kind);
        // Null both for a template that was not found and for one without a particle system on its
        // top node; Attach accepts either.
        return found == _Prefabs.end() ? nullptr : found->second->TryGet<ParticleSystem>();
    };
    node.Add<Effect>().Attach(system(CameraLayer::BackEffect), system(CameraLayer::MainEffect));
}

}  // namespace ScriptEngine
