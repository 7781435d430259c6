/*
 * Works out which part of the screen the stage takes and how large it is in stage units. Adjust
 * stores the fit and the cameras and does the first fit; OnUpdate repeats it when the screen's
 * size differs from the last one used. Each fit sets both rectangles first and only then hands
 * them to the cameras, the node's tag and the framed panels.
 */
#include "engine/player/stage/DisplayManager.h"

#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/SiteConfig.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"

namespace ScriptEngine {
namespace {

constexpr int kFrameRate = 30;
constexpr Rect kWholeScreen{0, 0, 1, 1};

Vec2 ScreenSize() {
    // At least 1 each way, because the fit divides by these.
    return {std::max(Screen::Width(), 1), std::max(Screen::Height(), 1)};
}

std::string Print(const Rect& rect) {
    return Format("(x:{0}, y:{1}, width:{2}, height:{3})", rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

Vec2 DisplayManager::StageSize() {
    const auto display = Singleton();
    return display ? display->BackgroundRect.Size() : Vec2{};
}

void DisplayManager::Adjust(const Config& config, const std::vector<Camera*>& cameras) {
    fit_ = config.DisplayFit;
    cameras_.assign(cameras.begin(), cameras.end());
    Fit();
}

void DisplayManager::OnStart() {
    Clock::SetFrameRate(kFrameRate);
}

void DisplayManager::OnUpdate() {
    // Empty until Adjust has run, so no fit happens before the cameras and the fit code are known.
    if (fittedScreen_ && fittedScreen_ != ScreenSize()) Fit();
}

void DisplayManager::Fit() {
    fittedScreen_ = ScreenSize();
    const float height = static_cast<float>(Root->ActiveHeight());
    // The root's height sets the unit: a 1920 by 1080 screen at an active height of 640 is 1138
    // units wide.
    const Vec2 real{std::ceil(fittedScreen_->x / fittedScreen_->y * height), height};
    if (Host::Instance().IsVerticalStory()) {
        BackgroundRect = {0, 0, real.x, real.y};
        CameraRect = kWholeScreen;
    } else {
        FitBasicSize(real);
    }

    // A stage wider than the screen's shape fills its width and loses its top and bottom; the screen's margins then
    // leave the bands at its sides to it.
    for (const Ref<Camera>& camera : cameras_) {
        if (camera) camera->viewport = CameraRect;
    }
    GetNode().tag = CameraRect.Left() <= 0 && CameraRect.Right() >= 1 ? kFillsWidthTag : "";
    for (const Ref<Panel>& panel : FramedPanels) {
        panel->clipping = Panel::Clipping::Hard;
        panel->clipRegion = Rect::Around({}, BackgroundRect.Size());
    }
}

void DisplayManager::FitBasicSize(Vec2 real) {
    using enum Config::DisplayFitCode;
    const Rect base = Site::DisplayConfig::Instance().BasicSize();
    Vec2 size = real;
    // With a base of 960 by 640 on a screen of 1138 by 640 units, WIDTH makes the stage about 759
    // high, so the viewport is 1.19 screens high. HEIGHT makes it 960 wide, about 0.84 of the
    // screen.
    if (fit_ == WIDTH) size.y = real.x * base.height / base.width;
    if (fit_ == HEIGHT) size.x = base.width * real.y / base.height;
    // A code that is none of the four leaves the stage where the last fit put it.
    const bool isKnown = fit_ == NONE || fit_ == WIDTH || fit_ == HEIGHT || fit_ == WIDTH_HEIGHT;
    const Rect fitted = isKnown ? Rect::Around(real / 2, size) : BackgroundRect;
    Log::Singleton().Info(Format("real={0} base={1} fit={2} > {3}", Print({0, 0, real.x, real.y}), Print(base),
                                 EnumName(fit_), Print(fitted)));

    CameraRect = {fitted.x / real.x, fitted.y / real.y, fitted.width / real.x, fitted.height / real.y};
    // Under WIDTH the stage keeps the base's own units, as the larger viewport already does the
    // enlarging.
    BackgroundRect = fit_ == WIDTH ? base : fitted;
}

}  // namespace ScriptEngine
