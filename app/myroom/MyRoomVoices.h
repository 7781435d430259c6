// The room's sounds: his voice as a comment shows, and the room's music. Each is fetched once into the room's own
// sound folder and played from there; the music is turned down while he speaks. A part of the room's scene, which
// holds it and starts its tasks.
#pragma once

#include <optional>
#include <string>

#include "framework/sound/TXSoundUtility.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/io/Files.h"
#include "platform/media/AudioClip.h"

class MyRoomSceneController;
class Node;

class MyRoomVoices {
public:
    explicit MyRoomVoices(MyRoomSceneController& room) : room_(room) {}

    /// Where a voice or the music of the room is kept: under Audio/BGM/MyRoom, by the name before any "?". Nothing for
    /// a name that would leave that folder.
    static std::optional<Files::Path> LocalSoundPath(const std::string& url);
    /// The name before any "?".
    static std::string SoundName(const std::string& url);

    /// The comment whose audio source speaks, from the scene's creation on.
    void Attach(Ref<Node> comment) { comment_ = std::move(comment); }
    /// His voice for the comment on show; a tap on him waits while it is fetched (`isLoad`).
    void PlaySetVoice(std::string voiceurl);
    Task LocalBgmPlay(std::string bgmurl);

    bool isLoad = false;
    bool isDlError = false;
    Tarnix::TXSoundUtility::BGMOption option{.isCrossFade = false, .isLoop = false, .fadeTime = 0};

private:
    Task PlayVoice(std::string voiceurl, Files::Path fullPath);
    void PlayStart(AudioClipPtr clip);
    Task Checking();

    MyRoomSceneController& room_;
    Ref<Node> comment_;
};
