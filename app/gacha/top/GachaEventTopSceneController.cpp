/*
 * Builds the page of one gacha series and leads its buttons to a play, a release or the shop. Load
 * fetches the series' record, CreateEventLayout fills in texts, picture and meter, and
 * SendCreateGachaType chooses which of three buttons show and what a tap does. A play tap goes
 * through OnGachaPlayButton, which may offer coupons, and HeartCheck, which opens the exchange
 * popup or points to the shop. The record is shared through GachaEventTopDao, and the play
 * handlers read it again when they run. With isRedraw_ set, a second Load renews the buttons
 * without refilling the rest of the page.
 */
#include "app/gacha/top/GachaEventTopSceneController.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/CommonSceneManager.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/utility/EncryptUtility.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/economy/EconomyOpeners.h"
#include "app/gacha/GachaMessage.h"
#include "app/gacha/GachaMusic.h"
#include "app/gacha/GachaPaths.h"
#include "app/gacha/GachaPictures.h"
#include "app/gacha/coupon/CouponGachaListPopup.h"
#include "app/gacha/list/GachaEventListSceneController.h"
#include "app/gacha/play/GachaPlayExchangePopup.h"
#include "app/gacha/release/GachaEventReleasePopup.h"
#include "app/myroom/MyRoomOpeners.h"
#include "app/shell/ShellOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/data/DateTime.h"
#include "platform/data/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ProgressBar.h"

using namespace SessionDataKey;
using namespace Tarnix;
using namespace CommonPopupManager;

REGISTER_COMPONENT(GachaEventTopSceneController);

namespace {

// Places of the two stars on the main button, left one first; each button picture needs its own
// pair.
constexpr Vec2 kPlayStars[] = {{-85, 61}, {65, -8}};
constexpr Vec2 kCompleteStars[] = {{-85, 61}, {69, -8}};
constexpr Vec2 kReleaseStars[] = {{-87, 64}, {71, 1}};
constexpr float kMusicVolume = 0.3f;
// Offset from a button's resting place to where its slide begins.
constexpr Vec2 kSlideFrom{0, -40};
constexpr double kLaidOutRest = 0.4;

std::string ButtonPicture(const char* file) {
    return MasterDao::SetPathUrl(file, MasterDao::KEY::common, MasterDao::SUB_KEY::weekly);
}

// As the odds came: 0.7 is "0.7", not the digits of the double nearest to the float.
std::string NumberText(float value) {
    return FormatValue(FormatArgument(value));
}

}  // namespace

void GachaEventTopSceneController::Describe(Binder<GachaEventTopSceneController>& bind) {
    bind.Field("page", &GachaEventTopSceneController::page_);
    bind.Handler("OnBackButton", &GachaEventTopSceneController::OnBackButton);
    bind.Handler("OnReturnRoomButton", &GachaEventTopSceneController::OnReturnRoomButton);
    bind.Handler("OnHelpIcon", &GachaEventTopSceneController::OnHelpIcon);
    bind.Handler("OnItemInfoButton", &GachaEventTopSceneController::OnItemInfoButton);
    bind.Handler("OnInfoItemComplete", &GachaEventTopSceneController::OnInfoItemComplete);
}

// A free play costs 0 whatever the type. Otherwise, at 30 hearts a play and 10 plays, SINGLE costs
// 30 and either multi type 300. The multi button's caption works out the same product itself, so
// the two must change together.
int GachaEventTopSceneController::CostOf(const GachaEventTopDto& dto, int gachaType) {
    if (dto.freePlayFlag) return 0;
    return gachaType == SINGLE ? dto.exchangeHeartNumber : dto.exchangeHeartNumber * dto.multiPlayNumber;
}

// Accepts only pictures close to 1.305 times as wide as tall: 640 by 490 gives about 1.306 and
// fits, 480 by 360 gives 1.333 and does not. A height of zero is turned down before the division.
bool GachaEventTopSceneController::FitsKeyFrame(int width, int height) {
    if (height <= 0) return false;
    const double ratio = static_cast<double>(width) / height;
    return ratio >= 1.3 && ratio <= 1.31;
}

void GachaEventTopSceneController::OnCreate() {
    CommonSceneManager::AwakeScene(Message::GachaEventTopSceneName, SelectedFooterButtonType::MYROOM);
    StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_SCREEN_VIEW, "GachaEventTopScene"));
    mGachaId_ = SessionData::Get(GACHA_EVENT_SCENE_GACHA_ID);
    mainButton_ = page_->Find("ScrollPanel/GachaTexture");
    subButton_ = page_->Find("ScrollPanel/SubGachaTexture");
    multiButton_ = page_->Find("ScrollPanel/MultiGachaTexture");
    // Taken before anything moves the label, because SendCreateGachaType works out its place from
    // this base on each run.
    rareLabelBase_ = multiButton_->Find("RareLabel").position;
    page_->Find<Label>("BackSceneButton/Label").SetText(Message::GachaEventBackButton);
    page_->Find<Label>("ReturnRoomButton/Label").SetText(Message::GachaEventGoRoomButton);
    // Hidden until CreateEventLayout has filled it, so that the layout's own texts do not show
    // while the record loads.
    page_->SetActive(false);
}

void GachaEventTopSceneController::OnStart() {
    StartTask(Load());
}

// Runs at the start of the scene and again after a visit to the shop from the members-only button.
// The steps depend on each other: the record must be there before the layout, and the layout must
// be done before the scene is started.
Task GachaEventTopSceneController::Load() {
    // Zero means that no series was chosen for this scene, so there is nothing to ask for.
    if (mGachaId_ == 0) co_return co_await CommonSceneManager::ErrorScene();
    co_await GachaEventTopDao::Using(mGachaId_);
    // Without this series' record nothing may be shown or played: not the last series' price nor its coupons.
    if (!GachaEventTopDao::GetMDto()) co_return co_await CommonSceneManager::ErrorScene();
    // A copy, since the work below spans several waits and the shared record can be changed by
    // others in that time.
    const GachaEventTopDto dto = *GachaEventTopDao::GetMDto();
    const std::string id = std::to_string(mGachaId_);
    // An empty or unreadable date leaves the value stored earlier as it is.
    if (const auto start = DateTime::TryParse(dto.freeGachaStartDate); start && !dto.freeGachaStartDate.empty()) {
        TXPermanentData::SetData(Format(PrefsDataKey::GACHA_EVENT_LIST_FREE_GACHA_START_DATE, id), start->ToString());
    }
    co_await CreateEventLayout(dto);
    const std::string newKey = Format(PrefsDataKey::GACHA_EVENT_LIST_ACTIVE_NEW, id);
    // Written once per series, and only when it can be played or is complete; a series that is
    // ended, unopened or for members leaves the key unset, so a later visit can still write it.
    if ((dto.activeStatus == ACTIVE || dto.activeStatus == COMPLETE) &&
        !TXPermanentData::HasKeyAndNullOrEmptyCheck(newKey)) {
        TXPermanentData::SetData(newKey, "1");
    }
    HideFreeBadge();
    // A redraw happens in a scene that has already started, so it stops here. The exchange clears
    // the flag in the same step, which makes the next Load a full one again unless it is set anew.
    if (std::exchange(isRedraw_, false)) co_return;
    co_await CommonSceneManager::StartScene();
}

// The first run fills the whole page; a redraw goes straight to the buttons, which keeps the music
// from being started again and the key picture from being loaded again.
Task GachaEventTopSceneController::CreateEventLayout(GachaEventTopDto dto) {
    if (!isRedraw_) {
        // The series' music plays only while the room has music of its own.
        if (!dto.bgmFileName.empty() && !RoomMusic().empty()) {
            StartTask(GachaMusic::Play(dto.bgmFileName, kMusicVolume));
        }
        GachaPictures::ShowFramed(page_->Find<Picture>("Key/LpTexture"), page_->Find("Key/Texture480Container"),
                                  dto.GachaTopImagePath(), FitsKeyFrame);
        const std::optional<DateTime> end = DateTime::TryParse(dto.endDate);
        // Shown only while the end date can be read and has not passed.
        page_->Find("Key/EventEndDate").SetActive(end && DateTime::Now() <= *end);
        if (end) {
            page_->Find<Label>("Key/EventEndDate/Label")
                .SetText(Format(Message::GachaEventEndDate, end->Month(), end->Day(), end->Hour(), end->Minute()));
        }
        page_->Find<Label>("Info/InfoItemButton/Label").SetText(Message::GachaEventItemInfoButton);
        page_->Find<Label>("Info/Meter/Name/Label").SetText(Message::GachaEventItemCompleteInfo);
        page_->Find<Label>("Info/Meter/MeterNumber/GetLabel").SetText(std::to_string(dto.getCount));
        page_->Find<Label>("Info/Meter/MeterNumber/MaxLabel")
            .SetText(Format(Message::GachaEventItemCompleteNumber, dto.maxGetCount));
        // The cast comes before the division, as whole numbers would give 0 until the set is
        // complete: 3 of 12 gives 0.25. A maximum of 0 gives an empty bar instead of a division by
        // zero.
        page_->Find<ProgressBar>("Info/Meter/ProgressBar")
            .SetValue(dto.maxGetCount > 0 ? static_cast<float>(dto.getCount) / dto.maxGetCount : 0.0f);
        page_->Find<Label>("Info/GetItemList/Label").SetText(Message::GachaEventGetItemList);
        page_->SetActive(true);
    }
    SendCreateGachaType(dto);
    if (!isRedraw_) {
        // The cover's star starts to twinkle a moment later, while the page is already in view.
        After(0.5f, [star = Ref(page_->Find("ScrollPanel/Background/CoverStarSpriteLeft"))] {
            // The page may have gone within the half second, so the reference is checked before
            // the tween is looked up.
            if (auto* tween = star ? star->TryGet<TweenAlpha>() : nullptr) tween->Restart();
        });
    }
    // The page rests 0.4 s once laid out, so that its buttons have begun to slide in before its cover lifts.
    FixedWaits::Note(kLaidOutRest);
    co_await WaitSeconds(kLaidOutRest);
}

// Gives a button its picture, tap and slide. A null picture becomes an empty path, and an empty
// tap disables the button, so callers need no separate switch for that.
void GachaEventTopSceneController::SetButton(Node& button, const char* picture, Action tap, bool slideIn) {
    LazyLoadTexture::Show(button.Find<Picture>("Picture"), picture ? ButtonPicture(picture) : "");
    // The single play beside a multi one wears the main button's picture.
    if (&button == mainButton_.Get()) {
        LazyLoadTexture::Show(subButton_->Find<Picture>("Picture"), picture ? ButtonPicture(picture) : "");
    }
    auto& press = button.Get<Button>();
    // Must come before the next line, which moves `tap` away and leaves nothing dependable to
    // test.
    press.SetEnabled(static_cast<bool>(tap));
    press.onTap.Set(std::move(tap));
    if (auto* tween = button.TryGet<TweenPosition>(); tween && slideIn) {
        // It slides up into the place the layout gives it.
        const Vec2 base = bases_.try_emplace(&button, button.position).first->second;
        tween->to = base;
        tween->from = base + kSlideFrom;
        tween->Restart();
    }
}

// Puts the buttons back to a bare state, then turns on what activeStatus calls for. The reset
// matters on a redraw: a status that has changed from NO_MEMBER to ACTIVE must not keep the old
// label or tap. Anything a case switches on therefore needs to be switched off up here or in the
// case itself.
void GachaEventTopSceneController::SendCreateGachaType(const GachaEventTopDto& dto) {
    for (Node* button : {mainButton_.Get(), subButton_.Get(), multiButton_.Get()}) {
        button->Find("GachaCaption/GachaBackGround").SetActive(false);
        button->Get<Button>().onTap.Set({});
    }
    mainButton_->Find("GachaCaption/ReleaseBackGround").SetActive(false);
    mainButton_->Find("StarPlay").SetActive(false);
    mainButton_->Find("StarPlay1").SetActive(false);
    mainButton_->Find("FreeGachaObjectEn").SetActive(false);
    mainButton_->Find("CouponBalloon").SetActive(false);
    subButton_->Find("CouponBalloon").SetActive(false);
    subButton_->SetActive(false);
    multiButton_->SetActive(false);
    mainButton_->SetActive(true);
    page_->Find("ScrollPanel/Background").SetActive(true);
    page_->Find("ScrollPanel/MultiBackground").SetActive(false);
    auto& status = mainButton_->Find<Label>("Label");
    status.GetNode().SetActive(false);
    const std::string heartCaption = Format(Message::GachaEventGachaUseHeart, dto.exchangeHeartNumber);
    // Decides only whether the balloon shows; OnGachaPlayButton looks at the coupon list again
    // when tapped.
    const bool hasCoupons = !GachaEventTopDao::GachaCouponList().empty();

    switch (dto.activeStatus) {
        case ACTIVE: {
            StartTask(PlayStarAnimation(kPlayStars[0], kPlayStars[1]));
            const Action single = Bind(&GachaEventTopSceneController::OnGachaPlayButton, int(SINGLE), 1);
            // Tested first, so a free play hides the multi button even when a multi play is on
            // offer. No coupon balloon shows here, in keeping with OnGachaPlayButton, which does
            // not offer coupons for a free play.
            if (dto.freePlayFlag) {
                mainButton_->Find<Label>("FreeGachaObjectEn/DiscountLabel")
                    .SetText(Format(Message::GachaEventDiscountFreePlay, dto.freePlayCount));
                mainButton_->Find("FreeGachaObjectEn").SetActive(true);
                mainButton_->Find<Label>("GachaCaption/GachaBackGround/Label")
                    .SetText(Format(Message::GachaEventGachaUseHeart, 0));
                mainButton_->Find("GachaCaption/GachaBackGround").SetActive(true);
                SetButton(*mainButton_, KestleConfig::GACHA_PLAY_FILE_NAME, single, true);
            } else if (dto.multiPlayStatus != NO_DISPLAY && dto.multiPlayNumber != 0) {
                mainButton_->SetActive(false);
                subButton_->SetActive(true);
                subButton_->Find<Label>("GachaCaption/GachaBackGround/Label").SetText(heartCaption);
                subButton_->Find("GachaCaption/GachaBackGround").SetActive(true);
                subButton_->Find<Label>("CouponBalloon/Label").SetText(Message::GachaEventCouponBalloon);
                subButton_->Find("CouponBalloon").SetActive(hasCoupons);
                multiButton_->SetActive(true);
                // These three are not part of the reset above, so each run hides them here before
                // the branches below choose what to show.
                for (const char* path : {"Label", "RareLabel", "DiscountLabel"})
                    multiButton_->Find(path).SetActive(false);
                const bool shortage = dto.multiPlayStatus == SHORTAGE_ITEM;
                // Only one of the pair slides in: the single button when the multi one is disabled
                // for shortage, otherwise the multi button.
                SetButton(*subButton_, KestleConfig::GACHA_PLAY_FILE_NAME, single, shortage);
                if (shortage) {
                    multiButton_->Find<Label>("DiscountLabel").SetText(Message::GachaEventNoMultiGacha);
                    multiButton_->Find("DiscountLabel").SetActive(true);
                    SetButton(*multiButton_, KestleConfig::GACHA_UNABLE_PLAY_FILE_NAME, {}, false);
                } else if (dto.multiPlayStatus == NO_FIX_RARE || dto.multiPlayStatus == FIX_RARE) {
                    const bool fixRare = dto.multiPlayStatus == FIX_RARE;
                    if (fixRare) {
                        // 25 to the left of where the layout puts it, however often the buttons are made again.
                        Node& rare = multiButton_->Find("RareLabel");
                        rare.position = rareLabelBase_ + Vec2(-25, 0);
                        rare.Get<Label>().SetText(Format(Message::GachaEventMultiGachaRare, dto.definiteRareNumber));
                        rare.SetActive(true);
                    }
                    multiButton_->Find<Label>("Label").SetText(
                        Format(Message::GachaEventMultiGachaNumber, dto.multiPlayNumber));
                    multiButton_->Find("Label").SetActive(true);
                    multiButton_->Find<Label>("GachaCaption/GachaBackGround/Label")
                        .SetText(
                            Format(Message::GachaEventGachaUseHeart, dto.exchangeHeartNumber * dto.multiPlayNumber));
                    multiButton_->Find("GachaCaption/GachaBackGround").SetActive(true);
                    // The type goes with the tap into CostOf and the exchange popup, so it has to
                    // agree with the picture and label chosen here.
                    const int type = fixRare ? MULTI_RARE : MULTI_NORARE;
                    SetButton(*multiButton_,
                              fixRare ? KestleConfig::GACHA_MULTI_PLAY_FIX_NAME : KestleConfig::GACHA_MULTI_PLAY_NAME,
                              Bind(&GachaEventTopSceneController::OnGachaPlayButton, type, dto.multiPlayNumber), true);
                }
                // Relies on the numeric order of the statuses: a value added between FIX_RARE and
                // SHORTAGE_ITEM would also get the wide background.
                if (dto.multiPlayStatus >= FIX_RARE && dto.multiPlayStatus <= SHORTAGE_ITEM) {
                    page_->Find("ScrollPanel/Background").SetActive(false);
                    page_->Find("ScrollPanel/MultiBackground").SetActive(true);
                }
            } else {
                mainButton_->Find<Label>("GachaCaption/GachaBackGround/Label").SetText(heartCaption);
                mainButton_->Find("GachaCaption/GachaBackGround").SetActive(true);
                mainButton_->Find<Label>("CouponBalloon/Label").SetText(Message::GachaEventCouponBalloon);
                mainButton_->Find("CouponBalloon").SetActive(hasCoupons);
                SetButton(*mainButton_, KestleConfig::GACHA_PLAY_FILE_NAME, single, true);
            }
            break;
        }
        case COMPLETE:
            StartTask(PlayStarAnimation(kCompleteStars[0], kCompleteStars[1]));
            // The empty tap disables the button, as a completed series has nothing left to play.
            SetButton(*mainButton_, KestleConfig::GACHA_COMPLETE_FILE_NAME, {}, true);
            break;
        // An unopened series can be released for points only if exchangeFlag is 1; otherwise it
        // falls through and looks like one that has ended.
        case NO_OPEN:
            if (dto.exchangeFlag == 1) {
                StartTask(PlayStarAnimation(kReleaseStars[0], kReleaseStars[1]));
                mainButton_->Find<Label>("GachaCaption/ReleaseBackGround/Label")
                    .SetText(Format(Message::GachaEventReleaseGachaPoint, dto.backNumberReleasePoint));
                mainButton_->Find("GachaCaption/ReleaseBackGround").SetActive(true);
                SetButton(*mainButton_, KestleConfig::GACHA_RELEASE_FILE_NAME,
                          Bind(&GachaEventTopSceneController::OnReleaseGacha, dto.backNumberReleasePoint,
                               dto.BannerImagePath(), dto.title),
                          true);
                break;
            }
            [[fallthrough]];
        case END:
            status.SetText(Message::GachaEventGachaEnd);
            status.GetNode().SetActive(true);
            SetButton(*mainButton_, KestleConfig::GACHA_UNABLE_PLAY_FILE_NAME, {}, false);
            break;
        // Wears the same picture as an ended series but keeps a tap, which leads to the
        // subscription tab of the shop.
        case NO_MEMBER:
            status.SetText(Message::GachaEventGachaOnlyMember);
            status.GetNode().SetActive(true);
            SetButton(*mainButton_, KestleConfig::GACHA_UNABLE_PLAY_FILE_NAME,
                      Bind(&GachaEventTopSceneController::OnMemberOnlyGacha), false);
            break;
        // A status not known here leaves a blank, disabled button rather than one that could start
        // a play.
        default: SetButton(*mainButton_, nullptr, {}, false); break;
    }
}

// Undoes the hiding done by SendCreateGachaType. The second star's tween restarts half a second
// after both are shown, and is skipped if the node has none.
Task GachaEventTopSceneController::PlayStarAnimation(Vec2 left, Vec2 right) {
    Node& first = mainButton_->Find("StarPlay");
    Node& second = mainButton_->Find("StarPlay1");
    first.position = left;
    second.position = right;
    first.SetActive(true);
    second.SetActive(true);
    co_await WaitSeconds(0.5);
    if (auto* tween = second.TryGet<TweenScale>()) tween->Restart();
}

// Entry to every play from this page, and entered again after the heart shop. The cost is worked
// out from the record as it is now, not as it was when the button was made.
void GachaEventTopSceneController::OnGachaPlayButton(int gachaType, int gachaPlayNumber) {
    if (!GachaEventTopDao::GetMDto()) return;
    const GachaEventTopDto& dto = *GachaEventTopDao::GetMDto();
    const int cost = CostOf(dto, gachaType);
    // The coupon question comes up only for a single play that costs hearts. Multi and free plays
    // go straight to HeartCheck.
    if (gachaType == SINGLE && !dto.freePlayFlag && !GachaEventTopDao::GachaCouponList().empty()) {
        const int series = mGachaId_;
        const auto withCoupon = [series, gachaType] {
            ClosePopup();
            ShowPopup<CouponGachaListPopup>(KestleConfig::POPUP_COUPON_GACHA_LIST).SetLayout(series, gachaType);
        };
        // Runs when the popup is answered, by which time the scene may have gone, hence the check
        // on `owner`. It carries the cost as a number instead of the reference to the shared
        // record. The coupon answer uses nothing of this object and needs no such check.
        const auto withHearts = [owner = Ref(this), gachaType, gachaPlayNumber, cost] {
            ClosePopup();
            if (owner) owner->HeartCheck(gachaType, gachaPlayNumber, cost);
        };
        ShowSmallPopupMessage(Message::CouponExchangeMessage, {}, 20,
                              {Message::Yes, withCoupon, Message::No, withHearts});
        return;
    }
    HeartCheck(gachaType, gachaPlayNumber, cost);
}

// Having exactly the cost is enough: at a cost of 300, 300 hearts open the exchange popup and 299
// bring up the message with the way to the shop. A free play arrives with cost 0.
void GachaEventTopSceneController::HeartCheck(int gachaType, int gachaPlayNumber, int cost) {
    if (UserDao::Heart() >= cost) {
        ShowPopup<GachaPlayExchangePopup>(KestleConfig::POPUP_GACHA_PLAY_EXCHANGE)
            .ShowPopup(mGachaId_, gachaType, gachaPlayNumber, cost);
        return;
    }
    const bool balloon = GachaEventTopDao::GetMDto() && GachaEventTopDao::GetMDto()->beginnerSetHeartStatusFlag;
    const auto toShop = [owner = Ref(this), gachaType, gachaPlayNumber] {
        ClosePopup();
        // The shop's callback starts over at OnGachaPlayButton, so coupons, cost and hearts are
        // all checked again; if hearts are still short, the message returns. The flag is cleared
        // first, so that the message then comes without its balloon.
        OpenShop(ShopPopupTab::HEART, [owner, gachaType, gachaPlayNumber] {
            if (GachaEventTopDao::mDto) GachaEventTopDao::mDto->beginnerSetHeartStatusFlag = false;
            if (owner) owner->OnGachaPlayButton(gachaType, gachaPlayNumber);
        });
    };
    ShowSmallPopupMessage(Format(Message::GachaEventLackHeart, cost, UserDao::Heart()), {}, 20,
                          {Message::Yes, toShop, Message::Close, ClosePopup}, false, balloon);
}

void GachaEventTopSceneController::OnReleaseGacha(int backNumberReleasePoint, std::string bannerImageUrl,
                                                  std::string gachaSeriesTitle) {
    ShowPopup<GachaEventReleasePopup>(KestleConfig::POPUP_GACHA_EVENT_RELEASE)
        .ShowGachaEventReleasePopup(mGachaId_, backNumberReleasePoint, bannerImageUrl, gachaSeriesTitle);
}

// The callback reloads the record, since the status may have changed in the shop. isRedraw_ has to
// be set before Load begins, or the page would be filled and the scene started a second time.
void GachaEventTopSceneController::OnMemberOnlyGacha() {
    OpenShop(ShopPopupTab::SUBSCRIBE, [owner = Ref(this)] {
        if (!owner) return;
        owner->isRedraw_ = true;
        owner->StartTask(owner->Load());
    });
}

void GachaEventTopSceneController::OnBackButton() {
    StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventListScene));
}

void GachaEventTopSceneController::OnReturnRoomButton() {
    StartTask(CommonSceneManager::LoadScene(SceneName::MyRoomScene));
}

void GachaEventTopSceneController::OnHelpIcon() {
    OpenWebPage(Format(KestleConfig::WEBVIEW_HELP_INFO, EncryptUtility::Encode(KestleConfig::GACHA_HELP_INFO)));
}

// Without a record there is no banner to pass on, so the tap does nothing. The encoded values fill
// the address format by position: series, page kind, banner, then the normal, rare and super rare
// odds.
void GachaEventTopSceneController::OnItemInfoButton() {
    if (!GachaEventTopDao::GetMDto()) return;
    using EncryptUtility::Encode;
    OpenWebPage(Format(KestleConfig::WEBVIEW_COMMON_GACHA, Encode(std::to_string(mGachaId_)),
                       Encode(KestleConfig::GACHA_ITEM_INFO), Encode(GachaEventTopDao::GetMDto()->BannerImagePath()),
                       Encode(NumberText(GachaEventTopDao::oddsNormal)), Encode(NumberText(GachaEventTopDao::oddsRare)),
                       Encode(NumberText(GachaEventTopDao::oddsSr))));
}

void GachaEventTopSceneController::OnInfoItemComplete() {
    StartTask(CommonSceneManager::LoadScene(SceneName::GachaEventItemListScene));
}
