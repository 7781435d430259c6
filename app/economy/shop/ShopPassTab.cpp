/*
 * Lays out the monthly pass tab by showing, hiding and filling rows that already exist in the
 * layout, unlike tabs that copy templates. A feature switch chooses between two sets of rows: one
 * for the regular pass alone, and one that offers the custom pass beside it.
 * CreateSubscribeContainer does the first build; UpdateSubscribeContainer hides the tab, waits for
 * the shop's data and lays it out again. Because the same nodes are reused, a layout step must
 * give the same result when it runs a second time. What the reader holds comes from UserDao, the
 * plans and page addresses from ShopDao, and the prices and page opening from frame_.
 */
#include "app/economy/shop/ShopPassTab.h"

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/TapAction.h"
#include "app/data/FunctionDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyPaths.h"
#include "app/economy/shop/ShopDao.h"
#include "app/economy/shop/ShopMessage.h"
#include "app/economy/shop/ShopPopup.h"
#include "app/economy/subscription/ShopSubscriptionPopups.h"
#include "app/economy/subscription/SubscribeHistoryDao.h"
#include "app/economy/subscription/SubscriptionMessage.h"
#include "app/economy/subscription/SubscriptionSelectInfo.h"
#include "platform/animation/Tween.h"
#include "platform/core/Task.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"

REGISTER_COMPONENT(ShopPassTab);

namespace {

// The tint of a kind of bonus that the member may change to, and of the one they have.
constexpr Color kUnselected{192 / 255.f, 192 / 255.f, 192 / 255.f, 160 / 255.f};
// White leaves the art in its own colours, while kUnselected dims it to about 75 percent (192 /
// 255) at an opacity of about 63 percent (160 / 255).
constexpr Color kSelected = Color::White();

// Asked again at each build, so a change of the switch takes effect at the next update of the tab.
bool IsNewSubscription() {
    return FunctionDao::Singleton().isEnableNewSubscription();
}

// Replaces whatever the control did before, so that a rebuilt tab runs each action once.
void OnTap(Node& node, std::string_view path, Action action) {
    // An empty path means the node itself, which SetSelectButton uses for buttons that are their
    // own tap target.
    TapAction::Set(path.empty() ? node : node.Find(path), std::move(action));
}

void SetText(Node& node, std::string_view path, const std::string& text) {
    node.Find<Label>(path).SetText(text);
}

void Show(Node& node, std::string_view path, bool isShown) {
    node.Find(path).SetActive(isShown);
}

void ResetScroll(Node& scroll) {
    scroll.Find<ScrollView>("ScrollPanel").ResetPosition();
}

// A renewal date "yyyy-MM-dd..." as month/day/year; too short a text leaves the three empty.
std::string EndDateText(const std::string& date) {
    // Ten characters are what the cuts below need; on a text shorter than 8, the last substr would
    // throw.
    if (date.size() < 10) return Format(Message::ShopMemberInfoEndDate, "", "", "");
    // "2031-04-09 12:00" is cut into "2031", "04" and "09". They are passed as year, month, day,
    // and the message puts them in their order on screen.
    return Format(Message::ShopMemberInfoEndDate, date.substr(0, 4), date.substr(5, 2), date.substr(8, 2));
}

// Eight digits yyyyMMdd as month/day/year, unchecked; anything else is not set.
std::string BirthdayText(int birthDay) {
    const std::string digits = std::to_string(birthDay);
    if (birthDay == 0 || digits.size() != 8) return Message::ShopMemberInfoNoBirthday;
    // 20010203 is cut into "2001", "02" and "03", passed in the same order as in EndDateText.
    return Format(Message::ShopMemberInfoBirthday, digits.substr(0, 4), digits.substr(4, 2), digits.substr(6, 2));
}

// Used for both passes, each with its own count of months and its own end date.
void FillContinue(Node& part, int months, const std::string& endDate) {
    SetText(part, "ContinueLabel", Message::ShopMemberInfoContinueCapiton);
    SetText(part, "Month", Format(Message::ShopMemberInfoContinueMonth, months));
    SetText(part, "EndDate", EndDateText(endDate));
}

void FillBirthday(Node& part) {
    SetText(part, "BirthdayLabel", Message::ShopMemberInfoBirthdayCapiton);
    SetText(part, "BirthdayInfo", BirthdayText(UserDao::birthDay));
}

// What a member of the custom pass has: the months, the renewal with any loyalty bonus, and the birthday.
void FillNewPlan(Node& panel) {
    SetText(panel, "Head/Label", Message::ShopMemberInfoHeader);
    SetText(panel, "Label", Message::ShopMemberInfoSelect);
    SetText(panel, "Caution", Message::ShopMemberInfoNewCaution);
    Node& continued = panel.Find("Continue");
    FillContinue(continued, UserDao::newSubscriptionContinuedMonths, ShopDao::MNewSubscriptionEndDate);
    // The bonus mark belongs to the renewal date, so it needs a date long enough for EndDateText
    // to show, as well as the bonus itself.
    continued.Find("ContinueBonus")
        .SetActive(ShopDao::MNewSubscriptionEndDate.size() >= 10 && ShopDao::ContinuedBonus == 1);
    FillBirthday(panel.Find("Birthday"));
}

// What a member of the regular pass has: the months and renewal, the stories left and those that will lapse.
void FillOldPlan(Node& panel) {
    // This fills two different panels: "OldPlan" in the new layout, which has a heading, and
    // "SubscribeInfo" in the old one, which may have none.
    if (Node* head = panel.TryFind("Head/Label")) head->Get<Label>().SetText(Message::ShopMemberInfoOldHeader);
    FillContinue(panel.Find("Continue"), UserDao::subscriptionContinuedMonths, ShopDao::MSubscriptionEndDate);
    Node& freeStory = panel.Find("FreeStory");
    SetText(freeStory, "FreeStoryLabel", Message::ShopMemberInfoFreeStoryCaption);
    SetText(freeStory, "StoryNum", Format(Message::ShopMemberInfoFreeStory, UserDao::memberStoryTicket));
    const int lapsing = ShopDao::InvalidMemberStoryTicketNum;
    Node& caution = freeStory.Find("Caution");
    // Set both ways, because an update can find stories about to lapse where there were none, or
    // the reverse.
    caution.SetActive(lapsing >= 1);
    if (lapsing < 1) {
        freeStory.Find("StoryNum").position.y = 0;  // its caption is tied to its line in the layout
    } else {
        caution.Get<Label>().SetText(Format(Message::ShopMemberInfoFreeStoryCautionLabel, lapsing));
    }
    FillBirthday(panel.Find("Birthday"));
}

}  // namespace

Node& ShopPassTab::SubscribeRow(std::string_view name) const {
    return Find("Rows").Find(name);
}

// Takes the frame on every call but builds once. The flag is raised only after the layout is done,
// since CreateOldSubscribeLayout reads it to tell the first build from a later one.
void ShopPassTab::CreateSubscribeContainer(ShopPopup& frame) {
    frame_ = &frame;
    if (isCreatedSubscribe) return;
    if (IsNewSubscription()) {
        CreateNewSubscribeLayout();
    } else {
        CreateOldSubscribeLayout();
    }
    isCreatedSubscribe = true;
}

// Before the first build there is nothing to update, and frame_ may not be set yet. The task is
// started on the frame because this tab's own node has just been hidden.
void ShopPassTab::UpdateSubscribeContainer() {
    if (!isCreatedSubscribe || !frame_) return;
    GetNode().SetActive(false);
    frame_->StartTask(UpdateSubscribe());
}

Task ShopPassTab::UpdateSubscribe() {
    // The layout below reads the plans, the end dates and the months held, so it has to wait for
    // this.
    co_await frame_->GetShopInfo();
    Node& scroll = frame_->Find("ShopMenu/ShopScroll");
    ResetScroll(scroll);
    if (IsNewSubscription()) {
        CreateNewSubscribeLayout();
    } else {
        CreateOldSubscribeLayout();
    }
    Node& container = GetNode();
    // Only the tab on show comes back into sight.
    container.SetActive(frame_->ShownTab() == ShopPopupTab::SUBSCRIBE);
    // The rows have changed height and visibility, so they are placed first, and the scroll goes
    // back to the top of the new arrangement after that.
    container.Find<Table>("Rows").Reposition();
    ResetScroll(scroll);
}

// Runs at the first build, at each update and after a change of bonus, so every row it governs is
// switched on or off outright instead of relying on its earlier state.
void ShopPassTab::CreateNewSubscribeLayout() {
    // These rows belong to the old layout.
    for (const char* row : {"0_Head", "1_Info", "1_MemberInfo", "99_Buttons"}) SubscribeRow(row).SetActive(false);

    Node& buyNew = SubscribeRow("30_BuyNewPlan");
    Node& buyOld = SubscribeRow("50_BuyOldPlan");
    PaintNewPlanRow(buyNew);
    buyOld.Find<Sprite>("Head").SetSprite("shop_subscription_old_banner_en");
    buyOld.Find<Sprite>("OldSubscribeGuide").SetSprite("shop_subscription_old_info_en");

    // Which rows a reader sees, by the passes they hold.
    const bool isOld = UserDao::subscriptionContinuedMonths >= 1;
    // With no pass, both offers and the how-to button show. With the regular pass alone, its offer
    // goes and the member panel and description come, joined by the guide button on a large frame
    // or the custom offer on a small one. With the custom pass alone, the regular offer stays
    // beside the member panel. With both, neither offer is left.
    const bool isNew = UserDao::newSubscriptionContinuedMonths >= 1;
    const bool isNeither = !isOld && !isNew;
    SubscribeRow("10_HowToButton").SetActive(isNeither);
    SubscribeRow("20_GuideButton").SetActive(isOld && !isNew && !frame_->IsSmall());
    buyNew.SetActive(isNeither || (frame_->IsSmall() && isOld && !isNew));
    buyOld.SetActive(!isOld);
    SubscribeRow("60_DescriptionButton").SetActive(!isNeither);
    SubscribeRow("99_BottomButtons").SetActive(true);

    Node& memberInfo = SubscribeRow("40_MemberInfo");
    memberInfo.SetActive(!isNeither);
    Node& frame = memberInfo.Find("Frame");
    Node& newPanel = frame.Find("NewPlan");
    Node& oldPanel = frame.Find("OldPlan");
    newPanel.SetActive(isNew);
    oldPanel.SetActive(isOld);
    // The regular panel needs its heading only when it stands under the custom one. It then starts
    // 550 down, which is the frame height used for the custom panel alone.
    oldPanel.Find("Head").SetActive(isNew);
    oldPanel.position = isNew ? Vec2{0, -550} : Vec2{};
    // With both passes the frame is 800 high, the 550 of the custom panel and 250 for the regular
    // one under it. The last pair serves the regular pass alone; with no pass the row is hidden
    // and its size does not matter.
    const auto [frameHeight, rowHeight] = isOld && isNew ? std::pair{800, 814}
                                          : isNew        ? std::pair{550, 584}
                                                         : std::pair{260, 274};
    frame.Get<Widget>().SetHeight(frameHeight);
    memberInfo.Get<Widget>().SetHeight(rowHeight);
    if (isNew) {
        Node& buttons = newPanel.Find("Buttons");
        buttons.Find<Sprite>("PointSelectButton").SetSprite("shop_subscription_new_icon_point_en");
        buttons.Find<Sprite>("HalfSelectButton").SetSprite("shop_subscription_new_icon_half_en");
        buttons.Find<Sprite>("HeartSelectButton").SetSprite("shop_subscription_new_icon_heart_en");
        newPanel.Find<Sprite>("Continue/ContinueBonus").SetSprite("shop_subscription_new_continue_bonus_en");
    }

    // Must come after the rows were switched by pass above, because it hides some that were just
    // shown.
    if (frame_->IsSmall()) {
        for (const char* row : {"10_HowToButton", "60_DescriptionButton", "99_BottomButtons"}) {
            SubscribeRow(row).SetActive(false);
        }
        // The guide to the regular pass gives its place to the rest of the row, once: moved again at each build, the
        // buy button would climb another 100 out of its row with each build of the tab, until it could not be tapped.
        Node& guide = buyOld.Find("OldSubscribeGuide");
        // The guide's own active state is the record that the move has been made. It does not
        // depend on the parents, so it also holds while UpdateSubscribe has the whole tab hidden.
        if (guide.IsActiveSelf()) {
            guide.SetActive(false);
            for (const char* part : {"Head", "BuyButton", "Caution"}) buyOld.Find(part).position.y += 100;
            auto& row = buyOld.Get<Widget>();
            row.SetHeight(row.Height() - 100);
        }
    }

    // Texts and the links.
    SetText(buyOld, "Head/Label", Message::ShopMemberInfoOldHeader);
    SetText(buyOld, "Caution", Message::ShopSubscriptionOldPlanCaution);
    Node& guideRow = SubscribeRow("20_GuideButton");
    // Without an address the row keeps its "Banner".
    if (!ShopDao::NewSubscribeAnnounceImage.empty()) {
        Node& button = guideRow.Find("Button");
        // The loader component is reused on a rebuild, so the button does not collect a second
        // one.
        button.GetOrAdd<LazyLoadTexture>().SetUrl(ShopDao::NewSubscribeAnnounceImage,
                                                  [guide = Ref<Node>(&guideRow)](const TexturePtr& texture) {
                                                      // By the time the picture comes the row may be gone,
                                                      // and a failed load brings no texture; the banner
                                                      // then stays.
                                                      if (!guide || !texture) return;
                                                      Node& row = *guide;
                                                      Node& picture = row.Find("Button");
                                                      auto& image = picture.Get<Picture>();
                                                      image.texture = texture;
                                                      image.color = Color::White();
                                                      image.SetSize(texture->Width(), texture->Height());
                                                      row.Find("Banner").SetActive(false);
                                                      // The row hangs from its top, so its middle is half its
                                                      // height down.
                                                      const int rowHeight = texture->Height() + 20;
                                                      // A picture 120 high gives a row of 140, and the
                                                      // picture's middle lies at -70.
                                                      row.Get<Widget>().SetHeight(rowHeight);
                                                      picture.position.y = -(rowHeight / 2);
                                                      // The row has a new height, so the rows below it
                                                      // have to be placed again.
                                                      if (Node* rows = row.Parent())
                                                          rows->Get<Table>().RepositionLater();
                                                      picture.Get<TweenAlpha>().Restart(0, 1);
                                                  });
    }
    OnTap(guideRow, "Button", Bind(&ShopPassTab::OnGuideSubscribe));
    SetText(SubscribeRow("10_HowToButton"), "Button/Label", Message::ShopHowToSubscrive);
    OnTap(SubscribeRow("10_HowToButton"), "Button", Bind(&ShopPassTab::OnWhatSubscribe));
    OnTap(buyOld, "OldSubscribeGuide", Bind(&ShopPassTab::OnOldSubscribeGuide));
    SetText(SubscribeRow("60_DescriptionButton"), "Button/Label", Message::ShopDescriptionSubscrive);
    OnTap(SubscribeRow("60_DescriptionButton"), "Button", Bind(&ShopPassTab::OnHowToSubscribe));
    SetLinks(SubscribeRow("99_BottomButtons"));

    // With no bonus kinds to offer, the bonus texts and the select buttons stay as they are.
    if (!ShopDao::MNewSubscriptionSelectInfo().empty()) {
        SetSubscriptionSelectButton(buyNew.Find("Texture"), newPanel.Find("Buttons"));
    }
    // Must run on each build, because the price labels and the product ids behind the buttons come
    // from the current plan list.
    SetSubscriptionPurchaseButton(buyOld, buyNew);
    // The same tests as isNew and isOld above: a panel is filled only when it is shown.
    if (UserDao::newSubscriptionContinuedMonths > 0) FillNewPlan(newPanel);
    if (UserDao::subscriptionContinuedMonths > 0) FillOldPlan(oldPanel);
    // UpdateSubscribe places the rows at once by itself; the first build and a change of bonus
    // rely on this call.
    Find("Rows").Get<Table>().RepositionLater();
}

// Hides all three buttons first and then shows those whose kind is in the list, so a kind that is
// no longer offered disappears on a rebuild. The same list supplies the bonus texts in the
// purchase row.
void ShopPassTab::SetSubscriptionSelectButton(Node& labelParent, Node& buttonParent) {
    for (const char* name : {"PointSelectButton", "HalfSelectButton", "HeartSelectButton"}) {
        buttonParent.Find(name).SetActive(false);
    }
    const auto bonuses = SubscriptionSelectInfo::ReadAll(ShopDao::MNewSubscriptionSelectInfo());
    WriteBonusTexts(labelParent, bonuses);
    for (const SubscriptionSelectInfo& bonus : bonuses) {
        if (!bonus.IsKind()) continue;
        // mSubscribeSelect decides which button is marked as the present kind;
        // AfterSubscriptionSelect updates it before it asks for a new layout.
        SetSelectButton(buttonParent.Find(bonus.ButtonName()), bonus.subscriptionSelectId, bonus.ItemText(),
                        bonus.DetailText(), bonus.type == mSubscribeSelect, bonus.type);
    }
}

void ShopPassTab::SetSelectButton(Node& buttonObject, int subscriptionSelectId, const std::string& displayName,
                                  const std::string& detail, bool userSelectedType, int type) {
    buttonObject.SetActive(true);
    SetText(buttonObject, "Selected/Label", Message::ShopMemberInfoItemSelected);
    // The present kind goes along as the one before the change and this button's kind as the one
    // after it, which the confirmation popup receives in that order.
    OnTap(buttonObject, "", Bind(&ShopPassTab::OnTapSubscriptionSelect, subscriptionSelectId, mSubscribeSelect, type));
    SetText(buttonObject, "Label", displayName);
    SetText(buttonObject, "Detail", detail);
    // The kind the member has now cannot be chosen again.
    const Color tint = userSelectedType ? kSelected : kUnselected;
    buttonObject.Get<Sprite>().color = tint;
    auto& button = buttonObject.Get<Button>();
    // The button gets the same tint as its sprite, so that its state colours agree with it.
    button.SetColors(tint);
    button.SetEnabled(!userSelectedType);
    buttonObject.Find("Selected").SetActive(userSelectedType);
}

// Spreads the plans of the list over the two purchase buttons, setting the price and the tap
// together so that a button cannot show one product and act on another.
void ShopPassTab::SetSubscriptionPurchaseButton(Node& buyOldPlan, Node& buyNewPlan) {
    bool isOldDone = false;
    for (const Json& plan : ShopDao::MSubscribeItemList()) {
        const Json& type = plan["type"];
        // A plan without a type counts as the regular pass.
        const bool isOld = !type.HasValue() || type.ToInt() == static_cast<int>(ShopPopup::SubscribeItemType::OLD);
        const std::string productId = ShopDao::ProductId(plan);
        if (isOld && !isOldDone) {
            SetText(buyOldPlan, "BuyButton/Label",
                    Format(Message::ShopCourseAdmissionOld, frame_->GetPrice(productId)));
            OnTap(buyOldPlan, "BuyButton", Bind(&ShopPassTab::OnTapSubscribe, productId));
            isOldDone = true;
        } else {
            SetText(buyNewPlan, "BuyButton/Label",
                    Format(Message::ShopCourseAdmissionNew, frame_->GetPrice(productId)));
            // The custom pass goes to a popup where the bonus is chosen, so the list of bonus
            // kinds is handed over with the product.
            OnTap(buyNewPlan, "BuyButton",
                  Bind(&ShopPassTab::OnTapNewSubscribe, productId, ShopDao::MNewSubscriptionSelectInfo()));
        }
    }
}

// Shows the regular pass alone. The first plan of that type fills the rows, and the loop then
// ends. Members see their pass in the head row where others see the buy button.
void ShopPassTab::CreateOldSubscribeLayout() {
    for (const char* row : {"10_HowToButton", "20_GuideButton", "30_BuyNewPlan", "40_MemberInfo", "50_BuyOldPlan",
                            "60_DescriptionButton", "99_BottomButtons"}) {
        SubscribeRow(row).SetActive(false);
    }
    Node& head = SubscribeRow("0_Head");
    Node& info = SubscribeRow("1_Info");
    Node& memberInfo = SubscribeRow("1_MemberInfo");
    for (const Json& plan : ShopDao::MSubscribeItemList()) {
        const Json& type = plan["type"];
        // As in SetSubscriptionPurchaseButton, a plan without a type is taken as the regular one.
        if (type.HasValue() && type.ToInt() != static_cast<int>(ShopPopup::SubscribeItemType::OLD)) continue;
        const std::string productId = ShopDao::ProductId(plan);
        head.SetActive(true);
        SetText(head, "BuyButton/Label", Format(Message::ShopCourseAdmission, frame_->GetPrice(productId)));
        OnTap(head, "BuyButton", Bind(&ShopPassTab::OnTapSubscribe, productId));
        const bool isMember = UserDao::subscriptionContinuedMonths >= 1;
        Show(head, "BuyButton", !isMember);
        Show(head, "SubscribeInfo", isMember);
        if (isMember) FillOldPlan(head.Find("SubscribeInfo"));
        // One of the two rows shows: the member row for a member on a large frame, and the general
        // information in the other cases.
        info.SetActive(!isMember || frame_->IsSmall());
        memberInfo.SetActive(isMember && !frame_->IsSmall());
        if (isMember && !frame_->IsSmall()) {
            SetText(memberInfo, "X_HowToButton/Label", Message::ShopHowToSubscrive);
            OnTap(memberInfo, "X_HowToButton", Bind(&ShopPassTab::OnHowToSubscribe));
        }
        if ((!isMember || frame_->IsSmall()) && !ShopDao::ShopPlanInfoImgUrl.empty()) {
            // The lambda captures nothing and takes all it needs as parameters. A coroutine keeps
            // its parameters in its own frame, while captures would vanish with the temporary
            // lambda at its first suspension.
            frame_->StartTask([](Ref<Node> info, std::string url, bool* isLoaded) -> Task {
                const TexturePtr texture = co_await CommonWebRequest::Texture(std::move(url));
                // On a failed load the flag stays false, and SetSubscribeTexture then leaves the
                // row at its layout size.
                if (!texture || !info) co_return;
                Node& texturePart = info->Find("Texture");
                auto& picture = texturePart.Get<Picture>();
                picture.texture = texture;
                picture.SetSize(texture->Width(), texture->Height());
                texturePart.SetActive(true);
                *isLoaded = true;
            }(&info, ShopDao::ShopPlanInfoImgUrl, &isSubscribeTextureLoaded));
        }
        break;
    }
    // On a rebuild the links and the message below are already in place from the first build, and
    // UpdateSubscribe places the rows itself.
    if (isCreatedSubscribe) return;

    Node& buttons = SubscribeRow("99_Buttons");
    buttons.SetActive(true);
    // SetLinks below still writes to these buttons but does not show them again.
    if (frame_->IsSmall()) {
        for (const char* name :
             {"ButtonTermOfUse", "ButtonPlivacyPolicy", "ButtonSubscribeHelp", "ButtonTorihikiHou"}) {
            buttons.Find(name).SetActive(false);
        }
    }
    SetText(info, "Label", Message::ShopSubscribeMessage);
    SetLinks(buttons);
    Find("Rows").Get<Table>().RepositionLater();
}

// The terms, the privacy policy and the help under either layout; the help takes the middle, and the legal notice
// stays hidden.
void ShopPassTab::SetLinks(Node& buttons) {
    OnTap(buttons, "ButtonTermOfUse", frame_->Bind(&ShopPopup::OnPolicyButton));
    OnTap(buttons, "ButtonPlivacyPolicy", frame_->Bind(&ShopPopup::OnPrivacyPolicyButton));
    SetText(buttons, "ButtonSubscribeHelp/Label", Message::ShopButtonSubscribeHelp);
    OnTap(buttons, "ButtonSubscribeHelp", Bind(&ShopPassTab::OnSubscribeHelp));
    SetText(buttons, "ButtonTorihikiHou/Label", Message::ShopButtonTorihikiHou);
    OnTap(buttons, "ButtonTorihikiHou", frame_->Bind(&ShopPopup::OnTorihikiHou));
    // With the legal notice hidden in the next line, the help button moves to the centre of its
    // line.
    buttons.Find("ButtonSubscribeHelp").position.x = 0;
    buttons.Find("ButtonTorihikiHou").SetActive(false);
}

// Fits the information row to its picture, once. It may be called at any time: until the picture
// has loaded and the tab is built it returns without effect, and after the first success the last
// flag stops it.
void ShopPassTab::SetSubscribeTexture() {
    if (!isSubscribeTextureLoaded || !isCreatedSubscribe || isResizeSubscribeTexture) return;
    Node& info = SubscribeRow("1_Info");
    // Comes before the heights are read, so that they are those of the settled layout and not of a
    // text just set.
    Arranger::Settle(info);
    const int labelHeight = info.Find<Label>("Label").Height();
    const int textureHeight = info.Find<Widget>("Texture").Height();
    // The 30 is a margin of 10 above the picture, 5 between picture and text, and 15 below the
    // text. With a text of 200 and a picture of 300 the row is 530 high; the text's middle lies at
    // -150 and the picture's at 265 - 10 - 150 = 105.
    const int height = labelHeight + textureHeight + 30;
    info.Get<Widget>().SetSize(460, height);
    info.Find<Widget>("Card").SetSize(440, height - 4);
    // The text, centred, goes half the picture's height under the row's middle, which leaves the picture the top of
    // the row above it and the text a margin of 15 below.
    info.Find("Label").position = {0, static_cast<float>(-(textureHeight / 2))};
    info.Find("Texture").position = {0, static_cast<float>(height / 2 - 10 - textureHeight / 2)};
    Find("Rows").Get<Table>().Reposition();
    // The row's new height moves what lies below it, so the list starts again from its top.
    ResetScroll(frame_->Find("ShopMenu/ShopScroll"));
    isResizeSubscribeTexture = true;
}

// ---- Taps ----

void ShopPassTab::OnTapNewSubscribe(const std::string& productId, const std::vector<Json>& subscriptionSelectInfo) {
    CommonPopupManager::ShowPopup<ShopSubscriptionSelectPopup>(KestleConfig::POPUP_SHOP_SUBSCRIPTION_SELECT)
        .ShowPopup(productId, subscriptionSelectInfo, "");
}

void ShopPassTab::OnTapSubscriptionSelect(int subscriptionSelectId, int beforeSelectBonusType,
                                          int afterSelectBonusType) {
    // Read before the popup opens, so that the callback can tell whether the kind really changed.
    const int selectTypeBefore = SubscriptionSelectDao::subscriptionSelectType;
    CommonPopupManager::ShowPopup<ShopSubscriptionChangeConfirmPopup>(
        KestleConfig::POPUP_SHOP_SUBSCRIPTION_CHANGE_CONFIRM,
        Bind(&ShopPassTab::AfterSubscriptionSelect, selectTypeBefore))
        .ShowPopup(subscriptionSelectId, beforeSelectBonusType, afterSelectBonusType);
}

// The highlight follows the member's kind once the service has taken the change.
void ShopPassTab::AfterSubscriptionSelect(int selectTypeBefore) {
    const int selectType = SubscriptionSelectDao::subscriptionSelectType;
    // The popup was left without a change, so the buttons are still right. Otherwise, going from 1
    // to 3 for instance, 3 is stored first and the layout then marks and disables that button and
    // frees the one for 1.
    if (selectType == selectTypeBefore) return;
    mSubscribeSelect = selectType;
    CreateNewSubscribeLayout();
}

// This and the next four handlers differ only in the address they open. They read it from ShopDao
// at the tap, so an address renewed by an update is used without wiring the button again.
void ShopPassTab::OnWhatSubscribe() {
    frame_->OpenPage(ShopDao::MWhatSubscribeUrl);
}

void ShopPassTab::OnGuideSubscribe() {
    frame_->OpenPage(ShopDao::MNewSubscribeNoticeUrl);
}

void ShopPassTab::OnHowToSubscribe() {
    frame_->OpenPage(ShopDao::MHowToSubscribeUrl);
}

void ShopPassTab::OnOldSubscribeGuide() {
    frame_->OpenPage(ShopDao::MOldSubscribeGuideUrl);
}

void ShopPassTab::OnSubscribeHelp() {
    frame_->OpenPage(ShopDao::MSubscribeHelpUrl);
}

// Reached from the regular pass button of both layouts. The product id is ignored, since the same
// notice is given for any plan.
void ShopPassTab::OnTapSubscribe(const std::string&) {
    ShopPopup::TellNotForSale();
}
