/*
 * Makes a tappable item for each choice whose picture can be had, and answers with the picked
 * choice's position after the row has faded. Show fills the items and keeps the selector, which
 * marks the dialog as busy. A tap records the index and starts the same fade as a plain Hide;
 * without a tap the index stays -1 and no answer is given.
 */
#include "engine/player/dialogs/NSelectorImageDialog.h"

#include <numbers>
#include "engine/player/cache/TextureManager.h"
#include "engine/player/dialogs/NSelectorController.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

namespace ScriptEngine {

namespace {

constexpr float kFadeTime = 1.5f;

}  // namespace

REGISTER_COMPONENT(NSelectorImageDialog);

void NSelectorImageDialog::Describe(Binder<NSelectorImageDialog>& bind) {
    bind.Field("item", &NSelectorImageDialog::ScrollItemPrefab);
}

void NSelectorImageDialog::OnCreate() {
    _Grid = GetNode().FindBelow<Grid>();
    _Scroll = GetNode().FindBelow<ScrollView>();
    SceneDialog::OnCreate();
}

bool NSelectorImageDialog::Show(std::shared_ptr<ArticleSelector> selector) {
    if (IsShown() || selector->Style != SelectorStyleType::IMAGE) return false;
    const auto choices = selector->SearchUnits<ArticleChoice>();
    for (int index = 0; index < std::ssize(choices); ++index) {
        TexturePtr texture = TextureManager::Singleton().Get(choices[index]->Image, false);
        // The index still counts the choices left out: if the second of three has no picture, the
        // items are 0 and 2, and a tap on the latter answers 2.
        if (!texture) continue;
        Node& item = ScrollItemPrefab.Instantiate(_Grid->GetNode());
        item.name = "item_" + std::to_string(index);
        item.FindBelow<Picture>(Node::Search::All)->texture = std::move(texture);
        item.Get<Button>().onTap.Set(Bind(&NSelectorImageDialog::OnPressItem, index));
        TweenAlpha::Begin(item, 1, 0.2f, Curve::EaseInOut()).Restart(0, 1);
        _Items[index] = item;
    }
    // Nothing has been taken over yet, so the dialog stays free and the caller can show the choice
    // in another way.
    if (_Items.empty()) return false;
    _Selector = std::move(selector);
    _SelectedIndex = -1;
    SetActive(true);
    CenterRow();
    return true;
}

// A row that fits stands still in the middle. A longer one starts at the view's edge, and is scrolled half way.
void NSelectorImageDialog::CenterRow() {
    // With cells 200 wide in a view of 600, two items spare 200, so the grid starts at 100 + 100 =
    // 200. Four items spare -200: it starts at 100 and scrolling is enabled.
    const float spare = _Scroll->ViewRect().width - _Grid->cell.x * _Items.size();
    _Grid->GetNode().position.x = std::max(spare, 0.0f) / 2 + _Grid->cell.x / 2;
    _Grid->Reposition();
    _Scroll->SetAmount(0.5f);
    _Scroll->SetEnabled(spare < 0);
}

void NSelectorImageDialog::OnPressItem(int index) {
    // A tap during the fade must not change the pick that is being answered.
    if (hiding_.IsRunning()) return;
    _SelectedIndex = index;
    Hide();
}

void NSelectorImageDialog::Hide() {
    if (IsShown() && !hiding_.IsRunning()) hiding_ = StartTask(Hiding());
}

// The picked picture blinks twice while the others fade.
Task NSelectorImageDialog::Hiding() {
    for (float elapsed = 0; elapsed < kFadeTime; elapsed += Clock::DeltaTime()) {
        const float progress = elapsed / kFadeTime;
        // Full at progress 0, 0.5 and 1, and gone at 0.25 and 0.75.
        const float blink = 0.5f + 0.5f * std::cos(4 * std::numbers::pi_v<float> * progress);
        for (const auto& [index, item] : _Items) {
            item->Get<Button>().SetEnabled(false);
            item->Get<Widget>().color.a = index == _SelectedIndex ? blink : 1 - progress;
        }
        co_await NextFrame();
    }
    // Cleared before answering, because the answer may bring the next choice at once and Show
    // refuses while a selector is held. The picked index outlives the clearing.
    Destory();
    if (_SelectedIndex >= 0) NSelectorController::Singleton()->SelectChoice(_SelectedIndex);
}

void NSelectorImageDialog::Destory() {
    _Grid->GetNode().DestroyChildren();
    _Items.clear();
    _Selector.reset();
    SetActive(false);
}

}  // namespace ScriptEngine
