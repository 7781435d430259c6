// Every item of one series: a banner, the grid of items (got or not, new, rarity, kind, room score), the completion
// meter, and the completion illustration under 25 masks that open as items are collected. A complete series colours
// it with a one-time effect, and it can be saved.
#pragma once

#include <array>
#include <vector>

#include "app/core/scene/SceneName.h"
#include "app/gacha/GachaEventItemListDao.h"
#include "platform/core/Binder.h"

class Animator;
class Picture;
namespace UberUnlit {
class UberUnlitUIColorAdjust;
}

/// Greys or colours the illustration, and plays the completion effect.
class GachaCompleteEffectController : public Component {
public:
    static void Describe(Binder<GachaCompleteEffectController>& bind);

    void PlayCompleteAnimation(Action onFinished);
    void OnAnimationFinished();
    void SetIllustColorGray();
    void SetIllustColorFull();

    Ref<Animator> completeAnimation;
    /// The illustration's picture, whose material takes the grey tint.
    Ref<Picture> uberMaterial;
    /// The illustration's colour component, which takes the same tint.
    Ref<UberUnlit::UberUnlitUIColorAdjust> materialColorAdjust;

private:
    void Tint(float alpha);

    Action onFinished_;
};

class GachaEventItemListSceneController : public Component {
public:
    static constexpr int STORY_THUMBNAIL_SIZE = 132;
    static constexpr float MASK_DURATION = 3.0f;
    static constexpr int kPanels = 25;
    using Pattern = std::array<int, kPanels>;
    static const Pattern openPattern1, openPattern2, openPattern3;

    static void Describe(Binder<GachaEventItemListSceneController>& bind);

    /// The order in which a series' masks open.
    static const Pattern& PatternOf(int gachaSeriesId);
    struct MaskPass {
        std::vector<int> hidden, tween;
        float currentRate = 0;
    };
    /// Which masks are due at `rate`: those faded on an earlier visit (up to `storedRate`) and those to fade now.
    static MaskPass Due(const Pattern& pattern, float rate, float storedRate);
    /// Rows of a grid with that many items and cells a line.
    static int RowsOf(int itemCount, int perLine);

    void OnCompIllustButton();
    void OnItemListButton();
    void OnSaveCompleteIllust();
    void OnEventTopButton();
    void OnReturnRoomButton();
    void OnOddsButton();
    void OnRetry();

    Ref<Node> conditionPanel, scrollPanel, itemBase, completePanel;
    Ref<GachaCompleteEffectController> effectController;
    /// A prize's picture was cut to its square.
    bool squareFlag = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task Load();
    void SetBanner();
    void SetItemGrid();
    void SetOddsButton(int itemCount);
    void MoveDummySpace(float oddsY, float oddsHeight);
    void CreateItemIcon(const GachaItemDto& item, int position);
    void SetCompleteStatus();
    void SetCompleteIllust();
    void OpenPanel();
    Task LoadCompleteIllust();
    Task BackToList();
    void OnClickItemIcon(int gachaItemId);
    void Leave(SceneName scene);

    Ref<Node> grid_, compIllustButton_, itemListButton_, maskContainer_;
    int gachaSeriesId_ = 0;
    const Pattern* openPattern_ = &openPattern1;
    bool isComplete_ = false, isChanging_ = false, isLoaded_ = false;
    std::vector<int> tweenMaskList_;
    float currentRate_ = 0;
};
