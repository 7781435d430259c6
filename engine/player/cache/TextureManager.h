// Decodes the story's pictures when they are first asked for, and keeps them for as long as the story keeps asking.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/model/StoryBody.h"
#include "platform/draw/Texture.h"
#include "platform/io/Workers.h"

namespace ScriptEngine {

class TextureManager {
public:
    enum class MemoryType { DYNAMIC, STATIC };  // a static texture stays until `ClearAll`, as the stage goes

    static TextureManager& Singleton();

    void Build(std::shared_ptr<const StoryBody> story);

    // Null when the story has no such picture. "face+_a+_b" stacks face_a below face_b, and "face-_a-_b" sets them side
    // by side. Edge correction takes the white fringe off a cut-out.
    TexturePtr Get(const std::string& name, bool needsEdgeCorrection);
    // Decodes the story's own pictures of these names on the workers, for `Get` to take when it is asked for them
    // with the same edge correction.
    void Prepare(const std::vector<std::pair<std::string, bool>>& pictures);
    bool IsPreparing() const;
    TexturePtr LoadFromResources(const std::string& path, MemoryType type);  // a built-in one; see BuiltIn.h
    void Register(TexturePtr texture, const std::string& name, MemoryType type);

    static TexturePtr Make(std::string_view data, bool needsEdgeCorrection);  // a clear one for data that is no picture
    // Two halves as one picture: `up` at the bottom and `down` above it, or `left` and `right` side by side, each the
    // size of the first that is there. A missing half stays clear; with none there is none.
    static TexturePtr MakeByVertical(const TexturePtr& up, const TexturePtr& down);
    static TexturePtr MakeByHorizonal(const TexturePtr& left, const TexturePtr& right);
    // Clear pixels, and the near-white ones of a soft edge, take a neighbour's colour; their alpha stays.
    static void edgeCorrection(const TexturePtr& texture);
    // The steps of the repair, on pixels 0xAARRGGBB: whether the source gave the target its colour.
    static bool TryCopyColor(std::span<std::uint32_t> pixels, int targetIdx, int sourceIdx, std::uint8_t threshold);
    static bool TryCopyColorAlphaZero(std::span<std::uint32_t> pixels, int targetIdx, int sourceIdx);

    void Sweep();  // one step of the stage has passed
    void Clear();
    void ClearAll();  // the static ones too

private:
    struct TextureItem {
        int Life;  // in steps of the stage
        TexturePtr Texture;
    };
    struct Decoding {
        bool NeedsEdgeCorrection;
        Job<TexturePtr> Texture;
    };

    TexturePtr Compose(const std::string& key);
    const std::string* LoadFromScriptBody(const std::string& name) const;

    std::shared_ptr<const StoryBody> _Body;
    std::map<std::string, TextureItem> _DynamicTextures;
    std::map<std::string, TexturePtr> _StaticTextures;
    std::map<std::string, Decoding> _Decoding;
};

}  // namespace ScriptEngine
