/*
 * Looks up story assets in a list of roots, each a different kind of place: built-in resources, a
 * folder, the script itself or an asset bundle. Bytes and textures are returned directly, from the
 * first root that has them. Sounds and templates are asked of every root and come back through a
 * callback, at once or from a task started on the manager. Such a root needs its Manager, so it
 * has to be added through AddResource before use.
 */
#include "engine/player/cache/ResourceManager.h"

#include "engine/player/BuiltIn.h"
#include "engine/player/Logged.h"
#include "engine/player/cache/TextureManager.h"
#include "framework/Debug.h"
#include "platform/io/Files.h"
#include "platform/io/OnWorker.h"
#include "platform/io/Resources.h"

namespace ScriptEngine {
namespace {

// Carries both outcomes back from the worker, so that an unreadable file can be told from one that
// holds no sound.
struct ReadSound {
    bool isRead = false;
    /// None when what was read is no sound.
    AudioClipPtr clip;
};

// A file that cannot be read ends the load without an answer, its failure told only to the log; one that was read but
// holds no sound answers with none.
Task ReadAudio(std::filesystem::path file, ResourceManager::AudioHandler callback) {
    const ReadSound read = co_await OnWorker([file] {
        ReadSound read;
        std::optional<std::string> bytes = Files::TryRead(file);
        if (!bytes) return read;
        read.isRead = true;
        try {
            read.clip = AudioClip::FromBytes(std::move(*bytes), file.stem().string());
        } catch (const MediaError&) {
        }
        return read;
    });
    if (!read.isRead) {
        Debug::Log(file.string() + " cannot be read");
        co_return;
    }
    callback(read.clip);
}

// Empty when the bundle has no such asset, or when `make` cannot make a T of its bytes.
template <class T, class Make>
T AssetAs(const AssetBundle& bundle, const std::string& filename, Make make) {
    // Entries go by stem, so "sounds/bell.mp3" asks for "bell".
    const std::string name = FileName::Stem(filename);
    const std::string* bytes = bundle.Find(name);
    try {
        return bytes ? make(*bytes, name) : T();
    } catch (const std::runtime_error&) {
        return T();
    }
}

// Keeps the folder: an animation's data and pictures lie beside it.
std::string WithoutExtension(const std::string& filename) {
    const size_t dot = filename.rfind('.');
    const size_t slash = filename.find_last_of("/\\");
    // The name "anim/walk.json" gives "anim/walk". In "v1.2/walk" the last dot lies before the
    // slash and belongs to the folder, so the name is left whole.
    return dot == filename.npos || (slash != filename.npos && dot < slash) ? filename : filename.substr(0, dot);
}

}  // namespace

// The default for a root that can only read bytes; ResourceDirectory loads its textures in its own
// way.
TexturePtr ResourceManager::IResourceRoot::LoadTexture(const std::string& filename) {
    const auto bytes = LoadBytes(filename);
    return bytes ? TextureManager::Make(*bytes, false) : nullptr;
}

std::filesystem::path ResourceManager::GetTempFilePath(const std::string& filename) {
    // A name that would leave the temporary directory gives an empty path.
    return Files::TrySafeJoin(TemporaryDirectory, filename).value_or("");
}

ResourceManager& ResourceManager::AddResource(std::unique_ptr<IResourceRoot> root) {
    root->Manager = this;
    _Roots.push_back(std::move(root));
    return *this;
}

ResourceManager& ResourceManager::AddResources(std::vector<std::unique_ptr<IResourceRoot>> roots) {
    for (auto& root : roots) AddResource(std::move(root));
    return *this;
}

std::optional<std::string> ResourceManager::LoadBytes(const std::string& filename) {
    // Roots are asked in the order they were added, so an earlier one hides a file of the same
    // name in a later one.
    for (const auto& root : _Roots) {
        if (auto bytes = root->LoadBytes(filename)) return bytes;
    }
    return std::nullopt;
}

TexturePtr ResourceManager::LoadTexture(const std::string& filename) {
    for (const auto& root : _Roots) {
        if (auto texture = root->LoadTexture(filename)) return texture;
    }
    return nullptr;
}

std::optional<std::string> ResourceManager::LoadAnimationBytes(const std::string& filename) {
    return LoadBytes(WithoutExtension(filename) + ".bytes");
}

TexturePtr ResourceManager::LoadAnimationTexture(const std::string& filename) {
    return LoadTexture(WithoutExtension(filename) + ".png");
}

void ResourceManager::LoadAudio(const std::string& filename, const AudioHandler& callback) {
    Log::Singleton().Info("LoadAudio(): " + filename);
    // No answer stops the round, so the callback may run several times, with null among the
    // answers, or not at all. The receiver has to cope with that, as ChannelSound::OnLoad does by
    // keeping the first clip.
    for (const auto& root : _Roots) root->LoadAudio(filename, callback);
}

void ResourceManager::LoadObjectTemplate(const std::string& name, const TemplateHandler& callback) {
    Log::Singleton().Info("LoadObjectTemplate(): " + name);
    for (const auto& root : _Roots) root->LoadObjectTemplate(name, callback);
}

void ResourceManager::Remove(const std::string& filename) {
    for (const auto& root : _Roots) root->Remove(filename);
}

void ResourceManager::Remove(const TexturePtr& texture) {
    if (!texture) return;
    // The name is read from the texture, so this has to come before Destroy.
    Remove(texture->name);
    texture->Destroy();
}

void ResourceManager::Clear() {
    for (const auto& root : _Roots) root->Clear();
}

std::optional<std::string> ResourceDirectory::LoadBytes(const std::string& filename) {
    auto bytes = Resources::Read(BuiltInPath(filename), {".bytes", ".json", ".txt"});
    // An empty file counts as missing, which lets the manager go on to the next root.
    return bytes == "" ? std::nullopt : bytes;
}

TexturePtr ResourceDirectory::LoadTexture(const std::string& filename) {
    return Texture::TryLoad(BuiltInPath(filename));
}

void ResourceDirectory::LoadAudio(const std::string& filename, ResourceManager::AudioHandler callback) {
    callback(AudioClip::FromResource(BuiltInPath(filename)));
}

void ResourceDirectory::LoadObjectTemplate(const std::string& name, ResourceManager::TemplateHandler callback) {
    callback(Layout::TryLoad(BuiltInPath(name)));
}

std::optional<std::string> StandardDirectory::LoadBytes(const std::string& filename) {
    const auto file = Files::TrySafeJoin(Dir, filename);
    return file ? Files::TryRead(*file) : std::nullopt;
}

void StandardDirectory::LoadAudio(const std::string& filename, ResourceManager::AudioHandler callback) {
    Clear();
    const auto file = Files::TrySafeJoin(Dir, filename);
    // The handle belongs to the latest read. A missing file starts no task and gives no answer.
    if (file && Files::Exists(*file)) reading_ = Manager->StartTask(ReadAudio(*file, std::move(callback)));
}

std::optional<std::string> ScriptResources::LoadBytes(const std::string& filename) {
    const Resource* resource = _Body ? _Body->Resources.Find(filename) : nullptr;
    // A file of the story that holds no data answers none, so the next root is asked.
    return resource ? resource->Data : std::nullopt;
}

void AssetBundleRoot::LoadAudio(const std::string& filename, ResourceManager::AudioHandler callback) {
    // The lambda captures by value, because the task can outlive this call and the arguments it
    // refers to.
    Manager->StartTask(WithBundle(
        [=](const AssetBundle& bundle) { callback(AssetAs<AudioClipPtr>(bundle, filename, AudioClip::FromBytes)); }));
}

void AssetBundleRoot::LoadObjectTemplate(const std::string& name, ResourceManager::TemplateHandler callback) {
    Manager->StartTask(
        WithBundle([=](const AssetBundle& bundle) { callback(AssetAs<Layout>(bundle, name, Layout::Parse)); }));
}

Task AssetBundleRoot::WithBundle(std::function<void(const AssetBundle&)> use) {
    if (!_Asset) {
        // The bundle is opened at first use, on a worker with its own copy of the path, and then
        // kept. After a failed opening the next request tries again.
        _Asset = co_await OnWorker([file = _Path] { return AssetBundle::Open(file); });
        Log::Singleton().Info("@" + ResourceManager::LocalizePath(_Path) + " " + (_Asset ? "AssetBundle" : ""));
    }
    // Without a bundle the callback does not run; with one, a missing asset still answers with an
    // empty value.
    if (_Asset) use(*_Asset);
}

}  // namespace ScriptEngine
