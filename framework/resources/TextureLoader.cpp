#include "framework/resources/TextureLoader.h"

#include "framework/resources/ResourcePathResolver.h"

namespace QU4::ResourceLoader::TextureLoader {
namespace {

constexpr bool kEnciphered = true, kPlain = false;

template <class ID>
ResourceSources<ID> Sources(const char* pattern, bool encode, int maxCacheCount) {
    using namespace ResourcePathResolver;
    return {.getDownloadURL = [=](const ID& id) { return GetImageDownloadURL(pattern, FormatValue(id), encode); },
            .getSavePath = [=](const ID& id) { return GetImageLocalFilePath(pattern, FormatValue(id), encode); },
            .validateId = [](const ID& id) { return id > ID(); },
            .maxCacheCount = maxCacheCount};
}

}  // namespace

TypeTextureLoader<int> CardThumb(Sources<int>("/thumbnail/thumbnail_l/{0}.png", kEnciphered, 0));
TypeTextureLoader<int> CardMedium(Sources<int>("/card/card_m/{0}.jpg", kEnciphered, 100));
TypeTextureLoader<int> CardLarge(Sources<int>("/card/card_l/{0}.jpg", kEnciphered, 10));
TypeTextureLoader<int> CharaBustUp(Sources<int>("/full/{0}.png", kEnciphered, 10));
TypeTextureLoader<int> Item(Sources<int>("/item/{0}.png", kPlain, 0));
TypeTextureLoader<std::string> CharaSD(Sources<std::string>("/sd/{0}.png", kEnciphered, 10));
TypeTextureLoader<std::string> Promaido(Sources<std::string>("/item/{0}", kPlain, 0));
TypeTextureLoader<std::string> Default(Sources<std::string>("{0}", kPlain, 0));
TypeTextureLoader<std::string> DefaultEncoded(Sources<std::string>("{0}", kEnciphered, 0));

}  // namespace QU4::ResourceLoader::TextureLoader
