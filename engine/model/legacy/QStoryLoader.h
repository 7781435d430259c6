// Reads and writes a package of the older story form: a marker byte, the binary XML behind its length, then the files,
// each as its length, ten bytes of name and its data. Lengths are 32 bits, big-endian.
//
// Set a version first. The document and the files stay from one load to the next; Clear drops the document.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/model/legacy/QStory.h"
#include "engine/model/legacy/TinyBinaryXml.h"

namespace ScriptEngine::Legacy {

class QStoryLoader {
public:
    static constexpr std::string_view UTF8 = "utf-8";
    static constexpr std::string_view UTF16 = "utf-16";
    static constexpr std::string_view SJIS = "shift_jis";

    void SetCharset(std::string_view name);  // an unknown name is logged and changes nothing
    void SetVersion23();                     // its data has no root element of its own
    void SetVersion30();
    void Clear() { Xml.reset(); }

    // Failures are logged and give null or false.
    std::shared_ptr<QStory> Load(std::string_view bytes);
    std::shared_ptr<QStory> LoadFile(const std::filesystem::path& path);
    /// Into the document, which must be empty, as after SetVersion30. Always false; only a document that was not
    /// empty logs an error.
    bool Load(const QStory& story);
    bool Save(const std::filesystem::path& path) const;

    void SaveXml(const std::filesystem::path& path) const;  // as ordinary XML; throws FileError

    ::Charset Charset = ::Charset::Utf8;
    std::optional<TinyBinaryXml> Xml;
    std::shared_ptr<QStory::ResourceMap> Resources = std::make_shared<QStory::ResourceMap>();
};

}  // namespace ScriptEngine::Legacy
