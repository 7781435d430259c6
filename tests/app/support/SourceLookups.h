// Finds, in the sources of the app and the engine, the node paths that the code looks up by a literal name
// (`Find("Body/Info")`, `TryFind<Label>("Name")` and the helpers that pass a name on to them), and where each is looked
// up from: below a component's own node, or below the top node of a layout file that the code instantiates.
//
// It reads C++ the way a person skims it: function by function, following the nodes that locals and members are set
// to (`Node& row = Find("Table/Row")`, `page_ = &Find("Page")`, a clone of a found node, a method that returns one).
// What it cannot follow (a node handed in as a parameter, a path put together at run time) it counts and leaves.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

struct SourceLookup {
    /// The component class below whose node the path starts, or empty when it starts at a layout's top node.
    std::string className;
    /// The layout whose top node the path starts at, when `className` is empty.
    std::string layout;
    std::string path;
    /// "app/story/detail/StoryDetailTabs.cpp:146"
    std::string where;
    /// `TryFind` expects that the node may be missing.
    bool isTry = false;
    /// When set, the path starts at the node that the class's layout gives this field, as `page="@ScrollPanel"`.
    std::string field;
    /// The place in the file: a look-up in a function that is handed several nodes is found once for each.
    std::size_t token = 0;
};

/// A component that code adds to a node that a class's layout, or a layout, holds: `GetNode().Add<StoryReviewPanel>()`.
struct SourceAttachment {
    std::string className;  // or empty, with `layout`
    std::string layout;
    std::string path;
    std::string field;
};

/// A layout that code instantiates below a node that a class's layout, or a layout, holds, under a name of its own.
struct SourceGraft {
    SourceAttachment parent;
    std::string layout;
    std::string name;
};

struct SourceLookups {
    std::vector<SourceGraft> grafts;
    /// By the class added.
    std::map<std::string, std::vector<SourceAttachment>> attachments;
    std::vector<SourceLookup> found;
    /// Look-ups by a literal path whose starting node could not be followed.
    std::vector<std::string> unfollowed;
    /// Look-ups whose path is put together at run time.
    int builtAtRunTime = 0;
    /// Each class's base classes, as declared.
    std::map<std::string, std::set<std::string>> bases;
};

/// Reads every .cpp and .h below `folders` of `root`.
SourceLookups ReadSourceLookups(const std::filesystem::path& root, const std::vector<std::string>& folders);
