/*
 * Turns downloaded bytes into a texture or a sound. The two libraries fail differently, one with a
 * null result and one by throwing `MediaError`, and both end here as a null pointer.
 */
#include "framework/download/Decoders.h"

#include "framework/Debug.h"

namespace Tarnix::Decoders {

TexturePtr ToTexture(const std::string& bytes, const std::string& name) {
    TexturePtr texture = Texture::Decode(bytes);
    if (texture) {
        texture->name = name;
    } else {
        Debug::LogError(bytes.empty() ? "Byte array is null or empty." : "Create texture from bytes failed.");
    }
    return texture;
}

AudioClipPtr ToAudioClip(const std::string& bytes, const std::string& name) {
    try {
        return AudioClip::FromBytes(bytes, name);
    } catch (const MediaError&) {
        return nullptr;
    }
}

}  // namespace Tarnix::Decoders
