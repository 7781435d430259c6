/*
 * Reveals the items of a play one at a time. Init stores the list and callbacks and shows the
 * first item; Show loads an item's pictures and only then fires the animator; the animation's end
 * handlers lead on to the next item or to Finish. Apart from a skip, the chain is driven by those
 * animation events. The running number shown_ lets a newer view silence what an older one still
 * has pending, and the finish callback runs at most once per Init.
 */
#include "app/gacha/result/GachaResultEffectController.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/GachaPictures.h"
#include "app/gacha/result/GachaEventResultPopup.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(GachaResultCharaViewController);
REGISTER_COMPONENT(GachaResultEffectController);

void GachaResultCharaViewController::Describe(Binder<GachaResultCharaViewController>& bind) {
    bind.Field("itemDisplayObject", &GachaResultCharaViewController::itemDisplayObject);
    bind.Field("charaImageTexture", &GachaResultCharaViewController::charaImageTexture);
    bind.Field("charaCommentLabel", &GachaResultCharaViewController::charaCommentLabel);
}

Rect GachaResultCharaViewController::SquareOf(int width, int height) {
    return GachaPictures::SquareOf(width, height);
}

// Loads the thumbnail first, then the character's picture. One that does not come leaves its place
// empty but does not hold back onSettingComplete, so the reveal goes on without it.
Task GachaResultCharaViewController::SetInfo(GetItemInfoDto item, ItemCallback onClickItemIcon,
                                             Action onSettingComplete) {
    itemInfo = item;
    co_await SetItemInfo(item);
    charaCommentLabel->SetText(item.charaComment);
    auto& thumbnail = itemDisplayObject->Find<Button>("Thumbnail");
    // Drops the handler of the item shown before; with an empty callback the thumbnail then does
    // nothing when tapped.
    thumbnail.onTap.Set({});
    if (onClickItemIcon) thumbnail.onTap.Set([onClickItemIcon, item] { onClickItemIcon(item); });
    charaImageTexture->texture = nullptr;
    if (const TexturePtr chara = co_await CommonWebRequest::Texture(item.CharaImageUrl())) {
        charaImageTexture->texture = chara;
    }
    if (onSettingComplete) onSettingComplete();
}

Task GachaResultCharaViewController::SetItemInfo(GetItemInfoDto item) {
    auto& thumbnail = itemDisplayObject->Find<Picture>("Thumbnail");
    thumbnail.texture = nullptr;
    thumbnail.uv = {0, 0, 1, 1};
    // The loading mark goes only when the picture comes, so after a failed download it stays and
    // the frame remains hidden.
    thumbnail.Find("Loading").SetActive(true);
    thumbnail.Find("FrameAndBg").SetActive(false);
    thumbnail.Find("RareFrame").SetActive(item.rate == GachaPlayDao::RATE_RARE);
    thumbnail.Find("SuperRareFrame").SetActive(item.rate == GachaPlayDao::RATE_SUPER_RARE);
    itemDisplayObject->Find<Label>("ItemName").SetText(item.itemName);
    if (const TexturePtr picture = co_await CommonWebRequest::Texture(item.GetItemImageUrl())) {
        thumbnail.Find("Loading").SetActive(false);
        thumbnail.texture = picture;
        GachaPictures::ShowSquare(thumbnail, *picture, STORY_THUMBNAIL_SIZE);
        thumbnail.Find("FrameAndBg").SetActive(true);
    }
}

void GachaResultEffectController::Describe(Binder<GachaResultEffectController>& bind) {
    bind.Field("charaView", &GachaResultEffectController::charaView);
    bind.Handler("Anim_OnEndGetView", &GachaResultEffectController::Anim_OnEndGetView);
    bind.Handler("Anim_OnEndTransition", &GachaResultEffectController::Anim_OnEndTransition);
}

void GachaResultEffectController::OnCreate() {
    animator_ = Get<Animator>();
}

void GachaResultEffectController::Init(std::vector<GetItemInfoDto> items, Action onFinish, ItemCallback onClickItemIcon,
                                       std::function<void(int)> onAddIndex) {
    itemInfoList_ = std::move(items);
    onFinish_ = std::move(onFinish);
    onClickItemIcon_ = std::move(onClickItemIcon);
    onAddIndex_ = std::move(onAddIndex);
    currentIndex = 0;
    phase = Phase::Ready;
    // With one item the end's buttons show while it is revealed.
    if (itemInfoList_.size() == 1 && onFinish_) std::exchange(onFinish_, {})();
    Show(0);
}

// Indexes out of range are ignored. With three items, index 2 is the last, since 2 + 1 equals the
// size, and that view alone gets the tap callback.
void GachaResultEffectController::Show(int index) {
    if (index < 0 || index >= static_cast<int>(itemInfoList_.size())) return;
    currentIndex = index;
    const bool isLast = index + 1 == static_cast<int>(itemInfoList_.size());
    const int mine = ++shown_;
    const GetItemInfoDto item = itemInfoList_[index];
    // Runs once the pictures have settled. If `mine` no longer matches shown_, a later Show has
    // replaced this view; `owner` covers a controller that has gone in the meantime. Rarity and
    // IsLast are set before the trigger so that they are in place when it fires.
    auto settled = [this, owner = Ref(this), mine, index, isLast, rate = item.rate] {
        if (!owner || mine != shown_) return;
        phase = Phase::GetView;
        animator_->SetInt("Rarity", rate);
        animator_->SetBool("IsLast", isLast);
        animator_->SetTrigger("GetViewTrigger");
        // Reports a count, not an index: index 2 reports 3. A skip from the first of ten items
        // goes straight from 1 to 10.
        if (onAddIndex_) onAddIndex_(index + 1);
    };
    // A skip overtakes the view of an earlier item, whose pictures must not land over this one's.
    charaView->StopAllTasks();
    charaView->StartTask(charaView->SetInfo(item, isLast ? onClickItemIcon_ : ItemCallback{}, settled));
}

void GachaResultEffectController::Anim_OnEndGetView() {
    if (currentIndex + 1 < static_cast<int>(itemInfoList_.size())) {
        phase = Phase::Ready;
        animator_->SetTrigger("TransitionTrigger");
    } else {
        Finish();
    }
}

void GachaResultEffectController::Anim_OnEndTransition() {
    PlayNext();
}

void GachaResultEffectController::PlayNext() {
    phase = Phase::Transition;
    Show(currentIndex + 1);
}

// A repeated call does nothing. After a single item onFinish_ is already empty, because Init has
// run it.
void GachaResultEffectController::Finish() {
    if (phase == Phase::Finish) return;
    phase = Phase::Finish;
    if (onFinish_) std::exchange(onFinish_, {})();
    if (GachaPlayDao::multiPlayFlag) {
        After(1.5f, Bind(&GachaResultEffectController::ResultDisplay));
    }
}

// Goes through Show, so the last item still gets its reveal, whose end event then leads to Finish.
void GachaResultEffectController::SkipToFinish() {
    if (itemInfoList_.empty() || phase == Phase::Finish) return;
    Show(static_cast<int>(itemInfoList_.size()) - 1);
}

// Points into itemInfoList_, so it holds only until the next Init replaces the list; null when the
// list is empty.
const GetItemInfoDto* GachaResultEffectController::GetCurrentItemInfo() const {
    if (currentIndex < 0 || currentIndex >= static_cast<int>(itemInfoList_.size())) return nullptr;
    return &itemInfoList_[currentIndex];
}

void GachaResultEffectController::ResultDisplay() {
    CommonPopupManager::ShowPopup<GachaEventResultPopup>(KestleConfig::POPUP_GACHA_MULTI_RESULT).ShowGachaResultPopup();
}
