// The standing loaders of pictures, by the kind of picture.
#pragma once

#include "framework/download/Decoders.h"
#include "framework/download/TXDownloadUtility.h"
#include "framework/resources/TypeResourceLoaderBase.h"
#include "platform/io/OnWorker.h"
#include "platform/ui/Picture.h"

namespace QU4::ResourceLoader {

template <class ID>
class TypeTextureLoader : public TypeResourceLoaderBase<ID, Texture> {
public:
    using TypeResourceLoaderBase<ID, Texture>::TypeResourceLoaderBase;
    using TypeResourceLoaderBase<ID, Texture>::Load;

    /// A failed load leaves the target without a texture.
    void Load(const ID& id, const Ref<Picture>& target) {
        if (target) target->texture = Load(id);
    }

private:
    static TexturePtr Read(const std::string& path) {
        return Tarnix::Decoders::ToTexture(Tarnix::TXLocalFileAccess::Read(path).value_or(""), path);
    }

    TexturePtr ReadFromLocalFile(const std::string& path) const override { return Read(path); }
    TaskOf<TexturePtr> ReadFromLocalFileAsync(std::string path) const override {
        return OnWorker([path] { return Read(path); });
    }
    TexturePtr ReadFromResources(const std::string& path) const override { return Texture::TryLoad(path); }
    void UnloadFromResources(Texture& texture) const override { Texture::Unload(texture.name); }
    /// Clamped at its edges. The painter samples without anisotropy, which is level 1.
    void InitializeResource(Texture& texture) const override { texture.wrap = Texture::Wrap::Clamp; }
    TaskOf<TexturePtr> DownloadAndGetResource(std::string url, std::string savePath) const override {
        co_return (co_await Tarnix::TXDownloadUtility::StartDownloadTexture2D(url, savePath)).asset;
    }
};

namespace TextureLoader {

extern TypeTextureLoader<int> CardThumb, CardMedium, CardLarge, CharaBustUp, Item;
extern TypeTextureLoader<std::string> CharaSD, Promaido, Default, DefaultEncoded;

}  // namespace TextureLoader

}  // namespace QU4::ResourceLoader
