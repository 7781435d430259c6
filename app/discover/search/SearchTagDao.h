// The search tags, the stories recommended for the reader, and which titles carry which tags: fetched once a run.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct SearchTagDto {
    struct Tag {
        void Read(const Json& row);

        int m_search_tag_id = 0;
        /// As shown and searched, beginning with "#".
        std::string name;
        /// The genre's label in the title list.
        std::string search_keyword;
    };

    std::vector<Tag> _tags;
};

class SearchTagDao {
public:
    using IdMap = std::map<std::string, std::vector<int>>;

    /// Sends nothing once it has succeeded.
    static TaskOf<bool> Using();
    static void Reset() { isDone = false; }

    /// The entry whose key reads as `id`.
    static std::optional<std::vector<int>> GetTitleTagList(int titleId, const std::optional<IdMap>& map);
    static std::optional<std::vector<int>> GetTagTitleList(int tagId, const std::optional<IdMap>& map);
    /// The tag of that id in the server's list.
    static const SearchTagDto::Tag* FindTag(int tagId);

    static inline bool isDone = false;
    static inline SearchTagDto _Dto;
    /// Empty until the first answer.
    static inline std::optional<std::vector<int>> RecommendGstoryIdList;
    static inline std::optional<IdMap> TitleAndTagList;
    static inline std::optional<IdMap> TagAndTitleList;
};
