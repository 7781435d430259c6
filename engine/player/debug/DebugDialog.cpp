/*
 * Draws a debugging overlay: log text through a camera of its own, and immediate-mode controls for
 * loading a story, printing logs and moving through the text. `OnUpdate` places the log, plays a
 * package that has been pushed, and then draws the controls if the host's configuration is in
 * debug mode and `Mode` is ALL. The controls act on the story handler and edit the ids in its
 * configuration directly.
 */
#include "engine/player/debug/DebugDialog.h"

#include "engine/Log.h"
#include "engine/player/StoryHandler.h"
#include "engine/player/cache/DownloadClient.h"
#include "engine/player/stage/DisplayManager.h"
#include "framework/Debug.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/io/Memory.h"
#include "platform/ui/Camera.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/Label.h"

namespace ScriptEngine {
namespace {

constexpr float kRow = 40;
constexpr Color kGreen{0, 1, 0, 1};
// Where the log's text begins, in fractions of the overlay's view from its bottom left corner.
constexpr Vec2 kLogAt{0.1f, 0.9f};

// The overlay's camera shows two units from the bottom of its view to the top, around its centre.
Vec2 ViewToCamera(Vec2 fraction, const Rect& view) {
    // `view.height` must not be zero. On a view of 1600 by 900, (0.1, 0.9) becomes about (-1.42,
    // 0.8).
    return {(2 * fraction.x - 1) * view.width / view.height, 2 * fraction.y - 1};
}

std::shared_ptr<Config> HostConfig() {
    const auto host = StoryHandler::Singleton();
    return host ? host->GetConfig() : nullptr;
}

void LoadStory(const std::string& type, const std::string& scenario) {
    // Needs a story handler, which the callers have checked for. The ids go through Json so that
    // quotes in them are escaped.
    StoryHandler::Singleton()->Load("{\"gstory_type_id\":" + Json(type).Dump() +
                                    ", \"scenario_id\":" + Json(scenario).Dump() + "}");
}

void Edit(Rect place, std::optional<std::string>& text, const std::string& whenEmpty) {
    const std::string shown = text.value_or("");
    // The default is written back, not just shown, so the id holds a value when the load button
    // dereferences it.
    text = ImmediateGui::TextField(place, shown.empty() ? whenEmpty : shown);
}

std::string MemoryLine(const std::string& label, int64_t usedBytes, int64_t totalBytes) {
    const int64_t used = usedBytes >> 20;
    const int64_t total = totalBytes >> 20;
    // Shifting by 20 bits gives whole megabytes, rounded down. A total that rounds to 0 cannot be
    // divided by, so it shows 0.0; 512 of 2048 shows 25.0.
    return Format("{0}:{1}/{2} MB({3:F1}%)\n", label, used, total, total < 1 ? 0.0 : used * 100.0 / total);
}

}  // namespace

Ref<DebugDialog> DebugDialog::Singleton() {
    if (auto dialog = Scene::Single<DebugDialog>()) return dialog;
    Node::Create("ScriptEngineDebug").Add<DebugDialog>();
    return Scene::Single<DebugDialog>();
}

void DebugDialog::OnStart() {
    _Camera = GetNode().Add<Camera>();
    _Camera->depth = 100;
    _Camera->mask = LayerMask{DEBUG_LAYER};

    Node& log = GetNode().AddChild("log");
    log.SetLayer(DEBUG_LAYER);
    _Output = log.Add<Label>();
    _Output->pivot = Pivot::TopLeft;
    _Output->color = kGreen;
    _Output->fontSize = 12;
    _Output->useMarkup = false;
}

void DebugDialog::OnUpdate() {
    // The text is drawn at one unit a pixel.
    const Rect view = _Camera->ScreenRect();
    if (view.height > 0) {
        // The camera shows 2 units over the view's height, so at 900 pixels one pixel is 2/900 of
        // a unit. It is worked out at each update because `Dump` can change the viewport.
        _Output->GetNode().scale = Vec2{2, 2} / view.height;
        _Output->GetNode().position = ViewToCamera(kLogAt, view);
    }

    // Comes before the checks, so a pushed package plays even while the controls are hidden.
    PlayPushedPackage();
    const auto config = HostConfig();
    if (!config || !config->IsDebug() || Mode != DebugMode::ALL) return;
    // The loader returns its height, 80, and the memory box begins there.
    ShowMemoryByGui(ShowLoaderByGui(0));
    ShowSkipByGui();
}

void DebugDialog::PlayPushedPackage() {
    const auto host = StoryHandler::Singleton();
    const auto package = host ? Packager.Get() : std::nullopt;
    if (!package || package->Type != PackageManager::PackageType::FILE || !PackageManager::IsAllowed()) return;
    // Imported first, because the load that follows asks for the story by this same name.
    host->ImportStory(package->Name, package->Bytes);
    LoadStory("0", package->Name);
}

void DebugDialog::Dump() {
    if (const auto display = DisplayManager::Singleton(); display && _Camera) _Camera->viewport = display->CameraRect;
    if (const std::string info = Log::Singleton().Info(); !info.empty()) Print(info);
}

void DebugDialog::Print(const std::string& text) {
    Debug::Log(text);
    // The label is missing until `OnStart` has made it; the debug log gets the text in either
    // case.
    if (_Output && Mode == DebugMode::ALL) _Output->SetText(text);
}

int DebugDialog::ShowLoaderByGui(int y) {
    const auto config = HostConfig();
    const float top = y;
    Log& log = Log::Singleton();
    Edit({0, top, 60, kRow}, config->GstoryTypeId, "1");
    Edit({60, top, 120, kRow}, config->ScenarioId, "110000011");
    if (ImmediateGui::Button({180, top, 80, kRow}, "load")) LoadStory(*config->GstoryTypeId, *config->ScenarioId);
    if (ImmediateGui::Button({0, top + kRow, 80, kRow}, "info")) {
        log.Info(config->ToString());
        log.Info(DownloadClient::Singleton().PrintStatus());
        Print(log.Info());
    }
    if (ImmediateGui::Button({80, top + kRow, 80, kRow}, "error")) {
        log.Error(config->Error.value_or(""));
        Print(log.Error());
    }
    return 2 * kRow;
}

int DebugDialog::ShowMemoryByGui(int y) {
    constexpr float kSide = 160;
    const Memory memory = Memory::Measure();
    ImmediateGui::Label({0, static_cast<float>(y), kSide, kSide},
                        MemoryLine("Heap", memory.heapUsed, memory.heapReserved) +
                            MemoryLine("Total", memory.resident, memory.systemTotal));
    return kSide;
}

void DebugDialog::ShowSkipByGui() {
    constexpr float kSide = 80;
    const auto host = StoryHandler::Singleton();
    // Measured down from the top of the screen, so the buttons sit in the bottom corners. `host`
    // is used unchecked, as `OnUpdate` gets this far just with a configuration that came from it.
    const float top = Screen::Height() - kSide;
    if (ImmediateGui::Button({0, top, kSide, kSide}, "<巻き戻し<")) host->OnReceiveTextProgress({TextSpeed::AUTO_BACK});
    if (ImmediateGui::Button({Screen::Width() - kSide, top, kSide, kSide}, ">早送り>"))
        host->OnReceiveTextProgress({TextSpeed::SKIP});
}

}  // namespace ScriptEngine
