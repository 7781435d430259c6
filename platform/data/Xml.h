// An element of an XML document. It is a handle: copies name the same element and keep the document alive.
// Entities of a document type are never expanded, and nesting is bounded.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A malformed document or path.
struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Xml {
public:
    // No element. Reading it gives empty answers; changing it throws.
    Xml() = default;
    explicit operator bool() const { return node_ != nullptr; }

    // Each gives the root element. Errors read "source:line: reason".
    static Xml Parse(std::string_view text, std::string source = "XML");
    static Xml Load(const std::filesystem::path& file);
    static Xml Create(const std::string& rootName);

    std::string Name() const;
    std::string InnerText() const;  // all the text below, in document order
    std::optional<std::string> Attribute(const std::string& name) const;
    std::vector<std::pair<std::string, std::string>> Attributes() const;
    std::vector<Xml> Children() const;  // elements only
    std::string Where() const;          // "source:line", for error messages

    // By XPath, relative ("TEXTS/TEXT") or absolute ("/GAME/NAMES/NAME").
    std::vector<Xml> Select(const std::string& path) const;
    Xml SelectFirst(const std::string& path) const;

    Xml Append(const std::string& name, const std::string& innerText = "") const;  // gives the new child
    void SetInnerText(const std::string& text) const;
    void SetAttribute(const std::string& name, const std::string& value) const;

    std::string ToString() const;  // this element and all below it, without declaration or indentation

private:
    struct Document;

    Xml(std::shared_ptr<Document> document, void* node) : document_(std::move(document)), node_(node) {}

    std::shared_ptr<Document> document_;
    void* node_ = nullptr;
};
