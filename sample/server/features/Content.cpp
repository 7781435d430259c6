// The content host, and the list of its downloadable files.
#include "sample/server/features/Content.h"
#include "sample/server/core/Ciphers.h"
#include "sample/server/core/Feature.h"

namespace {

namespace fs = std::filesystem;

std::string TypeOf(const fs::path& file) {
    static const std::map<fs::path, std::string> kTypes = {{".png", "image/png"},
                                                           {".jpg", "image/jpeg"},
                                                           {".mp3", "audio/mpeg"},
                                                           {".mp4", "video/mp4"},
                                                           {".svg", "image/svg+xml"}};
    auto found = kTypes.find(file.extension());
    return found == kTypes.end() ? "application/octet-stream" : found->second;
}

}  // namespace

Response ServeContent(const Call& call, const std::string& name) {
    std::optional<fs::path> file = FindFileUnder(call.site.content, name);
    return file ? Response{.type = TypeOf(*file), .body = ReadFile(*file)} : Response{.status = 404};
}

namespace {

Response Serve(Call& call) {
    return ServeContent(call, call.path);
}

// An enciphered name stands for a picture of the plain tree.
Response ServeEnciphered(Call& call) {
    fs::path path = call.path;
    std::optional<std::string> name = DecipherPictureName(path.stem(), call.site.Setting("IMAGE_NAME_KEY_WORD"));
    return name ? ServeContent(call, "img/" + *name + path.extension().string()) : Response{.status = 404};
}

// Each folder of dlc/ is named after its group, which is a title's id.
Object ListDownloads(Call& call) {
    std::set<std::string> groups;
    for (const View& group : call.params["download_group_list"].Items()) groups.insert(group.Text());

    std::set<fs::path> names;
    fs::path root = call.site.content / "dlc";
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, noFolder)) {
        fs::path name = entry.path().lexically_relative(root);
        if (entry.is_regular_file() && (groups.empty() || groups.contains(*name.begin()))) names.insert(name);
    }
    Array files = Each(names, [&](const fs::path& name) {
        return Object{{"file_path", name.string()},
                      {"file_dir", ""},
                      {"hash", Md5(ReadFile(root / name))},
                      {"download_group", name.begin()->string()}};
    });
    // True lets the app trust its version list instead of hashing every file before every story.
    return {{"status", true}, {"is_force_calc_hash", true}, {"dlc_list", files}};
}

const Feature kContent([](Routes& routes) {
    routes.Plain("/*", Serve, {.anyone = true});
    routes.Plain("/img/enc/*", ServeEnciphered, {.anyone = true});
    routes.Api("/download_api.php", ListDownloads, {.quiet = true});
});

}  // namespace
