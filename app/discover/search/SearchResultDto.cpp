#include "app/discover/search/SearchResultDto.h"

#include <algorithm>

#include "app/data/MasterDao.h"
#include "platform/data/Text.h"

namespace {

void AddOnce(std::vector<std::string>& list, std::string word) {
    if (std::ranges::find(list, word) == list.end()) list.push_back(std::move(word));
}

template <class Enum>
std::optional<Enum> ReadMember(const Json& value, int count) {
    if (!value.HasValue()) return std::nullopt;
    const std::optional<int> number =
        value.IsNumber() || value.IsString() ? Text::TryParseInt(value.ToString()) : std::nullopt;
    if (!number || *number < 0 || *number >= count) return std::nullopt;
    return static_cast<Enum>(*number);
}

}  // namespace

void SearchResultDto::Send::SetWords(std::string_view searchWords) {
    tags.clear();
    free_words.clear();
    const std::string text = Text::Replace(Text::Replace(searchWords, "\u3000", " "), "\uFF03", "#");
    for (std::string& word : Text::SplitNonEmpty(text, " ")) {
        AddOnce(word.starts_with('#') ? tags : free_words, std::move(word));
    }
}

std::string SearchResultDto::Send::org_search_words() const {
    std::vector<std::string> words = tags;
    words.insert(words.end(), free_words.begin(), free_words.end());
    return Text::Join(words, " ");
}

Json SearchResultDto::Send::ToDic() const {
    return {{"category", category}, {"sort_type", sort_type}, {"order_type", order_type}, {"free_words", free_words},
            {"tags", tags},         {"limit_min", limit_min}, {"limit_max", limit_max}};
}

void SearchResultDto::Send::Copy(Send& to, const Send& from) {
    to.category = from.category;
    to.limit_min = from.limit_min;
    to.limit_max = from.limit_max;
    to.sort_type = from.sort_type;
    to.order_type = from.order_type;
    to.tags = from.tags;
    to.free_words = from.free_words;
}

void SearchResultDto::Base::ReadBase(const Json& row) {
    if (const Json& average = row["total_rating_avg"]; average.HasValue()) {
        rating_avg = average.IsNumber() ? average.ToFloat() : Text::TryParseFloat(average.ToString()).value_or(0);
    }
    row.Optional("total_rating_count", total_rating_count);
    row.Optional("target_release_date", release_date);
    row.Optional("target_name", name);
    row.Optional("caption", caption);
}

void SearchResultDto::Title::Read(const Json& row) {
    ReadBase(row);
    row.Optional("m_title_id", m_title_id);
    Dto = MasterDao::mTitleDao.GetDto(m_title_id);
}

void SearchResultDto::Gstory::Read(const Json& row) {
    ReadBase(row);
    row.Optional("m_gstory_id", m_gstory_id);
    Dto = MasterDao::mGstoryDao.GetDto(m_gstory_id);
}

void SearchResultDto::Chara::Read(const Json& row) {
    ReadBase(row);
    row.Optional("m_chara_id", m_chara_id);
    row.Optional("m_gstory_id", m_gstory_id);
    Dto = MasterDao::mCharaDao.GetDto(m_chara_id);
}

template <class T>
void SearchResultDto::List<T>::ToObj(const Json& data, const Send& sent) {
    const Json& object = data.IsObject() ? data : Json::Object();
    object.Optional("limit_min", limit_min);
    object.Optional("limit_max", limit_max);
    sort_type = ReadMember<SortType>(object["sort_type"], 4).value_or(sent.sort_type);
    order_type = ReadMember<OrderType>(object["order_type"], 2).value_or(sent.order_type);
    list.clear();
    const Json& rows = object["list"];
    if (!rows.IsArray()) return;
    for (const Json& row : rows.Items()) {
        if (!row.IsObject()) continue;
        T record;
        record.Read(row);
        list.emplace_back(std::move(record));
    }
}

void SearchResultDto::Response::ToObj(const Json& data, const Send& sent) {
    if (data.Has("title_list")) title_list.ToObj(data["title_list"], sent);
    if (data.Has("gstory_list")) gstory_list.ToObj(data["gstory_list"], sent);
    if (data.Has("chara_list")) chara_list.ToObj(data["chara_list"], sent);
}

void SearchResultDto::Response::Clear() {
    title_list.list.clear();
    gstory_list.list.clear();
    chara_list.list.clear();
}
