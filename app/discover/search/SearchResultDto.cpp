/*
 * Turns typed search text into a request and a JSON reply into rows that can be drawn. SetWords
 * fills the two word lists, ToDic writes the request, and Response::ToObj passes a list's object
 * on to ListBase::ToObj, which makes a row from an entry. A row reads its ids first and then looks
 * up its master record by them, which may find nothing.
 */
#include "app/discover/search/SearchResultDto.h"

#include <algorithm>

#include "app/data/MasterDao.h"
#include "platform/data/Text.h"

namespace {

constexpr char kIdeographicSpace[] = "\u3000", kFullwidthNumberSign[] = "\uFF03";

void AddOnce(SearchResultDto::Words& words, std::string word) {
    if (std::ranges::find(words, word) == words.end()) words.push_back(std::move(word));
}

template <class T>
void ReadIf(const Json& dic, std::string_view key, T& field) {
    if (dic.Has(key)) field = dic[key].To<T>();
}

}  // namespace

void SearchResultDto::Send::SetWords(const std::string& search_words) {
    // Both lists are emptied in place, not replaced, so a Send that shares them through Copy sees
    // the new words as well.
    tags.clear();
    free_words.clear();
    if (search_words.empty()) return;
    // Wide blanks and wide number signs become their ASCII forms before the split, so both ways of
    // typing divide alike, and a run of blanks gives no empty words.
    std::string text = Text::Replace(search_words, kIdeographicSpace, " ");
    text = Text::Replace(text, kFullwidthNumberSign, "#");
    for (std::string& piece : Text::SplitNonEmpty(text, " ")) {
        AddOnce(piece.starts_with('#') ? tags : free_words, std::move(piece));
    }
}

void SearchResultDto::Send::Copy(Send& to, const Send& from) {
    to.category = from.category;
    to.limit_min = from.limit_min;
    to.limit_max = from.limit_max;
    to.sort_type = from.sort_type;
    to.order_type = from.order_type;
    to.tags.Share(from.tags);
    to.free_words.Share(from.free_words);
}

std::string SearchResultDto::Send::org_search_words() const {
    // A real copy, since appending to the shared list would change the tags themselves. Grouping
    // loses the typed order: tag #a and free word b give "#a b" even if b was typed first.
    std::vector<std::string> words = tags;
    words.insert(words.end(), free_words.begin(), free_words.end());
    return Text::Join(words, " ");
}

Json SearchResultDto::Send::ToDic() const {
    return {{key_category, category},
            {key_sort_type, sort_type},
            {key_order_type, order_type},
            {key_free_words, static_cast<const Words::List&>(free_words)},
            {key_tags, static_cast<const Words::List&>(tags)},
            {key_limit_min, limit_min},
            {key_limit_max, limit_max}};
}

void SearchResultDto::Base::ToObj(const Json& dic) {
    const Json& rating = dic["total_rating_avg"];
    // The average may come as a number or as text: "4.5" reads as 4.5, and text that cannot be
    // parsed becomes 0.
    if (rating.HasValue()) {
        rating_avg = rating.IsNumber() ? rating.ToFloat() : Text::TryParseFloat(rating.ToString()).value_or(0);
    }
    ReadIf(dic, "total_rating_count", total_rating_count);
    ReadIf(dic, "target_release_date", release_date);
    ReadIf(dic, "target_name", name);
    ReadIf(dic, "caption", caption);
}

void SearchResultDto::Title::ToObj(const Json& dic) {
    Base::ToObj(dic);
    ReadIf(dic, "m_title_id", m_title_id);
    Dto = MasterDao::mTitleDao.GetDto(m_title_id);
    category = Category::title;
}

void SearchResultDto::Gstory::ToObj(const Json& dic) {
    Base::ToObj(dic);
    ReadIf(dic, "m_gstory_id", m_gstory_id);
    Dto = MGstoryDao::Singleton().GetDto(m_gstory_id);
    category = Category::gstory;
}

void SearchResultDto::Chara::ToObj(const Json& dic) {
    Base::ToObj(dic);
    ReadIf(dic, "m_chara_id", m_chara_id);
    ReadIf(dic, "m_gstory_id", m_gstory_id);
    Dto = MasterDao::mCharaDao.GetDto(m_chara_id);
    category = Category::chara;
}

void SearchResultDto::ListBase::ToObj(const Json& dic, const Send& request) {
    ReadIf(dic, key_limit_min, limit_min);
    ReadIf(dic, key_limit_max, limit_max);
    if (dic.Has(key_sort_type)) {
        const int sort = dic[key_sort_type].ToInt();
        // A number is cast only inside the enumeration's range: 3 becomes release_date, 4 falls
        // back to the request.
        sort_type = sort >= 0 && sort <= 3 ? static_cast<SortType>(sort) : request.sort_type;
    }
    if (dic.Has(key_order_type)) {
        const int order = dic[key_order_type].ToInt();
        order_type = order == 0 || order == 1 ? static_cast<OrderType>(order) : request.order_type;
    }
    const Json rows = dic[key_list];
    // Old rows go before the check, so a reply whose list is no array leaves the list empty
    // instead of stale.
    ClearRows();
    if (!rows.IsArray()) return;
    for (const Json& row : rows.Items()) {
        if (row.IsObject()) AddRow(row);
    }
}

void SearchResultDto::Response::ToObj(const Json& dic, const Send& request) {
    auto read = [&](ListBase& list, const char* key) {
        if (!dic.Has(key)) return;
        const Json& value = dic[key];
        // A value that is present but no object is read as an empty object: the rows go, the
        // limits and the sort stay.
        list.ToObj(value.IsObject() ? value : Json::Object(), request);
    };
    read(title_list, key_title_list);
    read(gstory_list, key_gstory_list);
    read(chara_list, key_chara_list);
}

void SearchResultDto::Response::Clear() {
    title_list.list.clear();
    gstory_list.list.clear();
    chara_list.list.clear();
}
