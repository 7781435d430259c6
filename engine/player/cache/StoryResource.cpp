/*
 * Keeps story scripts in the download cache under their scenario id and turns them back into story
 * bodies. Importing sorts the bytes by their first characters: a package is saved as it came,
 * while animation data becomes a small generated story with its files packed in. Loading checks
 * the cache, reads the bytes and leaves the parsed body in `story`. A package's file name and the
 * parser both follow the host's vertical setting, so it has to be the same at saving and at
 * loading.
 */
#include "engine/player/cache/StoryResource.h"

#include "engine/Host.h"
#include "engine/model/Loader.h"
#include "engine/player/Logged.h"
#include "engine/player/cache/DownloadClient.h"
#include "framework/Debug.h"
#include "platform/io/Files.h"

namespace ScriptEngine {
namespace {

constexpr std::string_view kAnimationHeader = "{\"v";  // Lottie data opens with its version
constexpr std::string_view kPackageHeader = "QS4";

std::shared_ptr<StoryResource> current;

DownloadClient& Cache() {
    return DownloadClient::Singleton();
}

// Throws when the bytes end inside the header.
bool HasHeader(std::string_view bytes, std::string_view header) {
    // Bytes that are a shorter beginning of the header, as "QS" is of "QS4", count as a cut file
    // rather than an unknown one. Empty bytes begin any header, so they throw as well.
    if (bytes.size() < header.size() && header.starts_with(bytes)) throw std::out_of_range("The file is cut short");
    return bytes.starts_with(header);
}

// Shows the animation behind two lines, over and over.
std::shared_ptr<Sheet> AnimationSheet(const std::string& id) {
    auto sheet = std::make_shared<Sheet>();
    auto& block = sheet->Add<ArticleBlock>();
    auto& animation = block.Add<ArticleAnimation>();
    animation.Uri = id + ".swf";
    animation.Add<ActFix>(FarType::BACKGROUND, AnchorType::CENTER);
    block.Add<ArticlePiece>("first").Add<ArticleText>().Message = "アニメーションの再生を始めます";
    block.Add<ArticlePiece>().Add<ArticleText>().Message = "うまく再生できたでしょうか？";
    // Goes back to the piece labelled "first", which closes the loop.
    block.Add<ArticlePiece>().Add<ActJump>().ToLabel = "first";
    return sheet;
}

}  // namespace

std::shared_ptr<StoryResource> StoryResource::Instance() {
    if (!current) current = std::make_shared<StoryResource>();
    return current;
}

// Null drops the installed instance, and the next `Instance` call makes a plain one. Whoever still
// holds the former one keeps it alive.
void StoryResource::SetInstance(std::shared_ptr<StoryResource> resource) {
    if (current) Debug::Log("[DUPLICATED] StoryResource");
    current = std::move(resource);
}

void StoryResource::SetConfig(const Config& config) {
    if (!_Config) _Config = Config::Instance();
    _Config->Merge(config);
}

std::string StoryResource::GetCurrentCacheName(const std::string& id) const {
    return id + (Host::Instance().IsVerticalStory() ? ".json" : ".bytes");
}

bool StoryResource::IsCurrentReady(const std::string& id) const {
    return Cache().GetStatus(GetCurrentCacheName(id)) == DownloadClient::CacheStatus::Ready;
}

bool StoryResource::IsCurrentRequesting(const std::string& id) const {
    return Cache().GetStatus(GetCurrentCacheName(id)) == DownloadClient::CacheStatus::Requesting;
}

bool StoryResource::IsCurrentError(const std::string& id) const {
    (void)Cache().GetStatus(GetCurrentCacheName(id));
    return false;
}

void StoryResource::ClearCurrentStatus(const std::string& id) {
    Cache().ClearStatus(GetCurrentCacheName(id));
}

std::optional<std::string> StoryResource::ImportStory(const std::filesystem::path& path) {
    std::optional<std::string> id;
    if (path.extension() == ".bytes") {
        Logged("", "@", [&] { id = ImportStory(path.parent_path(), path.stem(), Files::Read(path)); });
    }
    return id;
}

std::optional<std::string> StoryResource::ImportStory(const std::optional<std::filesystem::path>& dir,
                                                      const std::string& id, std::string_view bytes) {
    // Stays false for bytes with neither header, and for an animation that comes without a folder.
    bool isStored = false;
    Logged("", "@", [&] {
        if (HasHeader(bytes, kAnimationHeader)) {
            // The bytes serve here to tell the kind; what gets packed is read from the folder.
            isStored = dir && LoadAnimation(id, *dir);
        } else if (HasHeader(bytes, kPackageHeader)) {
            isStored = Cache().Save(GetCurrentCacheName(id), bytes);
        }
    });
    return isStored ? std::optional(id) : std::nullopt;
}

bool StoryResource::LoadAnimation(const std::string& id, const std::filesystem::path& dir) {
    const auto files = Files::List(dir);
    if (files.empty()) return false;

    auto body = std::make_shared<StoryBody>();
    body->Id = id;
    body->Title = "Flash Animation";
    body->AddSheet(AnimationSheet(id));
    for (const auto& file : files) {
        // A file belongs to the animation when its name begins with the id: for "walk", both
        // walk.bytes and walk_0.png are packed.
        if (!file.filename().native().starts_with(id)) continue;
        if (const auto resource = Resource::Load(file)) body->Resources.Set(resource->Name, *resource);
    }
    Loader(body).SaveQs4j(Cache().GetPath(id + ".bytes"));
    return true;
}

std::shared_ptr<StoryBody> StoryResource::LoadCurrentStory(const std::string& id) {
    // A missing or empty file gives null and leaves `story` as it was, while bytes that reach the
    // parser replace it with whatever comes out, null included.
    const auto bytes = IsCurrentReady(id) ? Cache().LoadBytes(GetCurrentCacheName(id)) : std::nullopt;
    return bytes && !bytes->empty() ? LoadCurrentStoryBytes(*bytes) : nullptr;
}

std::shared_ptr<StoryBody> StoryResource::LoadCurrentStoryBytes(std::string_view bytes) {
    Loader loader;
    return story = Host::Instance().IsVerticalStory() ? loader.TryLoadJsonFile(bytes) : loader.TryLoad(bytes);
}

void StoryResource::DeleteCaches() {
    for (const auto& file : Cache().ListupFiles("bytes")) Delete(file.stem());
}

void StoryResource::Delete(const std::string& id) {
    Cache().Delete(GetCurrentCacheName(id));
}

}  // namespace ScriptEngine
