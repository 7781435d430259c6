/*
 * Shows a gacha series as a grid of items and, on request, its illustration under 25 masks that
 * open as items are collected. OnCreate looks up the nodes, then OnStart runs Load, which fills
 * GachaEventItemListDao, the shared source for grid, meter and masks. OpenPanel works out which
 * masks are already open and which are newly due; LoadCompleteIllust fades the latter and stores
 * the rate reached, so the fade happens once. The flag isChanging_ keeps the switches between list
 * and illustration from overlapping. A one-time effect ends the greyed look when the series is
 * complete.
 */
#include "app/gacha/items/GachaEventItemListSceneController.h"

#include <algorithm>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/UberUnlit.h"
#include "app/data/logs/EventLogDao.h"
#include "app/data/master/MGstoryDao.h"
#include "app/gacha/GachaEventHelper.h"
#include "app/gacha/GachaMessage.h"
#include "app/gacha/GachaMusic.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/GachaPictures.h"
#include "app/gacha/itemdetail/GachaItemDetailPopup.h"
#include "app/gacha/list/GachaEventListSceneController.h"
#include "app/gacha/result/GachaResultEffectController.h"
#include "app/myroom/MyRoomOpeners.h"
#include "app/personal/PersonalOpeners.h"
#include "app/shell/ShellOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Curve.h"
#include "platform/animation/Tween.h"
#include "platform/data/Format.h"
#include "platform/data/Text.h"
#include "platform/ui/Arranger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TapArea.h"

using namespace SessionDataKey;
using namespace Tarnix;

REGISTER_COMPONENT(GachaCompleteEffectController);
REGISTER_COMPONENT(GachaEventItemListSceneController);

namespace {

constexpr int kGachaStoryGenre = 9;
// Where the list goes while the illustration is shown: the panel at (0, -7), its place at rest, with its clip moved by
// (0, -11). The design's window rests moved by that much where ours rests with none, so the offset is turned into ours
// here, and nowhere else: the window stays where it rests, and the list keeps its start once it scrolls again.
constexpr Vec2 kIllustListPosition{0, -7}, kIllustListClipOffset{0, -11};
constexpr Vec2 kRestClipOffset{0, -11};

// With the illustration's offset this gives (0, -11) - (0, -11) = (0, 0), the clip this scene
// rests with.
Vec2 InOurClip(Vec2 designed) {
    return designed - kRestClipOffset;
}
// Paths under completePanel, switched off one by one when the completion effect ends. Each row has
// 40 chars with the terminator; the longest path here has 37, and one of 40 or more would not
// compile.
constexpr char kEffectParts[][40] = {"HeartParticle/PurpleHeart_Big_Right",
                                     "HeartParticle/PurpleHeart_Big_Left",
                                     "HeartParticle/PinkHeart_Big_Right",
                                     "HeartParticle/PinkHeart_Big_Left",
                                     "HeartParticle/PurpleHeart_Small_Right",
                                     "HeartParticle/PurpleHeart_Small_Left",
                                     "HeartParticle/PinkHeart_Small_Right",
                                     "HeartParticle/PinkHeart_Small_Left",
                                     "HeartParticle/Kira"};

// As a float reads: 0.32 is "0.32", which parses back to the same float.
std::string NumberText(float value) {
    // OpenPanel compares the stored number with the panel thresholds by >=, so a text cut to fewer
    // digits could fall just under its threshold and fade an open mask again.
    return FormatValue(FormatArgument(value));
}

// Panel 7 becomes "Panel007", the name of a child of the mask container; the numbers in the
// patterns start at 1.
std::string MaskName(int panel) {
    return Format("Panel{0:D3}", panel);
}

}  // namespace

void GachaCompleteEffectController::Describe(Binder<GachaCompleteEffectController>& bind) {
    bind.Field("completeAnimation", &GachaCompleteEffectController::completeAnimation);
    bind.Field("uberMaterial", &GachaCompleteEffectController::uberMaterial);
    bind.Field("materialColorAdjust", &GachaCompleteEffectController::materialColorAdjust);
    bind.Handler("OnAnimationFinished", &GachaCompleteEffectController::OnAnimationFinished);
}

void GachaCompleteEffectController::PlayCompleteAnimation(Action onFinished) {
    onFinished_ = std::move(onFinished);
    completeAnimation->Play("GachaCompleteEffect");
}

void GachaCompleteEffectController::OnAnimationFinished() {
    // The callback is taken out before it runs, so a repeated finish does nothing and the callback
    // itself may start the animation anew.
    if (onFinished_) std::exchange(onFinished_, {})();
}

// Writes the same tint to both places that may hold it, either of which can be absent. The grey is
// 128 / 255, about 0.5, in both states; alpha alone tells them apart, 1 for the grey look and 0
// for full colour.
void GachaCompleteEffectController::Tint(float alpha) {
    const float grey = 128.0f / 255;
    const Color tint{grey, grey, grey, alpha};
    if (uberMaterial) uberMaterial->material.SetColor("_GlayScaleColorTint", tint);
    if (materialColorAdjust) materialColorAdjust->glayScaleColorTint = tint;
}

void GachaCompleteEffectController::SetIllustColorGray() {
    Tint(1);
}

void GachaCompleteEffectController::SetIllustColorFull() {
    Tint(0);
}

// The order in which the masks open, first entry first. Each pattern holds every number from 1 to
// 25 once; a repeat would leave another mask closed for good. What is stored per series is a rate,
// not a list of panels, so reordering a pattern changes which masks count as open for readers who
// have begun.
const GachaEventItemListSceneController::Pattern GachaEventItemListSceneController::openPattern1 = {
    19, 14, 23, 8, 1, 16, 17, 9, 25, 12, 5, 15, 20, 10, 6, 22, 11, 24, 3, 7, 21, 13, 4, 18, 2};
const GachaEventItemListSceneController::Pattern GachaEventItemListSceneController::openPattern2 = {
    8, 20, 7, 23, 17, 25, 4, 21, 14, 18, 5, 13, 15, 10, 22, 12, 19, 11, 3, 1, 6, 9, 24, 2, 16};
const GachaEventItemListSceneController::Pattern GachaEventItemListSceneController::openPattern3 = {
    11, 4, 20, 13, 2, 12, 5, 3, 7, 14, 6, 24, 10, 16, 18, 23, 21, 8, 25, 1, 9, 15, 17, 19, 22};

void GachaEventItemListSceneController::Describe(Binder<GachaEventItemListSceneController>& bind) {
    bind.Field("conditionPanel", &GachaEventItemListSceneController::conditionPanel);
    bind.Field("scrollPanel", &GachaEventItemListSceneController::scrollPanel);
    bind.Field("itemBase", &GachaEventItemListSceneController::itemBase);
    bind.Field("completePanel", &GachaEventItemListSceneController::completePanel);
    bind.Field("effectController", &GachaEventItemListSceneController::effectController);
    bind.Handler("OnCompIllustButton", &GachaEventItemListSceneController::OnCompIllustButton);
    bind.Handler("OnItemListButton", &GachaEventItemListSceneController::OnItemListButton);
    bind.Handler("OnSaveCompleteIllust", &GachaEventItemListSceneController::OnSaveCompleteIllust);
    bind.Handler("OnEventTopButton", &GachaEventItemListSceneController::OnEventTopButton);
    bind.Handler("OnReturnRoomButton", &GachaEventItemListSceneController::OnReturnRoomButton);
    bind.Handler("OnOddsButton", &GachaEventItemListSceneController::OnOddsButton);
    bind.Handler("OnRetry", &GachaEventItemListSceneController::OnRetry);
}

// Series 7 gives 7 % 3 = 1 and so openPattern2, series 8 openPattern3, series 9 openPattern1. The
// choice depends on the id alone, so a series keeps its pattern on every visit.
const GachaEventItemListSceneController::Pattern& GachaEventItemListSceneController::PatternOf(int gachaSeriesId) {
    switch (gachaSeriesId % 3) {
        case 1: return openPattern2;
        case 2: return openPattern3;
        default: return openPattern1;
    }
}

// Splits the panels reached by the rate into those shown open at once and those to fade now. With
// openPattern1, 8 of 25 items and a stored 0.2, thresholds 0.04 to 0.32 are reached: the first
// five, 19, 14, 23, 8 and 1, go to hidden, and 16, 17 and 9 to tween.
GachaEventItemListSceneController::MaskPass GachaEventItemListSceneController::Due(const Pattern& pattern, float rate,
                                                                                   float storedRate) {
    MaskPass pass;
    for (int c = 1; c <= kPanels; ++c) {
        const float threshold = static_cast<float>(c) / kPanels;
        if (rate < threshold) continue;
        (storedRate >= threshold ? pass.hidden : pass.tween).push_back(pattern[c - 1]);
        // Ends as the highest threshold reached, not the rate itself: 0.5 reaches the twelfth
        // panel and gives 0.48. With none reached it keeps the value MaskPass starts with.
        pass.currentRate = threshold;
    }
    return pass;
}

// Rounds up without floating point: 13 items at 4 a line give 3 full rows and one more, so 4. A
// line length of zero or less gives 0 rather than a division by zero.
int GachaEventItemListSceneController::RowsOf(int itemCount, int perLine) {
    if (perLine <= 0) return 0;
    return itemCount / perLine + (itemCount % perLine != 0 ? 1 : 0);
}

void GachaEventItemListSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::GachaEventItemListSceneName, SelectedFooterButtonType::MYROOM);
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "GachaEventItemListScene"));
    // The series id comes in through SessionData; the pattern, the load and the stored keys all
    // hang on it.
    gachaSeriesId_ = SessionData::Get(GACHA_EVENT_SCENE_GACHA_ID);
    openPattern_ = &PatternOf(gachaSeriesId_);
    grid_ = scrollPanel->Find("Grid");
    compIllustButton_ = conditionPanel->Find("CompIllustButton");
    itemListButton_ = conditionPanel->Find("ItemListButton");
    maskContainer_ = completePanel->Find("Container/Mask");
    // Until the series is complete the masks take the taps on the illustration.
    completePanel->Find<TapArea>("Container/Illust").SetEnabled(false);
    itemBase->SetActive(false);
    completePanel->SetActive(false);
    itemListButton_->SetActive(false);
    conditionPanel->Find<Label>("CompIllustButton/Label").SetText(Message::GachaItemListIllust);
    conditionPanel->Find<Label>("ItemListButton/Label").SetText(Message::GachaItemListList);
    scrollPanel->Find<Label>("Odds/Button/Label").SetText(Message::GachaItemListOdds);
    GachaEventItemListDao::Reset();
}

void GachaEventItemListSceneController::OnStart() {
    GetNode().GetOrAdd<GachaEventHelper>();
    StartTask(Load());
}

Task GachaEventItemListSceneController::Load() {
    // Set before the widgets are filled, since SetOddsButton reads isLoaded_ too.
    isLoaded_ = co_await GachaEventItemListDao::Using(gachaSeriesId_);
    SetBanner();
    SetItemGrid();
    SetCompleteStatus();
    scrollPanel->Find("Empty").SetActive(!isLoaded_);
    scrollPanel->Find("Banner").SetActive(isLoaded_);
    scrollPanel->Find<Label>("Empty/Label").SetText(Message::GachaItemListEmpty);
    // After a failed load the masks of another series must not be stored under this one. Only an empty name says
    // that the series has no illustration; one that was not sent still shows the masks over the small one.
    if (isLoaded_ && GachaEventItemListDao::completeImage != "") {
        SetCompleteIllust();
    } else {
        compIllustButton_->SetActive(false);
    }
    // The series' music plays only while the room has music of its own.
    if (GachaEventTopDao::GetMDto() && !GachaEventTopDao::GetMDto()->bgmFileName.empty() && !RoomMusic().empty()) {
        StartTask(GachaMusic::Play(GachaEventTopDao::GetMDto()->bgmFileName));
    }
    // The screen is filled before the scene starts, and the bonus popup waits until it has.
    co_await CommonSceneManager::StartScene();
    StartTask(GachaEventHelper::ShowBonusChancePopupSceneStart(gachaSeriesId_));
}

void GachaEventItemListSceneController::SetBanner() {
    auto& banner = scrollPanel->Find<Picture>("Banner");
    LazyLoadTexture::Show(banner, GachaEventItemListDao::GetBannerImageUrl(),
                          [banner = Ref(banner)](const TexturePtr& texture) {
                              if (!banner || !texture) return;
                              banner->Find("Loading").SetActive(false);
                              if (auto* fade = banner->TryGet<TweenAlpha>()) fade->Restart();
                              // A banner of another shape is drawn less tall, lower by as much as it lost, so that
                              // its top edge stays.
                              if (!GachaPictures::FitsOwnSize(*texture, GachaEventListSceneController::FitsWideFrame)) {
                                  banner->SetHeight(200);
                                  banner->GetNode().position.y = 225;
                              }
                          });
}

void GachaEventItemListSceneController::SetItemGrid() {
    int position = 1;
    // Icons are named from 1 in list order, and OnClickItemIcon relies on that to find one again.
    // After the loop position is one past the last, so the count is position - 1.
    for (const GachaItemDto& item : GachaEventItemListDao::gachaItemList) CreateItemIcon(item, position++);
    grid_->Get<Arranger>().Reposition();
    SetOddsButton(position - 1);
}

// The odds sit under the last row, and the spacer under them.
void GachaEventItemListSceneController::SetOddsButton(int itemCount) {
    Node& odds = scrollPanel->Find("Odds");
    odds.SetActive(isLoaded_);
    const auto& layout = grid_->Get<Grid>();
    const float cellHeight = layout.cell.y;
    const int rows = RowsOf(itemCount, layout.perLine);
    const float oddsHeight = static_cast<float>(odds.Get<Widget>().Height());
    // Positions are centres, with y decreasing downwards. With the grid at 0, cells 100 high, 3
    // rows and odds 40 high: 0 - 50 - 200 - 20 = -270. With no rows the row term turns positive
    // and the odds take the first row's place, top edge to top edge.
    odds.position = {odds.position.x,
                     grid_->position.y - cellHeight * 0.5f - cellHeight * (rows - 1) - oddsHeight * 0.5f};
    MoveDummySpace(odds.position.y, oddsHeight);
}

void GachaEventItemListSceneController::MoveDummySpace(float oddsY, float oddsHeight) {
    Node& space = scrollPanel->Find("Space");
    const float spaceHeight = static_cast<float>(space.Get<Widget>().Height());
    // Continues the sum: odds at -270 and 40 high with a space 60 high give -270 - 20 - 30 = -320,
    // so the two touch without overlap.
    space.position = {space.position.x, oddsY - oddsHeight * 0.5f - spaceHeight * 0.5f};
}

void GachaEventItemListSceneController::CreateItemIcon(const GachaItemDto& item, int position) {
    Node& icon = itemBase->Clone(*grid_);
    icon.name = Format("{0:D3}", position);
    icon.scale = {1, 1};
    icon.SetActive(true);
    auto& texture = icon.Find<Picture>("Texture");
    const std::string url = item.GetItemImageUrl();
    icon.Find("FrameAndBg").SetActive(false);
    if (url.empty()) {
        icon.Find("Texture/Loading").SetActive(false);
    } else {
        LazyLoadTexture::Show(texture, url, [icon = Ref(icon), owner = Ref(this)](const TexturePtr& picture) {
            if (!icon || !picture) return;
            auto& shown = icon->Find<Picture>("Texture");
            shown.Find("Loading").SetActive(false);
            // ShowSquare is called first, so the picture is cropped even when the controller is
            // gone and just the flag is skipped.
            if (GachaPictures::ShowSquare(shown, *picture, STORY_THUMBNAIL_SIZE) && owner) owner->squareFlag = true;
            icon->Find("FrameAndBg").SetActive(true);
        });
    }
    icon.Find<Label>("ItemName").SetText(item.itemName);
    icon.Find("SuperRareFrame").SetActive(item.rate == GachaPlayDao::RATE_SUPER_RARE);
    icon.Find("RareFrame").SetActive(item.rate == GachaPlayDao::RATE_RARE);
    icon.Find("Score").SetActive(item.getMyroomScore >= 1);
    icon.Find<Label>("Score/Label").SetText(std::to_string(item.getMyroomScore));
    icon.Find("Mask").SetActive(!item.getFlag);
    // New means owned and not yet looked at: OnClickItemIcon writes this key when an owned item is
    // opened.
    icon.Find("NewIcon").SetActive(item.getFlag &&
                                   !TXPermanentData::HasKeyAndNullOrEmptyCheck(Format(
                                       PrefsDataKey::GACHA_EVENT_ITEM_DETAIL_TAP, std::to_string(item.mGachaItemId))));
    auto& kind = icon.Find<Sprite>("TypeIcon");
    switch (item.itemType) {
        case GachaPlayDao::GET_ITEM_TYPE_ILLUST: kind.SetSprite("vip_event_ic_04"); break;
        case GachaPlayDao::GET_ITEM_TYPE_STORY:
            // A story without a master row keeps the sprite the template came with.
            if (const Row<MGstoryDto> story = MGstoryDao::Singleton().GetDto(item.mGstoryId)) {
                kind.SetSprite(story->genreId == kGachaStoryGenre ? "vip_event_ic_01" : "vip_event_ic_02");
            }
            break;
        case GachaPlayDao::GET_ITEM_TYPE_MYROOM_CHARA_COMMENT_PACK: kind.SetSprite("vip_event_ic_03"); break;
        default: kind.SetEnabled(false); break;
    }
    icon.Get<Button>().onTap.Set(Bind(&GachaEventItemListSceneController::OnClickItemIcon, item.mGachaItemId));
}

void GachaEventItemListSceneController::SetCompleteStatus() {
    const int max = GachaEventItemListDao::maxGetCount, got = GachaEventItemListDao::getCount;
    Node& meter = conditionPanel->Find("Meter");
    // A maximum of 0 would divide by zero, so the bar is then set empty. 12 of 50 gives 0.24 and
    // the labels "12" and "/50".
    meter.Find<ProgressBar>("ProgressBar").SetValue(max > 0 ? static_cast<float>(got) / max : 0.0f);
    meter.Find<Label>("MeterNumber/GetLabel").SetText(std::to_string(got));
    meter.Find<Label>("MeterNumber/MaxLabel").SetText("/" + std::to_string(max));
}

void GachaEventItemListSceneController::SetCompleteIllust() {
    LazyLoadTexture::Show(completePanel->Find<Picture>("Container/Illust"),
                          GachaEventItemListDao::GetLowQualityImageUrl());
    OpenPanel();
}

void GachaEventItemListSceneController::OpenPanel() {
    const int max = GachaEventItemListDao::maxGetCount, got = GachaEventItemListDao::getCount;
    const float rate = max < 1 || got < 1 ? 0 : static_cast<float>(got) / max;
    const std::string series = std::to_string(gachaSeriesId_);
    // A missing or unreadable value counts as 0, so all the panels reached so far are due to fade.
    const float stored =
        Text::TryParseDouble(TXPermanentData::GetData(Format(PrefsDataKey::GACHA_EVENT_COMPLETE_PANEL_TWEEN, series)))
            .value_or(0);
    const MaskPass pass = Due(*openPattern_, rate, stored);
    for (int panel : pass.hidden) maskContainer_->Find(MaskName(panel)).SetActive(false);
    // Kept for LoadCompleteIllust; the fades wait until the reader opens the illustration.
    tweenMaskList_ = pass.tween;
    currentRate_ = pass.currentRate;
    if (rate >= 1) {
        maskContainer_->Get<TapArea>().SetEnabled(false);
        completePanel->Find<TapArea>("Container/Illust").SetEnabled(true);
        isComplete_ = true;
        // An effect already seen leaves the illustration in full colour. Otherwise, complete or
        // not, it falls through to grey, and the effect's end brings the colour.
        if (TXPermanentData::HasKeyAndNullOrEmptyCheck(Format(PrefsDataKey::GACHA_EVENT_COMPLETE_EFFECT, series))) {
            effectController->SetIllustColorFull();
            return;
        }
    }
    effectController->SetIllustColorGray();
}

void GachaEventItemListSceneController::OnCompIllustButton() {
    StartTask(LoadCompleteIllust());
}

Task GachaEventItemListSceneController::LoadCompleteIllust() {
    // The exchange turns away a second tap while either switch is under way; without it two runs
    // would write the same alphas and active states.
    if (std::exchange(isChanging_, true)) co_return;
    grid_->SetActive(false);
    scrollPanel->Find("Space").SetActive(false);
    if (auto* scroll = scrollPanel->TryGet<ScrollView>()) {
        scroll->StopMoving();
        scrollPanel->position = kIllustListPosition;
        scrollPanel->Get<Panel>().clipOffset = InOurClip(kIllustListClipOffset);
        scroll->SetEnabled(false);
    }
    completePanel->SetActive(true);
    Node& container = completePanel->Find("Container");
    TweenProperty::Alpha::Write(container, 0);
    TweenAlpha::Begin(container, 1, 0.25f);
    // As long as the container's fade, so the illustration begins once the container is fully
    // shown.
    co_await WaitSeconds(0.25);
    Node& illust = completePanel->Find("Container/Illust");
    illust.SetActive(true);
    TweenProperty::Alpha::Write(illust, 0);
    TweenAlpha::Begin(illust, 1, 0.25f);
    for (int panel : tweenMaskList_) {
        auto& fade = TweenAlpha::Begin(maskContainer_->Find(MaskName(panel)), 0, MASK_DURATION);
        fade.curve = Curve::EaseInOut();
    }
    if (!tweenMaskList_.empty()) {
        co_await WaitSeconds(MASK_DURATION);
        // Stored after the masks have faded, not when they came due in OpenPanel, so a visit that
        // never opens the illustration leaves them to fade next time.
        TXPermanentData::SetData(Format(PrefsDataKey::GACHA_EVENT_COMPLETE_PANEL_TWEEN, std::to_string(gachaSeriesId_)),
                                 NumberText(currentRate_));
    }
    // Emptied so that a later opening in the same visit shows the masks open without fading them
    // again.
    tweenMaskList_.clear();
    compIllustButton_->SetActive(false);
    itemListButton_->SetActive(true);
    // Stays off until the completion effect has run; with no effect to play, the last line turns
    // it on again.
    itemListButton_->Get<Button>().SetEnabled(false);
    isChanging_ = false;
    const std::string effectKey = Format(PrefsDataKey::GACHA_EVENT_COMPLETE_EFFECT, std::to_string(gachaSeriesId_));
    if (isComplete_) {
        if (!TXPermanentData::HasKeyAndNullOrEmptyCheck(effectKey)) {
            // Marked as seen before it plays, so an effect broken off by leaving the scene is not
            // played again.
            TXPermanentData::SetData(effectKey, "1");
            effectController->PlayCompleteAnimation([owner = Ref(this)] {
                if (!owner) return;
                for (const char* part : kEffectParts) owner->completePanel->Find(part).SetActive(false);
                owner->completePanel->Find("Container/SaveButton").SetActive(true);
                owner->itemListButton_->Get<Button>().SetEnabled(true);
                owner->effectController->SetIllustColorFull();
            });
            // The callback above now has the task of enabling the list button, so the last line is
            // skipped.
            co_return;
        }
        completePanel->Find("Container/SaveButton").SetActive(true);
    }
    itemListButton_->Get<Button>().SetEnabled(true);
}

void GachaEventItemListSceneController::OnItemListButton() {
    StartTask(BackToList());
}

Task GachaEventItemListSceneController::BackToList() {
    if (std::exchange(isChanging_, true)) co_return;
    grid_->SetActive(true);
    scrollPanel->Find("Space").SetActive(true);
    TweenProperty::Alpha::Write(*grid_, 0);
    if (auto* scroll = scrollPanel->TryGet<ScrollView>()) scroll->SetEnabled(true);
    Node& illust = completePanel->Find("Container/Illust");
    TweenProperty::Alpha::Write(illust, 0);
    illust.SetActive(false);
    completePanel->SetActive(false);
    compIllustButton_->SetActive(true);
    itemListButton_->SetActive(false);
    // isChanging_ stays set until the grid's fade ends, so the illustration cannot be opened in
    // the middle of it.
    co_await TweenAlpha::Begin(*grid_, 1, 0.25f).Finished();
    isChanging_ = false;
}

void GachaEventItemListSceneController::OnSaveCompleteIllust() {
    OpenStill(GachaEventItemListDao::GetCompleteImageUrl(), true);
}

void GachaEventItemListSceneController::OnOddsButton() {
    if (!GachaEventTopDao::GetMDto()) return;
    using EncryptUtility::Encode;
    // The arguments fill the address by position: banner path, then normal, rare and super rare
    // odds, each encoded on its own.
    OpenWebPage(Format(KestleConfig::WEBVIEW_GACHA_RATE(), Encode(GachaEventTopDao::GetMDto()->BannerImagePath()),
                       Encode(NumberText(GachaEventTopDao::oddsNormal)), Encode(NumberText(GachaEventTopDao::oddsRare)),
                       Encode(NumberText(GachaEventTopDao::oddsSr))));
}

void GachaEventItemListSceneController::OnClickItemIcon(int gachaItemId) {
    const GachaItemDto* item = GachaEventItemListDao::GetDto(gachaItemId);
    if (!item) return;
    const int series = gachaSeriesId_, kind = item->itemType;
    const bool got = item->getFlag;
    // The close callback holds plain copies, since item points into a list that a new load may
    // replace while the popup is open.
    auto& detail = CommonPopupManager::ShowPopup<GachaItemDetailPopup>(
        KestleConfig::POPUP_GACHA_ITEM_DETAIL,
        [series, got, kind] { GachaEventHelper::ShowBonusChancePopupItemClose(series, got, kind); });
    const std::string music = GachaEventTopDao::GetMDto() ? GachaEventTopDao::GetMDto()->bgmFileName : "";
    detail.StartTask(detail.ShowItemDetailPopup(
        item->itemType, item->getFlag, item->itemName, item->itemDetails, item->GetItemImageUrl(), item->mGstoryId,
        item->GetDownloadFileUrl(), item->rate, item->releasCharaId, GachaEventItemListDao::myroomTrialStatus,
        item->myroomReleasFlag, true, music));
    if (!item->getFlag) return;
    TXPermanentData::SetData(Format(PrefsDataKey::GACHA_EVENT_ITEM_DETAIL_TAP, std::to_string(item->mGachaItemId)),
                             "1");
    const auto& list = GachaEventItemListDao::gachaItemList;
    const auto at = std::ranges::find(list, gachaItemId, &GachaItemDto::mGachaItemId);
    // Rebuilds the icon's name from the item's place: index 0 becomes "001". TryFind gives nothing
    // if there is no such icon, and the mark is then left alone.
    if (Node* icon = grid_->TryFind(Format("{0:D3}", static_cast<int>(at - list.begin()) + 1))) {
        icon->Find("NewIcon").SetActive(false);
    }
}

void GachaEventItemListSceneController::OnRetry() {
    StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventItemListScene));
}

void GachaEventItemListSceneController::Leave(SceneName scene) {
    // An offer made by the helper takes the place of the move: no scene is loaded for this tap.
    if (GachaEventHelper::OfferInstead(gachaSeriesId_)) return;
    StartTask(CommonSceneManager::LoadScene(scene));
}

void GachaEventItemListSceneController::OnEventTopButton() {
    Leave(SceneName::GachaEventTopScene);
}

void GachaEventItemListSceneController::OnReturnRoomButton() {
    Leave(SceneName::MyRoomScene);
}
