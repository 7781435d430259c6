/*
 * Takes an offer popup from loading through its reveal to its fade-out. BeginLoad hides the two
 * panels, and TakeAnswer either shows them again or tells the reader why they stay hidden.
 * ShowStory then fills them from the reply and the master rows. Reveal removes the ways to close
 * before it fetches the picture for the effect, while Fade and Faded share a pending flag and an
 * id.
 */
#include "app/discover/offers/OfferViews.h"

#include "app/core/Message.h"
#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/SceneName.h"
#include "app/core/utility/LazyLoadTexture.h"
#include "app/core/widgets/MeetHimEffectController.h"
#include "app/data/MasterDao.h"
#include "app/data/logs/EventLogDao.h"
#include "app/discover/offers/OffersMessage.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

using namespace SessionDataKey;

void ShowLoadFailed() {
    CommonPopupManager::ShowSmallPopupMessage(Message::OfferLoadFailed, {Message::OK, CommonPopupManager::ClosePopup},
                                              CommonPopupManager::ClosePopup);
}

// An empty URL leaves the picture as it stands instead of starting a load.
void ShowOfferPicture(Picture& picture, const std::string& url) {
    if (!url.empty()) LazyLoadTexture::Show(picture, url);
}

// Panel and background share one timing, so they finish together, 0.4 seconds after the call
// counting the delay.
void FadeOfferPanels(Node& popup, bool erase) {
    constexpr float kFadeTime = 0.35f, kFadeDelay = 0.05f;
    for (const char* name : {"PopupPanel", "PopupBackGround"}) {
        auto& tween = popup.Find<TweenAlpha>(name);
        tween.duration = kFadeTime;
        tween.delay = kFadeDelay;
        tween.Restart(erase ? 1.0f : 0.0f, erase ? 0.0f : 1.0f);
    }
}

void OfferPopupSteps::BeginLoad() {
    for (const char* name : {"PopupPanel", "PopupBackGround"}) popup_.Find(name).SetActive(false);
}

// The checks run from the broadest failure to the narrowest, and the first that fails picks the
// message. On false the panels stay hidden, so the caller must not go on to fill them.
bool OfferPopupSteps::TakeAnswer(bool isLoaded, int checkResult, bool isComplete, const char* nothingLeft,
                                 const char* incomplete) {
    const auto tellThenClose = [](const char* message) {
        CommonPopupManager::ShowSmallPopupMessage(message, CommonPopupManager::ClosePopup, 20, {}, false, false,
                                                  KestleConfig::LABEL_COLOR_NAVY);
    };
    // Only what this call brought decides.
    if (!isLoaded) return ShowLoadFailed(), false;
    if (checkResult == 0) return tellThenClose(nothingLeft), false;
    // A null `incomplete` means the offer has no message of its own for this case, so the general
    // load failure is shown.
    if (!isComplete) return incomplete ? tellThenClose(incomplete) : ShowLoadFailed(), false;
    for (const char* name : {"PopupPanel", "PopupBackGround"}) popup_.Find(name).SetActive(true);
    return true;
}

// A missing master row is tolerated: the name goes blank, while the logo or thumbnail keeps what
// it had.
void OfferPopupSteps::ShowStory(Node& panel, const OfferStory& story) {
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(story.charaId);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(story.titleId);
    const Row<MGstoryDto> master = MasterDao::mGstoryDao.GetDto(story.gstoryId);
    panel.Find<Label>("CharaLabel").SetText(chara ? chara->name.value_or("") : "");
    panel.Find<Label>("StoryLabel").SetText(story.storyName);
    panel.Find<Label>("CaptionLabel").SetText(story.caption);
    if (story.hidesEmptyComment) panel.Find("CharaComment").SetActive(!story.charaComment.empty());
    panel.Find<Label>("CharaComment/Label").SetText(story.charaComment);
    ShowOfferPicture(panel.Find<Picture>("CharaTexture"), story.charaPicture);
    if (title) ShowOfferPicture(panel.Find<Picture>("LogoTexture"), title->ImgUrl());
    if (master) ShowOfferPicture(panel.Find<Picture>("ThumbnailTexture"), master->ImgUrl());
}

void OfferPopupSteps::LogView(const char* popupName) {
    const SceneName opener = SessionData::Get(SCENE_NAME, SceneName::HomeScene);
    popup_.StartTask(EventLogDao::DoEventLogAPI(EventLogDao::ACTION_POPUP_VIEW, ToString(opener), popupName));
}

void OfferPopupSteps::ShowCloseControls(bool shown) {
    popup_.Find("PopupPanel/PopupElements/ClosePanel").SetActive(shown);
    popup_.Find("CloseZoneButton").SetActive(shown);
}

// The close controls stay hidden when the effect ends; `onEnd` has to bring them back through
// ShowCloseControls.
void OfferPopupSteps::Reveal(std::string pictureUrl, int charaId, int titleId, int randomFreeFlag, Action onEnd) {
    ShowCloseControls(false);
    popup_.StartTask(RevealTask(std::move(pictureUrl), charaId, titleId, randomFreeFlag, std::move(onEnd)));
}

// The strings and the action are taken by value because the task outlives the call that started
// it.
Task OfferPopupSteps::RevealTask(std::string pictureUrl, int charaId, int titleId, int randomFreeFlag, Action onEnd) {
    const Row<MCharaDto> chara = MasterDao::mCharaDao.GetDto(charaId);
    const Row<MTitleDto> title = MasterDao::mTitleDao.GetDto(titleId);
    TexturePtr picture = co_await CommonWebRequest::Texture(pictureUrl);
    // Without a picture the effect is skipped, yet `onEnd` still runs, so the popup is not left
    // waiting.
    if (!picture) co_return onEnd();
    auto& effect = popup_.Find<MeetHimEffectController>("MeetHimEffect");
    effect.SetActive(true);
    effect.OnFinishAnimation = std::move(onEnd);
    effect.SetData(picture, chara ? chara->name.value_or("") : "", title ? title->name.value_or("") : "",
                   randomFreeFlag);
}

void OfferPopupSteps::Fade(bool erase, int id) {
    isErase_ = erase;
    moveId_ = id;
    FadeOfferPanels(popup_.GetNode(), erase);
}

// Yields the id once, and only after a fade-out: after Fade(true, 7) the first call gives 7 and
// the next nothing, while Fade(false, 7) gives nothing at all.
std::optional<int> OfferPopupSteps::Faded() {
    if (!isErase_) return std::nullopt;
    isErase_ = false;
    return moveId_;
}
