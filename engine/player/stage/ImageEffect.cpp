/*
 * Shows one picture layer of a story and runs the acts of its article on it. Setup starts a task
 * that walks the article's units in order, waits at each sleep, places the picture once and offers
 * each unit to the slots, one per kind of motion. Motions of different kinds run side by side and
 * write to the same picture and node. Moves are offsets from _OriginPosition, so the picture has
 * to be placed before they start.
 */
#include "engine/player/stage/ImageEffect.h"

#include <numbers>

#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/SiteConfig.h"
#include "engine/player/cache/TextureManager.h"
#include "engine/player/stage/Bezier.h"
#include "engine/player/stage/DisplayManager.h"
#include "engine/player/stage/PointMath.h"
#include "engine/player/stage/StageTime.h"

namespace ScriptEngine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A script may ask for any scale: a side beyond the range of an int, turned into one, is undefined and gives a
// garbage size (or a crash) in place of a picture far larger than the stage.
constexpr float kLargestSide = 100000;
constexpr float kVerticalCharacterDrop = 60;
constexpr int kCrowd = 3;  // so many characters stand further apart in a vertical story

Vec2 VerticalSize() {
    return Site::DisplayConfig::Instance().VerticalStorySize().Size();
}

bool IsFigureLayer(const std::string& name) {
    return name == "vertical_base" || name == "vertical_face";
}

float Eased(float progress) {
    // Slow at both ends: 0, 0.25, 0.5 and 1 become 0, 0.15, 0.5 and 1.
    return std::pow(std::sin(progress * kPi / 2), 2.0f);
}

// Which of `count` equal pieces a position lies in, and how far into it. Rounding can put it on the very end.
std::pair<int, float> PieceAt(float position, int count) {
    // Position 2 of 2 pieces gives piece 1 at progress 1, where the bare cast would index past the
    // last piece.
    const int index = std::clamp(static_cast<int>(position), 0, count - 1);
    return {index, position - index};
}

}  // namespace

void ImageEffect::OnCreate() {
    _TextureObject = TryGet<Picture>();
    if (!_TextureObject) {
        Log::Singleton().Error(GetNode().name + " has no texture widget.");
        // The other methods use the widget without a check, so there must be one.
        _TextureObject = GetNode().Add<Picture>();
    }
    _TextureObject->texture = nullptr;
}

void ImageEffect::OnUpdate() {
    _IntegratedLife -= DeltaTime();
}

void ImageEffect::Setup(std::shared_ptr<ArticleImage> image) {
    if (!image) {
        Clear();
        _TextureObject->texture = nullptr;
    } else if (image != _Image) {
        // Only the walk through the old article is stopped. Its motions go on until an act of the
        // same kind replaces them, and an act equal to the one a slot holds is not started again.
        _Image = image;
        settingUp_.Stop();
        settingUp_ = StartTask(SettingUp(image));
    }
}

void ImageEffect::Clear() {
    _Image = nullptr;
    // The walk and the motions stop before the values are reset, so that none of them writes over
    // the defaults. The widget's texture is left as it is; Setup removes it for a null image.
    settingUp_.Stop();
    _Moving.Clear();
    _MovingSequence.Clear();
    _MovingBezier.Clear();
    _ScalingSequence.Clear();
    _ColoringSequence.Clear();
    _RotaingSequence.Clear();
    _Shaking.Clear();
    _Swapping.Clear();
    _OriginTexture = nullptr;
    SetBusy(0);
    _CurrentPosition = {};
    Rotate({});
    Zoom({1, 1});
    _TextureObject->color = Color::White();
}

Vec2 ImageEffect::Anchor2Vector3(AnchorType anchor) const {
    Vec2 size = DisplayManager::StageSize();
    float side = 0.25f;
    if (Host::Instance().IsVerticalStory()) {
        size.x = VerticalSize().x;
        // On a width of 640 the side places move from 160 to 224 units off the centre. Setup
        // stores the image before its task starts, so the count is that of the new article.
        if (_Image && _Image->CharaCount >= kCrowd) side = 0.35f;
    }
    switch (anchor) {
        case AnchorType::MORE_RIGHT: return {0.5f * size.x, 0};
        case AnchorType::RIGHT: return {side * size.x, 0};
        case AnchorType::LEFT: return {-side * size.x, 0};
        case AnchorType::MORE_LEFT: return {-0.5f * size.x, 0};
        case AnchorType::MORE_TOP: return {0, 0.5f * size.y};
        case AnchorType::TOP: return {0, 0.25f * size.y};
        case AnchorType::BOTTOM: return {0, -0.25f * size.y};
        case AnchorType::MORE_BOTTOM: return {0, -0.5f * size.y};
        default: return {};
    }
}

Task ImageEffect::SettingUp(std::shared_ptr<ArticleImage> image) {
    if (const auto swap = image->Search<ActSwap>()) {
        _Swapping.Invoke(swap);
    } else {
        // A swap writes texture and colour on every frame, so one left from the last article would
        // overwrite the new picture.
        _Swapping.Clear();
    }
    std::shared_ptr<ActFix> pendingFix = image->Search<ActFix>();
    for (const UnitPtr& act : image->Children<Unit>()) {
        if (const auto sleep = ScriptEngine::As<ActSleep>(act)) {
            // A sleep ahead of the other acts delays the placing too: with a sleep of 1 second,
            // then a fix and a move, the old picture stays for that second. Units after it follow
            // without waiting for each other's motions.
            SetBusy(sleep->Span);
            co_await WaitSeconds(sleep->Span);
        }
        // The exchange lets this happen once, before the first unit is dispatched.
        if (const auto fix = std::exchange(pendingFix, nullptr)) FixImage(*image, *fix);
        Dispatch(act);
    }
}

// The act that started last decides how long the story waits.
void ImageEffect::SetBusy(float seconds) {
    _IntegratedLife = seconds;
    lastMotion_ = {};
}

void ImageEffect::Dispatch(const UnitPtr& act) {
    // Each slot passes over units of a kind not its own. Swaps are absent here, since SettingUp
    // has started them, and neither a shake nor a curve is recorded as the last motion.
    _Shaking.Invoke(act);
    _MovingBezier.Invoke(act);
    for (const TaskHandle& motion : {_Moving.Invoke(act), _MovingSequence.Invoke(act), _ScalingSequence.Invoke(act),
                                     _ColoringSequence.Invoke(act), _RotaingSequence.Invoke(act)}) {
        if (motion.IsRunning()) lastMotion_ = motion;
    }
}

bool ImageEffect::NeedsEdgeCorrection() const {
    return Host::Instance().IsVerticalStory() && IsFigureLayer(GetNode().name);
}

void ImageEffect::FixImage(const ArticleImage& image, const ActFix& fix) {
    const bool isVertical = Host::Instance().IsVerticalStory();
    _OriginTexture = TextureManager::Singleton().Get(image.Name, NeedsEdgeCorrection());
    _TextureObject->texture = _OriginTexture;
    if (!_OriginTexture) return;

    _OriginPosition = Anchor2Vector3(fix.Origin);
    _TextureObject->color = Color::White();
    Zoom({1, 1});
    // FixVertical comes first, and the article's own scale applies only where it has no rule for
    // the layer.
    if (!isVertical || !FixVertical(image)) SetScale(fix.WidthScale, fix.HeightScale);
    // Puts the picture at its new origin, so it must follow FixVertical, which may still lower
    // that.
    MoveDelta({});
}

// False on a layer that a vertical story has no rule for.
bool ImageEffect::FixVertical(const ArticleImage& image) {
    static const std::map<std::string, int> kCharacterDepths{{"base_l", 10}, {"base_c", 11}, {"base_r", 12}};
    const std::string& name = GetNode().name;
    if (name == "background" || IsFigureLayer(name)) {
        SetSize(VerticalSize());
        return true;
    }
    const auto depth = kCharacterDepths.find(name);
    if (depth == kCharacterDepths.end()) return false;
    // Bounded, as ten times a layer number near the limit of an int would overflow into a depth of any sign.
    _TextureObject->depth = depth->second + 10 * std::clamp<int>(image.Layer, INT16_MIN, INT16_MAX);
    // Full width, with the height from the picture's shape: 640 wide and a texture of 1000 by 1500
    // give 960.
    SetSize({VerticalSize().x, VerticalSize().x * _OriginTexture->Height() / _OriginTexture->Width()});
    _OriginPosition.y -= kVerticalCharacterDrop;
    return true;
}

// As shares of the stage. A side of 0 follows the picture's shape.
void ImageEffect::SetScale(float x, float y) {
    const Vec2 picture = _OriginTexture->Size();
    Vec2 size = DisplayManager::StageSize() * Vec2{x, y};
    // Both zero has to be tested first, as the next branch would derive a width from a height of
    // 0. On a stage 640 high, scales of 0 and 0.5 make a 400 by 800 picture 160 by 320.
    if (x == 0 && y == 0) {
        size = picture;
    } else if (x == 0) {
        size.x = size.y / picture.y * picture.x;
    } else if (y == 0) {
        size.y = size.x / picture.x * picture.y;
    }
    SetSize(size);
}

void ImageEffect::SetSize(Vec2 size) {
    // A side that is negative or not a number becomes 0, and fractions are cut off.
    auto whole = [](float side) { return side > 0 ? static_cast<int>(std::min(side, kLargestSide)) : 0; };
    _TextureObject->SetSize(whole(size.x), whole(size.y));
}

void ImageEffect::Zoom(Vec2 zoom) {
    // Kept without the squash, so that a scaling and a rotation can run together without undoing
    // each other.
    zoom_ = zoom;
    GetNode().scale = {zoom.x, zoom.y * squash_};
}

// The stage has no perspective, so a tilt about x only makes the picture lower.
void ImageEffect::Rotate(Point degrees) {
    // A tilt of 60 degrees gives 0.5, so at a zoom of 2 the node's vertical scale is 1.
    squash_ = std::cos(degrees.x * kPi / 180);
    Zoom(zoom_);
    GetNode().turn = degrees.y;
    GetNode().SetRotation(degrees.z);
}

Task ImageEffect::Moving(std::shared_ptr<ActMove> move) {
    constexpr float kSpan = MOVE_STEP_MAX / FRAME_PER_SEC;
    // Measured from the origin, not from where an earlier move ended. On a stage 960 wide, LEFT to
    // RIGHT is 480 units, and half the time brings the picture to the centre.
    const Vec2 diff = Anchor2Vector3(move->Destination) - _OriginPosition;
    SetBusy(kSpan);
    for (float life = kSpan; life > 0; life -= DeltaTime()) {
        MoveDelta(diff * Eased(1 - life / kSpan));
        co_await NextFrame();
    }
    // The loop stops once the time is used up, mostly short of the exact end, so the last step is
    // made here.
    MoveDelta(diff);
}

Task ImageEffect::Shaking(std::shared_ptr<ActShake> shake) {
    constexpr float kSpan = SHAKE_STEP_MAX / FRAME_PER_SEC;
    const Vec2 screen = DisplayManager::StageSize();
    for (float life = kSpan; life > 0; life -= DeltaTime()) {
        const float swing = 0.05f * Swing(1 - life / kSpan);
        if (shake->Direction == DirectionType::HORIZONTAL) MoveDelta({swing * screen.x, 0});
        if (shake->Direction == DirectionType::VERTICAL) MoveDelta({0, swing * screen.y});
        co_await NextFrame();
    }
    MoveDelta({});
}

// The picture dims for a moment around each change.
Task ImageEffect::Swapping(std::shared_ptr<ActSwap> swap) {
    const TexturePtr second = TextureManager::Singleton().Get(swap->SubName, false);
    const float change = static_cast<float>(swap->MainFrame);
    const float period = change + swap->SubFrame;
    // A period of 0 would turn the remainder below into no number at all. Otherwise the loop has
    // no end of its own and runs until its slot is cleared or takes another swap.
    if (period <= 0) co_return;
    auto dip = [](float distance) { return std::exp(-distance * distance / 2.25f); };
    for (float step = 0;; step = std::fmod(step + DeltaTime() * FRAME_PER_SEC, period)) {
        // Alpha falls to about 0.1 at a change and is full again three frames away. The dip at the
        // period's end is the first half of the one at step 0.
        _TextureObject->color =
            Color::White().WithAlpha(Clamp01(1.1f - dip(step) - dip(step - change) - dip(step - period)));
        // The origin texture is read anew on each frame, as the swap may start before FixImage has
        // set it.
        _TextureObject->texture = step < change ? _OriginTexture : second;
        co_await NextFrame();
    }
}

Task ImageEffect::MovingSequence(std::shared_ptr<ActMoveSequence> sequence) {
    // The passes are shares of the stage, whose size is taken once at the start and kept for the
    // whole motion.
    return AssigningSequence(
        sequence, [this, stage = DisplayManager::StageSize()](Point pass) { MoveDelta(pass.ToVec2() * stage); });
}

Task ImageEffect::ScalingSequence(std::shared_ptr<ActScaleSequence> sequence) {
    return AssigningSequence(sequence, [this](Point pass) { Zoom(pass.ToVec2()); });
}

Task ImageEffect::ColoringSequence(std::shared_ptr<ActColorSequence> sequence) {
    return AssigningSequence(sequence, [this](Point pass) { _TextureObject->color = pass.ToColor(); });
}

Task ImageEffect::RotatingSequence(std::shared_ptr<ActRotationSequence> sequence) {
    return AssigningSequence(sequence, [this](Point pass) { Rotate(pass); });
}

// Eases from each pass to the next, in equal times.
Task ImageEffect::AssigningSequence(std::shared_ptr<ActSequence> sequence, AssignVector4 iterated) {
    const std::vector<Point> passes = sequence->Passes;
    if (passes.empty()) co_return;
    const float span = sequence->Span;
    const int segments = static_cast<int>(passes.size()) - 1;
    SetBusy(span);
    if (span > 0 && segments > 0) {
        iterated(passes.front());
        co_await NextFrame();
        // Life counts pieces, not seconds. With three passes and a span of 4, after 3 seconds the
        // position is 1.5, halfway from the second pass to the third.
        for (float life = segments; life > 0; life -= DeltaTime() * segments / span) {
            const auto [index, progress] = PieceAt(segments - life, segments);
            iterated(Lerp(passes[index], passes[index + 1], Eased(progress)));
            co_await NextFrame();
        }
    }
    // This also serves a single pass or a span of 0, which skip the motion.
    iterated(passes.back());
}

// Every four passes are one curve, and each curve takes the whole span. The passes are in stage units.
Task ImageEffect::MovingBezier(std::shared_ptr<ActMoveBezier> move) {
    constexpr int kGroupSize = 4;
    const std::vector<Point> points = move->Passes;
    if (points.empty()) co_return;
    // Keeps the division below from dividing by zero.
    const float span = move->Span > 0 ? move->Span : 0.01f;
    // Points beyond the last full four form no curve. With fewer than four in all the loop is
    // skipped, and the picture goes straight to the last point.
    const int groups = static_cast<int>(points.size()) / kGroupSize;
    SetBusy(span);
    for (float life = groups; life > 0; life -= DeltaTime() / span) {
        const auto [group, progress] = PieceAt(groups - life, groups);
        MoveDelta(CaclclateBezier(std::span(points).subspan(group * kGroupSize, kGroupSize), progress).ToVec2());
        co_await NextFrame();
    }
    MoveDelta(points.back().ToVec2());
}

}  // namespace ScriptEngine
