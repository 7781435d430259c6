// The addresses that `MasterDao` builds from the configuration's templates.
#include "app/data/MasterDao.h"
#include "platform/data/Text.h"

namespace {

// Names and enumerators are expanded from the same lists, which makes an enumerator's number the
// index of its name. A key added to the list in the header reaches both.
#define NAME(name) #name,
constexpr const char* kKeyNames[] = {MASTER_KEYS(NAME)};
constexpr const char* kSubKeyNames[] = {MASTER_SUB_KEYS(NAME)};
#undef NAME

const Json& Entry(const Json& table, MasterDao::KEY key, MasterDao::SUB_KEY subKey) {
    return table[kKeyNames[static_cast<int>(key)]][kSubKeyNames[static_cast<int>(subKey)]];
}

// A pattern "a/xxx/" with the word "b" gives "a/b/"; an entry that is not a text gives no folder
// at all.
std::string Folder(MasterDao::KEY key, MasterDao::SUB_KEY subKey, std::string_view word) {
    const Json& pattern = Entry(MasterDao::mSrcFilePath, key, subKey);
    return pattern.IsString() ? Text::Replace(pattern.AsString(), "xxx", word) : "";
}

// The cache value is sent as a whole number, converted as a row's numbers are (null is 0). A value that is no number
// leaves the address without one, as an absent entry does.
std::optional<int64_t> CacheValue(const Json& entry) {
    if (entry.IsAbsent()) return std::nullopt;
    try {
        return entry.ToLong();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string MasterDao::SetPathUrl(std::string path, KEY key, SUB_KEY subKey, int titleId, int gstoryId, int voteId) {
    if (path.empty() || Text::Contains(path, "UNKNOWN")) return {};
    if (key == KEY::none || subKey == SUB_KEY::none) return mSrcDomain + path;

    // Added before the folder is chosen, so the parameter travels with the file name; a path that
    // already has it gets no second one.
    if (!Text::Contains(path, mCacheTypeParamName)) path = SetCacheType(key, subKey, path);
    // A path with a slash counts as complete, and the ids play no part.
    if (Text::Contains(path, "/")) return mSrcDomain + path;
    if (voteId != 0) return mSrcDomain + GetVoteSrcFilePath(key, subKey, voteId) + path;
    // A story id counts only together with a title id, and a vote id takes precedence over both.
    return mSrcDomain + GetSrcFilePath(key, subKey, titleId, titleId != 0 ? gstoryId : 0) + path;
}

std::string MasterDao::GetSrcFilePath(KEY key, SUB_KEY subKey, int titleId, int gstoryId, int storyType) {
    if (storyType == MGstoryDao::TYPE_ALBUM) return "common/album/";
    // An unknown title, or one without a domain name, puts the empty text in place of "xxx".
    Row<MTitleDto> title = mTitleDao.GetDto(titleId);
    return Text::Replace(Folder(key, subKey, title ? title->domainName.value_or("") : ""), "yyy",
                         std::to_string(gstoryId));
}

std::string MasterDao::GetVoteSrcFilePath(KEY key, SUB_KEY subKey, int voteId) {
    return Folder(key, subKey, std::to_string(voteId));
}

std::string MasterDao::SetCacheType(KEY key, SUB_KEY subKey, const std::string& url) {
    if (url.empty() || mCacheTypeParamName.empty()) return url;
    std::optional<int64_t> value = CacheValue(Entry(mCacheType, key, subKey));
    if (!value) return url;
    // With the name "v" and the value 3, "a.png" becomes "a.png?v=3" and "a.png?x=1" becomes
    // "a.png?x=1&v=3".
    return url + (Text::Contains(url, "?") ? "&" : "?") + mCacheTypeParamName + "=" + std::to_string(*value);
}
