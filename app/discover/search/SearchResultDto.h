// The records of a search: what is asked (`Send`) and what comes back (`Response`, one list for each category).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/data/Row.h"
#include "app/data/master/MCharaDao.h"
#include "app/data/master/MGstoryDao.h"
#include "app/data/master/MTitleDao.h"

struct SearchResultDto {
    enum class Category { all, title, gstory, chara };
    enum class SortType { hit, view_count, review, release_date };
    enum class OrderType { desc, asc };

    /// One search: its words, what to look in, how to sort, and which page. The word lists are its own, so a copy
    /// taken when a request is sent still names that request after the next search has been set up.
    struct Send {
        Send() = default;
        explicit Send(std::string_view searchWords) { SetWords(searchWords); }

        /// Words that begin with "#" are tags and the others free words; each is kept once, in the order typed.
        void SetWords(std::string_view searchWords);
        /// The tags and then the free words, joined by single spaces.
        std::string org_search_words() const;
        bool HasWords() const { return !tags.empty() || !free_words.empty(); }
        Json ToDic() const;
        /// Everything but the words, which `from`'s owner may change while `to` is still in use.
        static void Copy(Send& to, const Send& from);

        Category category = Category::all;
        SortType sort_type = SortType::hit;
        OrderType order_type = OrderType::desc;
        int limit_min = 0;
        int limit_max = 0;
        std::vector<std::string> tags;
        std::vector<std::string> free_words;
    };

    /// What every row of an answer has.
    struct Base {
        void ReadBase(const Json& row);

        float rating_avg = 0;
        int total_rating_count = 0;
        std::string release_date, name, caption;
    };

    struct Title : Base {
        void Read(const Json& row);

        int m_title_id = 0;
        Row<MTitleDto> Dto;
    };

    struct Gstory : Base {
        void Read(const Json& row);

        int m_gstory_id = 0;
        Row<MGstoryDto> Dto;
    };

    struct Chara : Base {
        void Read(const Json& row);

        int m_chara_id = 0;
        int m_gstory_id = 0;
        Row<MCharaDto> Dto;
    };

    template <class T>
    struct List {
        /// A sort or order that is not one of ours keeps the one asked for.
        void ToObj(const Json& list, const Send& sent);

        int limit_min = 0, limit_max = 0;
        SortType sort_type = SortType::hit;
        OrderType order_type = OrderType::desc;
        Rows<T> list;
    };

    struct Response {
        void ToObj(const Json& data, const Send& sent);
        void Clear();

        List<Title> title_list;
        List<Gstory> gstory_list;
        List<Chara> chara_list;
    };

    Send m_Send;
    Response m_Response;
};

constexpr std::array<const char*, 4> FieldNames(SearchResultDto::Category) {
    return {"all", "title", "gstory", "chara"};
}
constexpr std::array<const char*, 4> FieldNames(SearchResultDto::SortType) {
    return {"hit", "view_count", "review", "release_date"};
}
constexpr std::array<const char*, 2> FieldNames(SearchResultDto::OrderType) {
    return {"desc", "asc"};
}
