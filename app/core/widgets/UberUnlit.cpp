#include "app/core/widgets/UberUnlit.h"

#include "platform/ui/Picture.h"

namespace {

/// Settings closer than this to what the material holds are not passed on, so that a still clip costs no paint.
constexpr float kLeastSquaredChange = 1e-10f;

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
    Get<Picture>().material.kind = kind_;
}

void UberUnlitUIBase::Pass(const char* property, float value) {
    Material& material = Get<Picture>().material;
    if (material.GetFloat(property) != value) material.SetFloat(property, value);
}

void UberUnlitUIBase::Pass(const char* property, Color value) {
    Material& material = Get<Picture>().material;
    if (Differ(material.GetColor(property), value)) material.SetColor(property, value);
}

void UberUnlitUIBase::Pass(const char* property, Vec2 scale, Vec2 offset, const TexturePtr& texture) {
    Material& material = Get<Picture>().material;
    const Material::Map held = material.GetMap(property);
    if (texture && texture != held.texture) material.EditMap(property).texture = texture;
    if (Differ(held.scale, scale) || Differ(held.offset, offset)) {
        Material::Map& map = material.EditMap(property);
        map.scale = scale;
        map.offset = offset;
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
    bind.Field<float>("hue", [](UberUnlitUIColorAdjust& self, float part) { self.HSVShift.r = part; });
    bind.Field<float>("saturation", [](UberUnlitUIColorAdjust& self, float part) { self.HSVShift.g = part; });
    bind.Field<float>("value", [](UberUnlitUIColorAdjust& self, float part) { self.HSVShift.b = part; });
}

void UberUnlitUIColorAdjust::UpdateShaderData() {
    Pass("_HSVShift", HSVShift);
    Pass("_GlayScaleColorTint", glayScaleColorTint);
    Pass("_InvColorIntensity", invColorIntensity);
}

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
    Pass(MATERIAL_PATTERN, patternScale, patternOffset, patternTexture);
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
    if (const Picture* picture = TryGet<Picture>()) passedTint_ = picture->color;
}

void BacklightShaderHelper::UpdateShaderData() {
    Picture& picture = Get<Picture>();
    const bool isTintNew = Differ(passedTint_, colorTint);
    if (isTintNew || picture.material.GetFloat("_Intensity") != intensity) {
        picture.color = colorTint;
        passedTint_ = colorTint;
    }
    Pass("_Intensity", intensity);
}
