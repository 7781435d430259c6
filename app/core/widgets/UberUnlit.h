// The settings of a picture's material as plain fields, so that layouts, clips and code can change them. Each component
// lies on the picture's node and passes on what has changed, once a frame. Material.h tells what the properties do.
#pragma once

#include "platform/core/Binder.h"
#include "platform/draw/Material.h"

class Picture;

namespace UberUnlit {

class UberUnlitUIBase : public Component {
protected:
    explicit UberUnlitUIBase(Material::Kind kind = Material::Kind::Effects) : kind_(kind) {}

    void OnCreate() override;
    /// What the picture's material holds now counts as passed on.
    void OnEnable() override;
    void OnFirstDrawn() override { isDrawn_ = true; }
    /// Marks the picture as changed when any setting has changed, then passes the changed ones on.
    void OnLateUpdate() override;
    /// Passes every setting on through `Pass`.
    virtual void UpdateShaderData() = 0;

    /// The picture on the own node.
    Picture& CacheRenderTarget();
    /// The material the picture is drawn with: none until it has first been on screen. Every picture holds a material
    /// of its own, so what is written here reaches no other picture that the layout gave the same one.
    Material* GetRenderingMaterial();
    /// Has the picture drawn anew.
    void MarkAsChanged();

    // Each passes a setting on only when it has changed since it was last passed on (a colour or a vector by more
    // than a hair), and only once the picture is drawn; until then the change waits.
    void Pass(const char* property, float value);
    void Pass(const char* property, Color value);
    void Pass(const char* property, Vec2 scale, Vec2 offset);
    void Pass(const char* property, const TexturePtr& texture);
    /// For a setting that has changed: true when it is to be written now.
    bool NoteChange() {
        isChanged_ = true;
        return isWriting_;
    }

private:
    /// Whether a `Pass` writes, or only notes in `isChanged_` that its setting has changed.
    bool isWriting_ = true;
    bool isChanged_ = false;
    Material::Kind kind_;
    bool isDrawn_ = false;
    /// Each setting as it was last passed on.
    Material passed_;
};

class UberUnlitUIAlphaMask : public UberUnlitUIBase {
public:
    static constexpr char MATERIAL_MASK[] = "_AlphaMaskTex";

    static void Describe(Binder<UberUnlitUIAlphaMask>& bind);

    Vec2 maskScale{1, 1}, maskOffset;
    float alphaMaskThreshold = 0, alphaMaskBlur = 0.01f;

protected:
    void UpdateShaderData() override;
};

class UberUnlitUIColorAdjust : public UberUnlitUIBase {
public:
    /// In a layout, the three parts of `HSVShift` are hue, saturation and value; its fourth is not passed on.
    static void Describe(Binder<UberUnlitUIColorAdjust>& bind);

    Color HSVShift{0, 1, 1, 0};
    Color glayScaleColorTint{0.5f, 0.5f, 0.5f, 0};
    float invColorIntensity = 0;

protected:
    void UpdateShaderData() override;
};

class UberUnlitUIPattern : public UberUnlitUIBase {
public:
    static constexpr char MATERIAL_PATTERN[] = "_PatternTex", MATERIAL_MASK[] = "_PatternMaskTex";

    static void Describe(Binder<UberUnlitUIPattern>& bind);

    TexturePtr patternTexture;
    Vec2 patternScale{1, 1}, patternOffset;
    Color patternColorTint = Color::Gray();
    float patternAngle = 0;
    Vec2 maskScale{1, 1}, maskOffset;
    float patternMaskAngle = 0, patternMaskThreshold = 0, patternMaskBlur = 0.01f;

protected:
    void UpdateShaderData() override;
};

}  // namespace UberUnlit

/// Turns the picture into a silhouette in `colorTint`, as far as `intensity` says.
class BacklightShaderHelper : public UberUnlit::UberUnlitUIBase {
public:
    BacklightShaderHelper() : UberUnlitUIBase(Material::Kind::Backlight) {}
    static void Describe(Binder<BacklightShaderHelper>& bind);

    float intensity = 0;
    Color colorTint;

protected:
    /// What the picture wears when the helper wakes counts as the tint passed last.
    void OnEnable() override;
    void OnLateUpdate() override { UpdateShaderData(); }
    void UpdateShaderData() override;

private:
    /// The picture takes the tint when that or the intensity changes, so others may fade it in between.
    Color passedTint_;
    float passedIntensity_ = 0;
};
