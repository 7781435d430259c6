// Turn the bytes of a file into an asset, on any thread. Each gives null for bytes that it cannot read.
#pragma once

#include <string>

#include "platform/draw/Texture.h"
#include "platform/media/AudioClip.h"

namespace Tarnix::Decoders {

TexturePtr ToTexture(const std::string& bytes, const std::string& name);
AudioClipPtr ToAudioClip(const std::string& bytes, const std::string& name);

}  // namespace Tarnix::Decoders
