/*
 * Finds a picture by name and hands out the same texture until it expires. `Get` looks in the
 * dynamic and static maps, then among the jobs begun by `Prepare`, then tries to join two halves,
 * and last decodes from the story's bytes; what it finds outside the two maps is registered as
 * dynamic. `Sweep` counts dynamic textures down and `Get` winds them up again. `Build` has to
 * supply the story before pictures can be read from it. The workers run `Make`, which touches none
 * of the maps.
 */
#include "engine/player/cache/TextureManager.h"

#include <algorithm>

#include "engine/SiteConfig.h"
#include "engine/player/BuiltIn.h"
#include "engine/player/Logged.h"

namespace ScriptEngine {
namespace {

// A pixel is 0xAARRGGBB.
constexpr uint32_t kRgb = 0xFFFFFF;

int Alpha(uint32_t pixel) {
    return pixel >> 24;
}

bool IsLight(uint32_t pixel, uint32_t least) {
    return (pixel >> 16 & 255) >= least && (pixel >> 8 & 255) >= least && (pixel & 255) >= least;
}

// With '+' the second half lies above the first, and with '-' to its right. A missing half stays clear.
TexturePtr Join(const TexturePtr& first, const TexturePtr& second, char sign) {
    // The first half that is there sets the size. Two halves of 100 by 200 joined with '+' make
    // 100 by 400, with the second drawn at (0, 200); with '-' they make 200 by 200, with it at
    // (100, 0).
    const TexturePtr& base = first ? first : second;
    if (!base) return nullptr;
    const int x = sign == '-' ? base->Width() : 0;
    const int y = sign == '+' ? base->Height() : 0;
    const std::string prefix = sign == '+' ? "TextureManager.MakeByVertical(): " : "TextureManager.MakeByHorizonal(): ";

    TexturePtr joined;
    Logged(prefix, [&] {
        joined = Texture::Create(base->Width() + x, base->Height() + y);
        if (first) joined->Overlay(*first);
        if (second && second->Size() != base->Size()) throw std::runtime_error("The halves differ in size");
        if (second) joined->Overlay(*second, x, y);
        Log::Singleton().Info(prefix + (first ? first->name : "NULL") + sign + (second ? second->name : "NULL"));
    });
    return joined;
}

int FullLife() {
    return Site::SystemConfig::Instance().TextureAliveCount();
}

}  // namespace

TextureManager& TextureManager::Singleton() {
    static TextureManager manager;
    return manager;
}

void TextureManager::Build(std::shared_ptr<const StoryBody> story) {
    _Body = std::move(story);
    // Pending jobs were decoding the former story's pictures, so they go. Textures already
    // registered stay until they are swept or cleared.
    _Decoding.clear();
}

void TextureManager::Clear() {
    _DynamicTextures.clear();
    _Decoding.clear();
}

void TextureManager::ClearAll() {
    Clear();
    _StaticTextures.clear();
}

TexturePtr TextureManager::Get(const std::string& name, bool needsEdgeCorrection) {
    const std::string key = FileName::Stem(name);
    if (const auto known = _DynamicTextures.find(key); known != _DynamicTextures.end()) {
        // Asking again restores the full life, which is how a picture in use outlasts the sweeps.
        known->second.Life = FullLife();
        return known->second.Texture;
    }
    if (const auto known = _StaticTextures.find(key); known != _StaticTextures.end()) return known->second;

    TexturePtr texture;
    // `extract` takes the job out of the map whichever way the test goes, so one begun with the
    // other edge correction is dropped and the picture is decoded afresh.
    if (auto decoding = _Decoding.extract(key);
        decoding && decoding.mapped().NeedsEdgeCorrection == needsEdgeCorrection) {
        texture = decoding.mapped().Texture.Take();
    } else if (!(texture = Compose(key))) {
        if (const std::string* data = LoadFromScriptBody(name)) texture = Make(*data, needsEdgeCorrection);
    }
    Register(texture, name, MemoryType::DYNAMIC);
    return texture;
}

void TextureManager::Prepare(const std::vector<std::pair<std::string, bool>>& pictures) {
    for (const auto& [name, needsEdgeCorrection] : pictures) {
        const std::string key = FileName::Stem(name);
        // A name that joins two pictures is made of them in `Get`.
        if (key.find_first_of("+-") != key.npos || _DynamicTextures.contains(key) || _StaticTextures.contains(key) ||
            _Decoding.contains(key)) {
            continue;
        }
        const std::string* data = LoadFromScriptBody(name);
        if (!data) continue;
        // The story is held, so that its bytes outlive a change of story while they are decoded.
        auto decode = [body = _Body, data, needsEdgeCorrection] { return Make(*data, needsEdgeCorrection); };
        _Decoding.emplace(key, Decoding{needsEdgeCorrection, Workers::Run(std::move(decode))});
    }
}

bool TextureManager::IsPreparing() const {
    return std::ranges::any_of(_Decoding, [](const auto& entry) { return !entry.second.Texture.IsDone(); });
}

TexturePtr TextureManager::MakeByVertical(const TexturePtr& up, const TexturePtr& down) {
    return Join(up, down, '+');
}

TexturePtr TextureManager::MakeByHorizonal(const TexturePtr& left, const TexturePtr& right) {
    return Join(left, right, '-');
}

bool TextureManager::TryCopyColor(std::span<std::uint32_t> pixels, int targetIdx, int sourceIdx,
                                  std::uint8_t threshold) {
    const std::uint32_t source = pixels[sourceIdx];
    // The source must be nearly opaque, 201 or more, and not near white itself, or the fringe
    // would be copied on. The target's alpha stays: 0x80FFFFFF beside 0xFF336699 becomes
    // 0x80336699.
    if (Alpha(source) <= 200 || IsLight(source, threshold)) return false;
    pixels[targetIdx] = (pixels[targetIdx] & ~kRgb) | (source & kRgb);
    return true;
}

bool TextureManager::TryCopyColorAlphaZero(std::span<std::uint32_t> pixels, int targetIdx, int sourceIdx) {
    const std::uint32_t source = pixels[sourceIdx];
    if (Alpha(source) < 21) return false;
    // Writes alpha 0, so the target has to be clear already. As a source, the pixel still fails
    // the alpha test above, which keeps the colour from spreading on through a clear area.
    pixels[targetIdx] = source & kRgb;
    return true;
}

void TextureManager::edgeCorrection(const TexturePtr& texture) {
    if (!texture || texture->Height() < 3) return;
    const int width = texture->Width();
    const std::span<std::uint32_t> pixels = texture->EditPixels();
    // The rows are held top first, and the scan goes from the bottom: the row before a pixel lies below it.
    for (int y = texture->Height() - 2; y > 0; --y) {
        // The outermost rows and columns are left out, so the four neighbours of a pixel lie
        // inside the picture.
        for (int x = 1; x < width - 1; ++x) {
            const int at = y * width + x;
            const int alpha = Alpha(pixels[at]);
            // What passes is a clear pixel of any colour, or one of alpha 1 to 249 with red, green
            // and blue all at least 201.
            if (alpha > 249 || (alpha > 0 && !IsLight(pixels[at], 201))) continue;
            // The first neighbour that qualifies wins: below, above, left, right.
            for (const int source : {at + width, at - width, at - 1, at + 1}) {
                if (alpha == 0 ? TryCopyColorAlphaZero(pixels, at, source) : TryCopyColor(pixels, at, source, 200)) {
                    break;
                }
            }
        }
    }
}

// For "face+_a+_b" the split gives "face", "_a" and "_b", so face_a and face_b are fetched through
// `Get`, which caches the halves too. A single sign, as in "sky-blue", is part of an ordinary
// name: null sends `Get` on to the story's files.
TexturePtr TextureManager::Compose(const std::string& key) {
    for (const char sign : {'+', '-'}) {
        const auto parts = Text::Split(key, sign);
        if (parts.size() == 1 || parts[0].empty()) continue;
        if (parts.size() == 2) return nullptr;
        const TexturePtr first = Get(parts[0] + parts[1], false);
        const TexturePtr second = Get(parts[0] + parts[2], false);
        return sign == '+' ? MakeByVertical(first, second) : MakeByHorizonal(first, second);
    }
    return nullptr;
}

// A pointer into the story's bytes is good while that story is held, which is why `Prepare` gives
// its jobs a share in it.
const std::string* TextureManager::LoadFromScriptBody(const std::string& name) const {
    if (!_Body) return nullptr;
    // Without its extension, but within its folder: a name from another folder is another file.
    const auto withoutExtension = [](std::string_view file) {
        const size_t dot = file.rfind('.');
        const size_t folder = file.find_last_of("/\\");
        // In "v1.2/face" the dot belongs to the folder, so nothing is cut off.
        return dot == file.npos || (folder != file.npos && dot < folder) ? file : file.substr(0, dot);
    };
    const std::string_view bare = withoutExtension(name);
    for (const auto& [key, resource] : _Body->Resources) {
        const bool hasExtension = resource.Ext.empty() || resource.Name.ends_with("." + resource.Ext);
        const std::string fullName = hasExtension ? resource.Name : resource.Name + "." + resource.Ext;
        if (fullName != name && withoutExtension(resource.Name) != bare) continue;
        // A picture of the story that was not read is found, as the empty bytes.
        static const std::string kUnread;
        return resource.Data ? &*resource.Data : &kUnread;
    }
    return nullptr;
}

TexturePtr TextureManager::Make(std::string_view data, bool needsEdgeCorrection) {
    const TexturePtr texture = Texture::Decode(data);
    if (!texture) return Texture::Create(4, 4);
    if (needsEdgeCorrection) edgeCorrection(texture);
    return texture;
}

TexturePtr TextureManager::LoadFromResources(const std::string& path, MemoryType type) {
    const TexturePtr texture = Texture::TryLoad(BuiltInPath(path));
    Register(texture, path, type);
    return texture;
}

void TextureManager::Register(TexturePtr texture, const std::string& name, MemoryType type) {
    if (!texture) return;
    texture->name = FileName::Stem(name);
    if (type == MemoryType::STATIC) {
        _StaticTextures[texture->name] = texture;
    } else {
        _DynamicTextures[texture->name] = {FullLife(), texture};
    }
}

void TextureManager::Sweep() {
    std::vector<std::string> expired;
    for (auto& [name, item] : _DynamicTextures) {
        // With a full life of 3, a texture is dropped by the third sweep after its last `Get`.
        if (--item.Life <= 0) expired.push_back(name);
    }
    if (!expired.empty()) Log::Singleton().Info("Sweep(): " + Text::Join(expired, ","));
    // Erased after the loop, since erasing inside it would invalidate the iterator the loop stands
    // on.
    for (const std::string& name : expired) _DynamicTextures.erase(name);
}

}  // namespace ScriptEngine
