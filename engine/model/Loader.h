// Turns a story package, or the JSON script of a vertical story, into a StoryBody, and writes a story as a package.
// No TryLoad throws: what is no package gives null, and what is broken or cut short gives null and an error in the
// engine's log.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Config.h"
#include "engine/model/Package.h"
#include "engine/model/StoryBody.h"
#include "engine/model/StoryJsonConvert.h"

namespace ScriptEngine {

class Loader {
public:
    enum class HeaderType { NONE, JSON, XML };

    static constexpr std::string_view HEADER_JSON = "QS4J";
    static constexpr std::string_view INDEX_JSON = "index.json";
    static constexpr std::string_view HEADER_XML = "QS4X";
    static constexpr std::string_view INDEX_XML = "index.xml";

    // A player hands in its own configuration, whose TextLanguage decides how colour tags are read. Without one the
    // current instance serves.
    explicit Loader(std::shared_ptr<StoryBody> story = nullptr, std::shared_ptr<ScriptEngine::Config> config = nullptr)
        : Story(std::move(story)), Config(std::move(config)) {}

    // A package; a vertical script while the host says that the story is vertical.
    std::shared_ptr<StoryBody> TryLoad(std::string_view bytes);
    std::shared_ptr<StoryBody> TryLoadFile(const std::filesystem::path& path);  // a package
    std::shared_ptr<StoryBody> TryLoadJsonFile(std::string_view bytes);         // a vertical script
    std::optional<StoryJsonConvert::ResourceNames> GetJsonUseImageList(std::string_view bytes);
    // The older data form is not read: this throws std::logic_error "No implementation !".
    [[noreturn]] static std::shared_ptr<StoryBody> LoadDat(const std::filesystem::path& path);

    std::string ToQs4j() const;
    void SaveQs4j(const std::filesystem::path& path) const;  // throws FileError
    // These two log a failure. Scenario XML is written back only in part; see Adapter::SaveXml.
    bool SaveQs4x(const std::filesystem::path& path) const;
    bool SaveQs4c(const std::filesystem::path& path) const;

    HeaderType Header = HeaderType::NONE;  // of the last plain package read
    std::shared_ptr<StoryBody> Story;
    std::shared_ptr<ScriptEngine::Config> Config;

private:
    template <class Read>
    std::shared_ptr<StoryBody> Guarded(Read read);

    std::shared_ptr<StoryBody> ReadPackage(std::string_view bytes);
    std::shared_ptr<StoryBody> ReadPlainPackage(std::string_view bytes);
    std::shared_ptr<StoryBody> RetrieveIndex(std::string_view content);
    std::shared_ptr<StoryBody> RetrieveJson(std::string_view content);
    std::shared_ptr<StoryBody> RetrieveXml(std::string_view content) const;
    std::string Pack(std::string_view header, std::string_view indexName, std::string_view index) const;

    StoryJsonConvert jsonStoryConvert;
};

}  // namespace ScriptEngine
