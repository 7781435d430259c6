// Steps through the owned pictures of an album, and lets a picture with voices speak where it is tapped. A picture
// that speaks has no save button; the others can be saved into the gallery, each time under a new name.
#pragma once

#include "app/personal/album/TouchVoiceListData.h"
#include "platform/core/Binder.h"
#include "platform/draw/Texture.h"
#include "platform/media/AudioClip.h"

class AlbumPreviewPopup : public Component {
public:
    static constexpr char RESOURCE_DIR[] = "TouchVoice";
    static constexpr float DEFAULT_VOLUME = 0.5f;

    static void Describe(Binder<AlbumPreviewPopup>& bind);

    void SetThumnailTexture(std::string textureUrl, std::vector<std::string> previewList);
    void SetTouchVoiceBaseData(std::vector<TouchVoiceListData> list);

    void OnTapNextAlbum() { Step(1); }
    void OnTapPrevAlbum() { Step(-1); }
    Task OnSaveButton();
    void OnCloseButton();
    Task OnTouchVoiceButton(std::string voiceFileName, std::string displayComment);

    /// The position after `current` by `step`, going round at the ends.
    static int StepFrom(int current, int step, int count);
    /// Ends a voice that is playing, and hides its caption.
    void EndVoice();

    std::string downloadUrl;
    std::vector<std::string> textureUrlList;
    int currentId = 0;
    std::optional<std::vector<TouchVoiceListData>> touchVoiceList;
    bool isRoll = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Step(int step);
    void RequestPicture();
    void CheckPictureType();
    void PlayAudio(const AudioClipPtr& clip, const std::string& displayComment);
    Task HideCommentAfter(float seconds);

    bool hasFades_ = false;
    TexturePtr shown_;
    TaskHandle loading_, hideComment_;
};
