/*
 * Keeps one shared `File` per resource path and hands out handles to it. `TryLoad` only checks
 * that the resource exists; the first call of `Tops` reads and plans it, and later builds reuse
 * those plans. `Plan` and `LoadScene` call `Tops` early to bring that work, or its failure,
 * forward.
 */
#include "platform/layout/Layout.h"

#include "platform/core/Scene.h"
#include "platform/io/Resources.h"
#include "platform/layout/LayoutPlanner.h"

struct Layout::File {
    std::string path;
    std::optional<std::vector<NodePlan>> tops;

    /// Read on first use: a screen names many layouts that it may never show.
    const std::vector<NodePlan>& Tops() {
        // If planning throws, `tops` stays empty, so the next call tries again.
        if (!tops) tops = LayoutPlanner::Plan(LayoutSource::Read(path), path);
        return *tops;
    }
};

Layout Layout::Load(std::string_view path) {
    Layout layout = TryLoad(path);
    if (!layout) throw ContentError("there is no layout " + std::string(path));
    return layout;
}

Layout Layout::TryLoad(std::string_view path) {
    // The key is the path as given. Handles are copied out and share the `File`, so plans made
    // through one serve the others. A missing file gets no entry and is looked up again next time.
    static auto& loaded = *new std::map<std::string, Layout, std::less<>>;
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    if (!Resources::Find(path, {".xml"})) return {};

    Layout& layout = loaded[std::string(path)];
    layout.file_ = std::make_shared<File>(File{std::string(path)});
    return layout;
}

Layout Layout::Parse(std::string_view text, const std::string& name) {
    Layout layout;
    // Planned at once, since the text is not kept for later.
    layout.file_ = std::make_shared<File>(File{name, LayoutPlanner::Plan(Xml::Parse(text, name), name)});
    return layout;
}

const std::string& Layout::Path() const {
    return GetFile().path;
}

Node& Layout::Instantiate(Node* parent) const {
    if (GetFile().Tops().size() != 1) LayoutSource{LayoutSource::Read(Path())}.Fail("there must be one top element");
    Node* top = nullptr;
    Node::BuildTogether([&] {
        top = NodePlan::Build(GetFile().Tops(), parent).front();
        top->name += "(Clone)";
    });
    return *top;
}

std::vector<Node*> Layout::Build(Node* parent) const {
    std::vector<Node*> tops;
    Node::BuildTogether([&] { tops = NodePlan::Build(GetFile().Tops(), parent); });
    return tops;
}

void Layout::LoadScene(const std::string& name) {
    const Layout layout = Load("Scenes/" + name);
    layout.GetFile().Tops();  // so that a file that cannot be read does not cost the present scene
    // The handle is captured by value, so the builder keeps the `File` alive after this function
    // returns.
    Scene::Replace(name, [layout] { layout.Build(); });
}

void Layout::Plan(std::string_view path) {
    const Layout layout = TryLoad(path);
    if (!layout) return;
    try {
        layout.GetFile().Tops();
    } catch (const std::exception&) {
        // Told when it is built, where the failure is handled.
    }
}

void Layout::PlanScene(const std::string& name) {
    Plan("Scenes/" + name);
}

Layout::File& Layout::GetFile() const {
    if (!file_) detail::ThrowEmptyRef(typeid(Layout));
    return *file_;
}

void ParseField(FieldText field, Layout& layout) {
    layout = field.text.empty() ? Layout() : Layout::Load(field.text);
}
