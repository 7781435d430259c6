// The search tags, the stories recommended beside the results, and which titles carry which tags: fetched once a run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct SearchTagDto {
    struct Tag {
        void Read(const Json& row);

        int m_search_tag_id = 0;
        std::string name;            // as shown and searched, with its "#"
        std::string search_keyword;  // the genre label of the title list
    };
    struct Response {
        static constexpr char key_tags[] = "tags";
        std::vector<Tag> _tags;
    };
    Response m_Response;
};

class SearchTagDao {
public:
    /// An id written as text, to the ids that go with it, in the order sent.
    using IdListMap = Json::MemberMap;

    /// Sends nothing once a fetch has succeeded; after a failed one it asks again.
    static TaskOf<bool> Using();
    static void Reset() { isDone = false; }
    static void init();

    static SearchTagDto& Dto() {
        init();
        return m_Dto;
    }
    static const std::vector<int>& RecommendGstoryIdList() { return recommendGstoryIdList; }
    static const std::optional<IdListMap>& TitleAndTagList() {
        init();
        return titleAndTagList;
    }
    static const std::optional<IdListMap>& TagAndTitleList() { return tagAndTitleList; }

    /// The list of the first entry whose key reads as `titleId`; nothing when there is none or it is no list.
    static std::optional<std::vector<int>> GetTitleTagList(int titleId, const std::optional<IdListMap>& map);
    static std::optional<std::vector<int>> GetTagTitleList(int tagId, const std::optional<IdListMap>& map) {
        return GetTitleTagList(tagId, map);
    }

    static inline bool isDone = false;
    static inline SearchTagDto m_Dto;
    static inline std::vector<int> recommendGstoryIdList;
    static inline std::optional<IdListMap> titleAndTagList;
    static inline std::optional<IdListMap> tagAndTitleList;
};
