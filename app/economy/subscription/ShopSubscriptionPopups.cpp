/*
 * Leads a reader from the plan page through the choice of a first bonus to a confirmation, whose
 * Yes button ends in the not-for-sale notice. Each step hands the next its product id and finished
 * price text through ShowPopup, so a later popup looks nothing up again. The plan page loads the
 * shop's data, then the store's prices, and paints only after both. A member's change of bonus
 * stands apart from that chain: it sends the chosen id to the server and announces only a change
 * that was taken.
 */
#include "app/economy/subscription/ShopSubscriptionPopups.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/widgets/TapAction.h"
#include "app/economy/EconomyKeys.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/shop/ShopDao.h"
#include "app/economy/shop/ShopPopup.h"
#include "app/economy/subscription/SubscribeHistoryDao.h"
#include "app/economy/subscription/SubscriptionMessage.h"
#include "app/economy/subscription/SubscriptionSelectInfo.h"
#include "app/shell/ShellOpeners.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scope.h"
#include "platform/core/Screen.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TapArea.h"

REGISTER_COMPONENT(ShopSubscriptionPopup);
REGISTER_COMPONENT(ShopSubscriptionSelectPopup);
REGISTER_COMPONENT(ShopSubscriptionConfirmPopup);
REGISTER_COMPONENT(ShopSubscriptionChangeConfirmPopup);

using namespace SessionDataKey;

namespace {

constexpr float kFadeIn = 0.3f;
// Behind a balloon's purple text.
const Color kLilac = *Color::Parse("#EEE6FA");

void SetText(Node& node, std::string_view path, const std::string& text) {
    node.Find<Label>(path).SetText(text);
}

}  // namespace

// ---- The plan page ----

void ShopSubscriptionPopup::Describe(Binder<ShopSubscriptionPopup>& bind) {
    bind.Handler("OnCloseButton", &ShopSubscriptionPopup::OnCloseButton);
}

void ShopSubscriptionPopup::ShowPopup() {
    // The flag stays 1 from here until OnDestroy sets it to 0, so the session tells whether this
    // page is up.
    SessionData::Set(OPEN_SUBSCRIPTION_POPUP_FLAG, 1);
    // Hidden until ShowShopMenu, because the plan row has no price or tap action before ShowTask
    // has done its loading.
    Find("ShopMenu").SetActive(false);
    StartTask(ShowTask());
}

void ShopSubscriptionPopup::OnDestroy() {
    // Cleared here and not in OnCloseButton, so the flag falls however the popup is taken down.
    SessionData::Set(OPEN_SUBSCRIPTION_POPUP_FLAG, 0);
}

Task ShopSubscriptionPopup::ShowTask() {
    // The order matters: GetStoreInfo takes its product ids from ShopDao's plan list, and
    // ShowShopMenu writes the prices it gathered into the button's label.
    co_await ShopDao::Using();
    co_await GetStoreInfo();
    ShowShopMenu();
}

Task ShopSubscriptionPopup::GetStoreInfo() {
    std::vector<std::string> productIds;
    for (const Json& plan : ShopDao::MSubscribeItemList()) productIds.push_back(ShopDao::ProductId(plan));
    // try_emplace keeps a record already held under an id, so running this again on the same popup
    // would add new products but not replace earlier prices.
    for (auto& [id, record] : co_await ShopPopup::AskStorePrices(std::move(productIds))) {
        mProductMap.try_emplace(id, record);
    }
}

std::string ShopSubscriptionPopup::GetPrice(const std::string& productId) const {
    // A product the store gave no price for still yields a text, "---", so the page can be painted
    // without it.
    return ShopPopup::PriceIn(mProductMap, productId);
}

void ShopSubscriptionPopup::ShowShopMenu() {
    Find("Loading").SetActive(false);
    Node& menu = Find("ShopMenu");
    // The alpha goes to 0 before the menu is activated, so the menu does not appear at full
    // strength ahead of the fade. The rows are filled in the same call, with no wait between.
    menu.Get<Widget>().color.a = 0;
    menu.SetActive(true);
    TweenAlpha::Begin(menu, 1, kFadeIn).Restart(0, 1);
    SetSubscribeContainer();
}

void ShopSubscriptionPopup::SetSubscribeContainer() {
    Node& container = Find("ShopMenu/Scroll/ScrollPanel/SubscribeContainer");
    Node& rows = container.Find("Rows");
    // Only the how-to and the new plan are used on this page. The list names each row to hide, so
    // a row added to the design under another name keeps its designed visibility until it is
    // listed here.
    for (const char* row : {"0_Head", "1_Info", "1_MemberInfo", "99_Buttons", "20_GuideButton", "40_MemberInfo",
                            "50_BuyOldPlan", "60_DescriptionButton", "99_BottomButtons"}) {
        rows.Find(row).SetActive(false);
    }
    Node& howTo = rows.Find("10_HowToButton");
    Node& buyNew = rows.Find("30_BuyNewPlan");
    howTo.SetActive(true);
    buyNew.SetActive(true);
    PaintNewPlanRow(buyNew);
    SetText(howTo, "Button/Label", Message::ShopHowToSubscrive);
    TapAction::Set(howTo.Find("Button"), Bind(&ShopSubscriptionPopup::OnWhatSubscribe));

    // The bonuses are shown, not chosen, here: the choice comes with joining.
    WriteBonusTexts(buyNew.Find("Texture"), SubscriptionSelectInfo::ReadAll(ShopDao::MNewSubscriptionSelectInfo()));
    // The first plan whose type is NEW (2) fills the button and ends the loop: with types 1, 2, 2
    // the second plan is taken and the third is not looked at. A plan without a type is skipped.
    // When none matches, the button keeps its designed label and gets no tap action here.
    for (const Json& plan : ShopDao::MSubscribeItemList()) {
        const Json& type = plan["type"];
        const std::string productId = ShopDao::ProductId(plan);
        const std::string price = GetPrice(productId);
        if (!type.HasValue() || type.ToInt() != static_cast<int>(ShopPopup::SubscribeItemType::NEW)) continue;
        SetText(buyNew, "BuyButton/Label", Format(Message::ShopCourseAdmissionNew, price));
        TapAction::Set(buyNew.Find("BuyButton"), Bind(&ShopSubscriptionPopup::OnTapNewSubscribe, productId,
                                                      ShopDao::MNewSubscriptionSelectInfo(), price));
        break;
    }

    container.SetActive(true);
    // The rows are laid out after their visibility is settled, and the scroll goes back to its
    // start after the layout.
    rows.Get<Table>().Reposition();
    Find<ScrollView>("ShopMenu/Scroll/ScrollPanel").ResetPosition();
}

void ShopSubscriptionPopup::OnTapNewSubscribe(const std::string& productId,
                                              const std::vector<Json>& subscriptionSelectInfo,
                                              const std::string& priceText) {
    // The price travels as the text already shown on the button, so the next popups need neither
    // the product map nor the store.
    CommonPopupManager::ShowPopup<ShopSubscriptionSelectPopup>(KestleConfig::POPUP_SHOP_SUBSCRIPTION_SELECT)
        .ShowPopup(productId, subscriptionSelectInfo, priceText);
}

void ShopSubscriptionPopup::OnWhatSubscribe() {
    if (!ShopDao::MWhatSubscribeUrl.empty()) OpenWebPage(ShopDao::MWhatSubscribeUrl);
}

void ShopSubscriptionPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

// ---- The choice of a first bonus ----

void ShopSubscriptionSelectPopup::Describe(Binder<ShopSubscriptionSelectPopup>& bind) {
    bind.Handler("OnCloseButton", &ShopSubscriptionSelectPopup::OnCloseButton);
}

ShopSubscriptionSelectPopup::ListWindow ShopSubscriptionSelectPopup::InChoiceList(Vec2 designedScroll,
                                                                                  Vec2 designedClipOffset,
                                                                                  Rect designedClip) {
    // The design centres its list's window on the scroll's place moved by the clip offset; ours hangs the list from
    // the scroll's place, so the scroll stands at the window's top and the window lies under it.
    const Vec2 center = designedScroll + designedClipOffset + designedClip.Center();
    const Vec2 size = designedClip.Size();
    return {{center.x, center.y + size.y / 2}, {}, Rect::Around({0, -size.y / 2}, size)};
}

// Over a landscape screen the popup is lower, its list is clipped to what fits, and the close mark goes under it.
void ShopSubscriptionSelectPopup::OnCreate() {
    // Any other orientation keeps the designed places and height.
    if (Screen::GetOrientation() != Screen::Orientation::Landscape) return;
    constexpr int kHeight = 360;
    // The popup's own card is its background.
    GetNode().Get<Widget>().SetHeight(kHeight);
    // With these numbers the window's centre is at y = -83 + 64 + 0 = -19. Half the height of 320
    // is 160, so the scroll stands at y = 141 and the clip is centred 160 below it. The list thus
    // shows from 141 down to -179, between the header at 159 and the close button at -210. A
    // change to one of these places has to keep the others clear of that span.
    const ListWindow window = InChoiceList({0, -83}, {0, 64}, Rect::Around({0, 0}, {460, 320}));
    Node& scroll = Find("Scroll");
    scroll.position = window.scroll;
    auto& panel = scroll.Find<Panel>("ScrollPanel");
    panel.clipOffset = window.clipOffset;
    panel.clipRegion = window.clipRegion;
    Find("Header").position = {0, 159};
    Find("CloseButton").position = {0, -210};
    // ShowPopup resets the scroll again once the list has its rows.
    scroll.Find<ScrollView>("ScrollPanel").ResetPosition();
}

void ShopSubscriptionSelectPopup::ShowPopup(const std::string& productId,
                                            const std::vector<Json>& subscriptionSelectInfo,
                                            const std::string& argPriceText) {
    // Kept for OnSelectItem, which passes it to the confirmation; the tap actions themselves carry
    // only the product, the bonus id and its type.
    priceText = argPriceText;
    SetText(GetNode(), "Header/Label", Message::ShopSubscriptionSelectHead);
    Node& list = Find("Scroll/ScrollPanel/Rows");
    SetText(list, "Title", Message::ShopSubscriptionSelectTitle);
    SetText(list, "Info", Message::ShopSubscriptionSelectInfo);
    SetText(list, "Caution", Message::ShopSubscriptionSelectCaution);
    const std::pair<const char*, const char*> parts[] = {{"IconPoint", "shop_subscription_new_icon_point_en"},
                                                         {"IconHalf", "shop_subscription_new_icon_half_en"},
                                                         {"IconHeart", "shop_subscription_new_icon_heart_en"}};
    // All three parts start hidden, and SetSelectButton shows those the list offers, so a bonus
    // missing from the list leaves no empty button behind.
    for (const auto& [name, sprite] : parts) {
        Node& part = list.Find(name);
        part.SetActive(false);
        part.Find<Sprite>("Tile").SetSprite(sprite);
    }
    for (const SubscriptionSelectInfo& bonus : SubscriptionSelectInfo::ReadAll(subscriptionSelectInfo)) {
        // Entries of no known kind are dropped before their icon name is used to find a part. If
        // two entries gave the same icon name, the later one would overwrite the earlier one's
        // texts and tap action.
        if (!bonus.IsKind()) continue;
        Node& part = list.Find(bonus.IconName());
        // Heart is the fallback: a kind that passes the check above but is neither Point nor Half
        // would get the heart text, so a new kind needs its own branch here as well as a part in
        // the list.
        const char* balloon = bonus.type == SubscriptionSelectInfo::Point ? Message::ShopSubscriptionSelectItemPointInfo
                              : bonus.type == SubscriptionSelectInfo::Half
                                  ? Message::ShopSubscriptionSelectItemHalfInfo
                                  : Message::ShopSubscriptionSelectItemHeartInfo;
        auto& balloonLabel = part.Find<Label>("Balloon/Label");
        balloonLabel.SetText(balloon);
        // Text and balloon swap colours together to stay readable: Half has white text on a purple
        // balloon, the others purple text on a lilac one.
        const Color tint =
            bonus.type == SubscriptionSelectInfo::Half ? KestleConfig::COLOR_WHITE : KestleConfig::COLOR_PURPLE;
        balloonLabel.color = balloonLabel.effectColor = tint;
        // The balloon's colour is chosen from the text's tint, not from the type, so a change of
        // tint above also decides the balloon.
        part.Find<Sprite>("Balloon").color = tint == KestleConfig::COLOR_WHITE ? KestleConfig::COLOR_PURPLE : kLilac;
        SetSelectButton(part, productId, bonus.subscriptionSelectId, bonus.type, bonus.ItemText());
    }
    list.Get<Table>().Reposition();
    Find<ScrollView>("Scroll/ScrollPanel").ResetPosition();
}

void ShopSubscriptionSelectPopup::SetSelectButton(Node& iconObject, const std::string& productId,
                                                  int subscriptionSelectId, int subscriptionSelectType,
                                                  const std::string& displayName) {
    iconObject.SetActive(true);
    // The id is what identifies the choice; the type goes along so that the confirmation can name
    // the bonus without reading the list again.
    TapAction::Set(iconObject.Find("Tap"), Bind(&ShopSubscriptionSelectPopup::OnSelectItem, productId,
                                                subscriptionSelectId, subscriptionSelectType));
    SetText(iconObject, "Tap/Label", Message::ShopSubscriptionSelectItemTap);
    SetText(iconObject, "Item", displayName);
}

void ShopSubscriptionSelectPopup::OnSelectItem(const std::string& productId, int subscriptionSelectId,
                                               int subscriptionSelectType) {
    CommonPopupManager::ShowPopup<ShopSubscriptionConfirmPopup>(KestleConfig::POPUP_SHOP_SUBSCRIPTION_CONFIRM)
        .ShowPopup(productId, subscriptionSelectId, subscriptionSelectType, priceText);
}

void ShopSubscriptionSelectPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

// ---- The confirmation of the choice ----

void ShopSubscriptionConfirmPopup::Describe(Binder<ShopSubscriptionConfirmPopup>& bind) {
    bind.Handler("OnCloseButton", &ShopSubscriptionConfirmPopup::OnCloseButton);
}

void ShopSubscriptionConfirmPopup::ShowPopup(const std::string& productId, int subscriptionSelectId,
                                             int subscriptionSelectType, const std::string& argPriceText) {
    priceText = argPriceText;
    SetText(GetNode(), "Header/Label", Message::ShopSubscriptionSelectHead);
    SetText(GetNode(), "Label1", Message::ShopSubscriptionConfirmLabel1);
    Find("Label2").SetActive(false);
    SetText(GetNode(), "Caution", Message::ShopSubscriptionConfirmCaution);
    SetText(GetNode(), "YesButton/Label", Message::Yes);
    SetText(GetNode(), "NoButton/Label", Message::No);
    // The type serves only for this wording. The Yes button is bound to the product and the bonus
    // id.
    SetText(
        GetNode(), "SelectItem",
        Format(Message::ShopSubscriptionConfirmTypeLabel, SubscriptionSelectInfo::KindName(subscriptionSelectType)));
    TapAction::Set(Find("YesButton"),
                   Bind(&ShopSubscriptionConfirmPopup::OnTapSubscribe, productId, subscriptionSelectId));
}

// The store's purchase page would follow; this version charges and grants nothing, and says so.
void ShopSubscriptionConfirmPopup::OnTapSubscribe(const std::string&, int) {
    ShopPopup::TellNotForSale();
}

void ShopSubscriptionConfirmPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

// ---- A member's change of bonus ----

void ShopSubscriptionChangeConfirmPopup::Describe(Binder<ShopSubscriptionChangeConfirmPopup>& bind) {
    bind.Handler("OnCloseButton", &ShopSubscriptionChangeConfirmPopup::OnCloseButton);
}

// The two types only fill the before and after labels; the id alone is sent to the server, so the
// caller must pass the id that belongs to the after type.
void ShopSubscriptionChangeConfirmPopup::ShowPopup(int subscriptionSelectId, int beforeSelectBonusType,
                                                   int afterSelectBonusType) {
    SetText(GetNode(), "Label1", Message::ShopSubscriptionChangeConfirmLabel1);
    SetText(GetNode(), "Label2", Message::ShopSubscriptionChangeConfirmLabel2);
    SetText(GetNode(), "Label3", Message::ShopSubscriptionChangeConfirmLabel3);
    SetText(GetNode(), "YesButton/Label", Message::Yes);
    SetText(GetNode(), "NoButton/Label", Message::No);
    SetText(GetNode(), "SelectItem1", SubscriptionSelectInfo::ChangeKindName(beforeSelectBonusType));
    SetText(GetNode(), "SelectItem2", SubscriptionSelectInfo::ChangeKindName(afterSelectBonusType));
    TapAction::Set(Find("YesButton"), Bind(&ShopSubscriptionChangeConfirmPopup::OnTapChange, subscriptionSelectId));
}

void ShopSubscriptionChangeConfirmPopup::OnTapChange(int subscriptionSelectId) {
    // A second tap on Yes while the first request is still waiting is ignored, so one confirmation
    // does not send the change twice.
    if (isSending) return;
    StartTask(SendSubscriptionSelectTask(subscriptionSelectId));
}

Task ShopSubscriptionChangeConfirmPopup::SendSubscriptionSelectTask(int subscriptionSelectId) {
    // As a local of the coroutine, the scope lasts across the await and ends on each way out.
    // After a refused change the popup is still open and Yes can be tapped again.
    const BusyScope sending(isSending);
    // A change the server did not take is not announced: saying the items were changed would tell of a failure as a
    // success, and the shop tab would mark a kind that is not the reader's.
    if (!co_await SubscriptionSelectDao::Using(subscriptionSelectId)) co_return;
    CommonPopupManager::ShowSmallPopupMessage(
        std::string(KestleConfig::LABEL_COLOR_NAVY) + Message::ShopSubscriptionMessageSmallLabel,
        MessagePopup::Format{Message::OK, [] {
                                 // Two popups are up by now, the message over this confirmation,
                                 // so OK closes twice: first the message, then the confirmation
                                 // beneath it.
                                 CommonPopupManager::ClosePopup();
                                 CommonPopupManager::ClosePopup();
                             }});
}

void ShopSubscriptionChangeConfirmPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
