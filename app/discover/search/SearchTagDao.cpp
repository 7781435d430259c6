#include "app/discover/search/SearchTagDao.h"

#include <algorithm>

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/discover/DiscoverPaths.h"
#include "framework/Debug.h"
#include "platform/data/Text.h"

// Every key is optional: one left out keeps its field as it was.
void SearchTagDto::Tag::Read(const Json& row) {
    row.Optional("m_search_tag_id", m_search_tag_id);
    row.Optional("name", name);
    row.Optional("search_keyword", search_keyword);
}

void SearchTagDao::init() {
    if (!isDone) Debug::LogError("The search tags are read before they were fetched");
    if (!titleAndTagList) titleAndTagList.emplace();
}

TaskOf<bool> SearchTagDao::Using() {
    if (isDone) co_return true;
    init();
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_SEARCH_TAGS);
    // An answer that is no object is asked for again at the next visit, rather than taken for a run without tags.
    if (!reply || !reply->IsObject()) co_return false;

    const Json& data = *reply;
    m_Dto.m_Response._tags.clear();
    if (const Json tags = data[SearchTagDto::Response::key_tags]; tags.IsArray()) {
        // A tag with a value of the wrong kind is left out: the failure would otherwise end the screen's start
        // unhandled.
        for (const Json& tag : tags.Items()) {
            try {
                if (tag.IsObject()) m_Dto.m_Response._tags.push_back(tag.To<SearchTagDto::Tag>());
            } catch (const JsonError&) {
            }
        }
    }
    try {
        recommendGstoryIdList.clear();
        if (const Json ids = data["recommend_gstory_list"]; ids.HasValue()) {
            for (const Json& id : ids.Items()) {
                const int gstoryId = id.ToInt();
                if (std::ranges::find(recommendGstoryIdList, gstoryId) == recommendGstoryIdList.end()) {
                    recommendGstoryIdList.push_back(gstoryId);
                }
            }
        }
        if (const Json map = data["title_and_tag_list"]; map.HasValue()) titleAndTagList = map.Members();
        if (const Json map = data["tag_and_title_list"]; map.HasValue()) tagAndTitleList = map.Members();
    } catch (const std::exception& error) {
        Debug::LogError("何かしらエラーしてます。");
        Debug::LogException(error);
    }
    isDone = true;
    co_return true;
}

std::optional<std::vector<int>> SearchTagDao::GetTitleTagList(int titleId, const std::optional<IdListMap>& map) {
    if (!map) return std::nullopt;
    for (const auto& [key, value] : *map) {
        if (Text::TryParseInt(key) != titleId) continue;
        if (!value.IsArray()) return std::nullopt;
        try {
            return value.To<std::vector<int>>();
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}
