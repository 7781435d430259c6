// Every node that the code looks up by a literal path is in the layout of the class that looks it up, so that a
// misspelt or moved node fails here rather than in front of a reader.

#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include "platform/core/Binder.h"
#include "platform/io/Paths.h"
#include "platform/io/Resources.h"
#include "platform/layout/Layout.h"
#include "platform/layout/LayoutSource.h"
#include "tests/app/support/SourceLookups.h"
#include "tests/support/SceneTest.h"

namespace {

namespace fs = std::filesystem;

/// Look-ups of nodes that no layout holds, each with its reason: the file, and the start of the path.
struct Known {
    const char* file;
    const char* path;
    const char* reason;
};

const Known kKnown[] = {
    {"app/personal/debug/DebugPanelRe.cpp", "GACHAFULLOPEN", "the debug menu's lists are made as it opens"},
    {"app/vote/VoteHomeSceneController.cpp", "List/ScrollPanel/ContentsTable/",
     "the rows of the vote's home are made from its reply"},
    {"app/economy/coupon/CouponStoryContainer.cpp", "StoryBase",
     "the row template leaves the grid for the list itself before the first row is made"},
    {"app/gacha/coupon/CouponGachaListPopup.cpp", "Grid", "the coupon list is a copy of its hidden template"},
};

const Known* KnownFor(const SourceLookup& lookup) {
    for (const Known& known : kKnown) {
        if (lookup.where.starts_with(std::string(known.file) + ":") && lookup.path.starts_with(known.path)) {
            return &known;
        }
    }
    return nullptr;
}

bool IsLayout(const std::string& path) {
    static const std::set<std::string> kOtherKinds{"Theme", "Piece", "Sprites"};
    return !kOtherKinds.contains(LayoutSource::Read(path).Name());
}

struct Host {
    std::string layout;
    Node* node;
    std::string className;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The reference that a layout gives a class's field, as `page="@ScrollPanel"`, where one element of the file that
/// carries the class sets it.
std::optional<std::string> FieldReference(const std::string& layout, const std::string& className,
                                          const std::string& field) {
    static std::map<std::string, std::string> texts;
    auto [at, isNew] = texts.emplace(layout, "");
    if (isNew) at->second = ReadText(fs::canonical(Paths::Share() / "assets") / (layout + ".xml"));
    static const std::regex tag("<(\\w+)\\b([^>]*)>");
    const std::regex value("(^|\\s)(?:\\w+\\.)?" + field + "=\"@([^\"]*)\"");
    const std::regex component("component=\"[^\"]*\\b" + className + "\\b");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(at->second.begin(), at->second.end(), tag); it != std::sregex_iterator();
         ++it) {
        const std::string name = (*it)[1], attributes = (*it)[2];
        std::smatch reference;
        if ((name == className || std::regex_search(attributes, component)) &&
            std::regex_search(attributes, reference, value)) {
            found.insert(reference[2]);
        }
    }
    if (found.size() != 1) return std::nullopt;
    return *found.begin();
}

/// What a reference names: below the node, or else below each of its ancestors in turn.
Node* Referenced(Node& from, const std::string& reference) {
    if (reference == ".") return &from;
    for (Node* node = &from; node; node = node->Parent()) {
        if (Node* found = node->TryFind(reference)) return found;
    }
    return nullptr;
}

class LayoutPathsTest : public SceneTest {
protected:
    /// Builds every layout and notes, for each component class, the nodes that carry one.
    void BuildLayouts() {
        for (const std::string& path : Resources::List("", ".xml")) {
            if (!IsLayout(path)) continue;
            Node& holder = Node::Create(path);
            holder.SetActive(false);
            try {
                Layout::Load(path).Build(&holder);
            } catch (const ContentError&) {
                continue;  // the layouts test reports it
            }
            for (Component* component : holder.AllBelow<Component>(Node::Search::All)) {
                if (const ComponentClass* kind = ComponentClass::Of(*component)) {
                    hosts_[kind->name].push_back({path, &component->GetNode(), kind->name});
                }
            }
        }
    }

    /// The nodes of `className` and of the classes derived from it: those that layouts carry, and those that code
    /// adds the class to.
    std::vector<Host> HostsOf(const std::string& className, const SourceLookups& sources, int depth = 0) {
        std::vector<Host> all;
        for (const auto& [name, hosts] : hosts_) {
            if (DerivesFrom(name, className, sources, 0)) all.insert(all.end(), hosts.begin(), hosts.end());
        }
        if (depth > 4) return all;
        for (const auto& [name, attachments] : sources.attachments) {
            if (!DerivesFrom(name, className, sources, 0)) continue;
            for (const SourceAttachment& attachment : attachments) {
                for (const Host& host : NodesOf(attachment, sources, depth))
                    all.push_back({host.layout, host.node, name});
            }
        }
        return all;
    }

    /// The nodes that an attachment names, with the layouts they are in.
    std::vector<Host> NodesOf(const SourceAttachment& attachment, const SourceLookups& sources, int depth) {
        std::vector<Host> nodes;
        if (!attachment.layout.empty()) {
            if (Node* top = LayoutTop(attachment.layout)) {
                if (Node* node = top->TryFind(attachment.path)) nodes.push_back({attachment.layout, node, ""});
            }
            return nodes;
        }
        for (const Host& host : HostsOf(attachment.className, sources, depth + 1)) {
            Node* from = host.node;
            if (!attachment.field.empty()) {
                const auto reference = FieldReference(host.layout, host.className, attachment.field);
                from = reference ? Referenced(*host.node, *reference) : nullptr;
            }
            if (Node* node = from ? from->TryFind(attachment.path) : nullptr) nodes.push_back({host.layout, node, ""});
        }
        return nodes;
    }

    /// Builds, below each node that code instantiates a layout in, that layout under the name the code gives it.
    void Graft(const SourceLookups& sources) {
        for (const SourceGraft& graft : sources.grafts) {
            for (const Host& host : NodesOf(graft.parent, sources, 0)) {
                try {
                    Layout::Instantiate(graft.layout, *host.node).name = graft.name;
                } catch (const ContentError&) {
                }
            }
        }
    }

    static bool DerivesFrom(const std::string& name, const std::string& base, const SourceLookups& sources, int depth) {
        if (name == base) return true;
        const auto at = sources.bases.find(name);
        if (at == sources.bases.end() || depth > 8) return false;
        return std::ranges::any_of(
            at->second, [&](const std::string& parent) { return DerivesFrom(parent, base, sources, depth + 1); });
    }

    Node* LayoutTop(const std::string& path) {
        auto [at, isNew] = tops_.emplace(path, nullptr);
        if (isNew) {
            Node& holder = Node::Create(path);
            holder.SetActive(false);
            try {
                at->second = &Layout::Instantiate(path, holder);
            } catch (const ContentError&) {
            }
        }
        return at->second;
    }

    std::map<std::string, std::vector<Host>> hosts_;
    std::map<std::string, Node*> tops_;
};

TEST_F(LayoutPathsTest, EveryLiteralPathIsInItsLayout) {
    const fs::path root = fs::canonical(Paths::Share() / "assets").parent_path();
    const SourceLookups sources = ReadSourceLookups(root, {"app", "engine"});
    BuildLayouts();
    Graft(sources);

    std::set<std::pair<std::string, std::size_t>> checked;
    std::set<std::pair<std::string, std::size_t>> withoutLayout, partly;
    std::set<const Known*> used;
    std::set<std::string> classesWithoutLayout;
    std::map<std::pair<std::string, std::size_t>, std::vector<std::string>> wrong;
    std::map<std::pair<std::string, std::size_t>, std::size_t> readings;
    std::set<std::pair<std::string, std::size_t>> tries;
    for (const SourceLookup& lookup : sources.found) {
        ++readings[{lookup.where, lookup.token}];
        if (lookup.isTry) tries.insert({lookup.where, lookup.token});
    }
    for (const SourceLookup& lookup : sources.found) {
        std::vector<std::string> lacking;
        int hostCount = 0;
        if (!lookup.layout.empty()) {
            Node* top = LayoutTop(lookup.layout);
            if (!top) {
                withoutLayout.insert({lookup.where, lookup.token});
                continue;
            }
            hostCount = 1;
            if (!top->TryFind(lookup.path)) lacking.push_back(lookup.layout);
        } else {
            const std::vector<Host> hosts = HostsOf(lookup.className, sources);
            if (hosts.empty()) {
                withoutLayout.insert({lookup.where, lookup.token});
                classesWithoutLayout.insert(lookup.className);
                continue;
            }
            for (const Host& host : hosts) {
                Node* from = host.node;
                if (!lookup.field.empty()) {
                    // A field that this layout does not set from a reference is set from code, or not at all.
                    const auto reference = FieldReference(host.layout, host.className, lookup.field);
                    from = reference ? Referenced(*host.node, *reference) : nullptr;
                    if (!from) continue;
                }
                ++hostCount;
                if (!from->TryFind(lookup.path)) lacking.push_back(host.layout + " " + from->Path());
            }
            if (hostCount == 0) {
                withoutLayout.insert({lookup.where, lookup.token});
                classesWithoutLayout.insert(lookup.className);
                continue;
            }
        }
        checked.insert({lookup.where, lookup.token});
        // A class that several layouts carry may look up what only some of them have, behind a test of which one it
        // is in (the small shop has no tickets' tab): a path that none of them has is wrong.
        if (std::ssize(lacking) < hostCount) {
            if (!lacking.empty()) partly.insert({lookup.where, lookup.token});
            if (!lacking.empty() && std::getenv("LAYOUT_PATHS_PARTLY")) {
                std::cout << lookup.where << " " << lookup.className << " \"" << lookup.path << "\" not in "
                          << lacking.front() << (lookup.isTry ? " (may miss)" : "") << "\n";
            }
            continue;
        }
        if (const Known* known = KnownFor(lookup)) {
            used.insert(known);
            continue;
        }
        wrong[{lookup.where, lookup.token}].push_back(
            lookup.where + ": " + (lookup.className.empty() ? lookup.layout : lookup.className) + " looks up \"" +
            lookup.path + "\", which is not below " + lacking.front() +
            (lacking.size() > 1 ? " (nor " + std::to_string(lacking.size() - 1) + " more)" : ""));
    }
    // A look-up in a function that callers hand several nodes is followed from each of them. There, one that may miss
    // (`TryFind`) is wrong only when it misses from all of them; a plain one, from any.
    for (const auto& [site, failures] : wrong) {
        if (tries.contains(site) && failures.size() < readings[site]) continue;
        for (const std::string& failure : failures) ADD_FAILURE() << failure;
    }
    std::cout << checked.size() << " look-ups by a literal path checked (" << partly.size()
              << " of them find their node in only some of the layouts that carry their class); "
              << withoutLayout.size() << " in classes that no layout carries (" << classesWithoutLayout.size()
              << " classes); " << sources.unfollowed.size()
              << " by a literal path from a node that could not be followed; " << sources.builtAtRunTime
              << " by a path made at run time\n";
    if (std::getenv("LAYOUT_PATHS_PARTLY")) {
        for (const std::string& name : classesWithoutLayout) std::cout << "no layout carries " << name << "\n";
    }
    for (const Known& known : kKnown) {
        EXPECT_TRUE(used.contains(&known))
            << known.file << " \"" << known.path << "\" is found now: its entry among the known ones can go";
    }
    // The reader of the sources follows most look-ups; if it stopped, this test would pass on nothing.
    EXPECT_GT(checked.size(), 2000u);
}

}  // namespace
