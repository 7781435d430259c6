// A tree of nodes described by an XML file under assets/; docs/layouts.md gives the format.
// A `Layout` is a cheap handle. The file is read once, and every mistake in it is a `ContentError` with file and line.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Binder.h"

class Layout {
public:
    /// No layout. Instantiating it throws `NullReference`.
    Layout() = default;
    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const Layout&) const = default;

    /// By resource path, such as "Prefabs/Popup/MessagePopup". Throws `ContentError` if there is no such file.
    static Layout Load(std::string_view path);
    /// Empty if there is no such file.
    static Layout TryLoad(std::string_view path);
    /// From a text that is no resource; `name` stands for its path. Throws `ContentError` or `XmlError`.
    static Layout Parse(std::string_view text, const std::string& name);
    const std::string& Path() const;

    /// Builds the tree as the last child of `parent`, or at the top of the scene, and names it "<name>(Clone)".
    /// All its fields and references are set before the first create hook runs. A broken layout leaves nothing behind.
    Node& Instantiate(Node* parent = nullptr) const;
    Node& Instantiate(Node& parent) const { return Instantiate(&parent); }
    static Node& Instantiate(std::string_view path, Node* parent = nullptr) { return Load(path).Instantiate(parent); }
    static Node& Instantiate(std::string_view path, Node& parent) { return Load(path).Instantiate(parent); }

    /// Builds every top node of the file under its own name, as in a scene.
    std::vector<Node*> Build(Node* parent = nullptr) const;

    /// Replaces the scene with assets/Scenes/<name>.xml as `Scene::Replace` does. Throws at once if there is none.
    static void LoadScene(const std::string& name);
    /// Reads and plans a layout now, if it is not yet, so that the frame that first builds it only builds. Nothing if
    /// there is no such file; a broken one fails when it is built.
    static void Plan(std::string_view path);
    /// `Plan` for assets/Scenes/<name>.xml.
    static void PlanScene(const std::string& name);

private:
    struct File;

    File& GetFile() const;

    std::shared_ptr<File> file_;
};

/// A field of this type is written as a resource path.
void ParseField(FieldText field, Layout& layout);
