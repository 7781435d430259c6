/*
 * Turns resource paths into files by searching a shared, ordered list of root folders. `Find`
 * gives the first match, `Read` loads it, and `List` merges the names found under the roots. The
 * list has no lock, so add roots before workers look anything up.
 */
#include "platform/io/Resources.h"

#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace Resources {
namespace {

// Never destroyed: workers may still ask while the program exits.
std::vector<Files::Path>& Roots() {
    static auto& roots = *new std::vector{Paths::Share() / "assets", Paths::Share() / "generated"};
    return roots;
}

}  // namespace

std::optional<Files::Path> Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    // Root order outranks extension order: with {".mp3", ".wav"}, a tap.wav in an added root wins
    // over a tap.mp3 in assets.
    for (const Files::Path& root : Roots()) {
        for (std::string_view extension : extensions) {
            auto file = Files::TrySafeJoin(root, std::string(path).append(extension));
            if (file && Files::Exists(*file)) return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Read(std::string_view path, std::initializer_list<std::string_view> extensions) {
    auto file = Find(path, extensions);
    return file ? Files::TryRead(*file) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::set<std::string> paths;
    for (const Files::Path& root : Roots()) {
        auto start = folder.empty() ? root : Files::TrySafeJoin(root, folder);
        if (!start) break;
        for (const Files::Path& file : Files::ListRecursive(*start)) {
            std::string path = file.lexically_relative(root);
            // Root and extension are cut off, so Sounds/tap.mp3 is listed as Sounds/tap. The set
            // sorts the names and merges a file present in several roots into one.
            if (path.ends_with(extension)) paths.insert(path.substr(0, path.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

void AddRoot(const Files::Path& folder) {
    Roots().insert(Roots().begin(), folder);
}

}  // namespace Resources
