// Feeds arbitrary bytes to the story readers. libFuzzer drives these (scripts/fuzz), and the engine's tests replay the
// files in corpus/<name>/ through them. A target answers whether its input gave a story, and throws when it finds a
// fault.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/model/Adapter.h"
#include "engine/model/CipherLoader.h"
#include "engine/model/Loader.h"
#include "engine/model/legacy/QStoryLoader.h"
#include "platform/io/Settings.h"

namespace Fuzz {

using namespace ScriptEngine;

// Whatever loads can be labelled and written, and what is written as JSON loads again.
inline bool Exercise(const std::shared_ptr<StoryBody>& story) {
    if (!story) return false;
    story->ResetLabelTable();
    Adapter::SaveXml(*story).ToString();
    if (!Loader().TryLoad(Loader(story).ToQs4j())) throw std::logic_error("A written package does not load");
    story->GarbageCollectResources();
    return true;
}

inline bool Package(std::string_view bytes) {
    Settings::Set("STORY_CIPHER_SEED", "fuzz");
    return Exercise(Loader().TryLoad(bytes));
}

inline bool Cipher(std::string_view bytes) {
    bool loads = Package(std::string(CipherLoader::HEADER).append(bytes));
    std::string data(bytes);
    if (CipherLoader::Decode(CipherLoader::Encode(data)) != bytes) throw std::logic_error("The cipher loses bytes");
    return loads;
}

inline bool ScenarioXml(std::string_view bytes) {
    PackageWriter writer;
    writer.PushHeader(Loader::HEADER_XML);
    writer.Push(Loader::INDEX_XML, bytes);
    return Package(writer.Bytes);
}

inline bool Vertical(std::string_view bytes) {
    Config::Instance()->preLoadFlag = 1;
    return Exercise(Loader().TryLoadJsonFile(bytes));
}

// The first byte, which the reader skips, picks the version and the charset.
inline bool OlderForm(std::string_view bytes) {
    const unsigned mode = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
    Legacy::QStoryLoader reader, writer;
    mode & 1 ? reader.SetVersion30() : reader.SetVersion23();
    reader.Charset = static_cast<Charset>(mode >> 1 & 3);
    auto story = reader.Load(bytes);
    if (!story) return false;
    reader.Xml->WriteBinaryXml(reader.Charset);
    writer.SetVersion30();
    writer.Load(*story);
    return static_cast<bool>(writer.Xml->Root);
}

inline const std::map<std::string, bool (*)(std::string_view)> kTargets{
    {"package", Package}, {"cipher", Cipher}, {"xml", ScenarioXml}, {"vertical", Vertical}, {"legacy", OlderForm},
};

}  // namespace Fuzz
