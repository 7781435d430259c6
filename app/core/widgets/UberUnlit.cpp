/*
 * Carries component fields into the material of the picture on the same node, writing only what
 * differs from the values passed last. Each frame the base class runs UpdateShaderData() twice:
 * once to find out whether anything changed, once to write. The derived classes just list their
 * settings through Pass(), which compares with passed_ and updates it along with the material. The
 * backlight helper keeps its own record instead, because it also colours the picture itself.
 */
#include "app/core/widgets/UberUnlit.h"

#include "platform/ui/Picture.h"

namespace {

/// Settings closer than this to what the material holds are not passed on, so that a still clip costs no paint.
constexpr float kLeastSquaredChange = 1e-10f;

// Compares the squared distance over all four channels: a gap of 0.001 in one gives 1e-6 and
// counts, 0.000005 gives 2.5e-11 and does not. Since the held value is the one last passed on,
// slow drift adds up and gets through in the end.
bool Differ(Color held, Color wanted) {
    const Color gap = held - wanted;
    return gap.r * gap.r + gap.g * gap.g + gap.b * gap.b + gap.a * gap.a >= kLeastSquaredChange;
}

bool Differ(Vec2 held, Vec2 wanted) {
    const Vec2 gap = held - wanted;
    return gap.x * gap.x + gap.y * gap.y >= kLeastSquaredChange;
}

}  // namespace

namespace UberUnlit {

REGISTER_COMPONENT(UberUnlitUIAlphaMask);
REGISTER_COMPONENT(UberUnlitUIColorAdjust);
REGISTER_COMPONENT(UberUnlitUIPattern);

void UberUnlitUIBase::OnCreate() {
    isDrawn_ = false;
    CacheRenderTarget().material.kind = kind_;
}

void UberUnlitUIBase::OnEnable() {
    // Starts the comparison from the material's present values, so settings equal to them cause no
    // write, and changes made to the material while this was disabled are taken in.
    if (TryGet<Picture>()) passed_ = CacheRenderTarget().material;
}

void UberUnlitUIBase::OnLateUpdate() {
    // In the first pass NoteChange() returns false, so each Pass() stops before the material and
    // leaves only isChanged_ behind. The second pass meets the same differences again and writes
    // them. UpdateShaderData() must therefore give the same values both times and have no other
    // effects.
    isWriting_ = isChanged_ = false;
    UpdateShaderData();
    if (isChanged_) MarkAsChanged();
    isWriting_ = true;
    UpdateShaderData();
}

Picture& UberUnlitUIBase::CacheRenderTarget() {
    return Get<Picture>();
}

void UberUnlitUIBase::MarkAsChanged() {
    CacheRenderTarget().MarkAsChanged();
}

Material* UberUnlitUIBase::GetRenderingMaterial() {
    // Null until OnFirstDrawn() has run. A Pass() then leaves passed_ alone too, so the difference
    // is found again each frame, and the picture marked again, until the write succeeds.
    return isDrawn_ ? &CacheRenderTarget().material : nullptr;
}

void UberUnlitUIBase::Pass(const char* property, float value) {
    // The order of the test matters: NoteChange() runs only for a value that differs, or an
    // unchanged setting would mark the picture.
    if (passed_.GetFloat(property) == value || !NoteChange()) return;
    if (Material* material = GetRenderingMaterial()) {
        material->SetFloat(property, value);
        passed_.SetFloat(property, value);
    }
}

void UberUnlitUIBase::Pass(const char* property, Color value) {
    if (!Differ(passed_.GetColor(property), value) || !NoteChange()) return;
    if (Material* material = GetRenderingMaterial()) {
        material->SetColor(property, value);
        passed_.SetColor(property, value);
    }
}

void UberUnlitUIBase::Pass(const char* property, Vec2 scale, Vec2 offset) {
    const Material::Map held = passed_.GetMap(property);
    const bool isScaleNew = Differ(held.scale, scale), isOffsetNew = Differ(held.offset, offset);
    if ((!isScaleNew && !isOffsetNew) || !NoteChange()) return;
    if (Material* material = GetRenderingMaterial()) {
        // Scale and offset are written separately to both copies, so a part that moved by less
        // than the threshold keeps its old value in both and goes on being compared with it.
        for (Material* map : {material, &passed_}) {
            if (isScaleNew) map->EditMap(property).scale = scale;
            if (isOffsetNew) map->EditMap(property).offset = offset;
        }
    }
}

void UberUnlitUIBase::Pass(const char* property, const TexturePtr& texture) {
    // Compares the pointers, not the pixels: a texture altered in place does not count as a
    // change.
    if (passed_.GetMap(property).texture == texture || !NoteChange()) return;
    if (Material* material = GetRenderingMaterial()) {
        material->EditMap(property).texture = texture;
        passed_.EditMap(property).texture = texture;
    }
}

void UberUnlitUIAlphaMask::Describe(Binder<UberUnlitUIAlphaMask>& bind) {
    bind.Field("maskScale", &UberUnlitUIAlphaMask::maskScale);
    bind.Field("maskOffset", &UberUnlitUIAlphaMask::maskOffset);
    bind.Field("alphaMaskThreshold", &UberUnlitUIAlphaMask::alphaMaskThreshold);
    bind.Field("alphaMaskBlur", &UberUnlitUIAlphaMask::alphaMaskBlur);
}

void UberUnlitUIAlphaMask::UpdateShaderData() {
    Pass(MATERIAL_MASK, maskScale, maskOffset);
    Pass("_AlphaMaskThreshold", alphaMaskThreshold);
    Pass("_AlphaMaskBlur", alphaMaskBlur);
}

void UberUnlitUIColorAdjust::Describe(Binder<UberUnlitUIColorAdjust>& bind) {
    bind.Field("glayScaleColorTint", &UberUnlitUIColorAdjust::glayScaleColorTint);
    bind.Field("invColorIntensity", &UberUnlitUIColorAdjust::invColorIntensity);
    // Each name sets one channel of HSVShift and leaves the others, so a layout or clip can move
    // the hue alone.
    bind.Field<float>("hue", [](UberUnlitUIColorAdjust& self, float part) { self.HSVShift.r = part; });
    bind.Field<float>("saturation", [](UberUnlitUIColorAdjust& self, float part) { self.HSVShift.g = part; });
    bind.Field<float>("value", [](UberUnlitUIColorAdjust& self, float part) { self.HSVShift.b = part; });
}

void UberUnlitUIColorAdjust::UpdateShaderData() {
    // The constant 0 keeps the fourth channel out of the comparison, so altering it causes no
    // repaint.
    Pass("_HSVShift", Color{HSVShift.r, HSVShift.g, HSVShift.b, 0});
    Pass("_GlayScaleColorTint", glayScaleColorTint);
    Pass("_InvColorIntensity", invColorIntensity);
}

// The texture itself is not bound here; patternTexture is set from code.
void UberUnlitUIPattern::Describe(Binder<UberUnlitUIPattern>& bind) {
    bind.Field("patternScale", &UberUnlitUIPattern::patternScale);
    bind.Field("patternOffset", &UberUnlitUIPattern::patternOffset);
    bind.Field("patternColorTint", &UberUnlitUIPattern::patternColorTint);
    bind.Field("patternAngle", &UberUnlitUIPattern::patternAngle);
    bind.Field("maskScale", &UberUnlitUIPattern::maskScale);
    bind.Field("maskOffset", &UberUnlitUIPattern::maskOffset);
    bind.Field("patternMaskAngle", &UberUnlitUIPattern::patternMaskAngle);
    bind.Field("patternMaskThreshold", &UberUnlitUIPattern::patternMaskThreshold);
    bind.Field("patternMaskBlur", &UberUnlitUIPattern::patternMaskBlur);
}

void UberUnlitUIPattern::UpdateShaderData() {
    // Texture and placement share one map but go through separate overloads, so a new texture
    // keeps the scale and offset.
    Pass(MATERIAL_PATTERN, patternTexture);
    Pass(MATERIAL_PATTERN, patternScale, patternOffset);
    Pass("_PatternColorTint", patternColorTint);
    Pass("_PatternAngle", patternAngle);
    Pass(MATERIAL_MASK, maskScale, maskOffset);
    Pass("_PatternMaskAngle", patternMaskAngle);
    Pass("_PatternMaskThreshold", patternMaskThreshold);
    Pass("_PatternMaskBlur", patternMaskBlur);
}

}  // namespace UberUnlit

REGISTER_COMPONENT(BacklightShaderHelper);

void BacklightShaderHelper::Describe(Binder<BacklightShaderHelper>& bind) {
    bind.Field("intensity", &BacklightShaderHelper::intensity);
    bind.Field("colorTint", &BacklightShaderHelper::colorTint);
}

void BacklightShaderHelper::OnEnable() {
    if (!TryGet<Picture>()) return;
    // Replaces the base version, since this class compares with these two fields and not with
    // passed_.
    passedTint_ = CacheRenderTarget().color;
    passedIntensity_ = CacheRenderTarget().material.GetFloat("_Intensity");
}

void BacklightShaderHelper::UpdateShaderData() {
    Picture& picture = CacheRenderTarget();
    // Must stand before the block below, which makes the intensities equal. A change of intensity
    // alone also puts the tint back, over a colour set from elsewhere. Unlike the intensity, the
    // tint does not wait for the first drawing.
    if (Differ(passedTint_, colorTint) || passedIntensity_ != intensity) {
        picture.color = colorTint;
        passedTint_ = colorTint;
        MarkAsChanged();
    }
    // Until there is a material passedIntensity_ stays behind, so the block above runs again each
    // frame.
    if (Material* material = GetRenderingMaterial(); material && passedIntensity_ != intensity) {
        material->SetFloat("_Intensity", intensity);
        passedIntensity_ = intensity;
    }
}
