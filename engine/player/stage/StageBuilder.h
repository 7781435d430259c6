// Builds the stage when its scene starts: a camera for each layer, a panel for each kind of content, the effects, the
// sound and movie players, and last the host that drives them. The stage is the same for every story, and the host
// finds its way about it by the nodes' names.
#pragma once

#include <map>

#include "engine/model/Act.h"
#include "engine/player/stage/IController.h"
#include "platform/layout/Layout.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Root.h"

namespace ScriptEngine {

class AudioPlayer;
class MoviePlayer;

class StageBuilder : public Component {
public:
    static constexpr const char* AUDIO_ROOT = "ScriptEngineAudioRoot";
    static constexpr const char* CAMERAMASK_NAME = "cameramask";
    static constexpr const char* BG_MASK_NAME = "bg_mask";

    // A member's name is that of a render layer, and its value the depth of the camera that shows it.
    enum class CameraLayer {
        Back = 10,
        Main = 20,
        Front = 30,
        Widget = 40,
        BackEffect = 11,
        MainEffect = 31,
        Debug = 100,
        UI = 50
    };
    static std::string LayerName(CameraLayer layer);

    static void Describe(Binder<StageBuilder>& bind);

    std::vector<Camera*> GetCameras() const;  // those of the layers, then AdditionalCameras
    void Clear();

    std::string FisrtScenarioId;  // the host starts with this scenario, if there is one
    bool IsDebug = false;
    std::vector<Layout> ImportPrefabs;  // made at the top of the scene, a frame after the stage
    std::vector<Ref<Camera>> AdditionalCameras;

protected:
    // The app's controller, for as long as its component lives.
    class ControllerSlot {
    public:
        void Set(Component& controller);
        Site::IController* Get() const { return dynamic_cast<Site::IController*>(controller_.Get()); }

    private:
        Ref<Component> controller_;
    };

    // What differs from one builder to the other.
    struct Plan {
        std::string rootName;
        Vec2 size;
        Vec2 screenSize;  // in stage units
        Vec2 tapSize;
        std::vector<FarType> mainLayers;
        std::string fireTemplate;
    };

    static std::vector<FarType> CharacterLayers();
    static int Scaled(float length, int times, int over);  // in whole units; 0 when `over` is
    static Vec2 Whole(Rect size) { return {std::trunc(size.width), std::trunc(size.height)}; }  // the scaler's units
    /// Whether the stage spans the screen's width: on an upright phone. A portrait scene in a window wider than high
    /// shows the phone's column, which the stage fills by its height as the scene around it does.
    static bool FitsWidth();

    virtual Plan MakePlan() const = 0;
    virtual const ControllerSlot& Controller() const = 0;
    virtual void OnBuiltAlready() const {}

    void OnCreate() override;
    void OnStart() override;

private:
    struct PanelInfo {
        CameraLayer Layer;
        std::string PanelName;
        std::function<void(Node& panel)> OnSetupPanel;
    };

    Task Starting();
    void Build();
    void MakeRoot();
    void MakeClearCamera();
    Task ShowingBackMask(Ref<Node> camera);
    void MakeAudio();
    std::vector<PanelInfo> Panels();
    void MakePanel(const PanelInfo& info);
    Node& CenterOf(CameraLayer layer);
    void MakeParticles(Node& panel);
    void AttachScripts();
    template <class Effect>
    void AttachParticles(Node& node, const std::string& kind);

    Plan plan_;
    Ref<Root> _Root;
    std::map<CameraLayer, Ref<Camera>> _Cameras;
    std::map<std::string, Ref<Node>> _Panels;
    std::map<std::string, Ref<Node>> _Prefabs;
    std::map<std::string, Ref<AudioPlayer>> _Audios;
    std::map<TinyFarType, Ref<MoviePlayer>> _Movies;
};

}  // namespace ScriptEngine
