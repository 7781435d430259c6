/*
 * Builds a stack of buttons from HomeDao's list of action types and handles their taps. A tap goes
 * through OnClickButton and openSend to HomeDao::OpenNotification, which is given
 * actionNotification as its callback; that hides the button, refreshes the count and shows what
 * belongs to the kind. The kind's number ties it together: it names the button, sets its depth and
 * picks the action.
 */
#include "app/home/tabs/NotificationContainer.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/home/HomeDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/shell/ShellOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scene.h"
#include "platform/data/DateTime.h"
#include "platform/ui/Drawable.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/Widget.h"

using namespace Tarnix;

REGISTER_COMPONENT(NotificationContainer);

namespace {

constexpr int kNews = 1, kHearts = 2, kShop = 3, kBonus = 4;
constexpr char kHeartsText[] = "ハート付与表示";
constexpr char kBonusText[] = "特典付与表示";

void ShowMessage(const char* text) {
    CommonPopupManager::ShowSmallPopupMessage(text, {}, 20, {}, false, false, "[0e1438]");
}

}  // namespace

void NotificationContainer::Describe(Binder<NotificationContainer>& bind) {
    bind.Field("empty", &NotificationContainer::empty_);
}

// The label's depth has to be read before the buttons are made, as CreateButton counts down from
// it. The base is moved and hidden last, once every button has been cloned from it.
void NotificationContainer::OnStart() {
    mPopupCountLabel = Find<Label>("Label/Count");
    mPopupButtonBase = Find("PopupButtonBase");
    mCountLabelDepth = Find<Drawable>("Label").depth;
    for (const auto& type : HomeDao::ActionTypeList()) CreateButton(type.first);
    ShowNoticeCount();
    // Out of the container, which then holds only its buttons.
    Node* controller = Scene::TryFind("Controller");
    mPopupButtonBase->SetParent(controller ? controller : GetNode().Parent());
    mPopupButtonBase->SetActive(false);
}

// With the label at depth 10, kind 1 lies at 9 and kind 4 at 6, so the order in which the list
// brings the kinds doesn't matter.
void NotificationContainer::CreateButton(int actionType) {
    Node& button = mPopupButtonBase->Clone(GetNode());
    button.name = std::to_string(actionType);
    auto& picture = button.Find<Picture>("Texture");
    // A lower kind lies above a higher one, and the count above them all.
    picture.depth = mCountLabelDepth - actionType;
    // The button itself takes its picture's depth too, as it draws nothing: left level with the others, the stack's
    // taps would go to the last button built rather than to the one whose picture is on top.
    button.Get<Widget>().depth = picture.depth;
    // The alpha tween restarts when the texture arrives, so it plays on the loaded picture and not
    // on an empty one.
    button.Add<LazyLoadTexture>().SetUrl(HomeDao::NotificationButtonImage(),
                                         [picture = Ref(picture)](const TexturePtr& texture) {
                                             picture->texture = texture;
                                             picture->Get<TweenAlpha>().Restart();
                                         });
    button.Get<TapArea>().onTap.Set(Bind(&NotificationContainer::OnClickButton, actionType));
    button.SetActive(true);
}

// Counts the entries of HomeDao's list whose flag is set, not the visible buttons, so hiding a
// button doesn't change the number by itself. Three set flags show "2", for those behind the top
// one. With one or none the text would be "0" or "-1", but the label is hidden then; with none the
// empty node shows.
void NotificationContainer::ShowNoticeCount() {
    const auto& types = HomeDao::ActionTypeList();
    const auto count = static_cast<int>(std::ranges::count_if(types, [](const auto& type) { return type.second; }));
    Find("Label").SetActive(count > 1);
    mPopupCountLabel->SetText(std::to_string(count - 1));
    empty_->SetActive(count == 0);
}

void NotificationContainer::OnClickButton(int actionType) {
    StartTask(openSend(actionType));
}

Task NotificationContainer::openSend(int actionType) {
    co_await HomeDao::OpenNotification(actionType, Bind(&NotificationContainer::actionNotification, actionType));
}

// The button is only hidden, so it keeps its name and place in the container. A kind outside the
// four cases still loses its button and updates the count, but opens nothing.
void NotificationContainer::actionNotification(int actionType) {
    if (Node* button = GetNode().TryFind(std::to_string(actionType))) button->SetActive(false);
    ShowNoticeCount();
    switch (actionType) {
        case kNews:
            OpenWebPage(NewsTopicsUrl);
            // Stores the time from HomeDao::nowTimeStamp rather than the device's clock, turned
            // into local time and written as text; whatever reads this key has to expect the same
            // format.
            TXPermanentData::SetData(
                PrefsDataKey::NEW_DISPLAY_NEWS,
                DateTime::FromUnixSeconds(HomeDao::nowTimeStamp).ToLocal().ToString("yyyy-MM-dd HH:mm:ss"));
            break;
        case kHearts: ShowMessage(kHeartsText); break;
        case kBonus: ShowMessage(kBonusText); break;
        case kShop: OpenShop(SessionData::Get(SessionDataKey::SHOP_POPUP_TAB, ShopPopupTab::POINT)); break;
        default: break;
    }
}
