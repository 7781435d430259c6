#include "engine/model/Loader.h"

#include <sstream>
#include <stdexcept>

#include "engine/Host.h"
#include "engine/Log.h"
#include "engine/SiteConfig.h"
#include "engine/model/Adapter.h"
#include "engine/model/ByteReader.h"
#include "engine/model/CipherLoader.h"
#include "platform/core/Trace.h"
#include "platform/data/Encoding.h"
#include "platform/data/Format.h"
#include "platform/io/Files.h"

namespace ScriptEngine {
namespace {

template <class Make>
bool TrySave(const std::filesystem::path& path, Make make) {
    try {
        Files::Write(path, make());
        return true;
    } catch (const std::exception& error) {
        Log::Singleton().Error(Format("{0}@{1}", error.what(), CurrentTrace()));
        return false;
    }
}

}  // namespace

template <class Read>
std::shared_ptr<StoryBody> Loader::Guarded(Read read) {
    try {
        return Story = read();
    } catch (const FileError& error) {
        Log::Singleton().Error(Format("Loader.TryLoad(): {0}", error.what()));
    } catch (const std::exception& error) {
        Log::Singleton().Error(Format("Loader.Load(): {0}@{1}", error.what(), CurrentTrace()));
    }
    return Story = nullptr;
}

std::shared_ptr<StoryBody> Loader::TryLoad(std::string_view bytes) {
    if (Host::Instance().IsVerticalStory()) return TryLoadJsonFile(bytes);
    return Guarded([&] { return ReadPackage(bytes); });
}

std::shared_ptr<StoryBody> Loader::TryLoadFile(const std::filesystem::path& path) {
    return Guarded([&] { return ReadPackage(Files::Read(path)); });
}

std::shared_ptr<StoryBody> Loader::TryLoadJsonFile(std::string_view bytes) {
    return Guarded([&] { return RetrieveJson(Encoding::Decode(bytes, Charset::Utf8)); });
}

std::optional<StoryJsonConvert::ResourceNames> Loader::GetJsonUseImageList(std::string_view bytes) {
    if (!TryLoadJsonFile(bytes)) return std::nullopt;
    return jsonStoryConvert.ResourcesList;
}

std::shared_ptr<StoryBody> Loader::LoadDat(const std::filesystem::path& /*path*/) {
    throw std::logic_error("No implementation !");
}

// The payload is never deciphered again, so wrapping upon wrapping cannot exhaust the stack.
std::shared_ptr<StoryBody> Loader::ReadPackage(std::string_view bytes) {
    if (!bytes.starts_with(CipherLoader::HEADER)) return ReadPlainPackage(bytes);
    auto payload = CipherLoader::Decode(std::make_unique<ByteStream>(bytes));
    if (!payload) return nullptr;
    return Host::Instance().IsVerticalStory() ? TryLoadJsonFile(*payload) : ReadPlainPackage(*payload);
}

std::shared_ptr<StoryBody> Loader::ReadPlainPackage(std::string_view bytes) {
    PackageReader reader(bytes);
    reader.CheckHeader();
    // A file that is no package, or a package without a script, is simply no story; what is broken is logged.
    if (reader.Header != HEADER_XML && reader.Header != HEADER_JSON) return nullptr;
    Header = reader.Header == HEADER_XML ? HeaderType::XML : HeaderType::JSON;

    auto index = reader.Take();
    if (!index) return nullptr;
    auto story = RetrieveIndex(Encoding::Decode(index->Data, Charset::Utf8));
    while (story && !reader.IsEnd()) {
        auto entry = reader.Take();
        // A package cut short, or broken, in one of its files is no story, not one with the files read so far: the
        // player then fetches it again, where read as it stands a cut or missing picture would be shown, and the cut
        // file kept, as if the package were whole.
        if (!entry) throw std::runtime_error("The package is cut short");
        if (entry->Name.empty()) break;
        story->Resources.Set(entry->Name, Resource(entry->Name, std::move(entry->Data)));
    }
    return story;
}

std::shared_ptr<StoryBody> Loader::RetrieveIndex(std::string_view content) {
    // Only the document's own JSON form is an object: a vertical script is a list.
    if (Header == HeaderType::JSON && Text::TrimStart(content).starts_with('{')) {
        return StoryBody::Parse(Json::Parse(content));
    }
    return Host::Instance().IsVerticalStory() ? RetrieveJson(content) : RetrieveXml(content);
}

std::shared_ptr<StoryBody> Loader::RetrieveJson(std::string_view content) {
    if (Site::SystemConfig::Instance().ScriptFileFormat() != Site::ScriptFileFormat::JSON) return nullptr;
    return jsonStoryConvert.CreateStoryBody(content);  // null, and nothing to log, for what is not a list of records
}

std::shared_ptr<StoryBody> Loader::RetrieveXml(std::string_view content) const {
    Adapter adapter((Config ? Config : ScriptEngine::Config::Instance())->TextLanguage);
    return adapter.LoadXml(content) ? adapter.Story : nullptr;
}

std::string Loader::Pack(std::string_view header, std::string_view indexName, std::string_view index) const {
    PackageWriter writer;
    writer.PushHeader(header);
    writer.Push(indexName, index);
    for (const auto& [name, resource] : Story->Resources) writer.Push(resource.Name, resource.Bytes());
    return std::move(writer.Bytes);
}

std::string Loader::ToQs4j() const {
    return Pack(HEADER_JSON, INDEX_JSON, Story->ToHash().Dump());
}

void Loader::SaveQs4j(const std::filesystem::path& path) const {
    Files::Write(path, ToQs4j());
}

bool Loader::SaveQs4x(const std::filesystem::path& path) const {
    return TrySave(path, [&] { return Pack(HEADER_XML, INDEX_XML, Adapter::SaveXml(*Story).ToString()); });
}

bool Loader::SaveQs4c(const std::filesystem::path& path) const {
    return TrySave(path, [&] {
        std::string package = ToQs4j();
        std::stringbuf file;
        if (!CipherLoader::Encode(std::make_unique<std::ostream>(&file), package)) {
            throw std::runtime_error("The package could not be enciphered");
        }
        return std::move(file).str();
    });
}

}  // namespace ScriptEngine
