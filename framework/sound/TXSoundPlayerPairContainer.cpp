#include "framework/sound/TXSoundPlayerPairContainer.h"

namespace Tarnix::Core {

void TXSoundPlayerPairContainer::Initialize(Node& parent, SoundType type) {
    container_[FIRST] = parent.AddChild(TXSoundUtility::TypeName(type) + "FIRST").Add<TXSoundPlayer>();
    container_[SECOND] = parent.AddChild(TXSoundUtility::TypeName(type) + "SECOND").Add<TXSoundPlayer>();
    main_ = FIRST;
    SetVolume(TXSoundUtility::GetVolume(type));
    SetMute(TXSoundUtility::GetMute(type));
}

bool TXSoundPlayerPairContainer::IsPlaying() const {
    return NullCheck() && (container_[FIRST]->Source().IsPlaying() || container_[SECOND]->Source().IsPlaying());
}

void TXSoundPlayerPairContainer::Play(const AudioClipInfo& audioClipInfo) {
    if (!NullCheck()) return;
    if (audioClipInfo.type == SoundType::BGM && audioClipInfo.option.isCrossFade) {
        container_[main_]->ForceStop(audioClipInfo.option.fadeTime);
        ChangeMain();
    } else if (container_[main_]->IsFading()) {
        container_[main_]->ForceStop(0);
    }
    container_[main_]->PlayAsync(audioClipInfo);
}

void TXSoundPlayerPairContainer::Stop(float fadeTime) {
    if (!NullCheck()) return;
    for (const auto& player : container_) player->ForceStop(fadeTime);
}

void TXSoundPlayerPairContainer::SetVolume(float volume) {
    if (!NullCheck()) return;
    for (const auto& player : container_) player->Source().SetVolume(volume);
}

void TXSoundPlayerPairContainer::SetMute(bool mute) {
    if (!NullCheck()) return;
    for (const auto& player : container_) player->Source().SetMute(mute);
}

}  // namespace Tarnix::Core
