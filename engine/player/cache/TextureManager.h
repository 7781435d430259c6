// Decodes the story's pictures when they are first asked for, and keeps them for as long as the story keeps asking.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/model/StoryBody.h"
#include "platform/draw/Texture.h"

namespace ScriptEngine {

class TextureManager {
public:
    enum class MemoryType { DYNAMIC, STATIC };  // a static texture stays for the run

    static TextureManager& Singleton();

    void Build(std::shared_ptr<const StoryBody> story) { _Body = std::move(story); }

    // Null when the story has no such picture. "face+_a+_b" stacks face_a below face_b, and "face-_a-_b" sets them side
    // by side. Edge correction takes the white fringe off a cut-out.
    TexturePtr Get(const std::string& name, bool needsEdgeCorrection);
    TexturePtr LoadFromResources(const std::string& path, MemoryType type);  // a built-in one; see BuiltIn.h
    void Register(TexturePtr texture, const std::string& name, MemoryType type);

    static TexturePtr Make(std::string_view data, bool needsEdgeCorrection);  // a clear one for data that is no picture

    void Sweep();  // one step of the stage has passed
    void Clear() { _DynamicTextures.clear(); }

private:
    struct TextureItem {
        int Life;  // in steps of the stage
        TexturePtr Texture;
    };

    TexturePtr Compose(const std::string& key);
    const std::string* LoadFromScriptBody(const std::string& name) const;

    std::shared_ptr<const StoryBody> _Body;
    std::map<std::string, TextureItem> _DynamicTextures;
    std::map<std::string, TexturePtr> _StaticTextures;
};

}  // namespace ScriptEngine
