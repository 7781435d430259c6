/*
 * Wraps pugixml so that callers see only handles, each a shared document and a bare node pointer.
 * Parse loads the tree, then checks what pugixml tolerates, and failures carry the source and
 * line. Reading goes through NodeOf, where a null handle gives empty answers, and changing goes
 * through Changeable, which throws. Elements pushed out by SetInnerText stay in the tree under a
 * separate top-level element, so that handles to them remain valid.
 */
#include "platform/data/Xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/io/Files.h"

namespace {

// Check and CollectText call themselves for each level, so this bounds the stack that a parsed
// document can take.
constexpr int kMaxDepth = 256;

pugi::xml_node NodeOf(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

// pugixml silently ignores changes to a null node, so without this a failed selection would lose
// them unnoticed.
pugi::xml_node Changeable(void* node) {
    if (!node) throw XmlError("There is no XML element to change");
    return NodeOf(node);
}

// Elements have an empty value, so only text and CDATA add anything. Visiting a node before its
// children keeps document order.
void CollectText(pugi::xml_node node, std::string& text) {
    text += node.value();
    for (pugi::xml_node child : node.children()) CollectText(child, text);
}

}  // namespace

// Shared by all handles to one document. It owns the nodes they point at, which is why every
// handle holds it.
struct Xml::Document {
    std::string Where(ptrdiff_t offset) const {
        auto line = 1 + (std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin());
        return source + ':' + std::to_string(line);
    }

    [[noreturn]] void Fail(ptrdiff_t offset, const std::string& reason) const {
        throw XmlError(Where(offset) + ": " + reason);
    }

    // Refuses what the parser lets pass.
    void Check(pugi::xml_node node, int depth) const {
        // The root has depth 0 and 256 is still allowed. Text nodes count as a level too. Failing
        // before going deeper bounds this recursion as well.
        if (depth > kMaxDepth) Fail(node.offset_debug(), "Elements are nested too deeply");
        std::vector<std::string_view> names;
        for (pugi::xml_attribute attribute : node.attributes()) names.push_back(attribute.name());
        // Sorting brings equal names together, so comparing neighbours finds every repetition.
        std::sort(names.begin(), names.end());
        if (auto twice = std::adjacent_find(names.begin(), names.end()); twice != names.end()) {
            Fail(node.offset_debug(), "The attribute \"" + std::string(*twice) + "\" is given twice");
        }
        for (pugi::xml_node child : node.children()) Check(child, depth + 1);
    }

    // A second top-level element, named so that no path can select it by name.
    pugi::xml_node Detached() { return tree.child("#") ? tree.child("#") : tree.append_child("#"); }

    pugi::xml_document tree;
    std::string source = "XML";
    // Byte offsets of the line feeds, ascending as the binary search needs. Empty for a created
    // document.
    std::vector<ptrdiff_t> lineEnds;
};

Xml Xml::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    // Must come before loading, since a parse error already needs them for its line number.
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) document->lineEnds.push_back(at);

    // pugixml copies the buffer, so `text` need not outlive this call.
    pugi::xml_parse_result result = document->tree.load_buffer(text.data(), text.size());
    if (!result) document->Fail(result.offset, result.description());
    pugi::xml_node root = document->tree.document_element();
    // Comments and the declaration are dropped by the default parse options, so they do not count
    // as siblings here.
    if (root.next_sibling()) document->Fail(root.next_sibling().offset_debug(), "There is more than one root element");
    document->Check(root, 0);
    return {document, root.internal_object()};
}

Xml Xml::Load(const std::filesystem::path& file) {
    try {
        return Parse(Files::Read(file), file);
    } catch (const FileError& error) {
        // Lets callers catch XmlError alone, whether the file is unreadable or malformed.
        throw XmlError(error.what());
    }
}

Xml Xml::Create(const std::string& rootName) {
    auto document = std::make_shared<Document>();
    return {document, document->tree.append_child(rootName.c_str()).internal_object()};
}

std::string Xml::Name() const {
    return NodeOf(node_).name();
}

std::string Xml::InnerText() const {
    std::string text;
    CollectText(NodeOf(node_), text);
    return text;
}

// A missing attribute gives nothing, while one that is present but empty gives "".
std::optional<std::string> Xml::Attribute(const std::string& name) const {
    if (pugi::xml_attribute attribute = NodeOf(node_).attribute(name.c_str())) return attribute.value();
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Xml::Attributes() const {
    std::vector<std::pair<std::string, std::string>> all;
    for (pugi::xml_attribute attribute : NodeOf(node_).attributes())
        all.emplace_back(attribute.name(), attribute.value());
    return all;
}

std::vector<Xml> Xml::Children() const {
    std::vector<Xml> elements;
    for (pugi::xml_node child : NodeOf(node_).children()) {
        if (child.type() == pugi::node_element) elements.push_back({document_, child.internal_object()});
    }
    return elements;
}

std::string Xml::Where() const {
    return document_ ? document_->Where(NodeOf(node_).offset_debug()) : "";
}

std::vector<Xml> Xml::Select(const std::string& path) const {
    std::vector<Xml> elements;
    try {
        pugi::xpath_node_set matches = NodeOf(node_).select_nodes(path.c_str());
        // XPath results come in no promised order; sorting puts them in document order, on which
        // SelectFirst relies.
        matches.sort();
        for (const pugi::xpath_node& match : matches) {
            // A match that is an attribute has no node and is left out, so "@id" selects nothing.
            if (match.node()) elements.push_back({document_, match.node().internal_object()});
        }
    } catch (const pugi::xpath_exception& error) {
        // Also reached when the path is valid XPath but gives no nodes, such as "count(a)".
        throw XmlError("Bad path \"" + path + "\": " + error.what());
    }
    return elements;
}

// With no match the handle is empty, so reading can go on from it without a check.
Xml Xml::SelectFirst(const std::string& path) const {
    std::vector<Xml> elements = Select(path);
    return elements.empty() ? Xml() : elements.front();
}

// The child goes last. Changeable throws on an empty handle before anything is added.
Xml Xml::Append(const std::string& name, const std::string& innerText) const {
    Xml child(document_, Changeable(node_).append_child(name.c_str()).internal_object());
    child.SetInnerText(innerText);
    return child;
}

void Xml::SetInnerText(const std::string& text) const {
    pugi::xml_node node = Changeable(node_);
    // Handles may still name the child elements, so these move out of the tree rather than being freed.
    while (pugi::xml_node child = node.first_child()) {
        if (child.type() == pugi::node_element) {
            // The moved element keeps its attributes and children and stays in memory as long as
            // the document.
            document_->Detached().append_move(child);
        } else {
            node.remove_child(child);
        }
    }
    // An empty text adds no node at all, so the element is left without children.
    if (!text.empty()) node.text().set(text.c_str());
}

// Overwrites an attribute of that name if there is one, so a name is not repeated, which Check
// would refuse on reading.
void Xml::SetAttribute(const std::string& name, const std::string& value) const {
    pugi::xml_node node = Changeable(node_);
    pugi::xml_attribute attribute = node.attribute(name.c_str());
    (attribute ? attribute : node.append_attribute(name.c_str())).set_value(value.c_str());
}

std::string Xml::ToString() const {
    std::ostringstream text;
    NodeOf(node_).print(text, "", pugi::format_raw, pugi::encoding_utf8);
    return text.str();
}
