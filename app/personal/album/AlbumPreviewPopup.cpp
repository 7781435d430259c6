/*
 * Shows one picture out of a list of addresses and switches between a plain view and one with
 * voice spots. SetThumnailTexture chooses the picture and starts its loading;
 * SetTouchVoiceBaseData then supplies the voices, and until it has run CheckPictureType changes
 * nothing. Stepping repeats both halves, loading and the choice of view, for the new address. A
 * tapped spot loads its clip and plays it on a player that all previews share, which is why
 * changing the picture or closing the popup has to end the voice.
 */
#include "app/personal/album/AlbumPreviewPopup.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/personal/album/AlbumDownloadPopup.h"
#include "app/personal/album/AlbumMessage.h"
#include "app/personal/album/MediaFiles.h"
#include "app/story/StoryOpeners.h"
#include "engine/player/PlaySetting.h"
#include "platform/animation/Tween.h"
#include "platform/core/Scope.h"
#include "platform/data/DateTime.h"
#include "platform/io/Prefs.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(AlbumPreviewPopup);

namespace {

constexpr float kFadeDelay = 0.3f, kFadeDuration = 0.3f;

/// The one voice player of all previews. It outlives a scene change, when it plays its clip to the end.
Ref<Node>& VoiceObject() {
    static Ref<Node> voice;
    return voice;
}

}  // namespace

void AlbumPreviewPopup::Describe(Binder<AlbumPreviewPopup>& bind) {
    bind.Handler("OnTapNextAlbum", &AlbumPreviewPopup::OnTapNextAlbum);
    bind.Handler("OnTapPrevAlbum", &AlbumPreviewPopup::OnTapPrevAlbum);
    bind.Handler("OnSaveButton", &AlbumPreviewPopup::OnSaveButton);
    bind.Handler("OnCloseButton", &AlbumPreviewPopup::OnCloseButton);
}

void AlbumPreviewPopup::OnCreate() {
    Find<Label>("PopupBackGround/SaveButton/Label").SetText(Message::SaveAlbumImage);
}

void AlbumPreviewPopup::OnStart() {
    for (const char* picture : {"PopupBackGround/ThumbnailTexture", "PopupBackGround/TouchVoiceThumbnailTexture"}) {
        auto& fade = TweenAlpha::Begin(Find(picture), 1, kFadeDuration);
        fade.from = 0;
        fade.delay = kFadeDelay;
        // Stopped at once, so that a fade runs only when CheckPictureType restarts it. The voice
        // data may come before OnStart; hasFades_ then keeps CheckPictureType from asking for a
        // tween that does not exist yet.
        fade.Stop();
    }
    hasFades_ = true;
}

// The remainder in C++ takes the sign of the dividend, hence the second addition: with 5 pictures,
// -1 from 0 gives -1, then 4, and +1 from 4 gives 0. An empty list gives 0 instead of a division
// by zero.
int AlbumPreviewPopup::StepFrom(int current, int step, int count) {
    if (count <= 0) return 0;
    return ((current + step) % count + count) % count;
}

void AlbumPreviewPopup::SetThumnailTexture(std::string textureUrl, std::vector<std::string> previewList) {
    downloadUrl = std::move(textureUrl);
    isRoll = false;
    // The position is worked out before the list is moved away. An address that is not in the list
    // is still shown, but stepping then counts from position 0.
    const auto found = std::ranges::find(previewList, downloadUrl);
    currentId = found == previewList.end() ? 0 : int(found - previewList.begin());
    textureUrlList = std::move(previewList);
    RequestPicture();
}

void AlbumPreviewPopup::SetTouchVoiceBaseData(std::vector<TouchVoiceListData> list) {
    touchVoiceList = std::move(list);
    if (shown_) Find<Picture>("PopupBackGround/TouchVoiceThumbnailTexture").texture = shown_;
    CheckPictureType();
}

void AlbumPreviewPopup::RequestPicture() {
    // The earlier request is stopped first, so that a slow picture cannot replace the one chosen
    // after it.
    loading_.Stop();
    // The popup and the address are parameters, not captures: the coroutine keeps its own copies,
    // while the lambda object is gone once this statement ends. The popup may close during the
    // wait, so `self` is checked afterwards. A failed load leaves the former picture in place.
    loading_ = StartTask([](Ref<AlbumPreviewPopup> self, std::string url) -> Task {
        TexturePtr texture = co_await CommonWebRequest::Texture(std::move(url));
        if (!texture || !self) co_return;
        self->shown_ = texture;
        self->Find<Picture>("PopupBackGround/ThumbnailTexture").texture = texture;
        self->Find<Picture>("PopupBackGround/TouchVoiceThumbnailTexture").texture = texture;
    }(Ref<AlbumPreviewPopup>(this), downloadUrl));
}

void AlbumPreviewPopup::Step(int step) {
    // While a save holds isRoll, stepping is ignored, so the arrows cannot change downloadUrl
    // under it.
    if (isRoll || textureUrlList.empty()) return;
    currentId = StepFrom(currentId, step, std::ssize(textureUrlList));
    downloadUrl = textureUrlList[currentId];
    RequestPicture();
    CheckPictureType();
}

void AlbumPreviewPopup::CheckPictureType() {
    if (!touchVoiceList) return;
    EndVoice();
    Node& plain = Find("PopupBackGround/ThumbnailTexture");
    Node& voiced = Find("PopupBackGround/TouchVoiceThumbnailTexture");
    Node& grid = Find("PopupBackGround/TouchVoiceGrid");
    // A picture speaks when its address equals a DownloadUrl in the voice list exactly.
    const auto found = std::ranges::find(*touchVoiceList, downloadUrl, &TouchVoiceListData::DownloadUrl);
    const bool speaks = found != touchVoiceList->end();
    if (hasFades_) (speaks ? voiced : plain).Get<TweenAlpha>().Restart();
    plain.SetActive(!speaks);
    voiced.SetActive(speaks);
    Find("PopupBackGround/SaveButton").SetActive(!speaks);
    grid.SetActive(speaks);
    // The spots are reused from picture to picture, so each loses its old handler and is hidden
    // before the new voices are set.
    for (Node* spot : grid.Children()) {
        spot->Get<Button>().onTap.Clear();
        spot->SetActive(false);
    }
    if (!speaks) return;
    for (const TouchVoiceInfoDto& voice : found->VoiceList) {
        // Position "3" looks for the child "TouchVoiceButton3". A voice without such a child, or
        // whose file name yields no path, is left out and its spot stays hidden.
        Node* spot = grid.TryFind("TouchVoiceButton" + voice.touchPosition);
        if (!spot || !TouchVoicePath(voice.voiceFileName)) continue;
        spot->SetActive(true);
        spot->Get<Button>().onTap.Set(
            Bind(&AlbumPreviewPopup::OnTouchVoiceButton, voice.voiceFileName, voice.displayComment.value_or("")));
    }
}

Task AlbumPreviewPopup::OnSaveButton() {
    if (isRoll) co_return;
    // Lives until the coroutine ends, across the wait below, so a second tap does not start
    // another save.
    const BusyScope saving(isRoll);
    const std::string fileName = DateTime::Now().ToString("yyyyMMddHHmmss") + "_" + MediaFiles::FileNameOf(downloadUrl);
    co_await AlbumDownloadPopup::SaveStill(downloadUrl, fileName);
}

// Both texts are taken by value, since they must last beyond the wait for the clip. Without a clip
// neither sound nor caption appears.
Task AlbumPreviewPopup::OnTouchVoiceButton(std::string voiceFileName, std::string displayComment) {
    if (AudioClipPtr clip = co_await LoadTouchVoice(std::move(voiceFileName))) {
        PlayAudio(clip, displayComment);
    }
}

void AlbumPreviewPopup::PlayAudio(const AudioClipPtr& clip, const std::string& displayComment) {
    if (!clip) return;
    Node& balloon = Find("PopupBackGround/TouchVoiceCommentBg");
    balloon.SetActive(true);
    balloon.Find<Label>("Label").SetText(displayComment);
    PlayTouchVoice(VoiceObject(), clip, DEFAULT_VOLUME);
    // The timer of the voice before is stopped first. If a 4-second clip starts at 0 and a
    // 6-second one at 3, the old timer would hide the new caption at 4 instead of 9.
    hideComment_.Stop();
    hideComment_ = StartTask(HideCommentAfter(clip->Length()));
}

Task AlbumPreviewPopup::HideCommentAfter(float seconds) {
    co_await WaitSeconds(seconds);
    Find("PopupBackGround/TouchVoiceCommentBg").SetActive(false);
}

void AlbumPreviewPopup::EndVoice() {
    Find("PopupBackGround/TouchVoiceCommentBg").SetActive(false);
    if (Ref<Node>& voice = VoiceObject()) {
        voice->DestroyNow();
        // Emptied so that the shared reference does not keep pointing at the destroyed player.
        voice = {};
    }
}

void AlbumPreviewPopup::OnCloseButton() {
    // The player does not belong to this popup, so closing alone would not end the voice.
    EndVoice();
    CommonPopupManager::ClosePopup();
}
