// Finds files by name in an ordered list of places. A user adds one to its own node, and gives it the roots it wants:
//
//     node.Add<ResourceManager>().AddResource<ResourceDirectory>();
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/StoryBody.h"
#include "engine/player/stage/AssetBundle.h"
#include "platform/core/Component.h"
#include "platform/draw/Texture.h"
#include "platform/layout/Layout.h"
#include "platform/media/AudioClip.h"

namespace ScriptEngine {

class ResourceManager : public Component {
public:
    using AudioHandler = std::function<void(AudioClipPtr)>;
    using TemplateHandler = std::function<void(Layout)>;

    // One place to look. By itself it has nothing.
    class IResourceRoot {
    public:
        virtual ~IResourceRoot() = default;

        virtual std::optional<std::string> LoadBytes(const std::string&) { return std::nullopt; }
        virtual TexturePtr LoadTexture(const std::string& filename);  // decodes what LoadBytes gives
        virtual void LoadAudio(const std::string&, AudioHandler callback) { callback(nullptr); }
        virtual void LoadObjectTemplate(const std::string&, TemplateHandler callback) { callback({}); }
        virtual void Remove(const std::string&) {}
        virtual void Clear() {}

        ResourceManager* Manager = nullptr;
    };

    static inline std::string TemporaryDirectory;  // where a stage story's sounds and movies lie
    // Empty for a name that leaves that folder.
    static std::filesystem::path GetTempFilePath(const std::string& filename);
    static std::string LocalizePath(const std::string& path) { return "file://" + path; }

    ResourceManager() = default;
    ResourceManager(const ResourceManager&) = delete;

    ResourceManager& AddResource(std::unique_ptr<IResourceRoot> root);
    /// The roots in the order given, after those already there.
    ResourceManager& AddResources(std::vector<std::unique_ptr<IResourceRoot>> roots);
    template <class Root, class... Arguments>
    ResourceManager& AddResource(Arguments&&... arguments) {
        return AddResource(std::make_unique<Root>(std::forward<Arguments>(arguments)...));
    }

    // The first root that has the file answers.
    std::optional<std::string> LoadBytes(const std::string& filename);
    TexturePtr LoadTexture(const std::string& filename);
    // The same for a vector animation's data (".bytes") and pictures (".png"), whatever extension the name has.
    std::optional<std::string> LoadAnimationBytes(const std::string& filename);
    TexturePtr LoadAnimationTexture(const std::string& filename);

    // Every root answers by itself: at once, later or never, and perhaps with nothing.
    void LoadAudio(const std::string& filename, const AudioHandler& callback);
    void LoadObjectTemplate(const std::string& name, const TemplateHandler& callback);

    void Remove(const std::string& filename);
    void Remove(const TexturePtr& texture);  // forgotten under its name, then destroyed
    void Clear();                            // releases what the roots hold; they stay in the list

private:
    std::vector<std::unique_ptr<IResourceRoot>> _Roots;
};

// The built-in resources; see BuiltIn.h. Answers at once.
class ResourceDirectory : public ResourceManager::IResourceRoot {
public:
    std::optional<std::string> LoadBytes(const std::string& filename) override;
    TexturePtr LoadTexture(const std::string& filename) override;
    void LoadAudio(const std::string& filename, ResourceManager::AudioHandler callback) override;
    void LoadObjectTemplate(const std::string& name, ResourceManager::TemplateHandler callback) override;
};

// A folder, which no name can leave. A sound comes some frames later, and a missing one never.
class StandardDirectory : public ResourceManager::IResourceRoot {
public:
    explicit StandardDirectory(std::filesystem::path dir) : Dir(std::move(dir)) {}

    std::optional<std::string> LoadBytes(const std::string& filename) override;
    void LoadAudio(const std::string& filename, ResourceManager::AudioHandler callback) override;
    void Clear() override { reading_.Stop(); }

    std::filesystem::path Dir;

private:
    TaskHandle reading_;
};

// The files packed into a story.
class ScriptResources : public ResourceManager::IResourceRoot {
public:
    explicit ScriptResources(std::shared_ptr<const StoryBody> body) : _Body(std::move(body)) {}

    std::optional<std::string> LoadBytes(const std::string& filename) override;

private:
    std::shared_ptr<const StoryBody> _Body;
};

// A bundle file, loaded when first asked for. Without one it never answers.
class AssetBundleRoot : public ResourceManager::IResourceRoot {
public:
    explicit AssetBundleRoot(std::filesystem::path path) : _Path(std::move(path)) {}

    void LoadAudio(const std::string& filename, ResourceManager::AudioHandler callback) override;
    void LoadObjectTemplate(const std::string& name, ResourceManager::TemplateHandler callback) override;
    void Clear() override { _Asset.reset(); }

private:
    Task WithBundle(std::function<void(const AssetBundle&)> use);

    std::filesystem::path _Path;
    std::optional<AssetBundle> _Asset;
};

}  // namespace ScriptEngine
