/*
 * Turns a list of voices into tappable spots on a picture. Setting the list switches on the button
 * of each voice that has both a spot and a valid path; a tap then loads the clip from disk,
 * downloading it first if it is absent, and plays it while a caption shows. The playing node sits
 * in a function static and is kept across scenes, whereas the caption's timer and the thumbnail
 * load hang on the popup's own task handles.
 */
#include "app/story/detail/TouchVoicePopup.h"

#include "app/core/net/CommonWebRequest.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/MasterDao.h"
#include "engine/player/PlaySetting.h"
#include "framework/device/TXPlugin.h"
#include "platform/data/Format.h"
#include "platform/io/Prefs.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(TouchVoicePopup);

namespace {

constexpr float kDefaultVolume = 0.5f;

}  // namespace

void TouchVoicePopup::Describe(Binder<TouchVoicePopup>& bind) {
    bind.Handler("OnCloseButton", &TouchVoicePopup::OnCloseButton);
}

std::optional<Files::Path> TouchVoicePopup::VoicePath(const std::string& voiceFileName) {
    // Voices may lie in folders of their own, but never above this one.
    if (voiceFileName.empty() || voiceFileName.front() == '/') return std::nullopt;
    return Files::TrySafeJoin(Format("{0}/Audio/TouchVoice", Tarnix::TXPlugin::GetPersistentDataPath()), voiceFileName);
}

void TouchVoicePopup::SetThumnailTexture(std::string textureUrl) {
    isRoll = false;
    downloadUrl = std::move(textureUrl);
    // Emptied at once, so that the former picture does not stand in for the new one while that
    // loads.
    Find<Picture>("PopupBackGround/ThumbnailTexture").texture = nullptr;
    thumbnail_.Stop();  // an earlier picture that lands late would cover this one
    thumbnail_ = StartTask(LoadThumbnail(downloadUrl));
}

// The whole picture, at its own size.
Task TouchVoicePopup::LoadThumbnail(std::string url) {
    co_await CommonWebRequest::Texture(
        std::move(url),
        [this](const TexturePtr& texture) { Find<Picture>("PopupBackGround/ThumbnailTexture").texture = texture; }, 0,
        0);
}

void TouchVoicePopup::SetTouchVoiceInfoDto(const std::vector<TouchVoiceInfoDto>& voices) {
    Node& spots = Find("PopupBackGround/TouchVoiceGrid");
    for (const TouchVoiceInfoDto& voice : voices) {
        // The spot is found by node name: a touchPosition of "3" looks for TouchVoiceButton3.
        Node* spot = spots.TryFind("TouchVoiceButton" + voice.touchPosition);
        if (!spot || !VoicePath(voice.voiceFileName)) continue;
        spot->SetActive(true);
        spot->Get<Button>().onTap.Add(
            Bind(&TouchVoicePopup::OnTouchVoiceButton, voice.voiceFileName, voice.displayComment.value_or("")));
    }
}

// The name is taken by value because the coroutine still needs it after the download has suspended
// it.
TaskOf<AudioClipPtr> TouchVoicePopup::LoadVoice(std::string voiceFileName) {
    const std::optional<Files::Path> path = VoicePath(voiceFileName);
    if (!path) co_return nullptr;
    // The one relative name serves twice: after mSrcDomain as the address, and under the voices'
    // folder as the place on disk.
    if (!Files::Exists(*path)) co_await CommonWebRequest::Download(MasterDao::mSrcDomain + voiceFileName, *path, false);
    // The file's presence decides whether the download succeeded, so a failed one ends in null
    // here.
    if (!Files::Exists(*path)) {
        co_await NextFrame();
        co_return nullptr;
    }
    try {
        co_return AudioClip::FromFile(*path);
    } catch (const MediaError&) {
        co_return nullptr;  // a damaged file plays nothing
    }
}

Task TouchVoicePopup::OnTouchVoiceButton(std::string voiceFileName, std::string displayComment) {
    if (AudioClipPtr clip = co_await LoadVoice(std::move(voiceFileName))) PlayAudio(clip, displayComment);
}

void TouchVoicePopup::PlayAudio(const AudioClipPtr& clip, const std::string& displayComment) {
    Node& balloon = Find("PopupBackGround/TouchVoiceCommentBg");
    balloon.SetActive(true);
    balloon.Find<Label>("Label").SetText(displayComment);

    PlayKept(VoiceObject(), clip, kDefaultVolume);  // it stops only at the close button
    // The timer of an earlier caption would hide this one too soon: after a 5 second line tapped 3
    // seconds ago, the new caption would vanish in 2.
    hideComment_.Stop();
    hideComment_ = StartTask(HideCommentAfter(clip->Length()));
}

// The node is made into the caller's own reference, so later calls find it and put the new clip on
// the same source in place of the old. The volume preference is read at each play.
void TouchVoicePopup::PlayKept(Ref<Node>& voice, const AudioClipPtr& clip, float defaultVolume) {
    if (!voice) {
        voice = Ref<Node>(Node::Create("TouchVoice"));
        voice->KeepAcrossScenes();
        voice->Add<AudioSource>();
    }
    auto& source = voice->Get<AudioSource>();
    source.SetVolume(Prefs::GetFloat(ScriptEngine::PlaySetting::VOICE_VOLUME, defaultVolume));
    source.clip = clip;
    source.Play();
}

Task TouchVoicePopup::HideCommentAfter(float seconds) {
    co_await WaitSeconds(seconds);
    Find("PopupBackGround/TouchVoiceCommentBg").SetActive(false);
}

Ref<Node>& TouchVoicePopup::VoiceObject() {
    static Ref<Node> voice;
    return voice;
}

void TouchVoicePopup::OnCloseButton() {
    Find("PopupBackGround/TouchVoiceCommentBg").SetActive(false);
    // The reference is emptied as well, so that the next PlayKept finds no node and makes a new
    // one.
    if (Ref<Node>& voice = VoiceObject()) {
        voice->DestroyNow();
        voice = {};
    }
    CommonPopupManager::ClosePopup();
}
