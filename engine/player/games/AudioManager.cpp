/*
 * Registers both components and turns the layout's sound path into the clip that a node plays when
 * it is enabled.
 */
#include "engine/player/games/AudioManager.h"

#include "platform/core/Binder.h"

namespace ScriptEngine::Selector {

REGISTER_COMPONENT(AudioManager);
REGISTER_COMPONENT(AudioData);

void AudioData::Describe(Binder<AudioData>& bind) {
    bind.Field<std::string>("sound",
                            [](AudioData& data, std::string path) { data._clip = AudioClip::FromResource(path); });
}

}  // namespace ScriptEngine::Selector
