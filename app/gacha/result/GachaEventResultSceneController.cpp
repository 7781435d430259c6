/*
 * Runs the result of a play: the items are revealed one after another, the meter counts them, and
 * then the ways onward open. OnCreate locks or hides the buttons, and Begin paints the meter as it
 * stood before the play and gives the effect its callbacks for each item, for a tap on an item and
 * for the end. OnFinish unlocks the screen and lets SetGachaPlayButton choose the buttons by the
 * state of the series. Counts, price and flags are read from GachaPlayDao as the last play left
 * them.
 */
#include "app/gacha/result/GachaEventResultSceneController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/gacha/GachaEventHelper.h"
#include "app/gacha/GachaKeys.h"
#include "app/gacha/GachaMessage.h"
#include "app/gacha/GachaMusic.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/itemdetail/GachaItemDetailPopup.h"
#include "app/gacha/play/GachaPlayExchangePopup.h"
#include "app/gacha/result/GachaResultEffectController.h"
#include "app/myroom/MyRoomOpeners.h"
#include "framework/Debug.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"

using namespace SessionDataKey;
using namespace CommonPopupManager;

REGISTER_COMPONENT(GachaEventResultSceneController);

namespace {

// Where the play-again button would be: a complete series leads on to its prizes.
constexpr Vec2 kItemListButtonCenterPosition{0, -312};
constexpr char kGachaTopBtnSprite[] = "vip_event_result_return_btn_en";
constexpr char kSkipButtonSprite[] = "vip_event_result_skip_btn_en";

}  // namespace

void GachaEventResultSceneController::Describe(Binder<GachaEventResultSceneController>& bind) {
    bind.Field("effectController", &GachaEventResultSceneController::effectController);
    bind.Field("meterObject", &GachaEventResultSceneController::meterObject);
    bind.Field("skipButton", &GachaEventResultSceneController::skipButton);
    bind.Field("tapBlockObject", &GachaEventResultSceneController::tapBlockObject);
    bind.Field("itemListButton", &GachaEventResultSceneController::itemListButton);
    bind.Field("itemListButtonMask", &GachaEventResultSceneController::itemListButtonMask);
    bind.Field("eventTopButtonObject", &GachaEventResultSceneController::eventTopButtonObject);
    bind.Field("gachaTopButton", &GachaEventResultSceneController::gachaTopButton);
    bind.Field("gachaPlayButtonObject", &GachaEventResultSceneController::gachaPlayButtonObject);
    bind.Field("effectObject", &GachaEventResultSceneController::effectObject);
    bind.Handler("OnGachaPlayButton", &GachaEventResultSceneController::OnGachaPlayButton);
    bind.Handler("OnEventTopButton", &GachaEventResultSceneController::OnEventTopButton);
    bind.Handler("OnGachaTopButton", &GachaEventResultSceneController::OnGachaTopButton);
}

// Breaks the text after every offset characters, with none at the very end: "abcdef" gives "abcd"
// and "ef" for 4, and "abc" and "def" for 3. It counts code points and not bytes, so a character
// of several bytes is not torn apart. An offset of zero or less, which the remainder below could
// not take, or one that reaches the text's length returns the text unchanged.
std::string GachaEventResultSceneController::AddNewLineText(const std::string& text, int offset) {
    const std::u32string characters = Text::CodePoints(text);
    if (offset <= 0 || offset >= static_cast<int>(characters.size())) return text;
    std::u32string lined;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        lined += characters[i];
        if ((i + 1) % offset == 0 && i + 1 < characters.size()) lined += U'\n';
    }
    return Text::FromCodePoints(lined);
}

void GachaEventResultSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::GachaEventResultSceneName, SelectedFooterButtonType::MYROOM);
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "GachaEventResultScene"));
    gachaSeriesId = SessionData::Get(GACHA_EVENT_SCENE_GACHA_ID);
    // The button keeps its own Ref to the effect and tests it at the tap, so it needs nothing from
    // this controller.
    skipButton->Get<Button>().onTap.Set([effect = effectController] {
        if (effect) effect->SkipToFinish();
    });
    itemListButton->Get<Button>().onTap.Set(Bind(&GachaEventResultSceneController::OnItemListButton));
    // This button stays in view under its mask but does not react until OnFinish; the three below
    // are hidden altogether.
    itemListButton->Get<Button>().SetEnabled(false);
    for (Node* end : {eventTopButtonObject.Get(), gachaTopButton.Get(), gachaPlayButtonObject.Get()})
        end->SetActive(false);
}

void GachaEventResultSceneController::OnStart() {
    GetNode().GetOrAdd<GachaEventHelper>();
    StartTask(Begin());
}

Task GachaEventResultSceneController::Begin() {
    const auto& items = GachaPlayDao::getItemInfoList;
    // getCount already includes this play's items, so they are taken off to get the meter's start:
    // 12 held after a play of 10 starts at 2. The lower bound of 0 keeps a count smaller than the
    // play from giving a negative meter.
    if (!items.empty()) beforeItemCount = std::max(0, GachaPlayDao::getCount - static_cast<int>(items.size()));
    // The meter is painted before the reveal starts: an item whose pictures are already at hand (or that has none)
    // settles at once and counts itself, and painting afterwards would take that item off the meter, which then
    // ends one short of what the reader holds.
    SetCompleteStatus(beforeItemCount);
    if (!items.empty()) {
        effectController->Init(items, Bind(&GachaEventResultSceneController::OnFinish),
                               Bind(&GachaEventResultSceneController::OnClickItemIcon),
                               Bind(&GachaEventResultSceneController::AddItemCount));
    } else {
        Debug::Log("獲得アイテム情報が存在しない");  // a play without items
    }
    // The series' music plays only while the room has music of its own.
    if (GachaEventTopDao::GetMDto() && !GachaEventTopDao::GetMDto()->bgmFileName.empty() && !RoomMusic().empty()) {
        StartTask(GachaMusic::Play(GachaEventTopDao::GetMDto()->bgmFileName));
    }
    // The flag is handed on to the session data and cleared here, so that one play passes it on
    // once, even if this scene is opened again.
    if (GachaPlayDao::bonusPopupDisplayFlag == 1) {
        GachaPlayDao::bonusPopupDisplayFlag = 0;
        SessionData::Set(MYROOM_BONUS_POPUP_DISPLAY_FLAG, 1);
    }
    skipButton->Get<Sprite>().SetSprite(kSkipButtonSprite);
    co_await NextFrame();
    // The popup's task is started and not awaited, so the scene begins without waiting for the
    // reader to deal with it.
    StartTask(GachaEventHelper::ShowBonusChancePopupSceneStart(gachaSeriesId));
    co_await CommonSceneManager::StartScene();
}

void GachaEventResultSceneController::SetCompleteStatus(int itemCount) {
    const int max = GachaPlayDao::maxGetCount;
    // The cast comes before the division, since whole numbers would give 0 until the series is
    // complete; 12 of 20 fills 0.6 of the bar. A maximum of 0 shows an empty bar in place of a
    // division by zero.
    meterObject->Find<ProgressBar>("ProgressBar").SetValue(max > 0 ? static_cast<float>(itemCount) / max : 0.0f);
    meterObject->Find<Label>("MeterNumber/GetLabel").SetText(std::to_string(itemCount));
    meterObject->Find<Label>("MeterNumber/MaxLabel").SetText("/" + std::to_string(max));
}

// addCount is the number of items revealed so far, not the step since the last call, because
// beforeItemCount stays fixed. From a start of 2, the third item calls this with 3 and the meter
// shows 5.
void GachaEventResultSceneController::AddItemCount(int addCount) {
    SetCompleteStatus(beforeItemCount + addCount);
}

void GachaEventResultSceneController::OnFinish() {
    skipButton->SetActive(false);
    eventTopButtonObject->SetActive(true);
    tapBlockObject->SetActive(false);
    itemListButton->Get<Button>().SetEnabled(true);
    itemListButtonMask->SetActive(false);
    // This comes last because it decides by the series' state which of the remaining buttons
    // appear; OnCreate had hidden them all.
    SetGachaPlayButton();
}

void GachaEventResultSceneController::SetGachaPlayButton() {
    // With everything held, say 20 of 20, there is nothing left to draw. The play button and its
    // effect go, the item list takes the middle, and gachaTopButton stays hidden as OnCreate left
    // it.
    if (GachaPlayDao::getCount == GachaPlayDao::maxGetCount) {
        gachaPlayButtonObject->SetActive(false);
        effectObject->SetActive(false);
        itemListButton->position = kItemListButtonCenterPosition;
        return;
    }
    gachaPlayButtonObject->SetActive(true);
    effectObject->SetActive(true);
    gachaTopButton->Get<Sprite>().SetSprite(kGachaTopBtnSprite);
    gachaTopButton->SetActive(true);
    // Both marks are turned off first, so that at most one shows afterwards. A free play comes
    // before a coupon: with both at hand only the free mark is seen.
    gachaPlayButtonObject->Find("FreeGachaObject").SetActive(false);
    gachaTopButton->Find("CouponBalloon").SetActive(false);
    if (GachaPlayDao::freePlayFlag == FLAG_ON) {
        gachaPlayButtonObject->Find<Label>("FreeGachaObject/DiscountLabel")
            .SetText(Format(Message::GachaEventDiscountFreePlay, GachaPlayDao::freePlayCount));
        gachaPlayButtonObject->Find("FreeGachaObject").SetActive(true);
    } else if (GachaPlayDao::couponFlag) {
        gachaTopButton->Find<Label>("CouponBalloon/Label").SetText(Message::GachaEventCouponBalloon);
        gachaTopButton->Find("CouponBalloon").SetActive(true);
    }
}

void GachaEventResultSceneController::OnClickItemIcon(const GetItemInfoDto& item) {
    // The values are copied for the callback, which runs when the detail popup closes; by then the
    // item behind the reference may no longer exist.
    const int series = gachaSeriesId, kind = item.itemType;
    auto& detail = ShowPopup<GachaItemDetailPopup>(KestleConfig::POPUP_GACHA_ITEM_DETAIL, [series, kind] {
        GachaEventHelper::ShowBonusChancePopupItemClose(series, true, kind);
    });
    // Without event data the popup gets an empty name for the music, so the pointer is tested
    // before it is read.
    const std::string music = GachaEventTopDao::GetMDto() ? GachaEventTopDao::GetMDto()->bgmFileName : "";
    // The task is started on the popup itself, so that it belongs to the popup it fills and not to
    // this scene.
    detail.StartTask(detail.ShowItemDetailPopup(item.itemType, true, item.itemName, item.itemDetails,
                                                item.GetItemImageUrl(), item.mGstoryId, item.GetDownloadFileUrl(),
                                                item.rate, item.releasCharaId, GachaPlayDao::myroomTrialStatus,
                                                item.myroomReleasFlag, true, music));
}

void GachaEventResultSceneController::OnGachaPlayButton() {
    // The checks run in a fixed order: another offer first, then the right to play, then the
    // hearts. Whichever stops the play returns, so the reader meets one popup at a time.
    if (GachaEventHelper::OfferInstead(gachaSeriesId)) return;
    const bool free = GachaPlayDao::freePlayFlag == FLAG_ON;
    // A reader who is no member gets past this only during the trial or with a free play.
    if (!UserDao::IsSubscriptionMember() && !GachaPlayDao::myroomTrialStatus && !free) {
        ShowSmallPopupMessage("[0e1438]" + std::string(Message::GachaEventGachaOnlyMember), {}, 20,
                              {Message::Yes, ClosePopup});
        return;
    }
    // A free play costs 0, so it passes the comparison below even with no hearts. Otherwise the
    // exact price is enough: 50 hearts pay for a cost of 50.
    const int cost = free ? 0 : GachaPlayDao::exchangeHeartNumber;
    if (UserDao::Heart() >= cost) {
        ShowPopup<GachaPlayExchangePopup>(KestleConfig::POPUP_GACHA_PLAY_EXCHANGE).ShowPopup(gachaSeriesId, 1, 1, cost);
        return;
    }
    // After the shop the whole method runs again, so the new number of hearts is compared afresh
    // and the other checks are repeated. The beginner flag is cleared before that, so if the
    // hearts are still too few the message is shown with the flag off.
    const auto toShop = [again = Bind(&GachaEventResultSceneController::OnGachaPlayButton)] {
        ClosePopup();
        OpenShop(ShopPopupTab::HEART, [again] {
            GachaPlayDao::beginnerSetHeartStatusFlag = false;
            again();
        });
    };
    ShowSmallPopupMessage("[0e1438]" + Format(Message::GachaEventLackHeart, cost, UserDao::Heart()), {}, 20,
                          {Message::Yes, toShop, Message::Close, ClosePopup}, false,
                          GachaPlayDao::beginnerSetHeartStatusFlag);
}

void GachaEventResultSceneController::OnEventTopButton() {
    // If the helper has something to offer, that takes the place of leaving, and the scene stays.
    // OnGachaTopButton goes to the same page without asking.
    if (GachaEventHelper::OfferInstead(gachaSeriesId)) return;
    StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventTopScene));
}

void GachaEventResultSceneController::OnGachaTopButton() {
    StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventTopScene));
}

void GachaEventResultSceneController::OnItemListButton() {
    StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventItemListScene));
}
