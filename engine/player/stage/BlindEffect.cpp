#include "engine/player/stage/BlindEffect.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/SiteConfig.h"
#include "engine/player/stage/DisplayManager.h"
#include "engine/player/stage/StageTime.h"

namespace ScriptEngine {
namespace {

// Black slats. Turned upside down, the picture covers its own gaps. Its rows are written in place rather than a colour
// at a time.
TexturePtr MakeShutter() {
    constexpr int kSide = 256, kSlatPitch = 16, kGapFrom = 9, kGapTo = 14;
    TexturePtr shutter = Texture::Create(kSide, kSide, Color::Black());
    const std::span<std::uint32_t> pixels = shutter->EditPixels();
    for (int y = 0; y < kSide; ++y) {
        const bool isGap = y % kSlatPitch >= kGapFrom && y % kSlatPitch <= kGapTo;
        // Row 0 is at the bottom, and the pixels run from the top.
        if (isGap) std::ranges::fill(pixels.subspan(std::size_t(kSide - 1 - y) * kSide, kSide), 0);
    }
    return shutter;
}

Task Pause(float seconds) {
    for (float pass = 0; pass < seconds; pass += DeltaTime()) co_await NextFrame();
}

}  // namespace

void BlindEffect::OnCreate() {
    TextureR->GetNode().SetRotation(180);
    Off();
    StartTask(MakeImages());
}

// The pictures are made once the stage has settled: the slats five frames on, the fades' own cover a frame later.
// Until then an effect runs its time with nothing to show.
Task BlindEffect::MakeImages() {
    co_await WaitFrames(5);
    ShutterImage = MakeShutter();
    co_await NextFrame();
    // One pixel rather than a square of 16: the painter fills the stage with a one-pixel picture's colour, where it
    // would scale a larger one up to the stage's size, which costs about 2 MiB more at the peak of a chapter's read.
    MaskImage = Texture::Create(1, 1, Color::White());
}

void BlindEffect::On(CameraEffectType effect) {
    using enum CameraEffectType;
    if (_Effect != NONE) return;
    _Background = DisplayManager::Singleton()->BackgroundRect;
    const Site::EffectConfig& spans = Site::EffectConfig::Instance();
    const Shape shut, aside{{-1, 0}}, below{{0, -1}};
    const Color black = Color::Black(), white = Color::White();
    switch (effect) {
        case SHUTTER_IN: return PrepareHalves(effect, ShutterImage, {shut, aside}, spans.ShutterSpan());
        case SHUTTER_OUT: return PrepareHalves(effect, ShutterImage, {aside, shut}, spans.ShutterSpan());
        case FADE_IN: return PrepareFade(FADE_IN, black, black.WithAlpha(0));
        case FADE_OUT: return PrepareFade(FADE_OUT, black.WithAlpha(0), black);
        case WHITE_IN: return PrepareFade(FADE_IN, white, white.WithAlpha(0));
        case WHITE_OUT: return PrepareFade(FADE_OUT, white.WithAlpha(0), white);
        case WINK_IN: return PrepareHalves(effect, WinkImage, {shut, below}, spans.WinkSpan());
        case WINK_OUT: return PrepareHalves(effect, WinkImage, {below, shut}, spans.WinkSpan());
        case WINK_IN_SLOWLY:
            return PrepareHalves(WINK_IN, WinkImage, {shut, {{0, -0.3f}}, {{0, -0.2f}}, {{0, -0.4f}}, below},
                                 spans.WinkSlowlySpan());
        default: return;
    }
}

void BlindEffect::Off() {
    SetTexture(nullptr);
    _Acting.Stop();
    _Effect = CameraEffectType::NONE;
}

std::string BlindEffect::Print() const {
    return "Blind: " + EnumName(_Effect);
}

void BlindEffect::PrepareHalves(CameraEffectType effect, TexturePtr texture, ShapeMotion motion, float span) {
    SetTexture(texture);
    _Effect = effect;
    _Acting = StartTask(ActingShapes(std::move(motion), span, true));
}

// The cover is the left half alone; the right one has no picture and stays clear.
void BlindEffect::PrepareFade(CameraEffectType effect, Color from, Color to) {
    SetTexture(MaskImage);
    SetHalf(*TextureR, nullptr);
    _Effect = effect;
    _Acting = StartTask(ActingShapes({{{}, from}, {{}, to}}, Site::EffectConfig::Instance().FadeSpan(), false));
}

void BlindEffect::SetTexture(TexturePtr texture) {
    for (const Ref<Picture>& half : {TextureL, TextureR}) SetHalf(*half, texture);
}

// A half without a picture is clear as well.
void BlindEffect::SetHalf(Picture& half, TexturePtr texture) {
    if (!texture) half.color.a = 0;
    half.texture = std::move(texture);
    half.SetSize(static_cast<int>(_Background.width), static_cast<int>(_Background.height));
}

void BlindEffect::AssignShape(const ShapeMotion& motion, float t, bool movesRight) {
    const float place = Clamp01(t) * (motion.size() - 1);
    const size_t index = std::min(static_cast<size_t>(place), motion.size() - 2);
    const Shape &from = motion[index], &to = motion[index + 1];
    TextureL->color = Lerp(from.Color, to.Color, place - index);
    TextureL->GetNode().position = Lerp(from.Position, to.Position, place - index) * _Background.Size();
    if (!movesRight) return;
    TextureR->color = TextureL->color;
    TextureR->GetNode().position = -TextureL->GetNode().position;
}

Task BlindEffect::ActingShapes(ShapeMotion motion, float time, bool movesRight) {
    AssignShape(motion, 0, movesRight);
    co_await Pause(STEP_WAIT);
    // The motion's last step lands on its end as well when the frames add up to the span exactly. A span of 0 goes
    // straight to the end.
    for (float pass = 0; time > 0 && pass <= time; pass += DeltaTime()) {
        AssignShape(motion, pass / time, movesRight);
        co_await NextFrame();
    }
    AssignShape(motion, 1, movesRight);
    co_await Pause(STEP_WAIT);
    _Effect = CameraEffectType::NONE;
}

}  // namespace ScriptEngine
