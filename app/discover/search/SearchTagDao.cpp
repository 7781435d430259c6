#include "app/discover/search/SearchTagDao.h"

#include <algorithm>

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "framework/Debug.h"
#include "platform/data/Text.h"

namespace {

std::optional<SearchTagDao::IdMap> ReadMap(const Json& value) {
    SearchTagDao::IdMap map;
    for (const auto& [key, ids] : value.Members()) {
        if (!ids.IsArray()) continue;
        std::vector<int>& entry = map[key];
        for (const Json& id : ids.Items()) entry.push_back(id.ToInt());
    }
    return map;
}

std::optional<std::vector<int>> EntryOf(int id, const std::optional<SearchTagDao::IdMap>& map) {
    if (!map) return std::nullopt;
    for (const auto& [key, list] : *map) {
        if (Text::TryParseInt(key) == id) return list;
    }
    return std::nullopt;
}

}  // namespace

void SearchTagDto::Tag::Read(const Json& row) {
    row.Optional("m_search_tag_id", m_search_tag_id);
    row.Optional("name", name);
    row.Optional("search_keyword", search_keyword);
}

TaskOf<bool> SearchTagDao::Using() {
    if (isDone) co_return true;
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_SEARCH_TAGS);
    if (!reply || !reply->IsObject()) co_return false;
    _Dto._tags.clear();
    if ((*reply)["tags"].IsArray()) {
        for (const Json& row : (*reply)["tags"].Items()) {
            if (row.IsObject()) _Dto._tags.push_back(row.To<SearchTagDto::Tag>());
        }
    }
    try {
        RecommendGstoryIdList.emplace();
        for (const Json& id : (*reply)["recommend_gstory_list"].Items()) {
            const int gstoryId = id.ToInt();
            if (std::ranges::find(*RecommendGstoryIdList, gstoryId) == RecommendGstoryIdList->end()) {
                RecommendGstoryIdList->push_back(gstoryId);
            }
        }
        if ((*reply)["title_and_tag_list"].HasValue()) TitleAndTagList = ReadMap((*reply)["title_and_tag_list"]);
        if ((*reply)["tag_and_title_list"].HasValue()) TagAndTitleList = ReadMap((*reply)["tag_and_title_list"]);
    } catch (const JsonError& error) {
        Debug::LogError(std::string("The search tags were read in part: ") + error.what());
    }
    isDone = true;
    co_return true;
}

std::optional<std::vector<int>> SearchTagDao::GetTitleTagList(int titleId, const std::optional<IdMap>& map) {
    return EntryOf(titleId, map);
}

std::optional<std::vector<int>> SearchTagDao::GetTagTitleList(int tagId, const std::optional<IdMap>& map) {
    return EntryOf(tagId, map);
}

const SearchTagDto::Tag* SearchTagDao::FindTag(int tagId) {
    const auto found = std::ranges::find(_Dto._tags, tagId, &SearchTagDto::Tag::m_search_tag_id);
    return found == _Dto._tags.end() ? nullptr : &*found;
}
