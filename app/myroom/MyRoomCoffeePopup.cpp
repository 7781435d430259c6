/*
 * Shows the candies that can end a character's break and lets the reader use one, watch a clip
 * instead, or buy more. ShowTask posts the check, and SetLayout fills the panel from the answer
 * kept in MyRoomCoffeeCheckDao, which the buying popup reads too. A use and a watched clip go to
 * the same call with different types; success ends in AfterUse, which closes the popup and runs
 * onBreakEnded. That callback is handed on to the buying popup and back, so it survives the popups
 * being closed and opened again.
 */
#include "app/myroom/MyRoomCoffeePopup.h"

#include <string_view>

#include "app/core/Message.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/net/LoadingPanel.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/services/RewardedClip.h"
#include "app/core/widgets/ButtonActionManager.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/myroom/ClosetMessage.h"
#include "app/myroom/MyRoomCoffeeCheckDao.h"
#include "app/myroom/MyRoomDao.h"
#include "app/myroom/MyRoomPaths.h"
#include "framework/Debug.h"
#include "platform/core/Scene.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextInput.h"

REGISTER_COMPONENT(MyRoomCoffeePopup);
REGISTER_COMPONENT(MyRoomCoffeeExchangePopup);

using Check = MyRoomCoffeeCheckDao;

namespace {

// Characters that a count may not hold.
constexpr std::u32string_view PATTERN_SPECIAL = U"\\ \u3000^.$*?|()[]{}+-,:;_&#'\"";

// The use's answer, when the reply holds one.
std::optional<int> UseResult(const Json& data) {
    // Both keys must have a value, though only "use_result" is returned. A reply without either
    // counts as no answer, and UseTask then leaves the popup as it is.
    if (!data.IsObject() || !data["use_result"].HasValue() || !data["coffee_count"].HasValue()) return std::nullopt;
    return data["use_result"].ToInt();
}

}  // namespace

void MyRoomCoffeePopup::Describe(Binder<MyRoomCoffeePopup>& bind) {
    bind.Handler("OnTapUseButton", &MyRoomCoffeePopup::OnTapUseButton);
    bind.Handler("OnTapBuyButton", &MyRoomCoffeePopup::OnTapBuyButton);
    bind.Handler("OnTapRewardButton", &MyRoomCoffeePopup::OnTapRewardButton);
    bind.Handler("OnCloseButton", &MyRoomCoffeePopup::OnCloseButton);
    bind.Handler("RewardCallBack", &MyRoomCoffeePopup::RewardCallBack);
}

MyRoomCoffeePopup& MyRoomCoffeePopup::Show(Action onBreakEnded) {
    auto& popup = CommonPopupManager::ShowPopup<MyRoomCoffeePopup>(KestleConfig::POPUP_MYROOM_COFFEE);
    // Stored before the popup starts its work, so that a use or a purchase begun from it has the
    // callback.
    popup.onBreakEnded_ = std::move(onBreakEnded);
    popup.ShowPopup();
    return popup;
}

void MyRoomCoffeePopup::OnCreate() {
    // The panel's parts stay hidden until ShowTask has data to fill them with.
    for (const auto& child : Find("Panel").RawChildren()) child->SetActive(false);
    Find<Label>("Header").SetText(Message::MyRoomCoffeeTitleLabel);
    Find<Label>("Panel/ItemCount/Title/Label").SetText(Message::MyRoomCoffeeItemCount);
    Find<Label>("Panel/Time/Title/Label").SetText(Message::MyRoomCoffeeTime);
    Find<Label>("Panel/UseButton/Label").SetText(Message::MyRoomCoffeeUseButton);
}

Task MyRoomCoffeePopup::ShowTask() {
    // The check can fail and leave the data of an earlier one, which is then shown. The branch
    // without data below is reached only when no check was ever read.
    co_await Check::Using(KestleConfig::API_MYROOM_COOFEE_CHECK, {{"chara_id", MyRoomDao::charaId}});
    // The clip's callbacks only leave its outcome for the frame's check, so no call or popup starts inside one. They
    // lapse with this popup: set on a popup gone, they would write into it.
    if (const Ref<IronSourceManager> clips = IronSourceManager::Singleton()) {
        clips->SetRewardedCallback(Bind([this] { rewardStatus = IronSourceManager::REWARDED; }));
        clips->SetShowFailedCallback(Bind([this] { rewardStatus = IronSourceManager::FAILED; }));
    }
    Find("Loading").SetActive(false);
    if (!Check::coffeeCheckData) {
        // Nothing was ever read: there is only the way out.
        Find("NoData").SetActive(true);
        co_return;
    }
    // The loop after this switches on each direct child of the panel, so the reward parts are
    // hidden after it and not before. What SetLayout hides deeper down, inside "ItemCount" and
    // "Time", is not affected.
    SetLayout();
    Node& panel = Find("Panel");
    for (const auto& child : panel.RawChildren()) child->SetActive(true);
    const auto& functions = MasterDao::functionDao;
    if (!functions.isEnableReward() || !functions.isEnableRewardCandy()) {
        panel.Find("RewardButton").SetActive(false);
        panel.Find("CountIcon").SetActive(false);
    }
}

// Sets the button's state and its colour together, so that a disabled button also looks disabled.
void MyRoomCoffeePopup::Tint(const char* button, bool enabled) {
    Node& node = Find("Panel").Find(button);
    node.Get<Button>().SetEnabled(enabled);
    node.Get<Sprite>().color = *Color::Parse(enabled ? MYROOM_COFFEE_COLOR_PINK : MYROOM_COFFEE_COLOR_GREY);
}

void MyRoomCoffeePopup::SetLayout() {
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(MyRoomDao::charaId);
    // For an unknown character nothing is filled in. The next step reads coffeeCheckData without a
    // test, so callers must make sure that it holds a value, as ShowTask does.
    if (!chara) return;
    const Check::CoffeeCheckDto& data = *Check::coffeeCheckData;
    Node& panel = Find("Panel");
    panel.Find<Label>("RewardButton/Label").SetText(Message::MyRoomCoffeeRewardLabel);
    panel.Find<Label>("CountIcon/Label").SetText(Message::MyRoomCoffeeRewardTomorrow);

    Node& count = panel.Find("ItemCount");
    // Shows the count before and after one use: 3 candies give "3" and "2". With none, the plain
    // "0" is shown instead, and the "-1" written to the after label stays hidden.
    const bool hasNone = data.coffeeCount < 1;
    count.Find("NoLabel").SetActive(hasNone);
    count.Find<Label>("NoLabel").SetText("0");
    for (const char* part : {"BeforeLabel", "AfterLabel", "Icon"}) count.Find(part).SetActive(!hasNone);
    count.Find<Label>("BeforeLabel").SetText(std::to_string(data.coffeeCount));
    count.Find<Label>("AfterLabel").SetText(std::to_string(data.coffeeCount - 1));

    Node& time = panel.Find("Time");
    // A time other than the default one means that a break is running. The after label shows the
    // default time, because a use ends the break.
    const bool isBreak = data.limitTime != MYROOM_COFFEE_DEFALT_TIME;
    time.Find("NoLabel").SetActive(!isBreak);
    time.Find<Label>("NoLabel").SetText(Message::MyRoomCoffeeNoLimitTimeLabel);
    for (const char* part : {"BeforeLabel", "AfterLabel", "Icon"}) time.Find(part).SetActive(isBreak);
    time.Find<Label>("BeforeLabel").SetText(data.limitTime);
    time.Find<Label>("AfterLabel").SetText(MYROOM_COFFEE_DEFALT_TIME);

    panel.Find<Label>("Label").SetText(Format(Message::MyRoomCoffeeUseComfirmLabel, chara->name.value_or("")));
    panel.Find<Button>("UseButton").onTap.Set(Bind(&MyRoomCoffeePopup::OnTapUseButton));

    Node& buy = panel.Find("BuyButton");
    auto& buyButton = buy.Get<Button>();
    // Buying needs both the flag and a price above 0. Otherwise the handler is cleared as well as
    // the button being switched off.
    if (data.exchangeFlag == FLAG_ON && data.point > 0) {
        buy.Find<Label>("Label").SetText(Format(Message::MyRoomCoffeePointLabel, data.point));
        buyButton.onTap.Set(Bind(&MyRoomCoffeePopup::OnTapBuyButton));
        buyButton.SetEnabled(true);
        buy.Get<ButtonActionManager>().SetEnabled(true);
    } else {
        buy.Find<Label>("Label").SetText(Message::ShopPriceNo);
        buy.Get<Sprite>().color = *Color::Parse(MYROOM_COFFEE_COLOR_GREY);
        buyButton.onTap.Set({});
        buyButton.SetEnabled(false);
        buy.Get<ButtonActionManager>().SetEnabled(false);
    }
    panel.Find<Button>("RewardButton").onTap.Set(Bind(&MyRoomCoffeePopup::OnTapRewardButton));

    // A candy can be used only when the server allows it, at least one is left and a break is
    // running. With 2 candies and no break the button stays grey.
    Tint("UseButton", data.usableFlag == FLAG_ON && data.coffeeCount > 0 && isBreak);
    const auto& functions = MasterDao::functionDao;
    const int left = MyRoomDao::rewardRemainingCount;
    if (functions.isEnableReward() && functions.isEnableRewardCandy()) {
        // A clip, too, is offered only during a break, and only while some are left.
        Tint("RewardButton", isBreak && left >= 1);
        if (left >= 1) {
            panel.Find<Label>("CountIcon/Label").SetText(Format(Message::MyRoomCoffeeRewardCountLabel, left));
        } else {
            panel.Find("CountIcon").SetActive(false);
        }
    } else {
        Tint("RewardButton", false);
        panel.Find("CountIcon").SetActive(false);
    }
}

void MyRoomCoffeePopup::OnTapUseButton() {
    StartTask(UseTask());
}

Task MyRoomCoffeePopup::UseTask() {
    // A second tap while the first use is on its way would spend a second candy on the same break: a candy lost.
    if (isBusy_) co_return;
    isBusy_ = true;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(
        KestleConfig::API_MYROOM_COOFEE_USE, {{"chara_id", MyRoomDao::charaId}, {"use_type", RECOVERY_TYPE_CANDY}});
    // Cleared as soon as the call returns, whatever the outcome, so that a use that got no answer
    // can be tried again.
    isBusy_ = false;
    const std::optional<int> useResult = reply ? UseResult(*reply) : std::nullopt;
    if (!useResult) co_return;
    // A result of 1 is success. Any other closes the popup and loads the room again, to show the
    // state as it now is.
    if (*useResult == 1) co_return AfterUse(Message::MyRoomCoffeeUsedLabel);
    CommonPopupManager::ClosePopup();
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::MyRoomScene));
}

// The message, then back to the room, whose break label the reply has set.
void MyRoomCoffeePopup::AfterUse(const char* message) {
    // The callback is copied into the closure because ClosePopup comes before the call; reading
    // the member then would reach into a popup already closed.
    CommonPopupManager::ShowSmallPopupMessage(
        message,
        [onBreakEnded = onBreakEnded_] {
            CommonPopupManager::ClosePopup();
            if (onBreakEnded) onBreakEnded();
        },
        20);
}

void MyRoomCoffeePopup::OnTapRewardButton() {
    // Covers the popups while the clip is being brought up. The outcome does not come back here:
    // it is left in rewardStatus, which OnUpdate passes on.
    CommonWebRequest::GetLoadingPanel().Visible(LoadingPanel::kOverPopups);
    const Ref<IronSourceManager> clips = IronSourceManager::Singleton();
    if (!clips) return RewardedClip::TellNoClip();
    clips->TapShowReward(CANDY_TYPE, 0);
}

void MyRoomCoffeePopup::OnUpdate() {
    RewardedClip::TakeStatus(rewardStatus, loadFaildFlag, CANDY_TYPE, "m_chara_id", MyRoomDao::charaId,
                             [this] { RewardCallBack(); });
}

void MyRoomCoffeePopup::RewardCallBack() {
    StartTask(RecoveryTask());
}

// Judged by this reply alone: one without "reward_result" ended nothing. The result kept from an earlier clip would
// tell the reader of a break ended that the server did not end, a failure reported as success.
Task MyRoomCoffeePopup::RecoveryTask() {
    RESULT_REWARD = 0;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(
        KestleConfig::API_MYROOM_COOFEE_USE, {{"chara_id", MyRoomDao::charaId}, {"use_type", RECOVERY_TYPE_REWARD}});
    // Without a reply the popup stays open. A reply whose result is missing or not 1 closes it and
    // loads the room again.
    if (!reply) co_return;
    if (reply->IsObject() && (*reply)["reward_result"].HasValue()) RESULT_REWARD = (*reply)["reward_result"].ToInt();
    if (RESULT_REWARD == 1) co_return AfterUse(Message::RewardCandyResultMessage);
    CommonPopupManager::ClosePopup();
    Scene::StartTask(CommonSceneManager::LoadScene(SceneName::MyRoomScene));
}

void MyRoomCoffeePopup::OnTapBuyButton() {
    // The buying popup needs the callback to open this one anew after the purchase.
    CommonPopupManager::ShowPopup<MyRoomCoffeeExchangePopup>(KestleConfig::POPUP_MYROOM_COFFEE_EXCHANGE).onBreakEnded =
        onBreakEnded_;
}

void MyRoomCoffeePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}

// ---- Buying candies

void MyRoomCoffeeExchangePopup::Describe(Binder<MyRoomCoffeeExchangePopup>& bind) {
    bind.Handler("OnExchangeButton", &MyRoomCoffeeExchangePopup::OnExchangeButton);
    bind.Handler("OnCloseButton", &MyRoomCoffeeExchangePopup::OnCloseButton);
}

void MyRoomCoffeeExchangePopup::OnCreate() {
    Node& panel = Find("Panel");
    Find<Label>("Header").SetText(Message::MyRoomCoffeeTitleLabel);
    panel.Find<Label>("Label").SetText(Message::MyRoomCoffeeExchangeLabel);
    panel.Find<Label>("Point/Title/Label").SetText(Message::MyRoomCoffeePoint);
    panel.Find<Label>("ExchangeButton/Label").SetText(Message::MyRoomCoffeeExchangeButton);
    panel.Find<Label>("CloseButton/Label").SetText(Message::MyRoomCoffeeCloseButton);
}

void MyRoomCoffeeExchangePopup::OnStart() {
    Node& panel = Find("Panel");
    auto& input = panel.Find<TextInput>("CoffeeNum");
    input.kind = TextInput::Kind::Digits;
    input.limit = MAX_CHAR_CAPITAL;
    // Set without notice and followed by one direct UpdateAfter. The change handler is attached
    // last, so it answers only to what happens from then on.
    input.SetValue(std::to_string(FIRST_VALUE), Notify::No);
    panel.Find<Label>("Point/BeforeLabel")
        .SetText(Format(Message::MyRoomCoffeeExchangePointLabel, UserDao::TotalPoint()));
    UpdateAfter();
    panel.Find<Button>("ExchangeButton").onTap.Set(Bind(&MyRoomCoffeeExchangePopup::OnExchangeButton));
    input.onChange.Set(Bind(&MyRoomCoffeeExchangePopup::UpdateAfter));
}

// Text that is not a valid count is taken as 0, so UpdateAfter then shows the full balance instead
// of failing.
int MyRoomCoffeeExchangePopup::Count() const {
    const std::string& text = Find("Panel").Find<TextInput>("CoffeeNum").Value();
    return Validation(text) ? std::stoi(text) : 0;
}

void MyRoomCoffeeExchangePopup::UpdateAfter() {
    Node& panel = Find("Panel");
    const int price = Check::coffeeCheckData ? Check::coffeeCheckData->point : 0;
    // With 500 points, a price of 30 and a count of 4, the rest is 380. A count of 20 gives -100,
    // and the shortage text replaces the after label and its icon. Without check data the price is
    // 0 and the balance stays as it is.
    const int rest = UserDao::TotalPoint() - Count() * price;
    const bool isShort = rest < 0;
    panel.Find("Point/AfterLabel").SetActive(!isShort);
    panel.Find("Point/Icon").SetActive(!isShort);
    panel.Find("ShortageInfoLabel").SetActive(isShort);
    panel.Find<Label>("ShortageInfoLabel").SetText(isShort ? Message::MyRoomCoffeeShortageLabel : "");
    if (!isShort) panel.Find<Label>("Point/AfterLabel").SetText(Format(Message::MyRoomCoffeeExchangePointLabel, rest));
}

// Accepts a count made of the digits 0 to 9 alone, above 0 and no longer than the limit. std::stoi
// may be called on the text only after this has returned true.
bool MyRoomCoffeeExchangePopup::Validation(const std::string& text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) {
        const unsigned char lead = text[at];
        // Decodes UTF-8, so that the limit counts characters and not bytes. A full-width 3 is the
        // bytes EF BC 93: the lead gives length 3 and the mask 0x0F, and the parts join to the
        // single character U+FF13.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The second condition keeps a sequence cut short at the end from being read past the
        // text.
        for (size_t next = 1; next < length && at + next < text.size(); ++next)
            code = code << 6 | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        characters.push_back(code);
        at += length;
    }
    // The limit also bounds the number for std::stoi below, which throws when a value does not fit
    // an int, such as 9999999999. Keep that in mind before raising it.
    if (characters.empty() || characters.size() > static_cast<size_t>(MAX_CHAR_CAPITAL)) {
        Debug::Log("文字の長さが不正です : " + text);
        return false;
    }
    for (const char32_t character : characters) {
        // The table only adds a log entry; a character outside 0 to 9 is refused either way.
        if (PATTERN_SPECIAL.find(character) != std::u32string_view::npos) {
            Debug::Log("不正です : " + text);
            return false;
        }
        if (character < U'0' || character > U'9') return false;
    }
    // Leading zeros pass, so "007" counts as 7, while "000" is refused here.
    if (std::stoi(text) <= 0) {
        Debug::Log("0個以下です : " + text);
        return false;
    }
    return true;
}

void MyRoomCoffeeExchangePopup::OnExchangeButton() {
    const std::string text = Find("Panel").Find<TextInput>("CoffeeNum").Value();
    // Checked again on the tap, as the field may hold text that UpdateAfter merely took as 0.
    if (!Validation(text)) {
        CommonPopupManager::ShowSmallPopupMessage(Message::MyRoomCoffeeInputError, {}, 20);
        return;
    }
    const int exchangeItemId = Check::coffeeCheckData ? Check::coffeeCheckData->exchangeGetItemId : 0;
    // Bought or not, the candies are shown again as they now are.
    OpenExchange(
        exchangeItemId,
        [onBreakEnded = onBreakEnded] {
            // The first close takes this popup away and the second the candy popup beneath it.
            // Show then opens a new one, which posts the check again and so has the new count. The
            // callback is held by value, since both popups are gone by then.
            CommonPopupManager::ClosePopup();
            CommonPopupManager::ClosePopup();
            MyRoomCoffeePopup::Show(onBreakEnded);
        },
        std::stoi(text));
}

void MyRoomCoffeeExchangePopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
