// An album picture with spots that speak: a tap fetches the character's line once, plays it at the reader's voice
// volume and shows it as a caption while it lasts.
#pragma once

#include "app/data/story/StoryDetailDao.h"
#include "platform/core/Binder.h"
#include "platform/core/Ref.h"
#include "platform/io/Files.h"
#include "platform/media/AudioClip.h"

class TouchVoicePopup : public Component {
public:
    static void Describe(Binder<TouchVoicePopup>& bind);

    void SetThumnailTexture(std::string textureUrl);
    /// Binds each voice to its spot. A spot that the picture does not have is left out.
    void SetTouchVoiceInfoDto(const std::vector<TouchVoiceInfoDto>& voices);

    /// Where a voice is kept; nothing for a name that would leave the voices' folder.
    static std::optional<Files::Path> VoicePath(const std::string& voiceFileName);
    /// Fetches the voice once and reads it; null when it cannot be had or read. A failure shows nothing.
    static TaskOf<AudioClipPtr> LoadVoice(std::string voiceFileName);
    /// Plays the clip on `voice`, a node that outlives the scene, made on first use: so a voice plays to its end when
    /// its popup goes with the scene, and stops only when its owner destroys the node. The reader's voice volume holds,
    /// else `defaultVolume`.
    static void PlayKept(Ref<Node>& voice, const AudioClipPtr& clip, float defaultVolume);

    /// The picture's address, as last set.
    std::string downloadUrl;
    bool isRoll = false;

private:
    Task OnTouchVoiceButton(std::string voiceFileName, std::string displayComment);
    void PlayAudio(const AudioClipPtr& clip, const std::string& displayComment);
    Task HideCommentAfter(float seconds);
    void OnCloseButton();
    /// The one voice that plays, across scenes, until a close button ends it.
    static Ref<Node>& VoiceObject();

    Task LoadThumbnail(std::string url);

    TaskHandle hideComment_, thumbnail_;
};
