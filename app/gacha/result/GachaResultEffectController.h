// The reveal of a play's items one after the other, and the view of the item on show.
#pragma once

#include <functional>
#include <vector>

#include "app/gacha/GachaDao.h"
#include "platform/core/Binder.h"

class Animator;
class Label;
class Picture;

/// The item on show: its thumbnail with the rarity frame and name, and the character who presents it with his line.
class GachaResultCharaViewController : public Component {
public:
    static constexpr int STORY_THUMBNAIL_SIZE = 132;
    using ItemCallback = std::function<void(const GetItemInfoDto&)>;

    static void Describe(Binder<GachaResultCharaViewController>& bind);

    /// Ends once both pictures have come or failed; `onSettingComplete` runs then.
    Task SetInfo(GetItemInfoDto item, ItemCallback onClickItemIcon, Action onSettingComplete);
    /// The part of a picture wider than tall that is its centred square.
    static Rect SquareOf(int width, int height);

    Ref<Node> itemDisplayObject;
    Ref<Picture> charaImageTexture;
    Ref<Label> charaCommentLabel;
    GetItemInfoDto itemInfo;

private:
    Task SetItemInfo(GetItemInfoDto item);
};

class GachaResultEffectController : public Component {
public:
    enum class Phase { None, Ready, GetView, Transition, Finish };
    using ItemCallback = GachaResultCharaViewController::ItemCallback;

    static void Describe(Binder<GachaResultEffectController>& bind);

    void Init(std::vector<GetItemInfoDto> items, Action onFinish, ItemCallback onClickItemIcon,
              std::function<void(int)> onAddIndex);
    void SkipToFinish();
    void PlayNext();
    void Anim_OnEndGetView();
    void Anim_OnEndTransition();
    const GetItemInfoDto* GetCurrentItemInfo() const;
    /// The list of all items of a multi play.
    void ResultDisplay();

    Phase phase = Phase::None;
    Ref<GachaResultCharaViewController> charaView;
    int currentIndex = 0;

protected:
    void OnCreate() override;

private:
    void Show(int index);
    void Finish();

    std::vector<GetItemInfoDto> itemInfoList_;
    Ref<Animator> animator_;
    Action onFinish_;
    ItemCallback onClickItemIcon_;
    std::function<void(int)> onAddIndex_;
    /// Each view counts; one overtaken by a skip settles without showing itself.
    int shown_ = 0;
};
